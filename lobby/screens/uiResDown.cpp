/*
 * Turns the cached pack lists into panel items and carries each pack from download to use. A press
 * starts, pauses or applies a pack; the download events find the pack again through the category
 * and index sent along with the request, update its item if that category is shown, and OnSuccess
 * books the result. What is downloaded or applied lives in the static sets of SceneResDown and in
 * stored strings, from which SetResDownPanel rebuilds the items. Indexes count the filtered list
 * of Packs, so panel, requests and events must all go through it.
 */
#include "lobby/screens/uiResDown.h"

#include "lobby/controls/uiPushButton.h"
#include "lobby/screens/SceneResDown.h"
#include "lobby/sites/uiSitePanel.h"

#include "app/bridge/SysFunc.h"
#include "app/caches/GameCacheRecords.h"
#include "app/caches/GameDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/flow/ScreenCodes.h"
#include "app/http/HttpManager.h"
#include "app/http/PlainFileName.h"

#include "GUI/Source/CBaseScene.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiBMText.h"
#include "config/EventChildCmd.h"

#include "table/widgets/uiButton.h"
#include "table/widgets/uiLoadBar.h"
#include "table/widgets/uiNumber.h"

#include "rules/CBaseFunc.h"

#include <string>
#include <vector>

unsigned uiResDown::ms_nFromScene = sceneid::MAIN;

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;
using ResDown::KEY_PREFIX;

constexpr const char* PANEL = "KW_RES_DOWN_PANEL";
constexpr const char* CATEGORY_BUTTON = "KW_BTN_RES_DOWN_";
constexpr const char* ICON_FOLDER = "Resources/Downloads/Icon/ResDown/";
// A pack whose group id is this text belongs to no group, so it gets no folder of its own and
// replaces no other pack when applied.
constexpr const char* NO_GROUP = "0";
// The item's extra parts by their ids in the panel.
constexpr unsigned BTN_DOWNLOAD = 1;
constexpr unsigned BTN_APPLY = 2;
constexpr unsigned BTN_CANCEL = 3;
// Buttons, plain widgets, numbers and texts are each numbered on their own, so the same id may
// stand for one part of each kind.
constexpr unsigned GUI_APPLIED = 1;
constexpr unsigned GUI_PROGRESS_FIRST = 2;
constexpr unsigned GUI_PROGRESS_SECOND = 3;
constexpr unsigned NUM_PERCENT = 1;
constexpr unsigned TEXT_STATUS = 1;
// Keeps the low 16 bits of a command parameter, e.g. 0x00010002 becomes 2.
constexpr unsigned LOW_HALF = 0xFFFF;

// `found` is needed besides the value, since an empty text alone would not tell a missing key from
// one stored empty.
std::string Stored(const std::string& key, bool& found) {
  std::string value;
  found = SysFunc::LoadStringData(key.c_str(), value);
  return value;
}

// Asks only whether the key is there; the value plays no part.
bool IsStored(const std::string& key) {
  bool found = false;
  (void)Stored(key, found);
  return found;
}

// Used for both the storage key and the picture file: pack "12" gives "12_ICON" and a file ending
// in "/12_ICON.png". OnSuccess cuts the key back out of the file name, so the two forms must
// change together.
std::string IconName(const std::string& id) { return id + "_ICON"; }
std::string IconFile(const std::string& id) { return ICON_FOLDER + IconName(id) + ".png"; }
// Holds the name of the pack's resource XML. That the key exists at all is what marks a pack as
// downloaded when the panel is filled.
std::string ZipKey(const std::string& id) { return KEY_PREFIX + id + "_ZIP"; }

// The storage name's extension after its last ".".
bool HasExtension(const DownLoadManager* manager, const char* extension) {
  // The comparison runs to the end of the name and minds the case: "temp2.zip" is a zip,
  // "temp2.ZIP" and "temp2.zip.part" are not.
  const std::string& name = manager->GetStorageName();
  const std::size_t dot = name.rfind('.');
  return dot != std::string::npos && name.compare(dot + 1, std::string::npos, extension) == 0;
}

