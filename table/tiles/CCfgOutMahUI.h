#pragma once
// The configured discard area ("OutMah"): tile set, seat direction, line
// limit and put-down sound at creation and live, placed against its
// reference again whenever its lines are rearranged. Only placed: its size
// is the one its lines need, which the layout's stretching would undo.

#include "table/tiles/COutMahUICfg.h"
#include "table/tiles/OutMahUI.h"

#include "config/CCfgBinder.h"

#include <string>

class CCfgOutMahUI : public CCfgBinder<OutMahUI, COutMahUICfg> {
 public:
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;
  void OnArrange() override { SetPos(); }

 protected:
  bool CreateWidget(const CCfg& node, GUI* parent) override;
  void ApplyOwnAttributes(COutMahUICfg& cfg) override;

 private:
  // False for a name that is not one of the area's own attributes.
  bool ApplyAttribute(const std::string& name, const COutMahUICfg& cfg);
};
