// This ruleset's configuration, table data and fans, through a judge's
// three objects.
#include "rules/CMFTRecycMng.h"
#include "rules/MahConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/rules/JudgeFixture.h"
#include "tests/rules/RulesPrinters.h"

namespace {

class RulesetTest : public ::testing::Test {
 protected:
  JudgeFixture judge;
  CMahDataEx& md = *judge.md;
  CMahRuleEx& mr = *judge.mr;
  CMahFanEx& mf = *judge.mf;
};

// Every fan of the table, in table order, once each.
FANCNTS whole_table() {
  FANCNTS fans;
  for (const int id : {1013, 1012, 1011, 36, 35, 34, 1003, 14, 1007, 1006, 1005, 1004, 62, 61, 56,
                       55, 1002, 90, 1001, 20}) {
    fans.push_back({id, 1});
  }
  return fans;
}

}  // namespace

TEST_F(RulesetTest, ConfigurationSetsTheTableUp) {
  MAHS all;
  mr.get_all_mahs(all);
  EXPECT_EQ(all.size(), 136u);
  EXPECT_EQ(mr.get_hua_num(), 0);
  std::vector<short> types;
  md.get_sep_types(types);
  EXPECT_EQ(types, (std::vector<short>{1, 2}));
  MAHGROUPS chows, pungs, kongs;
  md.getchows(chows);
  md.getpungs(pungs);
  md.getkongs(kongs);
  EXPECT_EQ(chows.size(), 21u);
  EXPECT_EQ(pungs.size(), 34u);
  EXPECT_EQ(kongs.size(), 34u);
  std::string wall;
  md.get_wall_nums(wall);
  EXPECT_EQ(wall, "34,34,34,34");
  EXPECT_EQ(md.get_wall_all(), 136);
  EXPECT_EQ(md.get_first_count(), 14);
  EXPECT_TRUE(md.get_have_joker());
  EXPECT_TRUE(md.get_have_instd());
  EXPECT_EQ(md.get_banker_type(), 1);
  EXPECT_EQ(md.getchengbao(), 3);
  EXPECT_EQ(md.getfchengbao(), 3);
  EXPECT_TRUE(md.get_ckong_after());
  EXPECT_TRUE(md.get_tkong_after());
  EXPECT_EQ(mf.get_fan_flag(), 0);
  std::string text;
  mf.fancnts_fanstr(whole_table(), text);
  EXPECT_EQ(text,
            "超超豪华清七对,32,1;超豪华清七对,16,1;豪华清七对,8,1;超超豪华七对,16,1;"
            "超豪华七对,8,1;豪华七对,4,1;清七对,4,1;七对,2,1;杠开(四连杠),16,1;"
            "杠开(三连杠),8,1;杠开(二连杠),4,1;杠开(一连杠),2,1;飘杠,8,1;杠飘,8,1;"
            "三财飘,16,1;双财飘,8,1;财飘,4,1;抢杠和,2,1;爆头,2,1;胡,1,1");
}

TEST_F(RulesetTest, RelationsLetOnlyTheJokerWinsJoinTheHandFans) {
  const FANCNTS table = whole_table();
  for (const TFANCNT& a : table) {
    for (const TFANCNT& b : table) {
      const bool hand_fan = a.id == 36 || a.id == 35 || a.id == 34 || a.id == 1003 ||
                            a.id == 14 || (a.id >= 1004 && a.id <= 1007);
      const bool joker_win = b.id == 1002 || b.id == 1001;
      const bool hand_fan_b = b.id == 36 || b.id == 35 || b.id == 34 || b.id == 1003 ||
                              b.id == 14 || (b.id >= 1004 && b.id <= 1007);
      const bool joker_win_a = a.id == 1002 || a.id == 1001;
      EXPECT_EQ(mf.can_fan_fan_con(a.id, b.id), (hand_fan && joker_win) || (joker_win_a && hand_fan_b))
          << a.id << " with " << b.id;
    }
  }
}

