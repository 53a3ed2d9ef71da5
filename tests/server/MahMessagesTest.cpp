/*
 * Checks how the mahjong message records turn into bytes and back. MahGoldenRows pairs filled
 * records with bodies spelled out by hand, and the tests hand these rows to the shared checkers;
 * further tables hold bodies the reader must reject and records the writer must refuse. The
 * helpers at the top build both sides of a row separately, so a mistake in the record code cannot
 * hide in the expected bytes. The last two tests cover Comb_Comb, which converts a meld between
 * the rules' form and the message's form.
 */
#include "server/MahMessages.h"
#include "tests/rules/RulesPrinters.h"
#include "tests/server/RecordTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The record starts zeroed, so a row names only the fields that matter and the others are known to
// be 0.
template <typename R, typename F>
R Make(F fill) {
  R rec{};
  fill(rec);
  return rec;
}

// Clears the whole field before copying, so no old text remains behind a shorter one. A text of N
// or more characters fills the field and leaves no terminating zero.
template <std::size_t N>
void Set(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N));
}

// The expected form of a list: one count byte, then the tiles. A count above 255 would wrap.
Bytes List(const MAHS& mahs) { return Bytes{static_cast<unsigned char>(mahs.size())} + mahs; }

// The record side of a meld; CombBytes below is its counterpart in bytes.
msgComb Comb(unsigned char kind, unsigned char seat, const MAHS& mahs, const MAHS& outs) {
  msgComb comb{};
  comb.Kind = kind;
  comb.Seat = seat;
  comb.Mahs.assign(mahs);
  comb.OutMahs.assign(outs);
  return comb;
}

// Kind and seat, then the meld's tiles and the outside tiles, each list with its own count, even
// when empty.
Bytes CombBytes(unsigned char kind, unsigned char seat, const MAHS& mahs, const MAHS& outs) {
  return Bytes{kind, seat} + List(mahs) + List(outs);
}

const MAHS kChow = {0x11, 0x12, 0x13};
const MAHS kKong = {0x45, 0x45, 0x45, 0x45};
// What others see of a concealed kong: the count of four stays, the tiles do not.
const MAHS kHidden4 = {MAH_HIDDEN, MAH_HIDDEN, MAH_HIDDEN, MAH_HIDDEN};
const MAHS kHand13 = {0x11, 0x11, 0x23, 0x24, 0x25, 0x31, 0x32, 0x33, 0x41, 0x41, 0x41, 0x53, 0x53};
// 21 tiles is the most a meld or a hand holds. The parentheses matter: braces would make a list of
// the two tiles 21 and 0x29.
const MAHS k21(21, 0x29);

MAHS Repeat(unsigned char tile, std::size_t n) { return MAHS(n, tile); }

// One byte records: the field's name does not matter to the wire.
template <typename R>
GoldenRow OneByte(const char* what, unsigned char value) {
  // The value is copied into the record's first byte, so this fits only records whose single field
  // is one byte wide.
  R rec{};
  std::memcpy(&rec, &value, 1);
  return Golden(what, rec, Bytes{value});
}

// Two one-byte fields.
template <typename R>
GoldenRow TwoBytes(const char* what, unsigned char first, unsigned char second) {
  // Copies over the first two bytes in declaration order, so swapping the two fields in a record
  // would show.
  R rec{};
  const unsigned char bytes[2] = {first, second};
  std::memcpy(&rec, bytes, 2);
  return Golden(what, rec, Bytes{first, second});
}

}  // namespace

