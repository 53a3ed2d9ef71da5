// uiMain: the application update — the download's progress and success,
// and the update box's rows (update now, later, install). The package is
// offered and installed only while it matches the fingerprint recorded
// when its download completed; otherwise it is deleted and fetched again.
#include "lobby/main/uiMain.h"

#include "lobby/main/UpdatePackage.h"

#include "app/bridge/MsgBoxInvoke.h"
#include "app/bridge/SysFunc.h"
#include "app/http/DownLoadManager.h"
#include "app/http/PlainFileName.h"
#include "app/start/IDataCollect.h"

#include "GUI/Source/GuiHelpers.h"

#include "platform/engine/core/Files.h"

#include <cstdio>

namespace {

constexpr const char* DOWNLOAD_PANEL = "KW_DOWNLOAD_PANEL_BACK";
constexpr const char* DOWNLOAD_OK = "KW_DOWNLOAD_MESSAGE_BOX_OK";
constexpr const char* DOWNLOAD_BOX = "DownloadMessageBox";
constexpr const char* HINT_BOX = "HintMessageBox";
constexpr const char* DOWNLOAD_SUCCESS = "KW_DATA_DOWNLOADSUCCESS";
constexpr const char* APK_PATH = "KW_DATA_APKPATH";

// Opening for reading is the test, so a file that is there but cannot be read counts as missing.
bool Exists(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

// The package's name inside the writable directory from its path.
std::string NameOf(const std::string& path) {
  // "/files/pkg.apk" gives "pkg.apk"; a path without a slash is returned whole, and one ending in
  // a slash gives an empty name.
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void uiMain::OnProgress(DownLoadManager*, int percent) { ShowDownLoadScroll(percent); }

void uiMain::ShowDownLoadScroll(int percent) {
  GUI* crop = GetCfgGui("KW_CROP_LOADING");
  GUI* bar = GetCfgGui("KW_GUI_LOADING");
  if (crop && bar) {
    // The crop is given the finished share of the bar's full width: a bar 400 wide at 25 percent
    // leaves 100 visible.
    crop->SetSize(static_cast<LONG>(percent * bar->GetGuiW() / 100), static_cast<LONG>(bar->GetGuiH()));
    bar->SetRender(percent != 0 ? TRUE : FALSE);
  }
  char text[32];
  std::snprintf(text, sizeof text, "%d %%", percent);
  LCCFunc::SetText("KW_TEXT_DOWNLOAD", text);
  LCCFunc::SetRender(DOWNLOAD_PANEL, 1);
}

// Reached from a finished download, and from UpdateNow when the package is already on disk.
void uiMain::OnSuccess(DownLoadManager* manager) {
  // A manager that transferred the file: its fingerprint is taken now.
  if (manager && !manager->GetStoragePath().empty())
    updatepackage::Record(manager->GetStoragePath());
  LCCFunc::SetRender(DOWNLOAD_PANEL, 0);
  // The success flag is written only when the layout has the confirm button, since the row that
  // installs hangs on it.
  if (!GetCfgGui(DOWNLOAD_OK)) return;
  LCCFunc::SetRender(DOWNLOAD_OK, 1);
  LCCFunc::SetRender(DOWNLOAD_BOX, 1);
  // From here `manager` may point to a destroyed object, so nothing below may use it.
  if (manager == m_pUpdateDownload.get()) m_pUpdateDownload.reset();
  SysFunc::SaveIntData(DOWNLOAD_SUCCESS, 1);
}

// ROW_NONE tells the caller that the key is not an update row. The install row passes on
// InstallUpdate's own result, which is -1 when no path is stored.
int uiMain::OnUpdateClick(const std::string& key) {
  if (key == "KW_Hint_MESSAGE_BOX_OK_1" || key == "KW_Hint_MESSAGE_BOX_OK_2") {
    UpdateNow();
  } else if (key == "KW_Hint_MESSAGE_BOX_CANCEL_2") {
    LCCFunc::SetRender(HINT_BOX, 0);
    IDataCollect::Get().TalKingDataNewPlayer("启动", "(点击取消更新按钮)");
  } else if (key == DOWNLOAD_OK) {
    return InstallUpdate();
  } else {
    return ROW_NONE;
  }
  return ROW_BASE;
}

void uiMain::UpdateNow() {
  IDataCollect::Get().TalKingDataNewPlayer("启动", "(点击更新按钮)");
  LCCFunc::SetRender(HINT_BOX, 0);
  WriteLog(0, "========检测新版本成功========");
  const std::string name = m_strUpdatePackage + ".apk";
  // The name is joined to the writable directory below, so both forms must pass before a path is
  // built.
  if (!IsPlainFileName(m_strUpdatePackage) || !IsPlainFileName(name)) {
    WriteLog(0, "更新包名称无效,不下载");
    return;
  }
  const std::string path = engine::Files::instance().getWritableDirectory() + name;
  // The flag is needed besides the file: it is zeroed when a download starts, so a partly written
  // file under the same name is not taken for a finished one.
  if (Exists(path) && SysFunc::LoadIntData(DOWNLOAD_SUCCESS) != 0) {
    if (updatepackage::Verify(path)) {
      SysFunc::SaveStringData(APK_PATH, path.c_str());
      WriteLog(0, "========新版本上次已下载完毕，可直接安装========");
      // OnSuccess compares its argument with the held manager and then releases it, so one has to
      // be held even though nothing is transferred.
      HoldUpdateDownload();
      OnSuccess(m_pUpdateDownload.get());
      return;
    }
    // After a rejection control runs on into the fresh download below.
    RejectUpdatePackage(path);
  }
  StartUpdateDownload(path, name);
}

void uiMain::HoldUpdateDownload() {
  // The old manager is destroyed before the new one is built; assignment alone would have both
  // alive for a moment.
  m_pUpdateDownload.reset();
  m_pUpdateDownload = std::make_unique<DownLoadManager>();
  m_pUpdateDownload->SetDelegate(this);
}

void uiMain::StartUpdateDownload(const std::string& path, const std::string& name) {
  // Cleared before the transfer begins, so that a download cut short leaves the flag at 0.
  SysFunc::SaveIntData(DOWNLOAD_SUCCESS, 0);
  HoldUpdateDownload();
  // InstallUpdate finds the package through this stored path; the manager itself is given only the
  // address and the file name.
  SysFunc::SaveStringData(APK_PATH, path.c_str());
  WriteLog(0, "========准备开始下载新版本========");
  m_pUpdateDownload->Start(m_strUpdateURL.c_str(), name.c_str());
}

void uiMain::RejectUpdatePackage(const std::string& path) {
  WriteLog(0, "更新包与下载记录不符,重新下载");
  // The file and the flag go together, so the next UpdateNow finds neither and downloads again.
  std::remove(path.c_str());
  SysFunc::SaveIntData(DOWNLOAD_SUCCESS, 0);
}

int uiMain::InstallUpdate() {
  LCCFunc::SetRender(DOWNLOAD_PANEL, 0);
  LCCFunc::SetRender(DOWNLOAD_BOX, 0);
  std::string path;
  if (!SysFunc::LoadStringData(APK_PATH, path) || path.empty()) {
    MsgBoxInvoke::SysMessageBox("异常提示", "查找不到存放地址!", nullptr, nullptr, 0);
    return -1;
  }
  // Checked again right before installing, since the file may have changed between the download
  // and the tap.
  if (!updatepackage::Verify(path)) {
    RejectUpdatePackage(path);
    const std::string name = NameOf(path);
    // The name comes from the stored path, not from m_strUpdatePackage. Without an update address
    // the package is only deleted.
    if (IsPlainFileName(name) && !m_strUpdateURL.empty()) StartUpdateDownload(path, name);
    return ROW_BASE;
  }
  SysFunc::InstallUpdateAPK(path.c_str());
  // The bridge stores no empty text: the path is cleared by removing it.
  SysFunc::RemoveData(APK_PATH);
  SysFunc::SaveIntData(DOWNLOAD_SUCCESS, 0);
  return ROW_BASE;
}
