// The tile events on the tile screen (mah_screen.xml): each reaches the
// widget of its key and kind, and a wrong kind, a missing widget, a count
// past its list or a meld or tile that is not there is refused with -1,
// changing nothing.

#include "tests/table/MahScreenTest.h"

#include "table/tiles/CCfgCombMahUI.h"
#include "table/tiles/CCfgHandMahUI.h"
#include "table/tiles/CCfgPlayerMahUI.h"
#include "table/tiles/CCfgWallMahUI.h"
#include "table/tiles/CombMahListUI.h"
#include "table/tiles/OutMahUI.h"
#include "table/tiles/ShowingMahjong.h"
#include "table/tiles/MahCodes.h"

#include "client/UIEvents.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Drives the tile events through the screen's Invoke and checks both the answer and the widget. A
// test fills an event record, writes the widget's key into it with Key, hands it over with Send,
// and then reads the widget back through Get; 0 means taken and -1 refused. The widgets keep their
// tiles between sends within a test, so a refused event is shown by the state an earlier one left.
// Records are reused with a new key or count, so what was filled in before still travels with
// them.
template <class Record>
void Key(Record& record, const char* key) {
  // strncpy pads with zeros, so a shorter key wipes the tail of a longer one when a record is
  // keyed again. The last byte is not written and must already be zero for a key that fills the
  // field.
  std::strncpy(record.key, key, sizeof record.key - 1);
}

// Does not check the list's capacity, and a size above 255 would wrap in the count. Entries past
// the new count keep their old tiles: refilling 13 tiles with one sets the count to 1 and changes
// only the first.
void Fill(EventTMahs* list, std::uint8_t& count, const std::vector<int>& values) {
  count = static_cast<std::uint8_t>(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) list[i].mah = static_cast<std::int8_t>(values[i]);
}

class MahEventsTest : public MahScreenTest {
 protected:
  template <class Record>
  int Send(Record& record) {
    // The size passed is that of the record type, which the screen checks. The record is taken by
    // non-const reference because a request is answered inside it.
    return ui->Invoke(Record::ID, record.data(), sizeof record);
  }
  // The own area holding two pungs (18 and 17), 13 hand tiles and no set-aside tile.
  EventSetPlayerMahs Player() const {
    EventSetPlayerMahs record;
    Key(record, "KW_PLAYER_OWN");
    record.count = 2;
    // Meld 0 becomes three 18s and meld 1 three 17s; the hint test relies on the two melds having
    // different values.
    for (int i = 0; i < 2; ++i) {
      record.combs[i].kind = MahCodes::kKindPung;
      record.combs[i].from = MahCodes::kLocalBottom;
      Fill(record.combs[i].mahs, record.combs[i].count, std::vector<int>(3, 18 - i));
    }
    Fill(record.hand.mahs, record.hand.count, std::vector<int>(13, 17));
    record.mode = PlayerMahUI::kShowNow;
    return record;
  }
  CCfgPlayerMahUI* Own() { return Get<CCfgPlayerMahUI>("KW_PLAYER_OWN"); }
  // Drops the top byte, so a tint can be compared with a configured colour whatever its alpha. A
  // tile without a tint reads 0xFFFFFF.
  static DWORD Rgb(const MahUI* tile) { return tile->GetBodyLayer()->GetColor() & 0xFFFFFF; }
};

