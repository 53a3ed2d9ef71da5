#pragma once
// The child commands the designer's widgets send one another, beside the
// toolkit's own codes of GUI/Source/GuiCommand.h. Values that name an object
// carry its HandleRegistry handle (0 none). First and second values in the
// comments.

#include "GUI/Source/GuiCommand.h"

namespace DesignerCodes {

inline constexpr UINT kNodeClicked = 577;  // node: 1 if it unfolded, else 0 (leaf flag); tool bar: button 0-3
inline constexpr UINT kNodePicked = 608;   // the picked row's handle, 0
inline constexpr UINT kPageChosen = 1025;  // slider part index, part count
inline constexpr UINT kAlignChosen = 1026;  // alignment picker: the new cell, 0
inline constexpr UINT kEditMade = 1027;    // a row: its own handle; a board: its last change's, 0
inline constexpr UINT kFrameMoved = 1028;  // the moved widget's handle (0 none), 0

}  // namespace DesignerCodes