bool IsZip(const DownLoadManager* manager) { return HasExtension(manager, "zip"); }

// The category of a download's user data; -1 when it is none.
int CategoryOf(const DownLoadManager* manager) {
  const std::string& data = manager->GetUserData();
  // At most two characters, all digits, so std::stoi can neither throw nor overflow: "7" is read
  // as 7, while "", "-1" and "123" give -1.
  if (data.empty() || data.size() > 2 || data.find_first_not_of("0123456789") != std::string::npos) return -1;
  const int category = std::stoi(data);
  return category < static_cast<int>(SceneResDown::ResTypeKeys().size()) ? category : -1;
}

// Guards the subscripts into ResTypeKeys, which do no range check themselves.
bool IsCategory(int category) {
  return category >= 0 && category < static_cast<int>(SceneResDown::ResTypeKeys().size());
}

// The category's packs whose ids may name folders and keys.
std::vector<ResDownloadInfoX> Packs(int category) {
  // Dropping packs moves the later ones up: of A, a refused one and C, C has index 1. An index
  // taken from the unfiltered cache list would therefore name the wrong pack.
  std::vector<ResDownloadInfoX> all;
  if (!IsCategory(category)) return all;
  GameDataCache::sharedCache()->getResDownloadList(static_cast<unsigned>(category), all);
  std::vector<ResDownloadInfoX> packs;
  for (const ResDownloadInfoX& pack : all)
    if (SceneResDown::IsPackId(pack.id) && SceneResDown::IsPackId(pack.groupId)) packs.push_back(pack);
  return packs;
}

// The ids come out in the set's text order, so "3" and "12" are written as "12,3".
void SaveSet(const char* key, const std::set<std::string>& ids) {
  if (ids.empty()) return;
  std::string joined;
  for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
  SysFunc::SaveStringData(key, joined.c_str());
}

// For type key K and index 2, pack 17 of group 4 gets "K/Group4/17/temp2.zip" below the downloads
// folder, and an ungrouped pack "K/temp2.zip". The index keeps the ungrouped zips in their shared
// folder apart. The category must be checked beforehand; DownloadRes does so by fetching the pack
// first.
std::string ZipName(int category, const ResDownloadInfoX& pack, int index) {
  const std::string& key = SceneResDown::ResTypeKeys()[static_cast<std::size_t>(category)];
  std::string folder = ResDown::DOWNLOADS_FOLDER + key + "/";
  if (pack.groupId != NO_GROUP) folder += "Group" + pack.groupId + "/" + pack.id + "/";
  return folder + "temp" + std::to_string(index) + ".zip";
}

}  // namespace

void uiResDown::getSceneNode(std::string& file, std::string& node, std::string& resolution) {
  ISceneFlow::getSceneNode(sceneid::RESDOWN, file, node, resolution);
}

BOOL uiResDown::OnCreate(LONG w, LONG h) {
  if (!uiRoot::OnCreate(w, h)) return FALSE;
  // The answer arrives in OnRespResDownLoadList, which fills the panel found below.
  HttpManager::sharedHttpManager()->ObtainResDownloadList();
  m_pPanel = dynamic_cast<uiSitePanel*>(GetCfgGui(PANEL));
  m_pCrop = GetCfgGui("KW_CROP_RES_DOWN");
  return TRUE;
}

// Sets ------------------------------------------------------------------------------

bool uiResDown::ExistResDownAppliedID(const std::string& id) { return SceneResDown::ms_vAppliedIDs.count(id) != 0; }

void uiResDown::SaveResDownGroup() { SaveSet("KW_DATA_RES_DOWN_GROUP", SceneResDown::ms_vGroupIDs); }

void uiResDown::SaveResDownApplied() { SaveSet("KW_DATA_RES_DOWN_APPLIED", SceneResDown::ms_vAppliedIDs); }

void uiResDown::SaveResDownDownload() { SaveSet("KW_DATA_RES_DOWN_DOWNLOAD", SceneResDown::ms_vDownloadIDs); }

// The list ------------------------------------------------------------------------------

