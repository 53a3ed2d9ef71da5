// uiUserInfo: the account login panel — user types, saved names and
// passwords, the slide and the shake of the panel, the login commands and
// the lobby's login, room and bank-login answers.
#include "lobby/screens/uiUserInfo.h"

#include "lobby/LobbyCodes.h"
#include "lobby/controls/uiListBox.h"
#include "lobby/controls/uiPushButton.h"
#include "lobby/entry/CFlowStep.h"
#include "lobby/entry/FlowStepKeys.h"
#include "lobby/main/LoginPanel.h"

#include "app/bridge/SysFunc.h"
#include "app/bridge/WebInvoke.h"
#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/start/IDataCollect.h"
#include "app/start/ILobby.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiEditCtrl.h"
#include "config/EventChildCmd.h"

#include <cstdio>
#include <cstdlib>

namespace {

using loginpanel::AreaOfType;
using loginpanel::RowOfType;
using loginpanel::UserTypeRow;
using ClientInterface::EVENT::BASIC::EventChildCmd;

constexpr int REGISTER_BY_URL = 2;
constexpr long LOGIN_WAIT_SECONDS = 15;
constexpr float SHAKE_STEP = 12;
// Moves that follow the first one to the left: as the count runs 4, 3, 2, 1 the panel goes to +12,
// -12, +12 and back to 0.
constexpr int SHAKE_STEPS = 4;

bool StoredText(const char* key, std::string& out) { return SysFunc::LoadStringData(key, out); }

// A type that has no row, or a row without a label, still gets a readable name: the text with its
// number.
std::string TypeLabel(int type) {
  const UserTypeRow* row = RowOfType(type);
  if (row && row->label) return row->label;
  char text[48];
  std::snprintf(text, sizeof text, "登录类型：%d", type);
  return text;
}

// The GB18030 form the lobby is given; empty when the text converts to
// nothing.
std::string ToGB(const std::string& text) {
  std::string gb;
  return SysFunc::UTF_8ToGB_18030_2000(text.c_str(), gb) ? gb : std::string();
}

}  // namespace

int uiUserInfo::UserTypeOfButton(const std::string& key) const { return loginpanel::TypeOfButton(key); }

// A record that does not read as a child command goes straight to the base. The others are handled
// here and then passed on as well, so the base sees them too.
int uiUserInfo::OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) {
  EventChildCmd cmd;
  if (!EventChildCmd::Read(record, size, cmd)) return uiRoot::OnEventChildCommand(caller, record, size);
  const std::string key = cmd.key;
  auto* list = dynamic_cast<uiListBox*>(GetCfgGui("KW_LIST_BOX_USER"));
  switch (cmd.command) {
    case WidgetCodes::kClick:
      // The list panels name the chosen line in the second value.
      if (key == "KW_PROVINCE_PANEL") {
        ChooseProvince(static_cast<int>(cmd.lparam));
      } else if (key == "KW_CITY_PANEL") {
        ChooseCity(static_cast<int>(cmd.lparam));
      } else {
        OnClick(key);
      }
      break;
    case WidgetCodes::kRadioChosen:
      // A negative type means the radio button chooses no user type, and nothing changes.
      if (const int type = UserTypeOfButton(key); type >= 0) {
        OnBtnUserType(type);
        // Emptied first, because LoadListName only inserts; the names of the type chosen before
        // would otherwise stay in the list.
        if (list) list->DeleteAllItems();
        LoadListName(type);
      }
      break;
    case LobbyCodes::kListRowChosen:
      if (key == "KW_LIST_BOX_USER") {
        std::string name;
        if (GetCfgGui("KW_EDIT_USERNAME") &&
            CFlowStep::sharedFlowStep()->LoadListName(m_nCurUserType, cmd.wparam, name))
          AutoLoad(m_nCurUserType, name);
        ShowListUser(0);
      }
      break;
    case LobbyCodes::kListRowDeleted:
      if (key == "KW_LIST_BOX_USER") CFlowStep::sharedFlowStep()->DeleteListName(m_nCurUserType, cmd.wparam);
      break;
    case GUICMD_BUTTON:
      // A press on the panel's back closes the whole panel, one on the edit area only the list of
      // names.
      if (cmd.wparam == BUTTON_PRESSED && key == "KW_GUI_LOGIN_BACK") {
        ShowLoginPanel(0);
        ShowListUser(0);
      } else if (cmd.wparam == BUTTON_PRESSED && key == "KW_GUI_EDIT_BACK") {
        ShowListUser(0);
      }
      break;
    case GUICMD_MOVE_END:
      // The end of a move drives the next step of the shake and the tidying up after a slide.
      OnPanelMoveEnd(key);
      break;
    default:
      break;
  }
  return uiRoot::OnEventChildCommand(caller, record, size);
}

