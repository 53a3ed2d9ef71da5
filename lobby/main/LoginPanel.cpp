/*
 * Works the login panel for a root and keeps no state of its own: widgets are looked up by key on
 * each call, and places, move ids and the recorded flag are written through the references in
 * Sliders. PlaceBelow has to run before Slide and StartShake, because both aim at the places it
 * records. Choosing a type goes from SelectType through FillForType, which calls back into the
 * root, to ShowTypeLogo. A login goes from MakeRequest to SendLogin, which either asks for the
 * missing field or hands the request to the lobby.
 */
#include "lobby/main/LoginPanel.h"

#include "lobby/controls/uiListBox.h"
#include "lobby/controls/uiPushButton.h"
#include "lobby/entry/AccountSeal.h"
#include "lobby/entry/CFlowStep.h"

#include "app/bridge/SysFunc.h"
#include "app/flow/ISceneFlow.h"
#include "app/caches/LobbyDataCache.h"
#include "app/start/IDataCollect.h"
#include "app/start/ILobby.h"

#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/uiEditCtrl.h"

#include <cstdio>
#include <cstdlib>
#include <list>

namespace loginpanel {

namespace {

// The account kinds with a button on the panel, in the order a showing
// tests their buttons.
constexpr UserTypeRow USER_TYPES[] = {
    {0, "KW_BTN_PLMR", "KW_GUI_PLMR_LOGO", "请输入Morvanta通行证", "(Morvanta通行证登录)"},
    {2, "KW_BTN_SORFINX", "KW_GUI_SORFINX_LOGO", "请输入Morvanta用户名", "(Morvanta用户登录)"},
    {1, "KW_BTN_VELTORO", "KW_GUI_VELTORO_LOGO", "请输入Veltoro用户名", "(Veltoro用户登录)"},
    {4, "KW_BTN_MORVANTA", "KW_GUI_MORVANTA_LOGO", "请输入用户名", nullptr},
};
// Types below this are not looked for among the extra areas by AreaOfType.
constexpr int EXTRA_TYPE_FIRST = 101;
constexpr UINT PANEL_IN_ANIMATION = 1;
constexpr UINT PANEL_OUT_ANIMATION = 2;
constexpr float SHAKE_PIXELS = 12;
constexpr UINT SHAKE_FRAMES = 2;
constexpr int SHAKE_MOVES = 4;

// Asks the flow anew on each call and returns a list of its own. A loop can run over the result
// directly, but a row needed after the loop has to be copied, as AreaOfType does.
std::list<ISceneFlow::ExtraAreaInfo> ExtraAreas() {
  std::list<ISceneFlow::ExtraAreaInfo> areas;
  ISceneFlow::getExtraAreaInfo(areas);
  return areas;
}

// A key without a widget, or with one that is not a push button, counts as unchecked.
bool Checked(LCCFunc& ui, const std::string& key) {
  const auto* button = dynamic_cast<uiPushButton*>(ui.GetCfgGui(key));
  return button && button->GetCheck() != 0;
}

// The lobby's form of an edit's text; empty when it does not convert.
std::string ForLobby(const std::string& text) {
  // A failed conversion gives an empty text, which MakeRequest then treats like a field left
  // blank.
  std::string converted;
  return SysFunc::UTF_8ToGB_18030_2000(text.c_str(), converted) ? converted : std::string();
}

// The saved key opened; empty when none is saved or it does not open.
std::string OpenedKey(const std::string& sealed) {
  // Callers put the result straight into the password edit, so a key that does not open leaves
  // that edit blank.
  if (sealed.empty()) return {};
  return AccountSeal::Open(sealed).value_or(std::string());
}

// One slide relative to a recorded place: dy 0 ends on the place itself, a positive dy below it.
struct Move {
  float dy;
  UINT frames;
  UINT delay;
};

// The returned id is what Stop needs to end this move later, so callers store it in the Sliders
// field of the widget.
UINT SlideTo(GUI& widget, float x, float y, const Move& move) {
  return widget.AutoSlowDownMoveTo(x, y + move.dy, move.frames, move.delay);
}

// -1 stands for no move. The id is reset even when the widget is missing, so a stale id is not
// used on a later call.
void Stop(GUI* widget, int& move) {
  if (move != -1 && widget) widget->StopAction(static_cast<UINT>(move));
  move = -1;
}

}  // namespace

const UserTypeRow* RowOfType(int type) {
  for (const UserTypeRow& row : USER_TYPES)
    if (row.type == type) return &row;
  return nullptr;
}

bool AreaOfType(int type, ISceneFlow::ExtraAreaInfo& out) {
  // atoi gives 0 for an index that is not a number; this bound keeps such an area from answering
  // for type 0.
  if (type < EXTRA_TYPE_FIRST) return false;
  for (const ISceneFlow::ExtraAreaInfo& area : ExtraAreas()) {
    if (std::atoi(area.index.c_str()) != type) continue;
    out = area;
    return true;
  }
  return false;
}

int TypeOfButton(const std::string& key) {
  // The fixed rows are tested first, so a fixed type wins if an extra area names the same button
  // key.
  for (const UserTypeRow& row : USER_TYPES)
    if (key == row.button) return row.type;
  for (const ISceneFlow::ExtraAreaInfo& area : ExtraAreas())
    if (key == area.btnKey) return std::atoi(area.index.c_str());
  return -1;
}

void SetEditText(LCCFunc& ui, const char* key, const std::string& text) {
  if (auto* edit = dynamic_cast<uiEditCtrl*>(ui.GetCfgGui(key))) edit->SetText(text.c_str(), 0);
}

std::string TypeLabel(int type) {
  // Type 4 has a row but a null label, so it falls through to the numbered text, as do types
  // without a row.
  if (const UserTypeRow* row = RowOfType(type); row && row->label) return row->label;
  // Room enough: in UTF-8 the fixed part takes 17 bytes, an int at most 11 and the terminator 1,
  // 29 in all.
  char text[48];
  std::snprintf(text, sizeof text, "(登录类型：%d)", type);
  return text;
}

std::string TypeButtonKey(int type) {
  if (const UserTypeRow* row = RowOfType(type)) return row->button;
  ISceneFlow::ExtraAreaInfo area;
  return AreaOfType(type, area) ? area.btnKey : std::string();
}

// `type` is written only when a checked button is found, so the caller's value survives a false
// answer.
bool CheckedType(LCCFunc& ui, int& type) {
  for (const UserTypeRow& row : USER_TYPES) {
    if (!Checked(ui, row.button)) continue;
    type = row.type;
    return true;
  }
  for (const ISceneFlow::ExtraAreaInfo& area : ExtraAreas()) {
    if (!Checked(ui, area.btnKey)) continue;
    type = std::atoi(area.index.c_str());
    return true;
  }
  return false;
}

bool ShowTypeLogo(LCCFunc& ui, int type) {
  std::string logoKey;
  std::string hint;
  std::string regKey;
  ISceneFlow::ExtraAreaInfo area;
  if (const UserTypeRow* row = RowOfType(type)) {
    logoKey = row->logo;
    hint = row->hint;
  } else if (AreaOfType(type, area)) {
    logoKey = area.logoKey;
    hint = area.hintText;
    regKey = area.regKey;
    // Areas have a second widget beside the logo. For a fixed type regKey stays empty, so the loop
    // over the areas below hides those widgets.
    ui.SetRender(regKey, 1);
  } else {
    return false;
  }
  GUI* logo = ui.GetCfgGui(logoKey);
  // Leaves before any other logo is hidden, so a layout without the new logo keeps showing the old
  // one.
  if (!logo) return false;
  if (auto* edit = dynamic_cast<uiEditCtrl*>(ui.GetCfgGui("KW_EDIT_USERNAME")))
    edit->SetHolderText(hint.c_str());
  // One logo shows: the chosen type's.
  for (const UserTypeRow& row : USER_TYPES)
    if (logoKey != row.logo) ui.SetRender(row.logo, 0);
  // Keys are compared, not types: an area that shares its logo or second widget with the chosen
  // one must not hide it.
  for (const ISceneFlow::ExtraAreaInfo& other : ExtraAreas()) {
    if (logoKey != other.logoKey) ui.SetRender(other.logoKey, 0);
    if (regKey != other.regKey) ui.SetRender(other.regKey, 0);
  }
  logo->SetRender(TRUE);
  return true;
}

// Sliders comes in as const, yet its members are references, so the writes below reach the root's
// own fields.
bool PlaceBelow(LCCFunc& ui, const Sliders& panel) {
  GUI* back = ui.GetCfgGui("KW_GUI_LOGIN_BACK");
  if (!back) return false;
  back->SetInAnimation(GUIAnimation::GetAnimationByID(PANEL_IN_ANIMATION));
  back->SetOutAnimation(GUIAnimation::GetAnimationByID(PANEL_OUT_ANIMATION));
  // The background's height is the distance of the slide: with height 200 a widget placed at y 100
  // starts at y 300, and Slide brings it back up to 100.
  const float h = back->GetGuiH();
  struct Slider {
    const char* key;
    float& x;
    float& y;
    bool hide;
  };
  const Slider sliders[] = {{"KW_GUI_EDIT_BACK", panel.editBackX, panel.editBackY, true},
                            {"KW_BUFFER_USER_TYPE_LOGO", panel.typeLogoX, panel.typeLogoY, false},
                            {"KW_GUI_USER_TYPE_BAR", panel.typeBarX, panel.typeBarY, true}};
  // The places are those of the layout: a widget that slid out stands
  // below its place, and a second recording would keep it there.
  for (const Slider& slider : sliders) {
    GUI* widget = ui.GetCfgGui(slider.key);
    if (!widget) continue;
    if (!panel.recorded) {
      slider.x = widget->GetStartPosX();
      slider.y = widget->GetStartPosY();
    }
    // Moved on every showing, always counted from the recorded place, so repeated calls do not add
    // up.
    widget->SetStartPos(slider.x, slider.y + h);
    if (slider.hide) widget->SetRender(FALSE);
  }
  if (GUI* change = ui.GetCfgGui("KW_BTN_CHANGE_USER"); change && !panel.recorded) {
    panel.changeUserX = change->GetStartPosX();
    panel.changeUserY = change->GetStartPosY();
  }
  // Set after the loop and the change-user button, since both test it to know whether this is the
  // first showing.
  panel.recorded = true;
  return true;
}

bool Slide(LCCFunc& ui, GUI& root, const Sliders& panel, bool show, bool withChangeUser) {
  GUI* back = ui.GetCfgGui("KW_GUI_LOGIN_BACK");
  GUI* editBack = ui.GetCfgGui("KW_GUI_EDIT_BACK");
  GUI* change = ui.GetCfgGui("KW_BTN_CHANGE_USER");
  // Tested before anything is stopped or moved, so a false answer leaves the panel as it was. The
  // logo holder and the type bar are optional and are checked one by one.
  if (!back || !editBack || !change) return false;
  GUI* logos = ui.GetCfgGui("KW_BUFFER_USER_TYPE_LOGO");
  GUI* bar = ui.GetCfgGui("KW_GUI_USER_TYPE_BAR");
  // The old moves end before new ones start, otherwise a quick change between showing and hiding
  // would leave two moves pulling at one widget.
  Stop(editBack, panel.editBackMove);
  Stop(logos, panel.typeLogoMove);
  Stop(bar, panel.typeBarMove);
  Stop(change, panel.changeUserMove);
  back->SetRender(show ? TRUE : FALSE);
  // Rendered in both directions: PlaceBelow hid these two before a showing, and on the way out
  // they have to be visible while they slide.
  editBack->SetRender(TRUE);
  if (bar) bar->SetRender(TRUE);
  // Cut to whole units, so a height of 200.6 slides by 200.
  const float h = static_cast<float>(static_cast<int>(back->GetGuiH()));
  // On showing, the type bar leads with frames 0 to 20 and the edit background and logos follow
  // from 10 to 30. On hiding, all of them go down together in 40 frames.
  const Move panelMove = show ? Move{0, 20, 10} : Move{h, 40, 0};
  const Move barMove = show ? Move{0, 20, 0} : Move{h, 40, 0};
  panel.editBackMove = static_cast<int>(SlideTo(*editBack, panel.editBackX, panel.editBackY, panelMove));
  if (logos)
    panel.typeLogoMove = static_cast<int>(SlideTo(*logos, panel.typeLogoX, panel.typeLogoY, panelMove));
  if (bar) panel.typeBarMove = static_cast<int>(SlideTo(*bar, panel.typeBarX, panel.typeBarY, barMove));
  if (withChangeUser) {
    // The button moves against the panel: with a height of 30 it goes 60 down while the panel is
    // shown, and returns to its recorded place on hiding, 10 frames late.
    const float lift = static_cast<float>(2 * static_cast<int>(change->GetGuiH()));
    const Move changeMove = show ? Move{lift, 20, 0} : Move{0, 40, 10};
    panel.changeUserMove =
        static_cast<int>(SlideTo(*change, panel.changeUserX, panel.changeUserY, changeMove));
  }
  if (show) {
    root.PlayEffect("MainMenu.MoveUp", FALSE);
    return true;
  }
  editBack->SetCapture(FALSE);
  if (withChangeUser) change->SetCapture(FALSE);
  root.PlayEffect("MainMenu.MoveDown", FALSE);
  return true;
}

bool StartShake(LCCFunc& ui, const Sliders& panel, int& shake) {
  GUI* editBack = ui.GetCfgGui("KW_GUI_EDIT_BACK");
  if (!editBack) return false;
  // Aims at the recorded place less 12, so x 100 goes to 88 within 2 frames.
  panel.editBackMove = static_cast<int>(
      editBack->AutoMoveTo(panel.editBackX - SHAKE_PIXELS, panel.editBackY, SHAKE_FRAMES, 0));
  // Hands the count of shake moves to the root's variable; only the first move is started here.
  shake = SHAKE_MOVES;
  return true;
}

bool CheckTypeButton(LCCFunc& ui, int type) {
  const std::string key = TypeButtonKey(type);
  // An empty key means that the type has no button, and is not looked up.
  auto* button = key.empty() ? nullptr : dynamic_cast<uiPushButton*>(ui.GetCfgGui(key));
  if (!button) return false;
  button->SetCheck(1, 1);
  return true;
}

void SelectType(LCCFunc& ui, int type, const std::function<void(const std::string&)>& named,
                const std::function<void()>& first) {
  // The same test as in FillForType, repeated here because ShowTypeLogo would otherwise still
  // change the logo when the edits cannot be filled.
  if (!ui.GetCfgGui("KW_LIST_BOX_USER") || !ui.GetCfgGui("KW_EDIT_USERNAME")) return;
  FillForType(ui, type, named, first);
  ShowTypeLogo(ui, type);
}

void FillForType(LCCFunc& ui, int type, const std::function<void(const std::string&)>& named,
                 const std::function<void()>& first) {
  if (!ui.GetCfgGui("KW_LIST_BOX_USER") || !ui.GetCfgGui("KW_EDIT_USERNAME")) return;
  std::string storedType;
  std::string storedName;
  // Without a stored type and name, or without the password edit, the edits keep their texts and
  // neither callback runs.
  if (!SysFunc::LoadStringData("KW_DATA_CUR_TYPE", storedType) || !ui.GetCfgGui("KW_EDIT_PASSWORD") ||
      !SysFunc::LoadStringData("KW_DATA_CUR_NAME", storedName))
    return;
  if (std::atoi(storedType.c_str()) == type) {
    named(storedName);
    return;
  }
  // Cleared before `first` runs, so that the former type's account does not stay in the edits when
  // the new type has none saved.
  ClearEdits(ui);
  first();
}

void FillSavedAccount(LCCFunc& ui, int type, unsigned index) {
  if (!ui.GetCfgGui("KW_EDIT_USERNAME") || !ui.GetCfgGui("KW_EDIT_PASSWORD")) return;
  std::string name;
  std::string sealed;
  // When no account is found at that index, both edits stay as they are.
  if (!CFlowStep::sharedFlowStep()->FindUserInfo(type, index, name, sealed)) return;
  SetEditText(ui, "KW_EDIT_USERNAME", name);
  SetEditText(ui, "KW_EDIT_PASSWORD", OpenedKey(sealed));
}

bool FillNamedAccount(LCCFunc& ui, int type, const std::string& name) {
  if (!ui.GetCfgGui("KW_EDIT_USERNAME")) return false;
  SetEditText(ui, "KW_EDIT_USERNAME", name);
  std::string sealed;
  // A name without a saved key leaves the password edit untouched, and the answer is still true.
  if (CFlowStep::sharedFlowStep()->FindUserInfo(type, name, sealed) && ui.GetCfgGui("KW_EDIT_PASSWORD"))
    SetEditText(ui, "KW_EDIT_PASSWORD", OpenedKey(sealed));
  return true;
}

void ClearEdits(LCCFunc& ui) {
  SetEditText(ui, "KW_EDIT_USERNAME", "");
  SetEditText(ui, "KW_EDIT_PASSWORD", "");
}

void LoadListName(LCCFunc& ui, int type) {
  if (type == CFlowStep::USER_TYPE_ANONY) return;
  auto* list = dynamic_cast<uiListBox*>(ui.GetCfgGui("KW_LIST_BOX_USER"));
  if (!list) return;
  // Walks all the slots in order and passes over those that give no name, so gaps do not end the
  // list.
  for (unsigned slot = 0; slot < CFlowStep::RING_SLOTS; ++slot) {
    std::string name;
    if (CFlowStep::sharedFlowStep()->LoadListName(type, slot, name)) list->InsertItem(name.c_str(), -1);
  }
}

void ShowListUser(LCCFunc& ui, signed char show) {
  GUI* list = ui.GetCfgGui("KW_LIST_BOX_USER");
  GUI* open = ui.GetCfgGui("KW_BTN_USER_LIST");
  if (!list || !open) return;
  list->SetRender(show ? TRUE : FALSE);
  // The open and close buttons swap only as a pair: without a close button the open one stays as
  // it is, so the list can still be reached.
  if (GUI* close = ui.GetCfgGui("KW_BTN_USER_NO_LIST")) {
    open->SetRender(show ? FALSE : TRUE);
    close->SetRender(show ? TRUE : FALSE);
  }
}

Request MakeRequest(const std::string& name, const std::string& password) {
  Request request;
  // A text the lobby's encoding cannot hold would reach it empty.
  request.name = name.empty() ? std::string() : ForLobby(name);
  request.password = password.empty() ? std::string() : ForLobby(password);
  // The name is tested first, so when both fields are empty the name is asked for.
  if (request.name.empty()) {
    request.missing = "请输入用户名";
  } else if (request.password.empty()) {
    request.missing = "请输入密码";
  }
  return request;
}

void SendLogin(uiRoot& root, const Request& request, const Sliders& panel, int& shake, int type,
               uiRoot::ShowLoadType tip) {
  constexpr long LOGIN_WAIT_SECONDS = 8;
  if (request.missing) {
    // StartShake answers false when the edit background is missing; only then is the message box
    // used.
    if (!StartShake(root, panel, shake)) root.ShowMessageBox("", request.missing, 1, 0);
    return;
  }
  if (!g_lpLobby) return;
  // Shown ahead of Login, so that an answer arriving inside the call finds the loading view
  // already up.
  root.ShowLoading(1, LOGIN_WAIT_SECONDS, tip);
  // The answer may come inside the call, and the flow keeps the key by the
  // choice it finds then.
  LobbyDataCache::sharedCache()->setIsSavePwd(SaveKeyChosen(root));
  g_lpLobby->Login(request.name, request.password, type);
  IDataCollect::Get().TalKingDataNewPlayer("登录", TypeLabel(type));
}

bool SaveKeyChosen(LCCFunc& ui) {
  GUI* save = ui.GetCfgGui("KW_BTN_SAVE_KEY");
  // The toggle's state is its visibility: shown means keep the key, hidden or missing means do
  // not.
  return save && save->IsRender();
}

}  // namespace loginpanel