int uiResDown::GetResDownloadIndex(int category, const std::string& id) const {
  // The first pack wins should an id occur twice.
  const std::vector<ResDownloadInfoX> packs = Packs(category);
  for (std::size_t i = 0; i < packs.size(); ++i)
    if (packs[i].id == id) return static_cast<int>(i);
  return -1;
}

bool uiResDown::GetResDownloadInfo(int category, int index, ResDownloadInfoX& out) const {
  // The list is built anew from the cache on each call, so an index is good only while the cached
  // list stays the same.
  const std::vector<ResDownloadInfoX> packs = Packs(category);
  if (index < 0 || static_cast<std::size_t>(index) >= packs.size()) return false;
  out = packs[static_cast<std::size_t>(index)];
  return true;
}

bool uiResDown::CheckSameType(const DownLoadManager* manager) const {
  // Compares text with text: DownloadRes and SetResDownPanel send the category through
  // std::to_string, so category 3 travels as "3". A null manager belongs to no category.
  return manager && manager->GetUserData() == std::to_string(m_nShowType);
}

bool uiResDown::PackOf(const DownLoadManager* manager, int& category, ResDownloadInfoX& out) const {
  // The manager must not be null here, unlike in CheckSameType. `category` is set even when the
  // result is false.
  category = CategoryOf(manager);
  return category >= 0 && GetResDownloadInfo(category, manager->GetTag(), out);
}

int uiResDown::OnRespResDownLoadList(int ok) {
  if (ok == 0) {
    ShowMessageBox("错误", "获取资源列表失败", TRUE, SCREEN_NOTIFY_NONE);
  } else if (ok == 1) {
    const std::vector<std::string>& keys = SceneResDown::ResTypeKeys();
    // The first checked category button decides; with none checked, category 0 is shown. Answers
    // other than 0 and 1 change nothing.
    int shown = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const auto* button = dynamic_cast<uiPushButton*>(GetCfgGui(CATEGORY_BUTTON + keys[i]));
      if (button && button->GetCheck() != 0) {
        shown = static_cast<int>(i);
        break;
      }
    }
    SetResDownPanel(shown);
  }
  return 0;
}

void uiResDown::SetResDownPanel(int category) {
  if (!m_pPanel || !IsCategory(category)) return;
  std::vector<ResDownloadInfoX> all;
  GameDataCache::sharedCache()->getResDownloadList(static_cast<unsigned>(category), all);
  const std::vector<ResDownloadInfoX> packs = Packs(category);
  if (packs.size() != all.size())
    WriteLog(0, "[ResDown] category %d: %u pack(s) dropped, id or group id is no pack id", category,
             static_cast<unsigned>(all.size() - packs.size()));
  // Leaves before m_nShowType changes, so the items still on screen and the category their presses
  // are looked up in keep matching.
  if (packs.empty()) return;
  m_nShowType = category;
  m_pPanel->ClearSiteUI();
  m_pPanel->SetRoomCount(static_cast<unsigned>(packs.size()));
  // The panel clones its extra texts and numbers onto its extra buttons
  // too; only the items' own ones are parts of an item.
  for (auto i = static_cast<unsigned>(packs.size()); m_pPanel->GetTextEx(TEXT_STATUS, i) || m_pPanel->GetNumEx(NUM_PERCENT, i); ++i) {
    // The loop stops at the first index that has neither part; if just one is missing, ShowPart
    // skips the null.
    ShowPart(m_pPanel->GetTextEx(TEXT_STATUS, i), false);
    ShowPart(m_pPanel->GetNumEx(NUM_PERCENT, i), false);
  }
  const std::string data = std::to_string(category);
  for (std::size_t n = 0; n < packs.size(); ++n) {
    const ResDownloadInfoX& pack = packs[n];
    const auto i = static_cast<unsigned>(n);
    const int index = static_cast<int>(n);
    if (uiBMText* name = m_pPanel->GetTextName(i)) name->SetText(pack.name.c_str(), 0);
    if (uiBMText* caption = m_pPanel->GetTextCaption(i)) caption->SetText(pack.content.c_str(), 0);
    bool found = false;
    // The stored text is the address the icon was last loaded from. The local picture is used only
    // while it equals the pack's current one; a changed address fetches the icon again.
    const std::string iconUrl = Stored(KEY_PREFIX + IconName(pack.id), found);
    if (found && iconUrl == pack.icon)
      m_pPanel->CreateGuiFromLocalPic(IconFile(pack.id).c_str(), i);
    else if (!pack.icon.empty())
      DownLoadURLToLocal(pack.icon, IconFile(pack.id), index, data.c_str());
    // The applied state is asked first because an applied pack may have its zip key as well, which
    // would otherwise bring back the apply button.
    if (ExistResDownAppliedID(pack.id))
      ShowPanelAppliedGui(index);
    else if (IsStored(ZipKey(pack.id)))
      ShowPanelApplyBtn(index);
    else
      ShowPanelDownloadBtn(index);
    ShowPanelFileSize(index, pack.fileSize);
    HidePanelDownloadInfo(index);
    m_pPanel->ArrangeButton(i);
  }
}

