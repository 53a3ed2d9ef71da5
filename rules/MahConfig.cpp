/*
 * Configures one judge's data, rule and fan objects through their setters, taking the fans from
 * two constant tables. The rule object gets its suits first, then the data object its hand types,
 * melds, wall and switches, and the fan object comes last. Both tables are walked from top to
 * bottom, so the order of their rows is part of the configuration.
 */
#include "rules/MahConfig.h"

#include "rules/CMahDataEx.h"
#include "rules/CMahFanEx.h"
#include "rules/CMahRuleEx.h"
#include "rules/HandType.h"

namespace {

struct FanRow {
  int id;
  const char* name;
  int point;
};

// In evaluation and priority order: a fan excludes every later one it may
// not be scored with.
constexpr FanRow kFans[] = {
    {1013, "超超豪华清七对", 32},
    {1012, "超豪华清七对", 16},
    {1011, "豪华清七对", 8},
    {36, "超超豪华七对", 16},
    {35, "超豪华七对", 8},
    {34, "豪华七对", 4},
    {1003, "清七对", 4},
    {14, "七对", 2},
    {1007, "杠开(四连杠)", 16},
    {1006, "杠开(三连杠)", 8},
    {1005, "杠开(二连杠)", 4},
    {1004, "杠开(一连杠)", 2},
    {62, "飘杠", 8},
    {61, "杠飘", 8},
    {56, "三财飘", 16},
    {55, "双财飘", 8},
    {1002, "财飘", 4},
    {90, "抢杠和", 2},
    {1001, "爆头", 2},
    {20, "胡", 1},
};

// The ids 14 and 1003 appear in both orders, first with 1 and later with 0, so rows shouldn't be
// sorted or merged.
struct FanPair {
  int a;
  int b;
  short value;
};

// In call order: a later entry for the same pair overwrites an earlier one.
constexpr FanPair kCons[] = {
    {36, 1002, 1},   {36, 1001, 1},   {35, 1002, 1},   {35, 1001, 1},   {34, 1002, 1},
    {34, 1001, 1},   {14, 1002, 1},   {14, 1001, 1},   {14, 1003, 1},   {1003, 1002, 1},
    {1003, 1001, 1}, {1007, 1002, 1}, {1007, 1001, 1}, {1006, 1002, 1}, {1006, 1001, 1},
    {1005, 1002, 1}, {1005, 1001, 1}, {1004, 1002, 1}, {1004, 1001, 1}, {1003, 14, 0},
    {1013, 36, 0},   {1012, 35, 0},   {1011, 34, 0},   {62, 1001, 0},
};

}  // namespace

void init_mah_cfg(CMahDataEx* md, CMahRuleEx* mr, CMahFanEx* mf) {
  if (md == nullptr || mr == nullptr || mf == nullptr) return;
  for (unsigned char suit = 1; suit <= 5; ++suit) mr->add_by_suit(suit);
  md->add_sep_type(HAND_3N2);
  md->add_sep_type(HAND_2N);
  // Only suits 1-3 get chows; suits 4 and 5 get pungs and kongs alone.
  for (unsigned char suit = 1; suit <= 3; ++suit) md->add_chow_by_suit(suit);
  for (unsigned char suit = 1; suit <= 5; ++suit) {
    md->add_pung_by_suit(suit);
    md->add_kong_by_suit(suit);
  }
  md->set_wall_nums("34,34,34,34");
  md->set_first_count(14);
  md->set_have_joker(true);
  md->set_have_instd(true);
  md->set_banker_type(1);
  md->setchengbao(3);
  md->setfchengbao(3);
  md->set_ckong_after(true);
  md->set_tkong_after(true);
  mf->set_fan_flag(0);
  for (const FanRow& fan : kFans) mf->addfan(fan.id, fan.name, fan.point);
  // Relations follow once all fans are in. Every id in kCons has a row in kFans, and a new
  // relation should keep to that.
  for (const FanPair& pair : kCons) mf->add_fan_fan_con(pair.a, pair.b, pair.value);
}