TEST_F(MahEventsTest, TheRowTheMeldAndTheWallTakeTheirTiles) {
  EventSetHandMahs hand;
  Key(hand, "KW_HAND");
  Fill(hand.mahs, hand.count, {17, 18, 17});
  EXPECT_EQ(Send(hand), 0);
  EXPECT_EQ(Get<CCfgHandMahUI>("KW_HAND")->GetMahCount(), 3);

  EventSetCombMahs meld;
  Key(meld, "KW_COMB");
  meld.kind = MahCodes::kKindPung;
  meld.from = MahCodes::kLocalTop;
  Fill(meld.mahs, meld.count, {18, 18, 18});
  Fill(meld.outMahs, meld.outCount, {18});
  EXPECT_EQ(Send(meld), 0);
  TCOMB_C comb;
  Get<CCfgCombMahUI>("KW_COMB")->GetComb(comb);
  EXPECT_EQ(comb.mahs.size(), 3u);
  // The event carries no such list: the meld fills its copy from the three tiles sent.
  EXPECT_EQ(comb.mahsCopy.size(), 3u);
  EXPECT_EQ(comb.outMahs.size(), 1u);
  EXPECT_EQ(comb.from, MahCodes::kLocalTop);
  EXPECT_EQ(comb.kind, MahCodes::kKindPung);

  EventSetMahWalls wall;
  Key(wall, "KW_WALL");
  Fill(wall.mahs, wall.count, std::vector<int>(8, 100));
  EXPECT_EQ(Send(wall), 0);
  EXPECT_GT(Get<CCfgWallMahUI>("KW_WALL")->GetRunCount(WallMahUI::kUpper1), 0);
}

TEST_F(MahEventsTest, EventsForAnotherKindOrNoWidgetAreRefused) {
  // One valid record is sent under two keys, so only the key can be the reason for the refusal:
  // first a widget of another kind, then no widget.
  EventSetHandMahs hand;
  Key(hand, "KW_COMB");
  Fill(hand.mahs, hand.count, {17});
  EXPECT_EQ(Send(hand), -1);
  Key(hand, "KW_NOWHERE");
  EXPECT_EQ(Send(hand), -1);
  EventSetPlayerMahs player = Player();
  Key(player, "KW_HAND");
  EXPECT_EQ(Send(player), -1);
  EventRequestPlayerMahsData request;
  Key(request, "KW_HAND");
  EXPECT_EQ(Send(request), -1);
  EventSetEnableOut enable;
  Key(enable, "KW_WALL");
  EXPECT_EQ(Send(enable), -1);
  EventOutChosenMahs out;
  Key(out, "KW_HAND");
  EXPECT_EQ(Send(out), -1);
  EventSetMahWalls wall;
  Key(wall, "KW_HAND");
  EXPECT_EQ(Send(wall), -1);
  EventSetHintMahsExist exist;
  Key(exist, "KW_HAND");
  EXPECT_EQ(Send(exist), -1);
  EventSetHintMahsAlready4 already;
  Key(already, "KW_COMB");
  EXPECT_EQ(Send(already), -1);
  // A record of another size never reaches the widget.
  Key(hand, "KW_HAND");
  // The key and the id are right here, so the size alone, one byte short, causes the refusal. The
  // row's count of 0 below shows that nothing was applied.
  EXPECT_EQ(ui->Invoke(EventSetHandMahs::ID, hand.data(), sizeof hand - 1), -1);
  EXPECT_EQ(Get<CCfgHandMahUI>("KW_HAND")->GetMahCount(), 0);
}