// Downloading and applying ----------------------------------------------------------------

bool uiResDown::DownloadRes(int category, int index) {
  ResDownloadInfoX pack;
  if (!GetResDownloadInfo(category, index, pack)) return false;
  // For another category the index would hit an unrelated item of the panel, so the widgets are
  // left alone and only the download runs.
  if (category == m_nShowType) {
    ShowPanelCancelBtn(index);
    ShowPanelDownloadPercent(index, 0);
    HidePanelFileSize(index);
  }
  // The id stays in m_setPauseIDs after resuming, so a pack paused several times resumes each
  // time; OnUncompress removes it.
  if (IsPauseID(pack.id)) {
    ResumeDownload(pack.file);
  } else {
    // The index goes along as tag and the category as user data; PackOf needs both to find the
    // pack again when an event comes in.
    DownLoadURLToLocal(pack.file, ZipName(category, pack, index), index, std::to_string(category).c_str());
  }
  return true;
}

void uiResDown::ApplyRes(int category, int index) {
  ResDownloadInfoX pack;
  if (!GetResDownloadInfo(category, index, pack)) return;
  bool hasXml = false;
  const std::string xml = Stored(ZipKey(pack.id), hasXml);
  // Refused before any set, stored string or search path is touched, so the group's previous pack
  // stays in use. Callers learn of it only by asking ExistResDownAppliedID afterwards.
  if (hasXml && !IsPlainFileName(xml)) {
    WriteLog(0, "[ResDown] pack %s: resource XML name is no plain file name, left unapplied", pack.id.c_str());
    return;
  }
  const std::string& type = SceneResDown::ResTypeKeys()[static_cast<std::size_t>(category)];
  if (pack.groupId != NO_GROUP) {
    // For type key K and group 4 this is "K_GROUP4". The name goes into the group set, and with
    // the prefix it is the key under which the folder of the group's current pack is stored.
    const std::string group = type + "_GROUP" + pack.groupId;
    SceneResDown::ms_vGroupIDs.insert(group);
    SaveResDownGroup();
    const std::string folder = ResDown::DOWNLOADS_FOLDER + type + "/Group" + pack.groupId + "/" + pack.id;
    bool found = false;
    const std::string previous = Stored(KEY_PREFIX + group, found);
    if (found) {
      // The folder ends in the pack id, so ".../Group4/17" gives "17". Without a slash, rfind's
      // npos plus 1 wraps to 0 and the whole text is taken.
      const std::string previousId = previous.substr(previous.rfind('/') + 1);
      const int previousIndex = GetResDownloadIndex(category, previousId);
      if (previousIndex >= 0) {
        // The old pack leaves the applied set and the search path before the new one enters, which
        // keeps one pack per group. If it is the same pack, it is taken out here and put back
        // below.
        SceneResDown::ms_vAppliedIDs.erase(previousId);
        ResDown::_delSearchPath(previous);
        if (category == m_nShowType) ShowPanelApplyBtn(previousIndex);
      }
    }
    SysFunc::SaveStringData((KEY_PREFIX + group).c_str(), folder.c_str());
    ResDown::_addSearchPath(folder);
  }
  // Loaded only after the pack's folder has joined the search path.
  if (hasXml) (void)CBaseScene::LoadRes(xml.c_str());
  // Ungrouped packs come straight here, so any number of them can be applied side by side.
  SceneResDown::ms_vAppliedIDs.insert(pack.id);
  SaveResDownApplied();
}

