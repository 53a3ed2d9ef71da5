#pragma once
// The command codes the small table widgets send to their owners and the
// toolkit codes they react to. First and second values in the comments.

#include "GUI/Source/GuiTypes.h"

namespace WidgetCodes {

// From the toolkit.
inline constexpr UINT kMoveEnded = 240;    // an automatic move ended (widget)
inline constexpr UINT kFadeEnded = 241;    // a fade ended (widget, 1 fade-in / 0 fade-out)
inline constexpr UINT kRotateEnded = 243;  // an automatic rotation ended (widget)
inline constexpr UINT kClick = 544;        // a button was clicked (enabled flag, 0)

// Of the table widgets.
inline constexpr UINT kHorzScroll = 560;      // horizontal bar moved (position, scroll code)
inline constexpr UINT kVertScroll = 561;      // vertical bar moved (position, scroll code)
inline constexpr UINT kClockTimeOut = 1106;   // countdown clock ran out (clock id, 0)
inline constexpr UINT kMsgBoxTimeOut = 1107;  // message box timed out (notify id, 0)
inline constexpr UINT kMsgBoxOK = 1109;       // OK clicked (notify id, 0)
inline constexpr UINT kMsgBoxCancel = 1110;   // cancel clicked (notify id, 0)
inline constexpr UINT kMsgBoxClose = 1111;    // close clicked (notify id, 0)

}  // namespace WidgetCodes

// Touch states of GUI::OnMouseLButton.
namespace TouchStates {
inline constexpr UINT kRelease = 0;
inline constexpr UINT kPress = 1;
inline constexpr UINT kClick = 2;
inline constexpr UINT kLost = 4;
}  // namespace TouchStates

// The second value of the scroll bar's commands: how the position moved.
namespace ScrollCodes {
inline constexpr UINT kPageOrDrag = 0;
inline constexpr UINT kLineBack = 1;
inline constexpr UINT kThumbReleased = 2;
inline constexpr UINT kLineOn = 3;
}  // namespace ScrollCodes
