#pragma once
// Codes of the table frame window: its own tick timers, the treasure box's
// kinds and draw state. The scenes it leaves for are app/flow/SceneIds.h's.

namespace FrameCodes {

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

}  // namespace FrameCodes
