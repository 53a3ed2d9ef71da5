#pragma once
// Rules that several fan evaluators share, written once.

#include "rules/CMahFan.h"

namespace fanrules {

// Some counted group, with the joker pairs, makes more than one pair.
bool has_doubled_group(CMahFan& mf);
// More than threshold doubled groups: a group counted twice or more is one;
// a group counted once is one while a joker pair is left to double it.
bool doubled_groups_above(CMahFan& mf, short threshold);
// Distinct tile values held four times in the seat's winning hand, at most
// three (a hand of 14 holds no more).
int held_four_times(CMahFan& mf, short seat);
// The latest step was a draw and the step n places back a kong.
bool drew_after_kong(CMahFan& mf, short n);

}  // namespace fanrules