TEST_F(MahEventsTest, CountsPastTheirListsAreRefusedChangingNothing) {
  EventSetHandMahs hand;
  Key(hand, "KW_HAND");
  // One more than the list holds is the smallest count that must be refused; the tiles themselves
  // do not matter.
  hand.count = uievent::HAND_TILES + 1;
  EXPECT_EQ(Send(hand), -1);
  EXPECT_EQ(Get<CCfgHandMahUI>("KW_HAND")->GetMahCount(), 0);

  EventSetCombMahs meld;
  Key(meld, "KW_COMB");
  Fill(meld.mahs, meld.count, {18, 18, 18});
  // The meld's own three tiles are valid and only the taken tiles are too many. The empty meld
  // below shows that both counts are checked before either list is applied.
  meld.outCount = uievent::HAND_TILES + 1;
  EXPECT_EQ(Send(meld), -1);
  TCOMB_C comb;
  Get<CCfgCombMahUI>("KW_COMB")->GetComb(comb);
  EXPECT_TRUE(comb.mahs.empty());

  EventSetMahWalls wall;
  Key(wall, "KW_WALL");
  wall.count = 0xFF;  // past the 160 places
  EXPECT_EQ(Send(wall), -1);

  // The starting state for the rows: 2 melds and 13 hand tiles. Send needs an lvalue, which
  // dereferencing the temporary pointer gives; the record lives until the statement ends.
  ASSERT_EQ(Send(*std::make_unique<EventSetPlayerMahs>(Player())), 0);
  struct Row {
    const char* what;
    void (*spoil)(EventSetPlayerMahs&);
  };
  const Row rows[] = {
      {"melds", [](EventSetPlayerMahs& r) { r.count = uievent::PLAYER_MELDS + 1; }},
      {"a meld's tiles", [](EventSetPlayerMahs& r) { r.combs[0].count = uievent::HAND_TILES + 1; }},
      {"a meld's taken tiles", [](EventSetPlayerMahs& r) { r.combs[0].outCount = 0xFF; }},
      {"hand", [](EventSetPlayerMahs& r) { r.hand.count = uievent::HAND_TILES + 1; }},
      {"set-aside", [](EventSetPlayerMahs& r) { r.danfang.count = uievent::HAND_TILES + 1; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto record = std::make_unique<EventSetPlayerMahs>(Player());
    // The record differs from the state already set, with 1 meld and 1 hand tile, so even a partly
    // applied event would change the 2 and 13 checked below. It is spoiled last, because a row may
    // overwrite these same counts.
    record->count = 1;
    Fill(record->hand.mahs, record->hand.count, {18});
    row.spoil(*record);
    EXPECT_EQ(Send(*record), -1);
    EXPECT_EQ(Own()->GetCombMahUIs().size(), 2u);
    EXPECT_EQ(Own()->GetHandMahCount(), 13);
  }
}

TEST_F(MahEventsTest, ThePlayerAreaTakesItsTilesAndReadsThemBack) {
  auto player = std::make_unique<EventSetPlayerMahs>(Player());
  Fill(player->danfang.mahs, player->danfang.count, {18});
  ASSERT_EQ(Send(*player), 0);
  EXPECT_EQ(Own()->GetCombMahUIs().size(), 2u);
  EXPECT_EQ(Own()->GetHandMahCount(), 13);
  EXPECT_EQ(Own()->GetDanFangCount(), 1);
  EXPECT_EQ(Own()->GetShowMode(), PlayerMahUI::kShowNow);

  // The request works both ways: the area writes its tiles and the result into the record that
  // asked.
  auto request = std::make_unique<EventRequestPlayerMahsData>();
  Key(*request, "KW_PLAYER_OWN");
  ASSERT_EQ(Send(*request), 0);
  EXPECT_EQ(request->result, 1u);
  EXPECT_EQ(request->count, 13);
  EXPECT_EQ(request->hands[12].mah, 17);
  EXPECT_EQ(request->danfang.count, 1);
  EXPECT_EQ(request->danfang.mahs[0].mah, 18);

  // 13 hand tiles and no set-aside tile.
  player = std::make_unique<EventSetPlayerMahs>(Player());
  ASSERT_EQ(Send(*player), 0);
  // Asked with a new record, so the first answer cannot be mistaken for this one.
  request = std::make_unique<EventRequestPlayerMahsData>();
  Key(*request, "KW_PLAYER_OWN");
  ASSERT_EQ(Send(*request), 0);
  EXPECT_EQ(request->count, 13);
  EXPECT_EQ(request->danfang.count, 0);
  EXPECT_EQ(request->result, 1u);
}

TEST_F(MahEventsTest, OnlyOneEnablesDiscardsAndTheChosenTileGoesOutByKey) {
  ASSERT_EQ(Send(*std::make_unique<EventSetPlayerMahs>(Player())), 0);
  // From here the area's commands go to the logging owner, where they can be counted.
  Own()->SetOwner(owner);
  HandMahUI* hand = Own()->GetHandMahUI();
  frames(1);
  hand->SetChooseMahUI(hand->GetMahUI(4), 1);
  struct Row {
    std::uint8_t enable;
    bool discards;
  };
  // The switch is not read as a plain boolean: 2 disables just as 0 does. It comes right after 1,
  // so it has to turn an enabled area off.
  for (const Row& row : {Row{1, true}, Row{2, false}, Row{0, false}}) {
    SCOPED_TRACE(int(row.enable));
    owner->log.clear();
    EventSetEnableOut enable;
    Key(enable, "KW_PLAYER_OWN");
    enable.enable = row.enable;
    EXPECT_EQ(Send(enable), 0);
    EventOutChosenMahs out;
    Key(out, "KW_PLAYER_OWN");
    // The answer is 0 whether or not a tile goes out; only the owner's log tells the two apart.
    EXPECT_EQ(Send(out), 0);
    const std::vector<Command> discards = owner->Of(MahCodes::kDiscard);
    if (row.discards) {
      EXPECT_EQ(discards, (std::vector<Command>{{"own", MahCodes::kDiscard, MahCodes::kOutByKey, 17}}));
    } else {
      EXPECT_TRUE(discards.empty());
    }
  }
}

TEST_F(MahEventsTest, HintsGoToTheMeldAndTileTheyName) {
  ASSERT_EQ(Send(*std::make_unique<EventSetPlayerMahs>(Player())), 0);
  frames(1);
  const tagMahGroupConfig* group = MahUI::GetmahGroupConfig(Own()->GetCombMahGroupID());
  ASSERT_NE(group, nullptr);

  EventSetHintMahsExist exist;
  Key(exist, "KW_PLAYER_OWN");
  exist.mah = 17;
  exist.show = 1;
  EXPECT_EQ(Send(exist), 0);
  // 17 is the value of meld 1, so its tiles take the hint colour while meld 0, made of 18s, stays
  // white.
  EXPECT_EQ(Rgb(Own()->GetCombMahUI(1)->GetMahUIs()[0]), group->ColorExist & 0xFFFFFF);
  EXPECT_EQ(Rgb(Own()->GetCombMahUI(0)->GetMahUIs()[0]), 0xFFFFFFu);

  struct Row {
    std::int16_t comb, position;
    int answer;
  };
  // Both indexes are signed and count from 0, so with two melds of three tiles the last valid pair
  // is {1, 2}. The accepted row comes last, and its tint is checked after the loop.
  const Row rows[] = {
      {0, 5, -1},   // past the meld's three tiles
      {2, 0, -1},   // no third meld
      {-1, 0, -1},
      {0, -1, -1},
      {0, 2, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.comb << ", " << row.position);
    EventSetHintMahsAlready4 already;
    Key(already, "KW_PLAYER_OWN");
    already.mah = 18;
    already.comb = row.comb;
    already.position = row.position;
    EXPECT_EQ(Send(already), row.answer);
  }
  EXPECT_EQ(Rgb(Own()->GetCombMahUI(0)->GetAlready4(2, 18)), group->ColorAlready4 & 0xFFFFFF);
  // The neighbouring tile has the same value 18 but stays white: this hint marks one position, not
  // a value.
  EXPECT_EQ(Rgb(Own()->GetCombMahUI(0)->GetMahUIs()[1]), 0xFFFFFFu);
}

TEST_F(MahEventsTest, TheClaimListTakesMeldsAndEmpties) {
  auto add = std::make_unique<EventSetAddCombListItem>();
  Key(*add, "KW_LIST");
  add->value = 7;
  add->comb.kind = MahCodes::kKindChow;
  Fill(add->comb.mahs, add->comb.count, {17, 18, 17});
  EXPECT_EQ(Send(*add), 0);
  auto* list = Get<CombMahListUI>("KW_LIST");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetItemCount(), 1u);
  EXPECT_EQ(list->GetItem(0)->mahs.size(), 3u);
  add->comb.count = uievent::HAND_TILES + 1;
  EXPECT_EQ(Send(*add), -1);
  EXPECT_EQ(list->GetItemCount(), 1u);
  Key(*add, "KW_HAND");
  // The count is made valid again, so the refusal below can come only from the wrong kind of
  // widget.
  add->comb.count = 3;
  EXPECT_EQ(Send(*add), -1);

  EventKey clear;
  Key(clear, "KW_HAND");
  // Invoked directly because the event id is given apart from the record type, while Send would
  // take the id from the type.
  EXPECT_EQ(ui->Invoke(uievent::CLEAR_COMB_LIST, clear.data(), sizeof clear), -1);
  Key(clear, "KW_LIST");
  EXPECT_EQ(ui->Invoke(uievent::CLEAR_COMB_LIST, clear.data(), sizeof clear), 0);
  EXPECT_EQ(list->GetItemCount(), 0u);
}

TEST_F(MahEventsTest, TheShownTileIsSetAndFliesOnlyIntoAreasAndDiscards) {
  EventSetShowingMah set;
  Key(set, "KW_SHOWN");
  set.mah.mah = 18;
  EXPECT_EQ(Send(set), 0);
  auto* shown = Get<ShowingMahjong>("KW_SHOWN");
  ASSERT_NE(shown, nullptr);
  TMAH_C tile;
  shown->GetMahjong(tile);
  EXPECT_EQ(tile.mah, 18);
  Key(set, "KW_OUT");
  EXPECT_EQ(Send(set), -1);

  struct Row {
    const char* target;
    std::uint8_t mode;
    int answer;
    bool stays;
  };
  // The answer and the flight are separate: a target that exists gives 0 even when the tile cannot
  // fly there and stays in view, while a missing target gives -1.
  const Row rows[] = {
      {"KW_NOWHERE", 2, -1, true},
      {"KW_HAND", 2, 0, true},  // neither an area nor discards
      {"KW_OUT", 0, 0, false},  // mode 0 hides it
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.target);
    // Shown again for each row, so a row that hides the tile cannot decide the result of the next.
    shown->SetVisible(TRUE);
    EventFlyShowingMah fly;
    Key(fly, "KW_SHOWN");
    std::strncpy(fly.target, row.target, sizeof fly.target - 1);
    fly.value = row.mode;
    EXPECT_EQ(Send(fly), row.answer);
    EXPECT_EQ(shown->IsVisible() != 0, row.stays);
  }
}

