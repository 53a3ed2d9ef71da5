// The UI-event senders: the bytes of every record, the special results of
// the get and fly events, no view, refusals and input larger than a field.

#include "client/LCCFunc.h"
#include "GUI/Source/GUI.h"
#include "tests/client/RecordingView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using Bytes = std::vector<unsigned char>;

namespace {

// A record of `size` zero bytes with the given fields written at their
// offsets; key "K" at 0 unless keyless.
struct Field {
  std::size_t at;
  Bytes bytes;
};
// No terminator is added; the zero fill in golden supplies it.
Field text(std::size_t at, const std::string& s) { return {at, Bytes(s.begin(), s.end())}; }

// Fields are copied in list order, so a later one overwrites an earlier one where they overlap.
// The copy has no bounds check: each field must end within `size`. A keyless record writes its own
// text or value at offset 0.
Bytes golden(std::size_t size, std::vector<Field> fields, bool keyed = true) {
  Bytes out(size, 0);
  if (keyed) out[0] = 'K';
  for (const Field& f : fields) std::copy(f.bytes.begin(), f.bytes.end(), out.begin() + f.at);
  return out;
}

// On the wire a tile takes four bytes in the order face, choose, disable, joker: tile(0x11, 1, 0,
// 2) is expected as 11 01 00 02.
TMAH_C tile(signed char mah, signed char choose = 0, signed char disable = 0, signed char joker = 0) {
  TMAH_C t;
  t.mah = mah;
  t.choose = choose;
  t.disable = disable;
  t.joker = joker;
  t.extra = {9, 9};  // never travels
  return t;
}

// A meld of three equal tiles with one of them as its out tile, so the two counts in the record
// differ (3 and 1) and a mix-up between them shows.
TCOMB_C pung(signed char mah, short from) {
  TCOMB_C c;
  c.kind = 2;
  c.from = from;
  c.mahs = {tile(mah), tile(mah), tile(mah)};
  c.mahsCopy = c.mahs;
  c.outMahs = {tile(mah)};
  return c;
}

// ui holds pointers to view and shell. It is declared after them, so it is destroyed first and its
// pointers stay valid for its whole life.
class LCCFuncTest : public ::testing::Test {
 protected:
  LCCFuncTest() {
    ui.SetGameView(&view);
    ui.SetGameShell(&shell);
  }
  RecordingView view;
  NullShell shell;
  LCCFunc ui;
};

// `sender` just labels failures. `id` is the event number the view must receive, and `bytes` is
// the complete record, including the zero padding.
struct Row {
  const char* sender;
  std::function<bool(LCCFunc&)> send;
  unsigned id;
  Bytes bytes;
};

// Keyed records start with a 64-byte key, and multi-byte numbers follow with the low byte first.
// Argument order is not record order: SetClock("K", -1, 0x01020304, 30) puts the time at 64, the
// 30 at 68 and the seat at 72 as FF FF.
TEST_F(LCCFuncTest, EverySenderWritesItsRecordByteByByte) {
  const Bytes t11 = {0x11, 0, 0, 0};
  // Nested records carry a 64-byte key of their own. In SetAddCombListItem the meld starts at 68,
  // so its kind is at 132, its seat at 133, its count at 135 and its 22 tile slots at 136; the out
  // tiles' count follows at 136 + 22 * 4 = 224. A whole meld takes 245 bytes, so in SetPlayerMahs
  // nine of them from 65 end at 2270, where the hand's own key begins and puts the hand count at
  // 2334.
  const Row rows[] = {
      {"CreateCfgGui", [](LCCFunc& u) { return u.CreateCfgGui("f.xml", "N"); }, 8,
       golden(320, {text(0, "f.xml"), text(256, "N")}, false)},
      {"UpdateCfgGui", [](LCCFunc& u) { return u.UpdateCfgGui("f", "N", "960-640"); }, 10,
       golden(385, {text(0, "f"), text(256, "N"), text(320, "960-640")}, false)},
      {"ArrangeCfgAni", [](LCCFunc& u) { return u.ArrangeCfgAni(7); }, 6, golden(1, {{0, {7}}}, false)},
      {"ArrangeCfgGui", [](LCCFunc& u) { return u.ArrangeCfgGui("K"); }, 15, golden(64, {})},
      {"ArrangeCfgGuiEx", [](LCCFunc& u) { return u.ArrangeCfgGuiEx("K"); }, 17, golden(64, {})},
      {"SetRender", [](LCCFunc& u) { return u.SetRender("K", 1, 2); }, 50,
       golden(66, {{64, {1, 2}}})},
      {"ReStartAni", [](LCCFunc& u) { return u.ReStartAni("K", -1, 2, 1); }, 55,
       golden(73, {{64, {0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 1}}})},
      {"SetEnabled", [](LCCFunc& u) { return u.SetEnabled("K", -1); }, 200, golden(65, {{64, {0xFF}}})},
      {"SetText", [](LCCFunc& u) { return u.SetText("K", "ab", 7); }, 201,
       golden(1092, {text(64, "ab"), {1088, {7, 0, 0, 0}}})},
      {"SetClock", [](LCCFunc& u) { return u.SetClock("K", -1, 0x01020304u, 30u); }, 205,
       golden(74, {{64, {4, 3, 2, 1, 30, 0, 0, 0, 0xFF, 0xFF}}})},
      {"SetClock without seat", [](LCCFunc& u) { return u.SetClock("K", 5u, 9u); }, 205,
       golden(74, {{64, {5, 0, 0, 0, 9, 0, 0, 0, 0, 0}}})},
      {"KillClock", [](LCCFunc& u) { return u.KillClock("K", 3); }, 206, golden(68, {{64, {3}}})},
      {"SetGUIFrame", [](LCCFunc& u) { return u.SetGUIFrame("K", -2); }, 300,
       golden(68, {{64, {0xFE, 0xFF, 0xFF, 0xFF}}})},
      {"SetMovingText", [](LCCFunc& u) { return u.SetMovingText("K", "m"); }, 301,
       golden(1088, {text(64, "m")})},
      {"SetChipAni", [](LCCFunc& u) { return u.SetChipAni("K", "Game.Chip1", 1); }, 302,
       golden(324, {text(64, "Game.Chip1"), {320, {1}}})},
      {"SetNumberUI", [](LCCFunc& u) { return u.SetNumberUI("K", -5, 1, 3); }, 303,
       golden(70, {{64, {0xFB, 0xFF, 0xFF, 0xFF, 1, 3}}})},
      {"SetEndPlaneItem",
       [](LCCFunc& u) { return u.SetEndPlaneItem("K", "R", {"C", "T", "U", 0x0A0B0C0D}); }, 307,
       golden(1668, {text(64, "R"), text(128, "C"), text(384, "T"), text(1408, "U"),
                     {1664, {0x0D, 0x0C, 0x0B, 0x0A}}})},
      {"SetEndPlaneItemRest", [](LCCFunc& u) { return u.SetEndPlaneItemRest("K", -1); }, 308,
       golden(68, {{64, {0xFF, 0xFF, 0xFF, 0xFF}}})},
      {"SetOutMahs", [](LCCFunc& u) { return u.SetOutMahs("K", {tile(0x11, 1, 0, 2)}, 2); }, 311,
       golden(706, {{64, {1, 0x11, 1, 0, 2}}, {705, {2}}})},
      {"SetHandMahs", [](LCCFunc& u) { return u.SetHandMahs("K", {tile(0x11), tile(0x25, 0, 1, 1)}); },
       314, golden(153, {{64, {2, 0x11, 0, 0, 0, 0x25, 0, 1, 1}}})},
      {"SetMahWalls", [](LCCFunc& u) { return u.SetMahWalls("K", {tile(0x72)}); }, 321,
       golden(705, {{64, {1, 0x72, 0, 0, 0}}})},
      {"SetShowingMah", [](LCCFunc& u) { return u.SetShowingMah("K", tile(0x25, 0, 1, 100)); }, 323,
       golden(68, {{64, {0x25, 0, 1, 100}}})},
      {"FlyShowingMah", [](LCCFunc& u) { return u.FlyShowingMah("K", "T", 3); }, 324,
       golden(129, {text(64, "T"), {128, {3}}})},
      {"SetClearCombList", [](LCCFunc& u) { return u.SetClearCombList("K"); }, 310, golden(64, {})},
      {"SetAddCombListItem", [](LCCFunc& u) { return u.SetAddCombListItem("K", pung(0x11, -1), 0x01020304); },
       309,
       golden(313, {{64, {4, 3, 2, 1}}, {132, {2, 0xFF, 0xFF, 3}}, {136, t11}, {140, t11}, {144, t11},
                    {224, {1, 0x11}}})},
      {"SetHintMahExist", [](LCCFunc& u) { return u.SetHintMahExist("K", 0x15, -1, 9); }, 330,
       golden(67, {{64, {0x15, 0xFF, 9}}})},
      {"SetHintMahAlready4",
       [](LCCFunc& u) { return u.SetHintMahAlready4("K", {2, 1, 0x0102, -2, 0x33}, 1); }, 331,
       golden(70, {{64, {1, 0x33, 2, 1, 0xFE, 0xFF}}})},
      {"SetPlayerMahs",
       [](LCCFunc& u) { return u.SetPlayerMahs("K", {pung(0x21, 3)}, {tile(0x11), tile(0x12)}, {tile(0x13)}, 6); },
       316,
       golden(2577, {{64, {1}}, {129, {2, 3, 0, 3}}, {133, {0x21}}, {137, {0x21}}, {141, {0x21}},
                     {221, {1, 0x21}}, {2334, {2, 0x11, 0, 0, 0, 0x12}}, {2487, {1, 0x13}}, {2576, {6}}})},
      {"SetEnableOut", [](LCCFunc& u) { return u.SetEnableOut("K", 7); }, 319, golden(65, {{64, {1}}})},
      {"OutChosenMahs", [](LCCFunc& u) { return u.OutChosenMahs("K"); }, 320, golden(65, {})},
      {"SetCards", [](LCCFunc& u) { return u.SetCards("K", {1, 2, 3}); }, 220,
       golden(390, {{64, {3, 0, 1, 2, 3}}})},
      {"SetCheckedCards", [](LCCFunc& u) { return u.SetCheckedCards("K", {4}); }, 222,
       golden(390, {{64, {1, 0, 4}}})},
      {"CardsListClearItem", [](LCCFunc& u) { return u.CardsListClearItem("K"); }, 230, golden(64, {})},
      {"CardsListAppendItem", [](LCCFunc& u) { return u.CardsListAppendItem("K", {9}, "t", 5); }, 231,
       golden(458, {{64, {1, 0, 9}}, text(390, "t"), {454, {5}}})},
      {"SetScrollBarRange", [](LCCFunc& u) { return u.SetScrollBarRange("K", 100, 10, -1); }, 340,
       golden(76, {{64, {100, 0, 0, 0, 10, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}}})},
      {"SetScrollBarPos", [](LCCFunc& u) { return u.SetScrollBarPos("K", 258); }, 342,
       golden(68, {{64, {2, 1}}})},
      {"SetSize", [](LCCFunc& u) { return u.SetSize("K", 1.0f, -2.5f); }, 60,
       golden(72, {{64, {0, 0, 0x80, 0x3F, 0, 0, 0x20, 0xC0}}})},
      {"SetStartPos", [](LCCFunc& u) { return u.SetStartPos("K", 12.5f, 40.0f); }, 62,
       golden(72, {{64, {0, 0, 0x48, 0x41, 0, 0, 0x20, 0x42}}})},
      {"Arrange", [](LCCFunc& u) { return u.Arrange("K"); }, 15, golden(64, {})},
      {"ArrangeEx", [](LCCFunc& u) { return u.ArrangeEx("K"); }, 17, golden(64, {})},
      {"SetTVKeyFocus", [](LCCFunc& u) { return u.SetTVKeyFocus("K"); }, 4, golden(64, {})},
  };
  for (const Row& row : rows) {
    // Clearing first makes the size check mean exactly one event per send. That check is an ASSERT
    // because last() on an empty list would be undefined. The view answers 0 here, which these
    // senders report as true.
    view.events.clear();
    EXPECT_TRUE(row.send(ui)) << row.sender;
    ASSERT_EQ(view.events.size(), 1u) << row.sender;
    EXPECT_EQ(view.last().caller, &shell) << row.sender;
    EXPECT_EQ(view.last().id, row.id) << row.sender;
    EXPECT_EQ(view.last().bytes, row.bytes) << row.sender;
  }
}

// Unlike the plain senders, which take the answer 0 as success, these return true for 1 and false
// for 0, so every row is sent twice.
TEST_F(LCCFuncTest, CardFliesReportTrueOnlyWhenTheReceiverActed) {
  // In the orders record the count is at 64, followed by eight 64-byte targets from 65, eight
  // two-byte card counts from 577 and card blocks of 324 bytes from 593. The second order's cards
  // therefore start at 593 + 324 = 917.
  const Row rows[] = {
      {"FlyCards", [](LCCFunc& u) { return u.FlyCards("K", "T", {5, 6}, -2); }, 225,
       golden(1107, {text(64, "T"), {128, {2, 0, 5, 6}}, {1102, {0xFE, 0xFF, 0xFF, 0xFF}}})},
      {"FlyCards with second list",
       [](LCCFunc& u) {
         // The array holds three cards but the record shows 7 and 8 alone: the pointer carries no
         // length, so the first list's two cards decide how many are read. A caller's second list
         // must be at least as long as the first.
         const unsigned char second[] = {7, 8, 9};
         return u.FlyCards("K", "T", {5, 6}, 1, second, 4);
       },
       225, golden(1107, {text(64, "T"), {128, {2, 0, 5, 6}}, {454, {7, 8}}, {1102, {1}}, {1106, {4}}})},
      {"FlyCards orders",
       [](LCCFunc& u) { return u.FlyCards("K", std::vector<TFLY>{{{1}, "A", 3}, {{2, 3}, "B", -1}}); }, 226,
       golden(8402, {{64, {2}}, text(65, "A"), text(129, "B"), {577, {1, 0, 2, 0}}, {593, {1}},
                     {917, {2, 3}}, {8369, {3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}}})},
      {"FlyDragCards", [](LCCFunc& u) { return u.FlyDragCards("K", 1); }, 228, golden(65, {{64, {1}}})},
  };
  for (const Row& row : rows) {
    view.events.clear();
    view.answers[row.id] = 1;
    EXPECT_TRUE(row.send(ui)) << row.sender;
    EXPECT_EQ(view.last().id, row.id) << row.sender;
    EXPECT_EQ(view.last().bytes, row.bytes) << row.sender;
    view.answers[row.id] = 0;
    EXPECT_FALSE(row.send(ui)) << row.sender;
  }
}

TEST_F(LCCFuncTest, StartCfgAniPassesTheAnswerOn) {
  // A duration-like value far from 0 and 1 shows that the number comes back unchanged and is not
  // reduced to success or failure.
  view.answers[5] = 1500;
  EXPECT_EQ(ui.StartCfgAni(-1), 1500);
  EXPECT_EQ(view.last().bytes, golden(1, {{0, {0xFF}}}, false));
}

TEST_F(LCCFuncTest, GetEventsReadWhatTheReceiverWrote) {
  view.writers[61] = [](char* r) {
    // Values with a fraction and a negative sign would expose a conversion to whole numbers on the
    // way back.
    const float w = 10.9f, h = -0.5f;
    std::memcpy(r + 64, &w, 4);
    std::memcpy(r + 68, &h, 4);
  };
  view.writers[63] = [](char* r) {
    const float x = 12.5f, y = 40.0f;
    std::memcpy(r + 64, &x, 4);
    std::memcpy(r + 68, &y, 4);
  };
  // The card count is two bytes at 64 and the cards start at 66. Byte 65 is left as the sender
  // zeroed it, so the count reads as 2.
  view.writers[221] = [](char* r) {
    r[64] = 2;
    r[66] = 7;
    r[67] = 8;
  };
  // One record answers three getters: range at 64, page at 68 and line at 72. Each getter sends
  // event 341 again and picks its own field.
  view.writers[341] = [](char* r) {
    r[64] = 50;
    r[68] = 5;
    r[72] = 1;
  };
  view.writers[343] = [](char* r) { r[64] = 42; };
  float w = 1, h = 1;
  EXPECT_TRUE(ui.GetSize("K", w, h));
  EXPECT_FLOAT_EQ(w, 10.9f);
  EXPECT_FLOAT_EQ(h, -0.5f);
  EXPECT_EQ(view.last().id, 61u);
  float x = 0, y = 0;
  EXPECT_TRUE(ui.GetStartPos("K", x, y));
  EXPECT_FLOAT_EQ(x, 12.5f);
  EXPECT_FLOAT_EQ(y, 40.0f);
  // The list starts with three cards and ends with two, so the answer replaces the old contents
  // instead of being appended.
  std::vector<unsigned char> cards = {1, 2, 3};
  EXPECT_TRUE(ui.GetCards("K", cards));
  EXPECT_THAT(cards, ElementsAre(7, 8));
  EXPECT_EQ(ui.GetScrollBarRange("K"), 50);
  EXPECT_EQ(ui.GetScrollBarPage("K"), 5);
  EXPECT_EQ(ui.GetScrollBarLine("K"), 1);
  EXPECT_EQ(view.last().id, 341u);
  EXPECT_EQ(ui.GetScrollBarPos("K"), 42);
  for (const unsigned id : {223u, 224u}) view.writers[id] = view.writers[221];
  cards.clear();
  EXPECT_TRUE(ui.GetCheckedCards("K", cards));
  EXPECT_EQ(view.last().id, 223u);
  EXPECT_TRUE(ui.GetCheckedCardsEx("K", cards));
  EXPECT_EQ(view.last().id, 224u);
  EXPECT_THAT(cards, ElementsAre(7, 8));
}

TEST_F(LCCFuncTest, RefusedGetsLeaveTheirOutputs) {
  // Every one of these records has at least four bytes after its key.
  for (const unsigned id : {61u, 63u, 221u, 341u, 343u}) {
    // The writer still fills the record although the answer is a refusal, so the getters must go
    // by the answer and not by the bytes. Sizes and positions come back as zero and the scroll
    // getters return 0, while the card list keeps what the caller had.
    view.answers[id] = -1;
    view.writers[id] = [](char* r) { std::memset(r + 64, 0x11, 4); };
  }
  float w = 3, h = 3;
  EXPECT_FALSE(ui.GetSize("K", w, h));
  EXPECT_EQ(w, 0.0f);
  EXPECT_EQ(h, 0.0f);
  float x = 3, y = 3;
  EXPECT_FALSE(ui.GetStartPos("K", x, y));
  EXPECT_EQ(x, 0.0f);
  std::vector<unsigned char> cards = {1};
  EXPECT_FALSE(ui.GetCards("K", cards));
  EXPECT_THAT(cards, ElementsAre(1));
  EXPECT_EQ(ui.GetScrollBarRange("K"), 0);
  EXPECT_EQ(ui.GetScrollBarPos("K"), 0);
  // A set event is refused the same way: -1 gives false, where 0 gives true.
  view.answers[50] = -1;
  EXPECT_FALSE(ui.SetRender("K", 1));
}

TEST_F(LCCFuncTest, GetCfgGuiAnswersTheLiveWidgetOfTheHandle) {
  auto widget = std::make_unique<GUI>();
  // The receiver returns a handle rather than a pointer, and the sender looks the widget up from
  // it. That lookup is why a destroyed widget can be reported as nullptr.
  const UINT handle = widget->GetHandle();
  ASSERT_NE(handle, 0u);
  view.writers[9] = [handle](char* r) { std::memcpy(r + 64, &handle, 4); };
  EXPECT_EQ(ui.GetCfgGui("K"), widget.get());
  // The view copies the bytes before its writer runs, so the recorded handle is still 0 although
  // the call found the widget.
  EXPECT_EQ(view.last().bytes, golden(68, {{64, {0}}}));
  // The writer goes on returning the old handle after the widget is destroyed.
  widget.reset();
  EXPECT_EQ(ui.GetCfgGui("K"), nullptr);  // stale
  view.writers.erase(9);
  EXPECT_EQ(ui.GetCfgGui("K"), nullptr);  // handle 0
  view.answers[9] = -1;
  EXPECT_EQ(ui.GetCfgGui("K"), nullptr);
}

TEST_F(LCCFuncTest, RequestPlayerMahsDataSendsTheCallersRecordInPlace) {
  // The set-aside part is nested with its own key, so its count is at 68 + 64 = 132 and its tiles
  // start at 133. The hand follows at 133 + 22 * 4 = 221 with four bytes per tile, which puts its
  // second tile at 225; its count comes after the tiles, at 309.
  view.writers[318] = [](char* r) {
    r[64] = 1;
    r[132] = 1;    // set-aside count
    r[133] = 0x19;
    r[221] = 0x11;
    r[225] = 0x12;
    r[309] = 2;    // hand count
  };
  // The caller owns this record and reads the answer straight from it after the call, so no output
  // parameters are needed.
  EventRequestPlayerMahsData record;
  EXPECT_TRUE(ui.RequestPlayerMahsData("KW_PLAYER_MAH_1", record));
  EXPECT_EQ(view.last().id, 318u);
  EXPECT_EQ(view.last().bytes.size(), 310u);
  EXPECT_EQ(static_cast<unsigned>(record.result), 1u);
  EXPECT_EQ(record.count, 2);
  EXPECT_EQ(record.hands[1].mah, 0x12);
  EXPECT_EQ(record.danfang.count, 1);
  EXPECT_EQ(record.danfang.mahs[0].mah, 0x19);
  EXPECT_STREQ(record.key, "KW_PLAYER_MAH_1");
}

// Each kind of sender has its own failure value: false, -1, nullptr or 0. GetSize still zeroes its
// outputs, so a caller's old size does not survive a failed call.
TEST_F(LCCFuncTest, WithoutAViewNothingIsSent) {
  LCCFunc bare;
  EXPECT_FALSE(bare.SetRender("K", 1));
  EXPECT_FALSE(bare.FlyCards("K", "T", {1}, 0));
  EXPECT_EQ(bare.StartCfgAni(1), -1);
  EXPECT_EQ(bare.GetCfgGui("K"), nullptr);
  EXPECT_EQ(bare.GetScrollBarPos("K"), 0);
  EventGetScrollRange range;
  EXPECT_EQ(bare.Invoke(range), -1);
  float w = 5, h = 5;
  EXPECT_FALSE(bare.GetSize("K", w, h));
  EXPECT_EQ(w, 0.0f);
}

// With no fields given, golden expects zeros everywhere after the key, so unused tile slots must
// be cleared as well as the counts.
TEST_F(LCCFuncTest, EmptyListsTravelAsCountZero) {
  ui.SetPlayerMahs("K", {}, {}, {}, 0);
  EXPECT_EQ(view.last().bytes, golden(2577, {}));
  ui.SetHandMahs("K", {});
  EXPECT_EQ(view.last().bytes, golden(153, {}));
}

TEST_F(LCCFuncTest, OversizeInputIsCutAtItsField) {
  // The key field holds 63 characters and a terminator. Of the 70 given, 63 travel, byte 63 is 0
  // and the visible flag still lands at 64.
  const std::string long_key(70, 'k');
  ui.SetRender(long_key, 1);
  EXPECT_EQ(view.last().bytes, golden(66, {text(0, std::string(63, 'k')), {63, {0, 1}}}, false));
  // The text field is 1024 bytes from 64, so the last character sits at index 1022 and the
  // terminator at 1023.
  ui.SetText("K", std::string(2000, 't'));
  EXPECT_EQ(view.last().bytes[64 + 1022], 't');
  EXPECT_EQ(view.last().bytes[64 + 1023], 0);
  ui.SetHandMahs("K", TMAHS_C(30, tile(0x11)));
  EXPECT_EQ(view.last().bytes[64], 22);
  // 160 tiles of four bytes from 65 end exactly at 705, so one tile too many would overwrite the
  // mode.
  ui.SetOutMahs("K", TMAHS_C(200, tile(0x11)), 1);
  EXPECT_EQ(view.last().bytes[64], 160);
  EXPECT_EQ(view.last().bytes[705], 1);  // the mode is not overwritten
  // Both limits apply at once: twelve melds are cut to nine, and the 25 tiles in a meld to 22. The
  // first meld begins at 65 and its tile count is 67 bytes in, after a 64-byte key, the kind and a
  // two-byte seat.
  TCOMB_C big = pung(0x11, 0);
  big.mahs = TMAHS_C(25, tile(0x11));
  ui.SetPlayerMahs("K", TCOMBS_C(12, big), {}, {}, 3);
  EXPECT_EQ(view.last().bytes[64], 9);
  EXPECT_EQ(view.last().bytes[65 + 67], 22);
  EXPECT_EQ(view.last().bytes[2270], 0);  // the hand after the ninth meld is untouched
  EXPECT_EQ(view.last().bytes[2576], 3);
  // 324 does not fit in one byte: it is 0x0144, so the count travels as 44 01.
  ui.SetCards("K", std::vector<unsigned char>(400, 5));
  EXPECT_EQ(view.last().bytes[64], 324 & 0xFF);
  EXPECT_EQ(view.last().bytes[65], 324 >> 8);
  // Ten orders are cut to eight. The eight four-byte numbers from 8369 end at 8401, the record's
  // last byte, which must stay 0.
  std::vector<TFLY> orders(10, TFLY{{1}, "A", 1});
  view.answers[226] = 1;
  ui.FlyCards("K", orders);
  EXPECT_EQ(view.last().bytes[64], 8);
  EXPECT_EQ(view.last().bytes[8401], 0);
}

TEST(UIEventConversions, TileListsBothWays) {
  EventTMahs out[22] = {};
  std::uint8_t count = 7;
  // The two writers treat an empty list differently. MahsToEventTMahs returns false and leaves the
  // count at 7, whereas ParseMahsTEvent sets it to 0.
  EXPECT_FALSE(LCCFunc::MahsToEventTMahs({}, out, count));
  EXPECT_EQ(count, 7);
  LCCFunc::ParseMahsTEvent({}, out, count);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(LCCFunc::MahsToEventTMahs({tile(0x11, 1, 1, 3), tile(-2)}, out, count));
  EXPECT_EQ(count, 2);
  // ParseEventTMahs appends: the 0x41 already in the list stays in front and the two converted
  // tiles follow, three in all. The face -2 keeps its sign through the round trip.
  TMAHS_C back = {tile(0x41)};
  LCCFunc::ParseEventTMahs(out, count, back);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[1].mah, 0x11);
  EXPECT_EQ(back[1].joker, 3);
  EXPECT_TRUE(back[1].extra.empty());
  EXPECT_EQ(back[2].mah, -2);
  TMAHS_C again;
  LCCFunc::EventTMahsToMahs(out, count, again);
  EXPECT_EQ(again.size(), 2u);
}

