#pragma once
// The event ids of a configured window whose records are shared by several
// events (a plain key, a child-command record) and so carry no ID of their
// own in client/UIEvents.h.

namespace CfgEvent {

inline constexpr unsigned kChildCommand = 1;    // EventChildCmd, to the host
inline constexpr unsigned kSetTVKeyFocus = 4;   // EventKey
inline constexpr unsigned kLoadRes = 7;         // four texts, not read
inline constexpr unsigned kArrange = 15;        // EventKey, empty: the screen
inline constexpr unsigned kArrangeEx = 17;      // EventKey, empty: the screen

// The size of the load-resources record.
inline constexpr unsigned kLoadResSize = 832;

}  // namespace CfgEvent
