// The guide counters of the waiting-tile hints in the Java side's settings
// store, through the embedded VM: a missing counter is stored as "0", each
// glide end counts one, and the guide hides once the counter passes 4.

#include "app/bridge/SysFunc.h"
#include "tests/app/bridge/EmbeddedJvm.h"
#include "tests/client/TableFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The word "missing" stands for a failed load, which keeps an absent key apart from a stored "0".
std::string Stored(const char* key) {
  std::string text;
  return SysFunc::LoadStringData(key, text) ? text : "missing";
}

class HintCounters : public TableTest {
 protected:
  void SetUp() override {
    // The store is registered before the base set-up runs, while the two widgets have to wait
    // until after it because they hang under its frame.
    EmbeddedJvm::installAndRegister(folder.path());
    TableTest::SetUp();
    arrow = frame->add("GuiderArrowExist", 40, 30);
    bubble = frame->add("GuiderHintMahExist", 100, 20);
  }
  TempFolder folder;
  GUI* arrow = nullptr;
  GUI* bubble = nullptr;
};

TEST_F(HintCounters, AMissingCounterIsStoredAsZeroByTheFirstHint) {
  EXPECT_EQ(Stored("KW_DATA_HINT_MAH_EXIST"), "missing");
  logic.SetHintMahExist("KW_OUT_MAH_1", 0x15, 1, 1);
  EXPECT_EQ(Stored("KW_DATA_HINT_MAH_EXIST"), "0");
  logic.SetHintMahAlready4("KW_OUT_MAH_1", ALREADY4DATA{}, 0);
  EXPECT_EQ(Stored("KW_DATA_HINT_MAH_ALREADY4"), "0");
}

TEST_F(HintCounters, GlidesCountUntilTheCounterPassesFour) {
  struct Case {
    const char* stored;
    const char* after;
    bool glidesOn;
  } cases[] = {
      {"0", "1", true},
      {"3", "4", true},
      {"4", "5", false},
      {"many", "1", true},
  };
  // Every row overwrites the counter, shows the hint and ends one glide. Stored "3" becomes "4",
  // which does not pass 4, so the guide stays; "4" becomes "5" and hides arrow and bubble. A text
  // that is no number counts as 0, so "many" becomes "1".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    SysFunc::SaveStringData("KW_DATA_HINT_MAH_EXIST", c.stored);
    logic.ShowHintExist(1, 300, 200);
    logic.OnHintGlideEnd("GuiderArrowExist");
    EXPECT_EQ(Stored("KW_DATA_HINT_MAH_EXIST"), c.after);
    EXPECT_EQ(arrow->IsRender() != 0, c.glidesOn);
    EXPECT_EQ(bubble->IsRender() != 0, c.glidesOn);
    // The value -1 means that no glide is running.
    EXPECT_EQ(logic.m_nHintExistMove != -1, c.glidesOn);
  }
}

TEST_F(HintCounters, PuttingATileBackHidesTheGuideOnlyWhileItIsGuided) {
  for (const auto& [stored, hides] : {std::pair{"4", true}, std::pair{"5", false}}) {
    SysFunc::SaveStringData("KW_DATA_HINT_MAH_EXIST", stored);
    // The first row ends with the arrow hidden, so this call has to render it again, even at "5".
    // The put-back call then hides it at "4" and leaves it showing at "5".
    logic.ShowHintExist(1, 300, 200);
    logic.SetHintMahExist("KW_OUT_MAH_1", 0x15, 0, 1);
    EXPECT_EQ(arrow->IsRender() == 0, hides) << stored;
  }
}

}  // namespace
