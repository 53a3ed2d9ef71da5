#pragma once
// The codes every screen shares: the notify ids of its message boxes, the
// login-flow steps the screen root moves to.

#include <cstddef>

// Notify ids of the screens' message boxes; the answer comes back with it.
enum ScreenNotify : int {
  SCREEN_NOTIFY_NONE = 0,       // a notice, answered by nobody
  SCREEN_NOTIFY_EXIT = 2,       // "确定退出游戏?": the first button quits
  SCREEN_NOTIFY_RECONNECT = 3,  // "网络堵车了,是否重连?": the first button goes to the lobby
};

// Button 0 of a system message box is its first, the OK button.
inline constexpr int SCREEN_BUTTON_OK = 0;

// Login-flow steps (IFlowStep::GotoStep) the screen root takes.
enum ScreenFlowStep : int {
  FLOW_STEP_LINKED = 4,
  FLOW_STEP_RELINKED_AT_TABLE = 7,
  FLOW_STEP_LOGGED_IN = 8,
  FLOW_STEP_USER_INFO = 9,
  FLOW_STEP_LINK_LOST = 10,
  FLOW_STEP_LINK_LOST_AT_TABLE = 11,
};

// The relay link's results (ILobbyListener::OnRespSRS).
enum SrsResult : int {
  SRS_LINK_LOST = -1,
  SRS_LOGGED_IN = 0,
  SRS_CONNECT_FAILED = 1,
};

// Error kinds of ILobbyListener::onRespSrsError.
enum SrsErrorKind : int {
  SRS_ERROR_LOGGED_ELSEWHERE = 4,
  SRS_ERROR_SERVICE = 7,
  SRS_ERROR_SERVICE_ABOVE = 10,  // every kind above it is a service error too
};

// Concurrent downloads of one screen: a request starts at once while at
// most this many run.
inline constexpr std::size_t SCREEN_DOWNLOADS_AT_ONCE = 5;

// How long the share waiting view waits for the SDK's answer.
inline constexpr int SHARE_WAIT_MS = 8000;