TEST(RulesetConfigTest, EveryObjectIsNeeded) {
  init_mft_recyc();
  {
    CMahDataEx md;
    CMahRuleEx mr;
    CMahFanEx mf;
    mf.init(&md, &mr);
    init_mah_cfg(&md, &mr, nullptr);
    init_mah_cfg(nullptr, &mr, &mf);
    init_mah_cfg(&md, nullptr, &mf);
    MAHS all;
    mr.get_all_mahs(all);
    EXPECT_TRUE(all.empty());
    EXPECT_FALSE(md.have_sep_type(1));
    EXPECT_FALSE(md.get_have_joker());
    EXPECT_EQ(mf.get_ft_name(20), "");
  }
  EXPECT_EQ(done_mft_recyc(), 0);
}

TEST(RulesetObjectsTest, HooksMakeTheRulesetsObjects) {
  CMahData* md = CMahData::create_mah_data();
  CMahRule* mr = CMahRule::create_mah_rule();
  CMahFan* mf = CMahFan::create_mah_fan();
  EXPECT_NE(dynamic_cast<CMahDataEx*>(md), nullptr);
  EXPECT_NE(dynamic_cast<CMahRuleEx*>(mr), nullptr);
  EXPECT_NE(dynamic_cast<CMahFanEx*>(mf), nullptr);
  CMahFan::release_mah_fan(mf);
  CMahRule::release_mah_rule(mr);
  CMahData::release_mah_data(md);
  CMahFan::release_mah_fan(nullptr);
  CMahRule::release_mah_rule(nullptr);
  CMahData::release_mah_data(nullptr);
}

TEST(RulesetDataTest, PerHandAndDisbandRecords) {
  CMahDataEx md;
  EXPECT_EQ(md.hu_seat, 0);
  md.kong_runs[2] = 3;
  md.hu_seat = 1;
  md.initMahDataEx();
  EXPECT_EQ(md.kong_runs[2], 0);
  EXPECT_EQ(md.hu_seat, -1);
  md.jiesan_asks[0] = 1;
  md.jiesan_votes[3] = 1;
  md.jiesan_done = 1;
  md.initMahJieSanData();
  EXPECT_EQ(md.jiesan_asks[0], 0);
  EXPECT_EQ(md.jiesan_votes[3], 0);
  EXPECT_EQ(md.jiesan_done, 0);
  md.all_win_lost[1] = 5;
  md.all_win_lost[2] = -5;
  md.initAllWinLost(1);
  md.initAllWinLost(7);
  EXPECT_EQ(md.all_win_lost[1], 0);
  EXPECT_EQ(md.all_win_lost[2], -5);
  md.initAllWinLost();
  EXPECT_EQ(md.all_win_lost[2], 0);
}

namespace {

struct TakeCase {
  const char* what;
  std::vector<TWALLMAH> opens;
  std::vector<TWALLMAH> invlds;
  short just_index;
  short desc_after;
};

class TakeDescTest : public ::testing::TestWithParam<TakeCase> {};

}  // namespace

TEST_P(TakeDescTest, PassesTwoPlacesOrOneAfterASkip) {
  const TakeCase& c = GetParam();
  CMahDataEx md;
  md.set_wall_nums("34,34,34,34");
  md.setwalls({0x11, 0x12, 0x13});
  md.setdesc(134);
  md.setopens(c.opens);
  md.setinvlds(c.invlds);
  EXPECT_EQ(md.takedesc(), 0x11);
  EXPECT_EQ(md.get_just_took(), 0x11);
  EXPECT_EQ(md.get_just_index(), c.just_index);
  EXPECT_EQ(md.getdesc(), c.desc_after);
  EXPECT_EQ(md.countwalls(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Ruleset, TakeDescTest,
    ::testing::Values(TakeCase{"free", {}, {}, 135, 0},
                      TakeCase{"opened place skipped", {{134, 0x25}}, {}, 135, 0},
                      TakeCase{"two places skipped", {{134, 0x25}}, {{135, 0x11}}, 0, 1},
                      TakeCase{"blocked further on", {{136, 0x25}}, {{0, 0x11}}, 135, 0}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

TEST(RulesetDataTest, ABlockedRingEndsTheSkip) {
  CMahDataEx md;
  md.set_wall_nums("2");
  md.setwalls({0x11});
  md.setopens({{0, 0x25}});
  md.setinvlds({{1, 0x26}});
  EXPECT_EQ(md.takedesc(), 0x11);
}
