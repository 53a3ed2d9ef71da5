#pragma once
// This ruleset's configuration of one judge's three objects: tile set,
// hand types, meld catalogues, wall, jokers, banker and liable-payer rules,
// and the fan table with its relations. Run once, after the judge has made
// the objects and bound the fan engine to the other two; nothing undoes it.

class CMahDataEx;
class CMahFanEx;
class CMahRuleEx;

// Does nothing unless all three are given.
void init_mah_cfg(CMahDataEx* md, CMahRuleEx* mr, CMahFanEx* mf);