TEST(UIEventConversions, MeldsAndCards) {
  EventSetCombMahs combs[9];
  std::uint8_t count = 5;
  EXPECT_FALSE(LCCFunc::CombCSToEventTCombMahs({}, combs, count));
  EXPECT_EQ(count, 5);
  // A stray key byte left in the slot must be gone after the conversion, so a reused array does
  // not carry old keys into a record.
  combs[0].key[0] = 'x';
  EXPECT_TRUE(LCCFunc::CombCSToEventTCombMahs({pung(0x11, -1)}, combs, count));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(combs[0].key[0], 0);
  EXPECT_EQ(static_cast<int>(combs[0].from), -1);
  EXPECT_EQ(combs[0].count, 3);
  EXPECT_EQ(combs[0].outCount, 1);

  std::uint8_t bytes[324] = {};
  std::uint8_t small = 9;
  // A one-byte count would turn 256 into 0, so the call is refused and the count keeps its 9. The
  // next call shows that 255, the largest value that fits, is accepted.
  EXPECT_FALSE(LCCFunc::cards_cards(std::vector<unsigned char>(256, 1), bytes, small));
  EXPECT_EQ(small, 9);
  EXPECT_TRUE(LCCFunc::cards_cards(std::vector<unsigned char>(255, 1), bytes, small));
  EXPECT_EQ(small, 255);
  std::int16_t wide = 0;
  LCCFunc::cards_cards(std::vector<unsigned char>{3, 4}, bytes, wide);
  EXPECT_EQ(wide, 2);
  std::vector<unsigned char> cards = {9, 9, 9};
  LCCFunc::cards_cards(bytes, wide, cards);
  EXPECT_THAT(cards, ElementsAre(3, 4));
  // A negative count empties the list instead of being used as a length. The type of the count,
  // here a signed 16-bit value and below an unsigned byte, matches the width used in the record.
  LCCFunc::cards_cards(bytes, std::int16_t(-1), cards);
  EXPECT_TRUE(cards.empty());
  LCCFunc::cards_cards(bytes, std::uint8_t(1), cards);
  EXPECT_THAT(cards, ElementsAre(3));
}

}  // namespace
