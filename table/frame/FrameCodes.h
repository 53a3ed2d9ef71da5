#pragma once
// Codes of the table frame window: the scenes it leaves for, its own tick
// timers, the treasure box's kinds and draw state, and the commands of the lobby's check and radio buttons that
// reach it from the table's windows.

namespace FrameCodes {

// Scenes.
inline constexpr int kSceneLobbyMainGroup = 1;
inline constexpr int kSceneLobby = 2;
inline constexpr int kSceneSettings = 7;
inline constexpr int kSceneOnlineTable = 13;
inline constexpr int kSceneConsoleTable = 14;

// Tick timers owned by the frame; every other id is the table area's.
inline constexpr unsigned kCloseTimer = 100;
inline constexpr unsigned kStartTimer = 200;
inline constexpr unsigned kReservedTimer = 400;

// Treasure box kinds (the game data cache's count type) and its draw
// state.
inline constexpr int kBoxTimed = 0;
inline constexpr int kBoxRounds = 1;
inline constexpr int kBoxNoDraw = 0;
inline constexpr int kBoxDrawPending = 2;

// A check box was toggled (check state, 0) / a radio button chosen.
inline constexpr unsigned kCheckToggled = 545;
inline constexpr unsigned kRadioChosen = 546;

}  // namespace FrameCodes
