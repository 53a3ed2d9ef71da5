#pragma once
// The command codes the lobby's panels and controls send to their owners;
// the toolkit's are GUI/Source/GuiCommand.h's, the small widgets'
// GUI/Source/WidgetCodes.h's, the check and radio changes
// table/frame/FrameCodes.h's. First and second values in the comments.

#include "GUI/Source/GuiTypes.h"

namespace LobbyCodes {

inline constexpr UINT kListRowButton = 624;  // inside a list box: a row's button (button, row index)
inline constexpr UINT kTVFocus = 1023;       // the remote-control focus given (0) or taken (1)
inline constexpr UINT kListRowChosen = 1088;   // a list row was chosen (row index, 0)
inline constexpr UINT kListRowDeleted = 1090;  // a list row is being deleted (row index, 0)

}  // namespace LobbyCodes