// Stands outside the unnamed namespace, so other test sources can call it. Expected bytes use
// plain numbers where records use constants, such as 4 for KIND_CKONG, so a changed constant fails
// here.
std::vector<GoldenRow> MahGoldenRows() {
  std::vector<GoldenRow> rows = {
      OneByte<msgStartGame>("msgStartGame", 0),
      OneByte<msgEndGame>("msgEndGame", 2),
      OneByte<msgRelinkEnter>("msgRelinkEnter", 0),
      OneByte<msgLookerEnter>("msgLookerEnter", 0),
      TwoBytes<msgTrust>("msgTrust", 3, 1),
      Golden("msgPower with the discard and win bits",
             Make<msgPower>([](auto& r) { r.Seat = 1, r.Power = 0x12; }), Bytes{1} + U32(0x12)),
      OneByte<msgGameStep>("msgGameStep", 10),
      TwoBytes<msgClock>("msgClock", 2, 20),
      TwoBytes<msgEndWait>("msgEndWait", 10, 3),
      OneByte<msgSpecfReq>("msgSpecfReq", 1),
      Golden("msgSpecfData with 159 tiles",
             Make<msgSpecfData>([](auto& r) { r.Mahs.assign(Repeat(0x19, 159)); }),
             List(Repeat(0x19, 159))),
      TwoBytes<msgSpecfPower>("msgSpecfPower", 0, 4),
      Golden("msgSpecfHand",
             Make<msgSpecfHand>([](auto& r) { r.Seat = 0, r.Mahs.assign(kHand13); }),
             Bytes{0} + List(kHand13)),
      TwoBytes<msgSpecfDanFang>("msgSpecfDanFang", 2, 0x33),
      Golden("msgSpecfWall without tiles", msgSpecfWall{}, Bytes{0}),
      OneByte<msgSpecfEnd>("msgSpecfEnd", 3),
      Golden("msgWallMah",
             Make<msgWallMah>([](auto& r) {
               // Six single bytes; 135 is above 127 and would come back negative from a signed
               // byte.
               r.WallCount = 83, r.Asc = 52, r.Desc = 135, r.FirstAsc = 0, r.FirstDesc = 135,
               r.Rebuild = 1;
             }),
             Bytes{83, 52, 135, 0, 135, 1}),
      TwoBytes<msgOpenWall>("msgOpenWall", 120, 0x21),
      TwoBytes<msgInvldWall>("msgInvldWall", 121, 0x22),
      Golden("msgThrowChip with two dice",
             Make<msgThrowChip>([](auto& r) { r.Seat = 1, r.Dice.assign({3, 6}); }),
             Bytes{1} + List({3, 6})),
      OneByte<msgTakeFirst>("msgTakeFirst", 0),
      Golden("msgPlayerMah with single-tile flag 0 ends after the flag",
             Make<msgPlayerMah>([](auto& r) {
               // Only the two melds counted by CombCount are written, not the whole array. With
               // the flag at 0 the single tile is left out altogether, so the body ends with the
               // flag.
               r.Seat = 2, r.CombCount = 2;
               r.Combs[0] = Comb(TCOMB::KIND_CHOW, 1, kChow, {0x12});
               r.Combs[1] = Comb(TCOMB::KIND_CKONG, 0xFF, kKong, {});
               r.Hands.assign({0x31, 0x32, 0x33, 0x41, 0x41, 0x41, 0x53});
             }),
             Bytes{2, 2} + CombBytes(1, 1, kChow, {0x12}) + CombBytes(4, 0xFF, kKong, {}) +
                 List({0x31, 0x32, 0x33, 0x41, 0x41, 0x41, 0x53}) + Bytes{0}),
      Golden("msgPlayerMah with single-tile flag 1 is one byte longer",
             Make<msgPlayerMah>([](auto& r) {
               // Six bytes: seat, no melds, a count of 1 with its tile, the flag and the single
               // tile. With flag 0 the same record would take five.
               r.Seat = 0, r.Hands.assign({0x11}), r.DanFangFlag = 1, r.DanFang = 0x61;
             }),
             Bytes{0, 0} + List({0x11}) + Bytes{1, 0x61}),
      Golden("msgPlayerMah with 9 melds of 21 tiles and 21 hand tiles",
             Make<msgPlayerMah>([](auto& r) {
               // The fullest body with flag 0. A meld takes 2 + 22 + 22 = 46 bytes, so there are 2
               // + 9 * 46 + 22 + 1 = 439 in all.
               r.Seat = 3, r.CombCount = 9;
               for (msgComb& comb : r.Combs) comb = Comb(TCOMB::KIND_SPECIAL, 3, k21, k21);
               r.Hands.assign(k21);
             }),
             [] {
               Bytes body = {3, 9};
               for (int i = 0; i < 9; ++i) body = body + CombBytes(12, 3, k21, k21);
               return body + List(k21) + Bytes{0};
             }()),
      Golden("msgPlayerBack shows a concealed kong as four 114",
             Make<msgPlayerBack>([](auto& r) {
               // The public counterpart of msgPlayerMah: the hand appears as a number of tiles and
               // the single tile as a count, so the last two bytes are 7 and 1.
               r.Seat = 1, r.CombCount = 2;
               r.Combs[0] = Comb(TCOMB::KIND_CKONG, 0xFF, kHidden4, {});
               r.Combs[1] = Comb(TCOMB::KIND_PUNG, 2, {0x53, 0x53, 0x53}, {0x53});
               r.HandCount = 7, r.DanFangCount = 1;
             }),
             Bytes{1, 2} + CombBytes(4, 0xFF, {0x72, 0x72, 0x72, 0x72}, {}) +
                 CombBytes(2, 2, {0x53, 0x53, 0x53}, {0x53}) + Bytes{7, 1}),
      Golden("msgJoker",
             Make<msgJoker>([](auto& r) { r.Jokers.assign({0x53}), r.Instds.assign({0x61, 0x62}); }),
             List({0x53}) + List({0x61, 0x62})),
      TwoBytes<msgReplace>("msgReplace", 0, 0x63),
      TwoBytes<msgTake>("msgTake of a hidden tile", 3, MAH_HIDDEN),
      TwoBytes<msgPlay>("msgPlay", 2, 0x15),
      OneByte<msgCancel>("msgCancel", 1),
      OneByte<msgHu>("msgHu", 2),
      Golden("msgHuEx with two winners",
             Make<msgHuEx>([](auto& r) { r.Seats.assign({0, 2}); }), List({0, 2})),
      Golden("msgHuEx with no winner, seat lists may hold seat 0",
             msgHuEx{}, Bytes{0}),
      Golden("msgAction with from-seat none, read back as 255",
             Make<msgAction>([](auto& r) { r.Seat = 0, r.Comb = Comb(4, 255, kKong, {}); }),
             Bytes{0} + CombBytes(4, 0xFF, kKong, {})),
      Golden("msgAction with 21 tiles in both lists",
             Make<msgAction>([](auto& r) { r.Seat = 1, r.Comb = Comb(5, 2, k21, k21); }),
             Bytes{1} + CombBytes(5, 2, k21, k21)),
      Golden("msgPanData",
             Make<msgPanData>([](auto& r) {
               // The numbers take four bytes and the seats and wind one, 23 in all. The -2 checks
               // that a negative number keeps its sign.
               r.Pan = 5, r.Quan = 1, r.Ju = -2, r.FirstBanker = 3, r.QuanFeng = 0x41, r.Banker = 1,
               r.LaoZhuang = 2, r.BaseScore = 100;
             }),
             U32(5) + U32(1) + U32(-2) + Bytes{3, 0x41, 1} + U32(2) + U32(100)),
      Golden("msgTurnData carries 114 in both hidden-tile bytes",
             Make<msgTurnData>([](auto& r) {
               // The count before the states is the one variable part; the seven bytes after them
               // are fixed.
               r.States.assign({2, 3, 1}), r.JustReplaced = 0x61, r.JustPlayed = 0x15,
               r.Hidden1 = MAH_HIDDEN, r.Hidden2 = MAH_HIDDEN, r.JustIndex = 40, r.JustSeat = 1,
               r.WhoPlay = 2;
             }),
             List({2, 3, 1}) + Bytes{0x61, 0x15, 0x72, 0x72, 40, 1, 2}),
      Golden("msgFlower",
             Make<msgFlower>([](auto& r) { r.Seat = 1, r.Flowers.assign({0x61, 0x65}); }),
             Bytes{1} + List({0x61, 0x65})),
      Golden("msgOutMah",
             Make<msgOutMah>([](auto& r) { r.Seat = 3, r.Outs.assign({0x19, 0x41}); }),
             Bytes{3} + List({0x19, 0x41})),
      Golden("msgFanCnt without fans is two bytes",
             Make<msgFanCnt>([](auto& r) { r.Seat = 1; }), Bytes{1, 0}),
      Golden("msgFanCnt with 255 fans fills its 767 bytes",
             Make<msgFanCnt>([](auto& r) {
               // Two bytes of head and three for each fan: 2 + 255 * 3 = 767. The ids run from
               // 1001 to 1255, too large for one byte.
               r.Seat = 2, r.FanCount = 255;
               for (int i = 0; i < 255; ++i) r.Fans[i].FanID = static_cast<short>(1001 + i), r.Fans[i].Count = 8;
             }),
             [] {
               Bytes body = {2, 255};
               for (int i = 0; i < 255; ++i) body = body + U16(1001 + i) + Bytes{8};
               return body;
             }()),
      Golden("msgEndResult with an empty text is the single byte 0", msgEndResult{}, Bytes{0}),
      Golden("msgEndResult with a text of 254 bytes",
             Make<msgEndResult>([](auto& r) { Set(r.Result, std::string(254, 'r')); }),
             Str(std::string(254, 'r'))),
      OneByte<msgTWait>("msgTWait", 0),
      OneByte<msgJustWaiting>("msgJustWaiting", 1),
      OneByte<msgWaiting>("msgWaiting", 2),
      Golden("msgPlayLmts",
             Make<msgPlayLmts>([](auto& r) { r.Seat = 0, r.Lmts.assign({0x11, 0x14}); }),
             Bytes{0} + List({0x11, 0x14})),
      OneByte<msgRobotLevel>("msgRobotLevel", 10),
      Golden("msgResult",
             Make<msgResult>([](auto& r) {
               // Four scores of eight bytes and the tile make 33 bytes; the negative ones check
               // that the sign reaches through all eight.
               r.Scores[0] = 24, r.Scores[1] = -8, r.Scores[2] = -8, r.Scores[3] = -8,
               r.ResultMah = 0x15;
             }),
             U64(24) + U64(-8) + U64(-8) + U64(-8) + Bytes{0x15}),
      Golden("msgGameUrl with only the help address",
             Make<msgGameUrl>([](auto& r) { Set(r.HelpUrl, "http://help.example/mj"); }),
             Bytes{0, 0} + Str("http://help.example/mj")),
      Golden("msgGameClose", Make<msgGameClose>([](auto& r) { r.Reason = 2; }), U16(2)),
      OneByte<msgGameRuleZhuaDa>("msgGameRuleZhuaDa", 1),
      Golden("msgAllWinLost", Make<msgAllWinLost>([](auto& r) { r.WinLost = -120; }), U32(-120)),
      TwoBytes<msgGameReqJieSan>("msgGameReqJieSan", 2, 1),
      OneByte<msgGameWaitLastType>("msgGameWaitLastType", 0),
      Golden("msgGameSpeak with a text of 63 characters",
             Make<msgGameSpeak>([](auto& r) {
               // Value2 is a single byte between two four-byte numbers, so nothing may be padded
               // around it.
               Set(r.Text, std::string(63, 's')), r.Value1 = 1, r.Value2 = 2, r.Value3 = -3;
             }),
             Str(std::string(63, 's')) + U32(1) + Bytes{2} + U32(-3)),
      Golden("msgShowScore",
             Make<msgShowScore>([](auto& r) { r.Flag = 1, r.GameScore = -40, r.BaseScoreJF = 10; }),
             Bytes{1} + U32(-40) + U32(10)),
      Golden("msgJFResult", Make<msgJFResult>([](auto& r) { r.WinLost = 36; }), U32(36)),
  };
  return rows;
}

