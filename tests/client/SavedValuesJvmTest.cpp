// The client logic's values in the Java side's settings store, through the
// embedded VM: statistics loaded from the setting or its storage copy and
// saved after each result, the single-player task state, the per-user
// guide counters for a first and a second user, and the plain switches.

#include "app/bridge/SysFunc.h"
#include "client/UserIds.h"
#include "rules/CMahData.h"
#include "tests/app/bridge/EmbeddedJvm.h"
#include "tests/client/TableFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test writes raw text or numbers through SysFunc, drives the logic by a player entry, a
// received result or a direct call, and then checks the in-memory records, the widgets or what was
// written back. The setting and its storage copy are read separately, so a value that reached just
// one of them shows up. Statistics and task keys end in a seat number, guide keys in the brand and
// number ids run together.
std::string Stored(const std::string& key) {
  std::string text;
  return SysFunc::LoadStringData(key.c_str(), text) ? text : "missing";
}
std::string StoredCopy(const std::string& key) {
  std::string text;
  return SysFunc::LoadStorageData(key.c_str(), text) ? text : "missing";
}

class SavedValues : public TableTest {
 protected:
  // The VM is registered before the base SetUp because that one already runs the logic's oncreate
  // and init, and whatever they read must find the Java side in place.
  void SetUp() override {
    EmbeddedJvm::installAndRegister(folder.path());
    TableTest::SetUp();
  }
  void TearDown() override {
    // The ids live outside the fixture, so a user set by one test would otherwise carry over into
    // the next.
    brandid = numid = 0;
    TableTest::TearDown();
  }
  // The local player (seat 2) is the logged-in user of these ids.
  void User(int brand, int number) {
    brandid = brand;
    numid = number;
    frame->seat(2).numberId = number;
  }
  TempFolder folder;
};

// Seat 0 has nothing stored and starts at 10000. Seat 1's 5000000000 does not fit in 32 bits, and
// seat 2 has a storage copy only. Seat 3's text has eight fields instead of nine, so the whole
// record falls back to the default.
TEST_F(SavedValues, StatisticsFromTheSettingOrItsCopy) {
  SysFunc::SaveStringData("mj_KW_DATA_CONSOLE_PINFO_1", "1'5000000000'4'3'2'1'0'0'0");
  SysFunc::SaveStorageData("mj_KW_DATA_CONSOLE_PINFO_2", "2'700'0'9'0'0'0'0'-900");
  SysFunc::SaveStringData("mj_KW_DATA_CONSOLE_PINFO_3", "3'1'2'3'4'5'6'7");
  logic.OnPlayerEnter(1000 + 1, 0);
  EXPECT_EQ(ConsolePlayerInfo::ToString(*logic.m_lpConsoleInfo[0]), "0'10000'0'0'0'0'0'0'0");
  EXPECT_EQ(ConsolePlayerInfo::ToString(*logic.m_lpConsoleInfo[1]), "1'5000000000'4'3'2'1'0'0'0");
  EXPECT_EQ(ConsolePlayerInfo::ToString(*logic.m_lpConsoleInfo[2]), "2'700'0'9'0'0'0'0'-900");
  EXPECT_EQ(ConsolePlayerInfo::ToString(*logic.m_lpConsoleInfo[3]), "3'10000'0'0'0'0'0'0'0");
}

TEST_F(SavedValues, TheTaskOfferAfterTenGames) {
  struct Row {
    const char* sentence;
    int stored;
    const char* copy;
    bool offered;
    int after;
  } rows[] = {
      {"open: offered", 0, nullptr, true, 1},
      {"offered before: again", 1, nullptr, true, 1},
      {"taken, on storage only: restored, not offered", 0, "2", false, 2},
      {"a copy that is no state is ignored", 0, "7", true, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sentence);
    SysFunc::RemoveData("mj_KW_DATA_CONSOLETASK_0");
    SysFunc::SaveIntData("mj_KW_DATA_CONSOLETASK_0", row.stored);
    // A null copy is written as "0", so the second row also shows that a setting of 1 stands
    // against a copy of 0.
    SysFunc::SaveStorageData("mj_KW_DATA_CONSOLETASK_0", row.copy != nullptr ? row.copy : "0");
    // The third to fifth fields add up to ten games: 6 + 3 + 1.
    SysFunc::SaveStringData("mj_KW_DATA_CONSOLE_PINFO_0", "0'10000'6'3'1'0'0'0'0");
    // Without this, the records loaded for one row would still be there when the next begins.
    for (auto& record : logic.m_lpConsoleInfo) record.reset();
    logic.m_nMsgBoxReason = 0;
    GUI* box = frame->add("GameMessageBox", 300, 200);
    // Hidden first, so that a rendered box can only come from the entry below.
    box->SetRender(0);
    logic.OnPlayerEnter(1000 + 2, 0);
    EXPECT_EQ(box->IsRender() != 0, row.offered);
    EXPECT_EQ(logic.m_nMsgBoxReason, row.offered ? 3 : 0);
    EXPECT_EQ(SysFunc::LoadIntData("mj_KW_DATA_CONSOLETASK_0"), row.after);
    delete box;
    // The next row adds a widget under the same name, which must not keep leading to the deleted
    // one.
    frame->widgets.erase("GameMessageBox");
  }
}