void uiUserInfo::OnClick(const std::string& key) {
  auto* list = dynamic_cast<uiListBox*>(GetCfgGui("KW_LIST_BOX_USER"));
  if (key == "KW_BTN_BACK") {
    ShowLoginPanel(0);
    ShowListUser(0);
    ISceneFlow::goScene(sceneid::USERINFO, static_cast<int>(ms_nFromScene), 0);
  } else if (key == "KW_BTN_RECHARGE") {
    UserRecharge();
  } else if (key == "KW_BTN_RENAME_OK") {
    UserRename();
  } else if (key == "KW_BTN_MODIFYUSER_OK") {
    std::string error;
    if (CheckNameError(error)) {
      ShowBox("", error);
    } else if (g_lpLobby) {
      // The widgets present tell which form is up; the one for name and sex is tried before the
      // one for province and city.
      if (GetCfgGui("KW_BTN_USERINFO_MAN") && m_pEditName)
        StartModification(MODIFY_NAME_SEX);
      else if (GetCfgGui("KW_TEXT_PROVINCE") && GetCfgGui("KW_TEXT_CITY"))
        StartModification(MODIFY_PROVINCE_CITY);
    }
  } else if (key == "KW_BTN_BANK") {
    ShowLoading(1, 0, LOAD_ENTERING);
    m_nBankWaitDeadline = GetTickCount() + BANK_WAIT_MS;
    // The tick count plus the wait can wrap round to exactly 0; it is moved to 1, so a running
    // wait never holds 0.
    if (m_nBankWaitDeadline == 0) m_nBankWaitDeadline = 1;
    // OnRespRoom carries the bank login on from here, and does so only while the flow stands at
    // this step.
    CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_BANK_LOGIN);
  } else if (key == "KW_BTN_HIDE_LOGING_BACK") {
    if (g_lpLobby) g_lpLobby->CancelEnterRoom();
    ShowLoading(0, 0, LOAD_ENTERING);
  } else if (key == "KW_BTN_PROVINCE" || key == "KW_BTN_NO_PROVINCE") {
    ShowProvinceList(key == "KW_BTN_PROVINCE" ? 1 : 0);
  } else if (key == "KW_BTN_CITY" || key == "KW_BTN_NO_CITY") {
    ShowCityList(key == "KW_BTN_CITY" ? 1 : 0);
  } else if (key == "KW_BTN_LOGIN_MORVANTA") {
    ShowListUser(0);
    Login();
    IDataCollect::Get().TalKingDataNewPlayer("登录", "(点击登录按钮)");
    // With a field empty, Login has only shaken the panel or shown a box, so there is no answer to
    // wait for and no loading cover.
    if (!WidgetText(GetCfgGui("KW_EDIT_USERNAME")).empty() && !WidgetText(GetCfgGui("KW_EDIT_PASSWORD")).empty())
      ShowLoading(1, LOGIN_WAIT_SECONDS, LOAD_ENTERING);
  } else if (key == "KW_BTN_LOGIN_ANONYMITY") {
    ShowListUser(0);
    ShowLoginPanel(0);
    m_nCurUserType = -1;
    if (g_lpLobby) {
      // Raised before the login starts, so that an answer arriving inside the call can take it
      // down again.
      ShowLoading(1, LOGIN_WAIT_SECONDS, LOAD_ENTERING);
      CFlowStep::sharedFlowStep()->LoginAnony();
    }
  } else if (key == "KW_BTN_REGISTER") {
    GameDataCache& game = *GameDataCache::sharedCache();
    if (game.getRegisterType() == REGISTER_BY_URL)
      WebInvoke::openURL(game.getConfigText(GameConfigText::RegisterUrl).c_str());
    else {
      // Tells a new registration from the one OnRespSRS opens for code 2, which sets the flag to
      // true before going to the same register scene.
      CFlowStep::sharedFlowStep()->SetFillUp(false);
      ISceneFlow::goScene(sceneid::MAIN, sceneid::REGISTER, 0);
    }
  } else if (key == "KW_BTN_CHANGE_USER") {
    ShowLoginPanel(1);
    std::string type;
    std::string name;
    // The stored name is filled in only when it was saved under the type now chosen; for another
    // type the fields stay as they are.
    if (StoredText(flowkeys::CUR_TYPE, type) && StoredText(flowkeys::CUR_NAME, name) &&
        std::atoi(type.c_str()) == m_nCurUserType)
      AutoLoad(m_nCurUserType, name);
  } else if (key == "KW_BTN_USER_LIST") {
    if (list) list->DeleteAllItems();
    LoadListName(m_nCurUserType);
    ShowListUser(1);
  } else if (key == "KW_BTN_USER_NO_LIST") {
    ShowListUser(0);
  } else if (key == "KW_BTN_UNSAVE_KEY" || key == "KW_BTN_SAVE_KEY") {
    // The two buttons are the two states of one tick, and a tap swaps them: tapping the UNSAVE one
    // shows the SAVE one. Login reads the choice from whether the SAVE button is shown.
    const bool save = key == "KW_BTN_UNSAVE_KEY";
    LCCFunc::SetRender("KW_BTN_SAVE_KEY", save ? 1 : 0);
    LCCFunc::SetRender("KW_BTN_UNSAVE_KEY", save ? 0 : 1);
  }
}

