#pragma once
// The fill of a bar that shows a share (a volume, an amount): the crop
// window over the fill picture is as wide as the position's part of the
// picture, and the picture shows only for a position other than 0. A bar
// range of 0 or less shows nothing.
//
//   ShowShareFill(GetCfgGui("KW_GUI_SET_MUSIC"), GetCfgGui("KW_CROP_SET_MUSIC"), 33, 100);

class GUI;

// Does nothing unless both widgets are there.
void ShowShareFill(GUI* picture, GUI* crop, int position, int range);
