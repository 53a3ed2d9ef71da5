#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/fans/FanScansA.h"

short _IsFanTypeRuanBaDui::operator()(short, bool) {
  return getmf()->get_sep_type() == 3 && fanscans::has_mixed_pair(*getmf()) ? 1 : 0;
}
