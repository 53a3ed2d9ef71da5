#pragma once
// The configured shown tile ("ShowingMah"): tile set, gather, column and
// reverse-order flags (each taken as set or clear) at creation and live,
// and its blink back, the child "KW_SHOWING_MAH_BLINK", found once its
// children are built.

#include "table/tiles/CShowingMahUICfg.h"
#include "table/tiles/ShowingMahjong.h"

#include "config/CCfgBinder.h"

#include <string>

class CCfgShowingMahUI : public CCfgBinder<ShowingMahjong, CShowingMahUICfg> {
 public:
  static constexpr const char* kBlinkKey = "KW_SHOWING_MAH_BLINK";

  bool CreateChildren() override;
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

 protected:
  bool CreateWidget(const CCfg& node, GUI* parent) override;
  void ApplyOwnAttributes(CShowingMahUICfg& cfg) override;
};