// Records the home place of each slider in m_posStart, from which the slides and the shake are
// reckoned, and lowers all but the change button by the height of the back. With a back 300 high,
// an edit area at y 500 keeps 500 as home and waits at 800. It must run before ShowLoginPanel and
// while the widgets still stand where the layout put them: a second run would record the lowered
// places as home.
void uiUserInfo::PrepareLoginPanel() {
  GUI* back = GetCfgGui("KW_GUI_LOGIN_BACK");
  const char* keys[SLIDERS] = {"KW_GUI_EDIT_BACK", "KW_BUFFER_USER_TYPE_LOGO", "KW_GUI_USER_TYPE_BAR",
                               "KW_BTN_CHANGE_USER"};
  const float height = back ? back->GetGuiH() : 0;
  for (int i = 0; i < SLIDERS; ++i) {
    GUI* widget = GetCfgGui(keys[i]);
    if (!widget) continue;
    const Point start = widget->GetStartPos();
    m_posStart[i] = {start.x, start.y};
    if (i != CHANGE_USER) widget->SetStartPos(start.x, start.y + height);
  }
  LCCFunc::SetRender("KW_GUI_EDIT_BACK", 0);
  LCCFunc::SetRender("KW_GUI_USER_TYPE_BAR", 0);
  if (back) back->SetRender(FALSE);
}

void uiUserInfo::ShowListUser(signed char show) {
  GUI* list = GetCfgGui("KW_LIST_BOX_USER");
  GUI* open = GetCfgGui("KW_BTN_USER_LIST");
  if (!list || !open) return;
  list->SetRender(show);
  // The open and close buttons swap only when the layout has both; without a close button the open
  // one stays as it is.
  if (GUI* close = GetCfgGui("KW_BTN_USER_NO_LIST")) {
    open->SetRender(show ? FALSE : TRUE);
    close->SetRender(show);
  }
}