// Download events ----------------------------------------------------------------------------

void uiResDown::OnProgress(DownLoadManager* manager, int percent) {
  // Icons carry the same tag and user data as packs; without the zip test an icon's progress would
  // show on the pack's bar.
  if (CheckSameType(manager) && IsZip(manager)) ShowPanelDownloadPercent(manager->GetTag(), percent);
}

void uiResDown::OnError(DownLoadManager* manager, DownLoadManager::ErrorCode code) {
  // An icon that fails leaves its item as it is.
  if (!CheckSameType(manager) || !IsZip(manager)) return;
  const int index = manager->GetTag();
  switch (code) {
    case DownLoadManager::kErrorCreateFile:
      ShowPanelDownloadErrorText(index, "创建文件失败");
      break;
    case DownLoadManager::kErrorNetwork:
      ShowPanelDownloadErrorText(index, "网络连接失败");
      break;
    case DownLoadManager::kErrorUncompress:
      ShowPanelDownloadErrorText(index, "解压失败");
      break;
    // A pause is reported as an error but is no failure: the item returns to its download button,
    // and the next press resumes through the pause id.
    case DownLoadManager::kErrorPaused:
      HidePanelDownloadInfo(index);
      ShowPanelDownloadBtn(index);
      break;
  }
}

void uiResDown::OnUncompress(DownLoadManager* manager) {
  int category = -1;
  ResDownloadInfoX pack;
  // Unpacking means the file has arrived, so the pause is forgotten whichever category is shown; a
  // later download then starts anew instead of resuming.
  if (PackOf(manager, category, pack)) m_setPauseIDs.erase(pack.id);
  if (CheckSameType(manager) && IsZip(manager)) ShowPanelDownloadUncompressText(manager->GetTag());
}

void uiResDown::OnSuccess(DownLoadManager* manager) {
  const int index = manager->GetTag();
  if (HasExtension(manager, "png")) {
    const std::string& file = manager->GetStorageName();
    // Turns ".../12_ICON.png" into "12_ICON.png" and, without the four characters of ".png", into
    // the key "12_ICON" that SetResDownPanel compares with the pack's icon address. A name of four
    // characters or fewer leaves no key and is not booked.
    const std::string name = file.substr(file.rfind('/') + 1);
    if (name.size() > 4) {
      const std::string key = KEY_PREFIX + name.substr(0, name.size() - 4);
      SysFunc::SaveStringData(key.c_str(), manager->GetPackageUrl().c_str());
    }
    if (CheckSameType(manager) && m_pPanel) m_pPanel->CreateGuiFromLocalPic(file.c_str(), static_cast<unsigned>(index));
  } else if (IsZip(manager)) {
    int category = -1;
    ResDownloadInfoX pack;
    if (PackOf(manager, category, pack)) {
      // Booking is done for packs of every category; only the widgets below depend on the one
      // shown.
      SceneResDown::ms_vDownloadIDs.insert(pack.id);
      SaveResDownDownload();
      // Must be stored before ApplyRes runs, which reads the XML name back from this key.
      SysFunc::SaveStringData(ZipKey(pack.id).c_str(), manager->GetZipXmlName().c_str());
      if (pack.autoApply != 0) ApplyRes(category, index);
      if (category == m_nShowType) {
        HidePanelDownloadInfo(index);
        ShowPanelFileSize(index, pack.fileSize);
        // Asks the set rather than autoApply, since ApplyRes may have refused the pack.
        if (ExistResDownAppliedID(pack.id))
          ShowPanelAppliedGui(index);
        else
          ShowPanelApplyBtn(index);
      }
    }
  }
  // Comes last because the manager must not be used after it.
  uiRoot::OnSuccess(manager);
}