namespace {

TEST(MahMessagesTest, GoldenBodies) { CheckGoldenRows(MahGoldenRows()); }

TEST(MahMessagesTest, MalformedBodies) {
  // Many rows go one past a limit the golden rows reach: 22 tiles after 21, 10 melds after 9, 160
  // after 159. Their bodies carry enough bytes for the count they state, so it is the count that
  // must be refused. The last two rows are the other kind, bodies that end too soon, and name the
  // outcome expected: a count of 3 with one tile, and three bytes of a four-byte power.
  CheckMalformedRows({
      Malformed<msgAction>("a meld with a count byte of 22", Bytes{0, 1, 2, 22} + Repeat(0x11, 22) + Bytes{0}),
      Malformed<msgAction>("outside tiles with a count byte of 22", Bytes{0, 1, 2, 0, 22} + Repeat(0x11, 22)),
      Malformed<msgPlayerMah>("10 melds", Bytes{0, 10} + Bytes(20 * 4, 0)),
      Malformed<msgPlayerBack>("10 melds", Bytes{0, 10} + Bytes(20 * 4, 0)),
      Malformed<msgPlayerMah>("a hand of 22 tiles", Bytes{0, 0, 22} + Repeat(0x11, 22) + Bytes{0}),
      Malformed<msgSpecfData>("160 tiles", List(Repeat(0x11, 160))),
      Malformed<msgSpecfWall>("a count of 255", Bytes{255} + Repeat(0x11, 255)),
      Malformed<msgSpecfHand>("22 tiles", Bytes{0} + List(Repeat(0x11, 22))),
      Malformed<msgThrowChip>("5 dice", Bytes{0} + List({1, 2, 3, 4, 5})),
      Malformed<msgJoker>("8 jokers", List(Repeat(0x53, 8)) + Bytes{0}),
      Malformed<msgJoker>("16 substitutes", Bytes{0} + List(Repeat(0x61, 16))),
      Malformed<msgHuEx>("8 seats", List({0, 1, 2, 3, 0, 1, 2, 3})),
      Malformed<msgTurnData>("64 states", List(Repeat(2, 64)) + Bytes(7, 0)),
      Malformed<msgFlower>("52 flowers", Bytes{0} + List(Repeat(0x61, 52))),
      Malformed<msgOutMah>("160 discards", Bytes{0} + List(Repeat(0x11, 160))),
      Malformed<msgPlayLmts>("160 play limits", Bytes{0} + List(Repeat(0x11, 160))),
      Malformed<msgEndResult>("a text of 255 bytes", Str(std::string(255, 'r'))),
      Malformed<msgGameSpeak>("a text of 64 characters", Str(std::string(64, 's')) + Bytes(9, 0)),
      Malformed<msgGameUrl>("a text of 256 characters", Bytes{0} + Str(std::string(256, 'u')) + Bytes{0}),
      Malformed<msgSpecfHand>("a list cut short", Bytes{0, 3, 0x11}, Outcome::Bios1),
      Malformed<msgPower>("a power cut short", Bytes{0, 1, 2, 3}, Outcome::Bios2),
  });
}

// The same limits on the sending side: a record with a bad count or text must not be written at
// all.
TEST(MahMessagesTest, WritersRefuseCountsAboveTheirBounds) {
  msgSpecfData tooMany{};
  // The count is set directly, without any tiles, because assign need not let such a number
  // through.
  tooMany.Mahs.count = 160;
  msgPlayerMah tenMelds{};
  tenMelds.CombCount = 10;
  msgPlayerBack tenBack{};
  tenBack.CombCount = 10;
  msgAction longMeld{};
  longMeld.Comb.Mahs.count = 22;
  msgEndResult unterminated;
  // Not one zero in the field, so a writer looking for the end of the text would run on into
  // whatever follows.
  std::memset(unterminated.Result, 'r', sizeof unterminated.Result);
  msgGameUrl fullUrls{};
  // Each text is acceptable by itself; the sum is the problem. An empty text already takes one
  // byte, so three of 255 take 768, one more than the 767 of a full msgFanCnt.
  Set(fullUrls.Url1, std::string(255, 'a'));
  Set(fullUrls.Url2, std::string(255, 'b'));
  Set(fullUrls.HelpUrl, std::string(255, 'c'));
  CheckRefusedRows({
      Refused("160 tiles in a list of 159", tooMany),
      Refused("10 melds in msgPlayerMah", tenMelds),
      Refused("10 melds in msgPlayerBack", tenBack),
      Refused("22 tiles in a meld", longMeld),
      Refused("a result text filling its whole field", unterminated),
      Refused("three addresses of 255 characters, past the largest body", fullUrls),
  });
}

TEST(MahMessagesTest, CombCombBothWays) {
  TCOMB kong;
  kong.mahs = kKong;
  // Differs from mahs in the last tile, to show that the record carries mahs and that these values
  // are lost on the way.
  kong.valmahs = {0x45, 0x45, 0x45, 0x76};
  kong.outmahs = {0x45, 0x45, 0x45};
  kong.seat = -1;
  kong.kind = TCOMB::KIND_TKONG;
  msgComb rec;
  // Filled with junk, so that any byte the conversion relies on but does not write is seen, above
  // all the zero after the tiles.
  std::memset(&rec, 0x5A, sizeof rec);
  Comb_Comb(kong, rec);
  EXPECT_EQ(rec.Kind, TCOMB::KIND_TKONG);
  EXPECT_EQ(rec.Seat, 0xFF);
  EXPECT_EQ(rec.Mahs.to_mahs(), kKong);
  EXPECT_EQ(rec.OutMahs.to_mahs(), (MAHS{0x45, 0x45, 0x45}));
  EXPECT_EQ(rec.Mahs.mahs[4], 0);  // the array stays zero-terminated

  TCOMB back;
  Comb_Comb(rec, back);
  TCOMB expected;
  expected.mahs = kKong;
  // The record has no place for valmahs, so the way back fills them from mahs: the last one is
  // 0x45 again and not 0x76.
  expected.valmahs = kKong;
  expected.outmahs = {0x45, 0x45, 0x45};
  expected.seat = 255;  // the none byte widened without sign
  expected.kind = TCOMB::KIND_TKONG;
  EXPECT_EQ(back, expected);
  EXPECT_EQ(back.valmahs, kKong);

  TCOMB chow;
  chow.mahs = kChow;
  chow.outmahs = {0x12};
  chow.seat = 3;
  chow.kind = TCOMB::KIND_CHOW;
  // Both rec and back still hold the kong here. The chow has three tiles against four and one
  // outside tile against three, so leftovers would show in the comparison.
  Comb_Comb(chow, rec);
  Comb_Comb(rec, back);
  // The source left valmahs unset, while the way back fills them, so they are set before
  // comparing.
  chow.valmahs = kChow;
  EXPECT_EQ(back, chow);
}

// Here too many tiles are cut without an error, unlike in the writers, which refuse the record. Of
// 30 tiles 21 stay, and slot 21 holds the closing zero, so the array has room for one more than
// the limit.
TEST(MahMessagesTest, CombCombCutsTilesAtTheRecordsBound) {
  TCOMB huge;
  huge.mahs = Repeat(0x11, 30);
  huge.kind = TCOMB::KIND_SPECIAL;
  msgComb rec{};
  Comb_Comb(huge, rec);
  EXPECT_EQ(rec.Mahs.count, 21);
  EXPECT_EQ(rec.Mahs.mahs[21], 0);
}

}  // namespace
