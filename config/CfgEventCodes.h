#pragma once
// The window event whose record the window never reads, so that
// client/UIEvents.h has no record of it: load resources, four texts.

namespace CfgEvent {

inline constexpr unsigned kLoadRes = 7;
inline constexpr unsigned kLoadResSize = 832;

}  // namespace CfgEvent
