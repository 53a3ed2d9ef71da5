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

#include "app/caches/LobbyCacheRecords.h"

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

// The login panel's moving widgets and the announcement window's scale as
// a root keeps them.
struct PanelMoves {
  float& editBackX;
  float& editBackY;
  float& typeBarY;
  int& editBackMove;
  int& typeLogoMove;
  int& typeBarMove;
  int& changeUserMove;
  int& shake;
  int& announceAni;
};
// The end of a move (240) or of a scale (242) of one of those widgets.
void OnAnimationEnd(LCCFunc& ui, UINT code, const std::string& key, const PanelMoves& moves);

// The stored account's name, score and picture frame, each where stored.
void ShowStoredAccount(LCCFunc& ui);
// The record's score and sex stored as the current account's and shown.
void ShowScoreAndSex(LCCFunc& ui, const PlayerInfoX& player);

// Removes every row of "KW_LIST_BOX_USER".
void EmptyUserList(LCCFunc& ui);
// A recent name of `type` deleted (1090) or chosen (1088) at `index`: -1
// when nothing more is to be done, 0 when the list is to close, 1 when
// `name` is to be logged in first.
int ChooseListName(LCCFunc& ui, UINT code, int type, int index, std::string& name);

}  // namespace mainframe
