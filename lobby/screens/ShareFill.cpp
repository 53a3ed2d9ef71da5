/*
 * Sizes a crop to the share position has of range, at the picture's full height, and hides the
 * picture at position 0.
 */
#include "lobby/screens/ShareFill.h"

#include "table/frame/FrameGauges.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/Saturate.h"

void ShowShareFill(GUI* picture, GUI* crop, int position, int range) {
  if (!picture || !crop) return;
  const Size full = picture->GetSize();
  crop->SetSize(FrameGauges::ScaledWidth(position, TruncateToLong(full.cx), range), TruncateToLong(full.cy));
  const BOOL show = position != 0 ? TRUE : FALSE;
  // SetRender is called only when the visibility changes.
  if (picture->IsRender() != show) picture->SetRender(show);
}
