// The voices and animations of tiles and actions: the tables that OnInit
// builds, the ruleset's calls under a scripted chance, and the particle
// slots, deleted whether attached or not.

#include "rules/MahChance.h"
#include "tests/client/TableFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A chance source that replays a list. An empty list answers 0, so a draw beyond the script is not
// reported; the discard test checks for leftover values instead.
class Scripted : public MahChance::Source {
 public:
  long draw() override {
    if (values.empty()) return 0;
    const long v = values.front();
    values.pop_front();
    return v;
  }
  void seed(long) override {}
  std::deque<long> values;
};

class SoundsTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    before = MahChance::install(&chance);
    view().clear();
  }
  // Particles are released while the table still exists, and the earlier source goes back in
  // before chance, a member of this fixture, is destroyed; otherwise the installed pointer would
  // dangle.
  void TearDown() override {
    logic.ReleaseParticles();
    MahChance::install(before);
    TableTest::TearDown();
  }
  std::vector<std::string> effects() const { return frame->view.lines("effect"); }
  Scripted chance;
  MahChance::Source* before = nullptr;
};

// In the suits the high half of a tile code is the suit and the low half the rank, as in 0x39 for
// Tong9. Sex 1 gives the M names and 0 the W names. The draw picks a recording counted from 0, so
// 2 means Chow3; the win's name has no number even at draw 2.
TEST_F(SoundsTest, TheTablesOfTheLocalDialect) {
  struct Row {
    const char* sentence;
    bool action;
    unsigned char code;
    signed char sex;
    long draw;
    const char* name;
  } rows[] = {
      {"a character, male", false, 0x11, 1, 0, "Game.snd_H_M_Wan1"},
      {"a dot, female", false, 0x39, 0, 0, "Game.snd_H_W_Tong9"},
      {"the north wind", false, 0x44, 1, 0, "Game.snd_H_M_BeiFeng"},
      {"the plain discard tile, both sexes", false, 0x53, 0, 0, "Game.snd_Out"},
      {"the third chow recording", true, 0x04, 1, 2, "Game.snd_H_M_Chow3"},
      {"every kong code shares the kong names", true, 0x80, 0, 1, "Game.snd_H_W_Kong2"},
      {"the win", true, 0x10, 1, 2, "Game.snd_H_M_Hu"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sentence);
    chance.values = {row.draw};
    std::string name;
    const bool found = row.action ? logic.GetActSound(row.code, row.sex, name)
                                  : logic.GetMahSound(row.code, row.sex, name);
    EXPECT_TRUE(found);
    EXPECT_EQ(name, row.name);
  }
  // A failed lookup empties the name, so a caller cannot play the one left from before.
  std::string name = "stale";
  EXPECT_FALSE(logic.GetMahSound(0x61, 1, name));
  EXPECT_EQ(name, "");
  for (unsigned char kong : {0x20, 0x40, 0x80}) {
    EXPECT_TRUE(logic.GetActAni(kong, 0, name));
    EXPECT_EQ(name, "ANITYPE_KONG");
  }
  EXPECT_TRUE(logic.GetActAni(0x10, 1, name));
  EXPECT_EQ(name, "ANITYPE_MJJ");
  // ResetSound(0) switches the tables to the names that lack the H.
  logic.ResetSound(0);
  EXPECT_TRUE(logic.GetMahSound(0x11, 0, name));
  EXPECT_EQ(name, "Game.snd_W_Wan1");
}