// Stops what is moving and starts one new move for each slider, towards its home place or an
// offset from it. The rest of the work is done in OnPanelMoveEnd, when the moves finish.
void uiUserInfo::ShowLoginPanel(signed char show) {
  GUI* back = GetCfgGui("KW_GUI_LOGIN_BACK");
  GUI* editBack = GetCfgGui("KW_GUI_EDIT_BACK");
  GUI* change = GetCfgGui("KW_BTN_CHANGE_USER");
  if (!back || !editBack || !change) return;
  GUI* widgets[SLIDERS] = {editBack, GetCfgGui("KW_BUFFER_USER_TYPE_LOGO"), GetCfgGui("KW_GUI_USER_TYPE_BAR"),
                           change};
  for (int i = 0; i < SLIDERS; ++i) {
    // An id of -1 means that no move is running, so there is nothing to stop.
    if (m_nActionId[i] >= 0 && widgets[i]) widgets[i]->StopAction(static_cast<UINT>(m_nActionId[i]));
    m_nActionId[i] = -1;
  }
  // Ends a shake that was cut short. With steps left, OnPanelMoveEnd would take the end of the
  // slide for the end of a shake step and move the panel again.
  m_nShakeCount = 0;
  back->SetRender(show);
  // Drawn for hiding too, so that the way down can be seen; OnPanelMoveEnd stops the drawing once
  // the panel has left its home place.
  editBack->SetRender(TRUE);
  LCCFunc::SetRender("KW_GUI_USER_TYPE_BAR", 1);
  const float h = back->GetGuiH();
  const float b = change->GetGuiH();
  struct Move {
    float dy;
    UINT frames;
    UINT delay;
  };
  // Showing slides the panel up into place and lifts the change button
  // above it; hiding slides it back down below the panel's back.
  const Move shows[SLIDERS] = {{0, 20, 10}, {0, 20, 10}, {0, 20, 0}, {2 * b, 20, 0}};
  const Move hides[SLIDERS] = {{h, 40, 0}, {h, 40, 0}, {h, 40, 0}, {0, 40, 10}};
  // With a back 300 high and a change button 40 high, showing ends at the home y for the first
  // three and at y + 80 for the button; hiding ends at y + 300 for the three and at the home y for
  // the button.
  for (int i = 0; i < SLIDERS; ++i) {
    if (!widgets[i]) continue;
    const Move& move = show ? shows[i] : hides[i];
    m_nActionId[i] = static_cast<int>(
        widgets[i]->AutoSlowDownMoveTo(m_posStart[i].x, m_posStart[i].y + move.dy, move.frames, move.delay));
  }
  if (show) {
    PlayEffect("UserInfo.MoveUp", FALSE);
  } else {
    // Both stay disabled while they slide away; OnPanelMoveEnd enables each again when its own
    // move ends.
    LCCFunc::SetEnabled("KW_BTN_CHANGE_USER", 0);
    LCCFunc::SetEnabled("KW_GUI_EDIT_BACK", 0);
    PlayEffect("UserInfo.MoveDown", FALSE);
  }
}

void uiUserInfo::Login() {
  GUI* nameEdit = GetCfgGui("KW_EDIT_USERNAME");
  GUI* passwordEdit = GetCfgGui("KW_EDIT_PASSWORD");
  if (!nameEdit || !passwordEdit) return;
  // Text that does not convert comes back empty and is treated like a field left blank.
  const std::string name = ToGB(WidgetText(nameEdit));
  const std::string password = ToGB(WidgetText(passwordEdit));
  if (name.empty() || password.empty()) {
    if (GUI* editBack = GetCfgGui("KW_GUI_EDIT_BACK")) {
      // Only the first move starts here; the count makes OnPanelMoveEnd run the others. The id is
      // kept in the edit area's slot, so ShowLoginPanel can stop a shake just as it stops a slide.
      m_nShakeCount = SHAKE_STEPS;
      m_nActionId[EDIT_BACK] = static_cast<int>(
          editBack->AutoMoveTo(m_posStart[EDIT_BACK].x - SHAKE_STEP, m_posStart[EDIT_BACK].y, 2, 0));
    } else {
      // Without the panel to shake, a box names the first field that is lacking, the user name
      // before the password.
      ShowBox("", name.empty() ? "请输入用户名" : "请输入密码");
    }
    return;
  }
  if (!g_lpLobby) return;
  // The answer may come inside the call, and the flow saves the account
  // by the flag it finds then.
  LobbyDataCache::sharedCache()->setIsSavePwd(GetCfgGui("KW_BTN_SAVE_KEY") &&
                                              GetCfgGui("KW_BTN_SAVE_KEY")->IsRender());
  g_lpLobby->Login(name, password, m_nCurUserType);
  IDataCollect::Get().TalKingDataNewPlayer("登录", TypeLabel(m_nCurUserType));
}

