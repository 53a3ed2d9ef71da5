#pragma once
// The periodic match's states and the room list's row buttons, as the main
// lobby's commands and its match answers read them.

namespace zqmatch {

// The states of a match record.
inline constexpr int MATCH_CLOSED = 0;
inline constexpr int MATCH_OPEN = 1;
inline constexpr int MATCH_RUNNING = 2;
inline constexpr int MATCH_RUNNING_FULL = 3;
inline constexpr int MATCH_ENDED = 4;
inline constexpr int MATCH_SHUT = 5;

// A room row's extra buttons: sign up, cancel the sign-up.
inline constexpr int ROW_SIGN_UP = 1;
inline constexpr int ROW_CANCEL = 2;

}  // namespace zqmatch
