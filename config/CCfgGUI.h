#pragma once
// The configured plain widget ("Gui"): a GUI that plays its record's
// "Effect" when pressed and lays itself out with ArrangeEx.

#include "config/CCfgBinder.h"
#include "config/CGUICfg.h"

class CCfgGUI : public CCfgBinder<GUI, CGUICfg> {
 public:
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;

 protected:
  void Layout() override { ArrangeEx(); }
};
