/*
 * Gives 1 when the tile from get_quan_feng leads a pung.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeQuanFengKe::operator()(short, bool) {
  return fanrules::leads_pung(*getmf(), getmd()->get_quan_feng()) ? 1 : 0;
}