// Runs at the end of each shake move while the count is above 0. The offsets are taken from the
// home place and not from the present one, so the steps cannot add up to a drift.
void uiUserInfo::NextShakeStep() {
  GUI* editBack = GetCfgGui("KW_GUI_EDIT_BACK");
  if (!editBack) return;
  const int c = m_nShakeCount;
  // The last step, at count 1, goes to offset 0 and leaves the panel at home.
  const float d = c == 1 ? 0 : (c % 2 ? -SHAKE_STEP : SHAKE_STEP);
  --m_nShakeCount;
  m_nActionId[EDIT_BACK] =
      static_cast<int>(editBack->AutoMoveTo(m_posStart[EDIT_BACK].x + d, m_posStart[EDIT_BACK].y, 2, 0));
}

void uiUserInfo::OnPanelMoveEnd(const std::string& key) {
  if (key == "KW_GUI_EDIT_BACK") {
    if (m_nShakeCount > 0) {
      NextShakeStep();
      return;
    }
    m_nActionId[EDIT_BACK] = -1;
    LCCFunc::SetEnabled(key, 1);
    GUI* editBack = GetCfgGui(key);
    // A hidden panel rests one back height away from home, a shown one exactly at home, so a
    // differing y tells that the slide went out. The same test serves the type bar below.
    if (editBack && editBack->GetStartPosY() != m_posStart[EDIT_BACK].y) editBack->SetRender(FALSE);
  } else if (key == "KW_BUFFER_USER_TYPE_LOGO") {
    m_nActionId[TYPE_LOGO] = -1;
  } else if (key == "KW_GUI_USER_TYPE_BAR") {
    m_nActionId[TYPE_BAR] = -1;
    GUI* bar = GetCfgGui(key);
    if (bar && bar->GetStartPosY() != m_posStart[TYPE_BAR].y) bar->SetRender(FALSE);
  } else if (key == "KW_BTN_CHANGE_USER") {
    m_nActionId[CHANGE_USER] = -1;
    LCCFunc::SetEnabled(key, 1);
  }
}

void uiUserInfo::AutoLoad(int type, const std::string& name) {
  loginpanel::FillNamedAccount(*this, type, name);
}

void uiUserInfo::OnBtnUserType(int type) {
  // Set before the checks, so the type holds for Login and the name list even when the widgets
  // below are absent.
  m_nCurUserType = type;
  if (!GetCfgGui("KW_LIST_BOX_USER") || !GetCfgGui("KW_EDIT_USERNAME")) return;
  std::string storedType;
  std::string storedName;
  if (StoredText(flowkeys::CUR_TYPE, storedType) && StoredText(flowkeys::CUR_NAME, storedName) &&
      GetCfgGui("KW_EDIT_PASSWORD")) {
    // The stored account is offered to its own type only, and for another type the edits are
    // cleared. With nothing stored they are left alone.
    if (std::atoi(storedType.c_str()) == type) {
      AutoLoad(type, storedName);
    } else {
      loginpanel::ClearEdits(*this);
    }
  }
  std::string logoKey;
  std::string hint;
  ISceneFlow::ExtraAreaInfo area;
  // The table of built-in types is asked first, then the extra areas. A type known to neither
  // leaves the logo and the hint as they were.
  if (const UserTypeRow* row = RowOfType(type)) {
    logoKey = row->logo;
    hint = row->hint;
  } else if (AreaOfType(type, area)) {
    logoKey = area.logoKey;
    hint = area.hintText;
    LCCFunc::SetRender(area.regKey, 1);
  } else {
    return;
  }
  GUI* logo = GetCfgGui(logoKey);
  if (!logo) return;
  if (auto* edit = dynamic_cast<uiEditCtrl*>(GetCfgGui("KW_EDIT_USERNAME"))) edit->SetHolderText(hint.c_str());
  logo->SetRender(TRUE);
}

