#pragma once
// A progress bar: a bar picture inside a clipping container that is sized
// to a percentage of the bar's length, growing from the bar's top-left
// corner rightwards (horizontal) or downwards (vertical).
//
//   auto* progress = new uiLoadBar();
//   progress->FromAnimate("download", "UI.Bar", FALSE, owner);  // closed
//   panel->AppendChild(progress, 20, 100);
//   progress->SetLoadPercent(25);     // the left quarter shows
//
// Percents are kept within 0 to 100. Main thread only.

#include "table/widgets/uiCrop.h"

#include <string>

class uiLoadBar : public uiCrop {
  GUI_DECLARE_CLASS(uiLoadBar)

 public:
  ~uiLoadBar() override;

  using uiCrop::FromAnimate;
  // The container (0 x 0 first) with the bar picture "LoadBar" at (0, 0),
  // closed along its axis. FALSE for a null caption or resource, or when
  // the container or the picture cannot be made.
  BOOL FromAnimate(LPCSTR caption, LPCSTR resource, BOOL vertical, HGUI owner);
  // Nothing when unchanged; otherwise the container shows that share of the
  // bar (clamped to 0-100).
  void SetLoadPercent(FLOAT percent);
  FLOAT GetLoadPercent() const { return m_fPercent; }
  LPCSTR GetLoadResName() const { return m_strBarRes.c_str(); }
  // The direction flag alone: the bar keeps its size until the next share.
  void SetVertical(BOOL vertical) { m_bVertical = vertical; }
  BOOL IsVertical() const { return m_bVertical; }
  HGUI GetBar() const { return m_lpBar; }

 private:
  BOOL m_bVertical = FALSE;
  FLOAT m_fPercent = 0;
  HGUI m_lpBar = nullptr;
  std::string m_strBarRes;
};