// Commands and answers -------------------------------------------------------------------------

int uiResDown::OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) {
  EventChildCmd cmd;
  if (!EventChildCmd::Read(record, size, cmd)) return uiRoot::OnEventChildCommand(caller, record, size);
  const std::string key = cmd.key;
  if (cmd.command == WidgetCodes::kClick) {
    if (key == "KW_BTN_BACK") {
      ISceneFlow::goScene(sceneid::RESDOWN, static_cast<int>(ms_nFromScene), 0);
    } else if (key == PANEL) {
      // The panel reports which button was pressed in the low half of wparam and the item in the
      // low half of lparam. An index beyond the list finds no pack and the press does nothing.
      const unsigned button = static_cast<unsigned>(cmd.wparam) & LOW_HALF;
      const int index = static_cast<int>(static_cast<unsigned>(cmd.lparam) & LOW_HALF);
      ResDownloadInfoX pack;
      if (GetResDownloadInfo(m_nShowType, index, pack)) {
        if (button == BTN_DOWNLOAD) {
          if (pack.price == 0.0) {
            DownloadRes(m_nShowType, index);
          } else {
            // Only the order is placed here; the download starts in OnRespResDownload when the
            // answer is 1.
            HttpManager::sharedHttpManager()->ObtainResDownload(pack.id);
            ShowPayBackHint(true, "生成订单中");
          }
        } else if (button == BTN_APPLY) {
          ApplyRes(m_nShowType, index);
          // The mark is shown only if ApplyRes went through; a refused pack keeps its apply
          // button.
          if (ExistResDownAppliedID(pack.id)) ShowPanelAppliedGui(index);
        } else if (button == BTN_CANCEL) {
          CancelDownload(pack.file);
          // Remembering the id makes the next DownloadRes resume instead of starting over.
          m_setPauseIDs.insert(pack.id);
        }
      }
    }
  } else if (cmd.command == WidgetCodes::kRadioChosen && key.compare(0, std::string(CATEGORY_BUTTON).size(), CATEGORY_BUTTON) == 0) {
    const std::vector<std::string>& keys = SceneResDown::ResTypeKeys();
    // Category 0 is the fallback, which is why the search starts at 1: a button whose ending
    // matches no key shows category 0.
    int category = 0;
    for (std::size_t i = 1; i < keys.size(); ++i)
      if (key == CATEGORY_BUTTON + keys[i]) category = static_cast<int>(i);
    SetResDownPanel(category);
  }
  // The base also gets the commands handled above.
  return uiRoot::OnEventChildCommand(caller, record, size);
}

int uiResDown::OnRespResDownload(int code, const std::string& id) {
  // The waiting layer goes away for every answer, including codes that bring neither a download
  // nor a message.
  ShowPayBackHint(false, "");
  if (code == 1) {
    const int index = GetResDownloadIndex(m_nShowType, id);
    if (index >= 0) DownloadRes(m_nShowType, index);
  } else if (code == 0) {
    ShowMessageBox("错误", "下载资源失败", TRUE, SCREEN_NOTIFY_NONE);
  }
  return 0;
}

// The item's parts -----------------------------------------------------------------------------

void uiResDown::ShowPart(GUI* part, bool show) {
  // Takes null, so callers can pass on whatever the panel returns for a part it lacks.
  if (part) part->SetRender(show ? TRUE : FALSE);
}

void uiResDown::ShowPanelFileSize(int index, const std::string& size) {
  if (!m_pPanel) return;
  if (uiBMText* text = m_pPanel->GetTextInfo(static_cast<unsigned>(index))) {
    text->SetText(ResDown::FileSizeText(size).c_str(), 0);
    ShowPart(text, true);
  }
}

void uiResDown::HidePanelFileSize(int index) {
  if (m_pPanel) ShowPart(m_pPanel->GetTextInfo(static_cast<unsigned>(index)), false);
}

