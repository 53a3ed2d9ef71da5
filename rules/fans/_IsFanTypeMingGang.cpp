/*
 * Returns the number of KIND_MKONG melds itself, so two give 2.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"

short _IsFanTypeMingGang::operator()(short, bool) { return getmf()->get_comb_cnt(short{TCOMB::KIND_MKONG}); }
