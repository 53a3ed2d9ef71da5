#pragma once
// The configured scroll bar ("ScrollBar"): its two buttons and thumb from
// the keyed children "KW_SCROLL_BTN_LAST", "KW_SCROLL_BTN_MOVE" and
// "KW_SCROLL_BTN_NEXT", range 100 with the element's page and line steps,
// its orientation; on a TV box left and right move the thumb by 20 units.

#include "config/CCfgBinder.h"
#include "config/CScrollBarCfg.h"

#include "table/widgets/uiButton.h"
#include "table/widgets/uiScrollBar.h"

class CCfgScrollBar : public CCfgBinder<uiScrollBar, CScrollBarCfg> {
 public:
  bool CreateChildren() override;
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;
  void OnKeyDown(UINT key, UINT value) override;
  UINT OnCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  // The thumb, which takes the TV focus frame.
  GUI* GetFocusGui() const { return m_lpThumb; }
  void RefreshTVFocus();

 protected:
  void ApplyOwnAttributes(CScrollBarCfg& cfg) override { SetVertical(cfg.m_bVertical); }

 private:
  // Moves the thumb along x as a drag would, then drops it there.
  void StepThumb(FLOAT dx);
  void ApplyRange();

  uiButton* m_lpThumb = nullptr;
};
