#pragma once
// The command codes the small widgets (table/widgets/, and the lobby's
// check and radio buttons) send to their owners, beside the toolkit's own
// codes and touch states of GUI/Source/GuiCommand.h: the client logic, the
// table and the lobby hear them alike. First and second values in the
// comments.

#include "GUI/Source/GuiCommand.h"

namespace WidgetCodes {

inline constexpr UINT kClick = 544;           // a button was clicked (enabled flag, 0)
inline constexpr UINT kCheckToggled = 545;    // a check box was toggled (check state, 0)
inline constexpr UINT kRadioChosen = 546;     // a radio button was chosen
inline constexpr UINT kHorzScroll = 560;      // horizontal bar moved (position, scroll code)
inline constexpr UINT kVertScroll = 561;      // vertical bar moved (position, scroll code)
inline constexpr UINT kClockTimeOut = 1106;   // countdown clock ran out (clock id, 0)
inline constexpr UINT kMsgBoxTimeOut = 1107;  // message box timed out (notify id, 0)
inline constexpr UINT kMsgBoxOK = 1109;       // OK clicked (notify id, 0)
inline constexpr UINT kMsgBoxCancel = 1110;   // cancel clicked (notify id, 0)
inline constexpr UINT kMsgBoxClose = 1111;    // close clicked (notify id, 0)

}  // namespace WidgetCodes

// The second value of the scroll bar's commands: how the position moved.
namespace ScrollCodes {
inline constexpr UINT kPageOrDrag = 0;
inline constexpr UINT kLineBack = 1;
inline constexpr UINT kThumbReleased = 2;
inline constexpr UINT kLineOn = 3;
}  // namespace ScrollCodes