void uiResDown::ShowPanelDownloadPercent(int index, int percent) {
  if (!m_pPanel) return;
  const auto i = static_cast<unsigned>(index);
  if (uiLoadBar* bar = m_pPanel->GetLoadBar(i)) {
    bar->SetLoadPercent(static_cast<FLOAT>(percent));
    ShowPart(bar, true);
  }
  ShowPart(m_pPanel->GetGuiEx(GUI_PROGRESS_FIRST, i), true);
  ShowPart(m_pPanel->GetGuiEx(GUI_PROGRESS_SECOND, i), true);
  if (uiNumber* number = m_pPanel->GetNumEx(NUM_PERCENT, i)) {
    number->SetNumber(percent, FALSE);
    ShowPart(number, true);
  }
  // The status text and the percent replace each other; ShowStatusText does the reverse.
  ShowPart(m_pPanel->GetTextEx(TEXT_STATUS, i), false);
}

void uiResDown::HidePanelDownloadInfo(int index) {
  if (!m_pPanel) return;
  const auto i = static_cast<unsigned>(index);
  ShowPart(m_pPanel->GetLoadBar(i), false);
  ShowPart(m_pPanel->GetGuiEx(GUI_PROGRESS_FIRST, i), false);
  ShowPart(m_pPanel->GetGuiEx(GUI_PROGRESS_SECOND, i), false);
  ShowPart(m_pPanel->GetNumEx(NUM_PERCENT, i), false);
  ShowPart(m_pPanel->GetTextEx(TEXT_STATUS, i), false);
}

// Uses m_pPanel unchecked, so callers must test it first, as both do.
void uiResDown::ShowStatusText(int index, const std::string& text) {
  const auto i = static_cast<unsigned>(index);
  ShowPart(m_pPanel->GetGuiEx(GUI_PROGRESS_SECOND, i), false);
  ShowPart(m_pPanel->GetNumEx(NUM_PERCENT, i), false);
  if (uiBMText* status = m_pPanel->GetTextEx(TEXT_STATUS, i)) {
    status->SetText(text.c_str(), 0);
    ShowPart(status, true);
  }
}

void uiResDown::ShowPanelDownloadUncompressText(int index) {
  if (!m_pPanel) return;
  // From here on the download can no longer be paused from the item.
  ShowPart(m_pPanel->GetBtnEx(BTN_CANCEL, static_cast<unsigned>(index)), false);
  ShowStatusText(index, "正在解压");
}

void uiResDown::ShowPanelDownloadErrorText(int index, const std::string& text) {
  if (!m_pPanel) return;
  // The load bar itself is left as it is, showing how far the download got.
  ShowPart(m_pPanel->GetGuiEx(GUI_PROGRESS_FIRST, static_cast<unsigned>(index)), false);
  ShowStatusText(index, text);
}

void uiResDown::ShowItemState(int index, unsigned shown) {
  if (!m_pPanel) return;
  const auto i = static_cast<unsigned>(index);
  // Button ids start at 1, so 0 matches none of them and leaves only the mark. With BTN_APPLY,
  // button 2 is shown while 1, 3 and the mark are hidden.
  for (unsigned button : {BTN_DOWNLOAD, BTN_APPLY, BTN_CANCEL}) ShowPart(m_pPanel->GetBtnEx(button, i), button == shown);
  ShowPart(m_pPanel->GetGuiEx(GUI_APPLIED, i), shown == 0);
}

void uiResDown::ShowPanelAppliedGui(int index) { ShowItemState(index, 0); }
void uiResDown::ShowPanelApplyBtn(int index) { ShowItemState(index, BTN_APPLY); }
void uiResDown::ShowPanelCancelBtn(int index) { ShowItemState(index, BTN_CANCEL); }
void uiResDown::ShowPanelDownloadBtn(int index) { ShowItemState(index, BTN_DOWNLOAD); }

void uiResDown::ShowPayBackHint(bool show, const std::string& text) {
  LCCFunc::SetRender("KW_GUI_PAY_BACK", show ? TRUE : FALSE);
  LCCFunc::SetText("KW_TEXT_PAY_HINT", text);
}
