#pragma once
// The main lobby's login panel as both roots (uiMain and uiMainMenu) work
// it: the user types with their buttons, logos, placeholders and analytics
// labels, the slide of the panel's four moving widgets, the filling of the
// edits from the saved accounts, the recent-name list and the checks of a
// login request. The roots keep the state; these work on it.
//
//   loginpanel::Sliders panel{...};                  // references into the root
//   loginpanel::PlaceBelow(*this, panel);            // before a showing
//   loginpanel::Slide(*this, panel, show, false);
//
// Main thread only.

#include "GUI/Source/GUI.h"
#include "client/LCCFunc.h"

#include "app/flow/ISceneFlow.h"
#include "app/flow/uiRoot.h"

#include <functional>
#include <string>

namespace loginpanel {

// A fixed user type with a button on the panel: its logo, the name edit's
// placeholder and, where it has its own, the login's analytics label.
struct UserTypeRow {
  int type;
  const char* button;
  const char* logo;
  const char* hint;
  const char* label;
};
// The fixed type's row; null for a type without a button (3, an extra
// area's, an unknown one).
const UserTypeRow* RowOfType(int type);
// The extra login area of that type; false when none has it.
bool AreaOfType(int type, ISceneFlow::ExtraAreaInfo& out);
// The type of a type button (a fixed type's or an extra area's); -1 for
// any other key.
int TypeOfButton(const std::string& key);

// The analytics label of a login of that type.
std::string TypeLabel(int type);
// The key of the type's button: a fixed type's or an extra area's; empty
// for any other type.
std::string TypeButtonKey(int type);
// The type of the first checked type button, tested in the panel's order;
// false when none is checked.
bool CheckedType(LCCFunc& ui, int& type);
// The chosen type's logo shown (and its area's second logo), with the
// name edit's placeholder; the other types' logos hidden. False for a type
// without logo (-1, 3, an unknown area) or a logo missing from the layout.
bool ShowTypeLogo(LCCFunc& ui, int type);

// The four moving widgets of the panel and the root's state of them.
struct Sliders {
  float& editBackX;
  float& editBackY;
  float& typeLogoX;
  float& typeLogoY;
  float& typeBarX;
  float& typeBarY;
  float& changeUserX;
  float& changeUserY;
  int& editBackMove;
  int& typeLogoMove;
  int& typeBarMove;
  int& changeUserMove;
  // Whether the start positions were recorded.
  bool& recorded;
};
// The in- and out-animations of the panel background, the start positions
// recorded on the first showing, and the edit background, logo holder and
// type bar put below their places by the background's height (the edit
// background and the type bar hidden). False without the background.
bool PlaceBelow(LCCFunc& ui, const Sliders& panel);
// Stops the running moves and slides the widgets in (show) or out, with
// the sound of the move; `root` plays it. `withChangeUser`: the change-user
// button moves too (down by twice its height while shown). False, nothing
// done, when the background, the edit background or the change-user button
// is missing.
bool Slide(LCCFunc& ui, GUI& root, const Sliders& panel, bool show, bool withChangeUser);
// The edit background's first shake move; false without it.
bool StartShake(LCCFunc& ui, const Sliders& panel, int& shake);

// Checks the type's button (no sound); false when the layout has none.
bool CheckTypeButton(LCCFunc& ui, int type);
// A chosen type: the edits filled for it (FillForType), then its logo and
// placeholder (ShowTypeLogo); nothing without the list box or the name
// edit.
void SelectType(LCCFunc& ui, int type, const std::function<void(const std::string&)>& named,
                const std::function<void()>& first);
// The edits for a chosen type, when an account logged in before: its name
// (`named`) when the type is its type, else cleared and the type's first
// saved account (`first`). Nothing without the list box or the name edit.
void FillForType(LCCFunc& ui, int type, const std::function<void(const std::string&)>& named,
                 const std::function<void()>& first);

// The saved account `index` of the type into both edits.
void FillSavedAccount(LCCFunc& ui, int type, unsigned index);
// The name into the name edit and, when one is saved for it, its key into
// the password edit; false without the name edit.
bool FillNamedAccount(LCCFunc& ui, int type, const std::string& name);
// The edit's text; nothing without that edit.
void SetEditText(LCCFunc& ui, const char* key, const std::string& text);
// Both edits cleared.
void ClearEdits(LCCFunc& ui);
// The recent names of the type appended to the list box (none for guests).
void LoadListName(LCCFunc& ui, int type);
void ShowListUser(LCCFunc& ui, signed char show);

// A login request of the edits' texts: converted for the lobby; `missing`
// names the field to ask for when either is empty or does not convert
// ("请输入用户名" or "请输入密码").
struct Request {
  std::string name;
  std::string password;
  const char* missing = nullptr;
};
Request MakeRequest(const std::string& name, const std::string& password);
// The request sent as the type's login with the loading view of `tip`, the
// remember choice set first; an incomplete one shakes the edit background
// or, without it, asks in a box. Nothing is sent without a lobby object.
void SendLogin(uiRoot& root, const Request& request, const Sliders& panel, int& shake, int type,
               uiRoot::ShowLoadType tip);
// Whether the remember-password toggle says to keep the key.
bool SaveKeyChosen(LCCFunc& ui);

}  // namespace loginpanel