TEST_F(SavedValues, StatisticsAreSavedAfterEachResultAndTheTaskSetAtTen) {
  for (short s = 0; s < 4; ++s) {
    logic.m_lpConsoleInfo[s] = std::make_unique<ConsolePlayerInfo>();
    logic.m_lpConsoleInfo[s]->nSeat = s;
  }
  // Eight losses and the first draw make nine games, so the task stays 0; the second draw makes
  // ten and sets it to 1.
  logic.m_lpConsoleInfo[0]->llLose = 8;
  msgResult drawn{};
  receive(drawn);
  EXPECT_EQ(Stored("mj_KW_DATA_CONSOLE_PINFO_0"), "0'10000'0'8'1'0'0'0'0");
  EXPECT_EQ(StoredCopy("mj_KW_DATA_CONSOLE_PINFO_3"), "3'10000'0'0'1'0'0'0'0");
  EXPECT_EQ(SysFunc::LoadIntData("mj_KW_DATA_CONSOLETASK_0"), 0);
  receive(drawn);
  EXPECT_EQ(SysFunc::LoadIntData("mj_KW_DATA_CONSOLETASK_0"), 1);
  EXPECT_EQ(StoredCopy("mj_KW_DATA_CONSOLETASK_0"), "1");
}

TEST_F(SavedValues, TheStartGuidePlaysFiveTimesPerUser) {
  frame->add("KW_BTN_START_GAME", 100, 40, 400, 500);
  frame->add("kw_ANI_START_GAME0", 100, 40);
  frame->add("REF_BTN_START_GAME", 100, 40, 300, 500);
  User(1, 31);
  // The sixth entry must leave the counter at 5.
  for (int entry = 1; entry <= 6; ++entry) logic.OnPlayerEnter(1000 + 2, 0);
  EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_GUIDE_PREADY_131"), 5);
  User(1, 32);
  logic.OnPlayerEnter(1000 + 2, 0);
  EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_GUIDE_PREADY_132"), 1);
}

TEST_F(SavedValues, DiscardGuidesForAFirstAndASecondUser) {
  // Without this flag the fixture's logic just logs the guide calls and no widget changes.
  logic.realGuides = true;
  GUI* first = frame->add("kw_PLAYMAH1", 40, 40);
  GUI* second = frame->add("kw_PLAYMAH2", 40, 40);
  first->SetVisible(0);
  second->SetVisible(0);
  User(1, 41);
  logic.ShowDiscardGuides(2);
  EXPECT_TRUE(first->IsVisible());
  EXPECT_FALSE(second->IsVisible());
  // Putting the first guide away is what lets the next call move on to the second.
  logic.PutAwayDiscardGuides(2, false);
  EXPECT_FALSE(first->IsVisible());
  logic.ShowDiscardGuides(2);
  EXPECT_TRUE(second->IsVisible());
  EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_GUIDE_OUTM1_141"), 1);
  EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_GUIDE_OUTM2_141"), 1);
  // Once shown, never again for that user.
  first->SetVisible(0);
  logic.ShowDiscardGuides(2);
  EXPECT_FALSE(first->IsVisible());
  // A second user in the same process sees the first guide again.
  User(1, 42);
  logic.ShowDiscardGuides(2);
  EXPECT_TRUE(first->IsVisible());
  // Another seat's turn shows nothing.
  User(1, 43);
  // Still visible from user 42. User 43 has used up no guide, so only the seat can keep it hidden.
  first->SetVisible(0);
  logic.ShowDiscardGuides(3);
  EXPECT_FALSE(first->IsVisible());
}

TEST_F(SavedValues, PlainSwitches) {
  struct Row {
    const char* stored;  // null: missing
    bool autoStart;
    int lan;
    int animate;
  } rows[] = {
      {nullptr, false, 1, 1}, {"0", false, 0, 0}, {"1", true, 1, 1}, {"3", true, 1, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stored ? row.stored : "missing");
    // All three switches get the same text but read it differently: missing means off for auto
    // start and 1 for the others, while "3" counts as 1 for the LAN flag and stays 3 for
    // animation.
    for (const char* key : {"KW_DATA_AUTO_START", "KW_DATA_LOCAL_LAN", "KW_DATA_ANIMATE"}) {
      SysFunc::RemoveData(key);
      if (row.stored != nullptr) SysFunc::SaveStringData(key, row.stored);
    }
    EXPECT_EQ(logic.IsAutoStart(), row.autoStart);
    EXPECT_EQ(logic.GetLanFlag(), row.lan);
    EXPECT_EQ(logic.IsOpenAniSwitch(), row.animate);
  }
  SysFunc::SaveStringData("KW_DATA_ANIMATE", "0");
  // The real particle code has to run here, since the logging stub alone would leave the slot
  // empty whatever the switch says.
  logic.realParticles = true;
  logic.playActAniParticle(1, 4);
  EXPECT_EQ(logic.m_lpParticle[1 * 6 + 3], nullptr);
}

}  // namespace
