// uiMain: the quick registration — the allocated guest account kept for
// the next guest logins, its panel and the answer to sending it by SMS.
#include "lobby/main/uiMain.h"

#include "lobby/controls/uiPushButton.h"
#include "lobby/entry/AccountSeal.h"
#include "lobby/entry/CFlowStep.h"
#include "lobby/entry/FlowStepKeys.h"
#include "lobby/main/LoginPanel.h"

#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/start/IDataCollect.h"

#include "GUI/Source/GuiHelpers.h"

#include <cstdlib>
#include <list>

namespace {

constexpr int ALLOCATED = 0;
constexpr int ALLOCATED_TOO = 1;
constexpr int ALLOCATED_TOO_2 = 2;
// The lobby areas whose accounts are passport accounts.
constexpr int PASSPORT_AREAS[] = {1, 10, 100};

// The player's day since the first play; 0 on the first day.
int PlayerDay() {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
  return GameDataCache::ChangeData(year, month, day) - SysFunc::LoadIntData(flowkeys::IS_NEWPLAYER);
}

// The quick account's user type: a passport account in the passport
// areas, else the last checked extra area's.
int QuickAccountType(LCCFunc& ui) {
  const int area = std::atoi(LobbyDataCache::sharedCache()->getDefAreaID().c_str());
  for (const int passport : PASSPORT_AREAS)
    if (area == passport) return 0;
  std::list<ISceneFlow::ExtraAreaInfo> areas;
  ISceneFlow::getExtraAreaInfo(areas);
  int type = 0;
  for (const ISceneFlow::ExtraAreaInfo& extra : areas) {
    const auto* button = dynamic_cast<uiPushButton*>(ui.GetCfgGui(extra.btnKey));
    if (button && button->GetCheck()) type = std::atoi(extra.index.c_str());
  }
  return type;
}

}  // namespace

int uiMain::OnRespQuickRegister(int code, const std::string& text, const std::string& name,
                                const std::string& key, bool /*upgraded*/, long /*given*/,
                                long /*moved*/) {
  ShowLoading(0, 0, LOAD_ENTERING);
  if (code == ALLOCATED) {
    const int day = PlayerDay();
    WriteLog(0, "TK:OnRespQuickRegister:%d", day);
    if (day == 0) {
      std::string version;
      const std::string label = SysFunc::GetBundleVersion(version) ? version + "(分配账号成功)" : "";
      IDataCollect::Get().pushTimes("启动", label, true, "新玩家行为(当日)");
    }
  }
  if (code != ALLOCATED && code != ALLOCATED_TOO && code != ALLOCATED_TOO_2) {
    ShowMessageBox("快速注册/转正错误", text, 1, 0);
    return 1;
  }
  ShowLoginPanel(1);
  SaveQuickRegisterInfo(name, key);
  return 1;
}

void uiMain::SaveQuickRegisterInfo(const std::string& name, const std::string& key) {
  const int type = QuickAccountType(*this);
  SysFunc::SaveStringData(flowkeys::CUR_TYPE, std::to_string(type).c_str());
  SysFunc::SaveStringData(flowkeys::CUR_NAME, name.c_str());
  LobbyDataCache& cache = *LobbyDataCache::sharedCache();
  cache.setUserName(name);
  cache.setPassWord(key);
  cache.setIsSavePwd(true);
  loginpanel::SetEditText(*this, "KW_EDIT_USERNAME", name);
  loginpanel::SetEditText(*this, "KW_EDIT_PASSWORD", key);
  // An empty store keeps the old value: no older key may stay paired with
  // the new name.
  SysFunc::RemoveData(flowkeys::QUICK_REG_NAME);
  SysFunc::RemoveData(flowkeys::QUICK_REG_KEY);
  SysFunc::SaveStringData(flowkeys::QUICK_REG_NAME, name.c_str());
  AccountSeal::Save(flowkeys::QUICK_REG_KEY, key);
  CFlowStep::sharedFlowStep()->SaveDataUser(PlayerInfoX{}, type);
}

void uiMain::ShowQuickReg(const std::string& name, const std::string& key, const std::string& text,
                          signed char phonePart) {
  GUI* back = GetCfgGui("KW_GUI_QUICK_REG_BACK");
  if (!back || !GetCfgGui("KW_EDIT_QUICK_REG_SMG")) return;
  back->SetRender(TRUE);
  if (GetCfgGui("KW_TEXT_QUICK_REG") && GetCfgGui("KW_TEXT_QUICK_REG_NAME") &&
      GetCfgGui("KW_TEXT_QUICK_REG_KEY")) {
    LCCFunc::SetText("KW_TEXT_QUICK_REG", text);
    LCCFunc::SetText("KW_TEXT_QUICK_REG_NAME", name);
    LCCFunc::SetText("KW_TEXT_QUICK_REG_KEY", key);
  }
  LCCFunc::SetRender("KW_GUI_QUICK_REG_SMG_BACK", phonePart ? 1 : 0);
  LCCFunc::SetRender("KW_BTN_QUICK_REG_OK", phonePart ? 0 : 1);
}

void uiMain::HideQuickReg() {
  LCCFunc::SetRender("KW_GUI_QUICK_REG_BACK", 0);
  // The key stays on no hidden panel.
  LCCFunc::SetText("KW_TEXT_QUICK_REG_KEY", "");
}

int uiMain::OnRespShoartMsg(int code, const std::string& text) {
  if (code == 0) {
    ShowMessageBox("", "发送成功", 1, 0);
  } else {
    ShowMessageBox("发送失败", text, 1, 0);
  }
  return 1;
}
