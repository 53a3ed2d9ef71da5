#pragma once
// The configured clipping container ("Crop"): the generic attributes only,
// laid out with ArrangeEx.

#include "config/CCfgBinder.h"
#include "config/CCropCfg.h"

#include "table/widgets/uiCrop.h"

class CCfgCrop : public CCfgBinder<uiCrop, CCropCfg> {
 protected:
  void Layout() override { ArrangeEx(); }
};