// The first draw, compared with 49, chooses between the tile's name and the plain sound; only when
// the name is chosen does a second draw pick the recording. The joker 0x25 is called as BaiBan and
// takes no draw.
TEST_F(SoundsTest, DiscardCalls) {
  md()->setjokers({0x25});
  struct Row {
    const char* sentence;
    unsigned char mah;
    bool male;
    unsigned char zhuaDa;
    std::deque<long> draws;
    std::vector<std::string> effects;
  } rows[] = {
      {"above 49 the tile's name", 0x12, true, 0, {50, 0}, {"effect Game.snd_H_M_Wan2 0"}},
      {"49 or below the plain sound", 0x12, true, 0, {49}, {"effect Game.snd_Out 0"}},
      {"a joker never draws", 0x25, false, 0, {}, {"effect Game.snd_H_W_BaiBan 0"}},
      {"the plain discard tile either way", 0x53, true, 0, {99, 0}, {"effect Game.snd_Out 0"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sentence);
    view().clear();
    // PlayMahSound gets local seat 1, which is table seat 2, so the voice follows that player's
    // sex.
    frame->seat(2).male = row.male;
    logic.m_bZhuaDa = row.zhuaDa;
    chance.values = row.draws;
    logic.CCMahLogicEx::PlayMahSound(1, row.mah);
    EXPECT_EQ(effects(), row.effects);
    EXPECT_TRUE(chance.values.empty());
  }
  view().clear();
  logic.CCMahLogicEx::PlayMahSound(1, 0x53);
  EXPECT_THAT(view().lines("stub"), ElementsAre("stub playActAniParticle 1 3"));
  view().clear();
  logic.m_bZhuaDa = 1;
  logic.CCMahLogicEx::PlayMahSound(1, 0x25);
  EXPECT_THAT(view().lines("moving"), Contains("moving KW_MATCH_MOVING_TEXT 有人财飘了!本圈只能抓打"));
}

// The win type is looked at before the fans: type 2 stays a discard call although fan 1005 is
// present. For a self-drawn win, type 1, fan 1 has no call and the search goes on to 1005; with
// none found the plain win sound plays.
TEST_F(SoundsTest, WinCalls) {
  struct Row {
    const char* sentence;
    unsigned char type;
    std::vector<TFANCNT> fans;
    std::vector<std::string> effects;
  } rows[] = {
      {"on a discard", 2, {{1005, 1}}, {"effect Game.snd_H_M_ZhuoChong 0"}},
      {"robbing a kong", 3, {}, {"effect Game.snd_H_M_ZhuoChong 0"}},
      {"self-drawn after a kong", 1, {{1, 1}, {1005, 1}}, {"effect Game.snd_H_M_GangKai 0"}},
      {"self-drawn with no fan call", 1, {{1, 1}}, {"effect Game.snd_H_M_Hu 0"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sentence);
    view().clear();
    md()->set_hu_type(2, row.type);
    md()->set_hu_fancnts(2, row.fans);
    logic.CCMahLogicEx::PlayActSound(1, 0x10);
    EXPECT_EQ(effects(), row.effects);
  }
  EXPECT_FALSE(logic.PlayHuSound(true, 1, 1003));
  EXPECT_TRUE(logic.PlayHuSound(false, 0, 1001));
  // The last row's effect is still in the log, hence Contains.
  EXPECT_THAT(effects(), Contains("effect Game.snd_W_BaoTou 0"));
}

// The suffix of the widget is the local seat. A chow without its widget asks for no particle, but
// the win at local seat 3 asks for particle 2 although no widget was added for it.
TEST_F(SoundsTest, ActionAnimations) {
  logic.CCMahLogicEx::PlayActAni(1, 0x04);
  EXPECT_THAT(view().lines("stub"), IsEmpty());  // no widget: nothing
  GUI* chow = frame->add("ANITYPE_CHOW_1", 50, 50);
  chow->SetRender(0);
  logic.CCMahLogicEx::PlayActAni(1, 0x04);
  EXPECT_TRUE(chow->IsRender());
  EXPECT_THAT(view().lines("stub"), ElementsAre("stub playActAniParticle 1 1"));
  view().clear();
  logic.CCMahLogicEx::PlayActAni(3, 0x10);
  EXPECT_THAT(view().lines("stub"), ElementsAre("stub playActAniParticle 3 2"));
}

// A slot is local seat * 6 + type - 1: seat 2 with type 4 is slot 15, seat 3 with type 1 is slot
// 18. Seat 1 with type 6 would be slot 11, inside the range, so the type needs a check of its own.
TEST_F(SoundsTest, ParticleSlotsAndTheirRelease) {
  logic.realParticles = true;
  GUI* parent = frame->add("PlayerFaceParticle_2", 40, 40);
  logic.playActAniParticle(2, 4);  // attached
  logic.playActAniParticle(3, 1);  // no parent: detached
  logic.playActAniParticle(6, 1);  // slot 36: none
  logic.playActAniParticle(1, 6);  // no such type
  GUI* attached = logic.m_lpParticle[2 * 6 + 3];
  GUI* detached = logic.m_lpParticle[3 * 6];
  ASSERT_NE(attached, nullptr);
  ASSERT_NE(detached, nullptr);
  EXPECT_EQ(std::count_if(logic.m_lpParticle.begin(), logic.m_lpParticle.end(),
                          [](GUI* g) { return g != nullptr; }),
            2);
  // Handles are noted beforehand because the pointers are dead after the release; a handle that no
  // longer resolves proves the deletion.
  const UINT handles[] = {attached->GetHandle(), detached->GetHandle()};
  logic.playActAniParticle(2, 4);  // the same slot again
  EXPECT_EQ(logic.m_lpParticle[2 * 6 + 3], attached);
  logic.MoveEndPanelII(1);
  for (GUI* slot : logic.m_lpParticle) EXPECT_EQ(slot, nullptr);
  for (UINT handle : handles) EXPECT_EQ(GUI::FromHandle(handle), nullptr);
  // Deleting an attached particle must leave its parent alone.
  EXPECT_EQ(GUI::FromHandle(parent->GetHandle()), parent);
}

}  // namespace
