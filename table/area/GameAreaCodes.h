#pragma once
// Codes of the ruleset's table area: the disband vote, the game message
// box's purposes, the player states and the timer it compares, and the
// numbers it hands to the frame window.

namespace GameAreaCodes {

// The disband dialog: nothing asked, the own request asked, another
// player's request asked.
inline constexpr int kVoteNone = -1;
inline constexpr int kVoteOwnRequest = 0;
inline constexpr int kVoteOtherRequest = 1;

// Kinds of the disband message: request, agree, refuse; the server's
// marks of a request made (3) and forgotten (4); -1 the own request from
// the menu, never sent.
inline constexpr int kJieSanOwnMenu = -1;
inline constexpr int kJieSanRequest = 0;
inline constexpr int kJieSanAgree = 1;
inline constexpr int kJieSanRefuse = 2;
inline constexpr int kJieSanMarkRequested = 3;
inline constexpr int kJieSanClearRequested = 4;

// What the OK of "GameMessageBox" answers (the client logic keeps it).
inline constexpr int kMsgBoxNone = 0;
inline constexpr int kMsgBoxLeave = 1;
inline constexpr int kMsgBoxReset = 2;
inline constexpr int kMsgBoxToOnline = 3;

// Player states: up to 3 a player at play; 5 a looker.
inline constexpr short kStatePlayingMax = 3;
inline constexpr short kStateLooker = 5;

// The lobby's room mode of a periodic match.
inline constexpr int kRoomPeriodicMatch = 300;

// The frame's close values: leave now, leave to the lobby.
inline constexpr int kCloseNow = -1;
inline constexpr int kCloseToLobby = 0;

// The frame's timer the own turn asks for, and the seconds left at which
// the vibration fires.
inline constexpr unsigned kVibrateTimer = 1001;
inline constexpr unsigned kVibrateSeconds = 5;

// The chat rate limit: at most 5 lines in 10 s.
inline constexpr int kChatWindowMs = 10000;
inline constexpr short kChatCount = 5;

// System chat lines: the colour and the sender id.
inline constexpr unsigned kSystemChatColour = 0x00FF0000;
inline constexpr long long kSystemChatUser = 0;

inline constexpr unsigned long kClientVersion = 120110718;

// The robot slider's start position and the number of levels.
inline constexpr int kRobotStartPosition = 100;
inline constexpr int kRobotLevels = 10;

// Seconds the loading overlay stays up when leaving.
inline constexpr long kLeaveLoadingSeconds = 10;

}  // namespace GameAreaCodes