TEST_F(MahEventsTest, TheDiscardAreaTakesItsTilesSwitchAndHints) {
  EventSetOutMahs set;
  Key(set, "KW_OUT");
  Fill(set.mahs, set.count, {17, 18, 17});
  set.mode = MahCodes::kSetMahsResetNow;
  EXPECT_EQ(Send(set), 0);
  auto* out = Get<OutMahUI>("KW_OUT");
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->GetMahCount(), 3u);
  // Only the count changes, so the three tiles filled in before are still in the record; the area
  // must refuse it whole and keep its 3 discards.
  set.count = 0xFF;  // past the 160 places
  EXPECT_EQ(Send(set), -1);
  EXPECT_EQ(out->GetMahCount(), 3u);

  EventSetEnableOut enable;
  Key(enable, "KW_OUT");
  enable.enable = 1;
  EXPECT_EQ(Send(enable), 0);
  EventSetHintMahsExist exist;
  Key(exist, "KW_OUT");
  exist.mah = 18;
  exist.show = 1;
  EXPECT_EQ(Send(exist), 0);

  EventSetHintMahsAlready4 already;
  Key(already, "KW_OUT");
  already.mah = 18;
  already.position = 3;  // past the three discards
  EXPECT_EQ(Send(already), -1);
  // Position 1 is the second of 17, 18, 17, the discard that has the value 18 named by the event.
  already.position = 1;
  EXPECT_EQ(Send(already), 0);
}

}  // namespace
