#pragma once
// What the main lobby's two roots (uiMain and uiMainMenu) do alike: the
// lobby music, the login tip, the announcement badge, the scroll signs,
// the remember-password toggle, the user types of a type button, and the
// edit background's shake.
//
//   mainframe::PlayLobbyMusic(*this);                 // once per process
//   mainframe::ShowScrollSigns(y, up, down);          // 0 first .. 1 last

#include "GUI/Source/GUI.h"
#include "client/LCCFunc.h"

#include <cstddef>
#include <string>
#include <vector>

namespace mainframe {

// The settings text, or `absent` when the store has none.
std::string SettingText(const char* key, const char* absent);
// "MainMenu.LiangZhu" in a loop at the stored volume (0 while saving power).
void PlayLobbyMusic(GUI& root);
// A random login tip on "KW_LOGINING_TIP"; nothing without tips or widget.
void ShowLoginTip(LCCFunc& ui);
// The badge with the number of announcements.
void ShowAnnounceCount(LCCFunc& ui, std::size_t count);
// Each sign shown exactly when there is more before (pos > 0) or after
// (pos < 1); either may be null.
void ShowScrollSigns(float pos, GUI* before, GUI* after);
// The remember-password buttons: save shows "KW_BTN_UNSAVE_KEY"'s twin.
void SetSaveKey(LCCFunc& ui, bool save);
// The user types a radio button chooses: a fixed type button's, else every
// extra login area's whose button key it is; none for any other key.
std::vector<int> UserTypesOfButton(const std::string& key);
// One step of the edit background's shake toward (x0 ± 12, y0) with
// `shake` moves to come: the move's id; at the end -1, the background
// takes touches again and hides when it has slid away from y0.
int ShakeStep(GUI& back, float x0, float y0, int& shake);

}  // namespace mainframe