// Brings back the type of the stored login and checks its radio button. When nothing is stored, or
// the type has no button in this layout, the current type is applied instead.
void uiUserInfo::LoadCurUser() {
  std::string stored;
  if (StoredText(flowkeys::CUR_TYPE, stored)) {
    const int type = std::atoi(stored.c_str());
    std::string buttonKey;
    ISceneFlow::ExtraAreaInfo area;
    if (const UserTypeRow* row = RowOfType(type))
      buttonKey = row->button;
    else if (AreaOfType(type, area))
      buttonKey = area.btnKey;
    if (auto* button = dynamic_cast<uiPushButton*>(buttonKey.empty() ? nullptr : GetCfgGui(buttonKey))) {
      button->SetCheck(1, 1);
      OnBtnUserType(type);
      return;
    }
  }
  OnBtnUserType(m_nCurUserType);
}

// Inserts without clearing, so callers empty the list first. Slots that give no name are skipped,
// and the anonymous type lists none.
void uiUserInfo::LoadListName(int type) {
  if (type == CFlowStep::USER_TYPE_ANONY) return;
  auto* list = dynamic_cast<uiListBox*>(GetCfgGui("KW_LIST_BOX_USER"));
  if (!list) return;
  for (unsigned index = 0; index < CFlowStep::RING_SLOTS; ++index) {
    std::string name;
    if (CFlowStep::sharedFlowStep()->LoadListName(type, index, name)) list->InsertItem(name.c_str(), -1);
  }
}

int uiUserInfo::OnRespSRS(int code, const std::string& text) {
  uiRoot::OnRespSRS(code, text);
  // Codes outside -1 to 5 get no handling beyond the base's and leave the loading cover alone; -1
  // takes the cover down and does nothing more.
  if (code < -1 || code > 5) return 0;
  ShowLoading(0, 0, LOAD_ENTERING);
  switch (code) {
    case 0:
      ShowUserInfo(1);
      ShowLoginPanel(0);
      ISceneFlow::goScene(sceneid::USERINFO, ISceneFlow::isMainGroup() ? sceneid::MAIN_GROUP : sceneid::MAIN, 0);
      break;
    case 1:
      ShowBox("连接游戏服务失败", text);
      break;
    case 2:
      // Set before the scene changes, so the register scene can already find it.
      CFlowStep::sharedFlowStep()->SetFillUp(true);
      ISceneFlow::goScene(sceneid::MAIN_GROUP, sceneid::REGISTER, 0);
      ShowBox("登陆失败", text);
      break;
    case 3:
      ShowBox("登陆失败", text);
      break;
    case 4:
    case 5:
      // These two codes are silent when the lobby sends no text.
      if (!text.empty()) ShowBox("登入失败", text);
      break;
    default:
      break;
  }
  return 0;
}

int uiUserInfo::OnRespRoom(int code, const std::string& /*text*/) {
  CFlowStep& flow = *CFlowStep::sharedFlowStep();
  // Room answers also come when no bank login is under way; the step check keeps those from moving
  // the flow.
  if (code == 0 && flow.GetStep() == CFlowStep::STEP_BANK_LOGIN) {
    flow.GotoStep(CFlowStep::STEP_BANK_ROOM);
    flow.GotoStep(CFlowStep::STEP_BANK_INFO);
  }
  return 0;
}

// Closes the bank login. Code 0 alone opens the bank scene; the other codes take the loading cover
// down, and those not listed do so without a message.
int uiUserInfo::OnRespSR(long long /*wallet*/, long long /*bank*/, unsigned char /*kind*/, unsigned char code) {
  switch (code) {
    case 0:
      CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_BANK_INFO_OK);
      ISceneFlow::goScene(sceneid::MAIN_GROUP, sceneid::BANKINFO, 0);
      return 0;
    case 1:
    case 2:
    case 3:
    case 21:
    case 23:
      ShowLoading(0, 0, LOAD_ENTERING);
      ShowBox("登入银行失败", "数据库异常,请稍后再试.");
      return 0;
    case 20:
      ShowLoading(0, 0, LOAD_ENTERING);
      ShowBox("登入银行失败", "该游戏目前还不支持银行服务.");
      return 0;
    default:
      ShowLoading(0, 0, LOAD_ENTERING);
      return 0;
  }
}
