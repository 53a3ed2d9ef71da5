/*
 * Checks the text forms of tile lists, melds, meld lists and joker data by writing values, reading
 * them back and feeding in malformed text. The forms nest: apostrophes join the decimal tile
 * codes, dots part the four fields of a meld, and commas join melds. Output variables mostly start
 * with other contents, so that a reader which replaces them can be told from one which leaves them
 * alone.
 */
#include "rules/CMahBaseFunc.h"

#include <gtest/gtest.h>

#include "tests/rules/RulesPrinters.h"

namespace {

using F = CMahBaseFunc;

TCOMB meld(MAHS mahs, MAHS outmahs, short seat, unsigned char kind) {
  TCOMB c;
  // Copied before mahs is moved from on the next line; the other order would leave valmahs with a
  // moved-from list.
  c.valmahs = mahs;
  c.mahs = std::move(mahs);
  c.outmahs = std::move(outmahs);
  c.seat = seat;
  c.kind = kind;
  return c;
}

}  // namespace

TEST(TileListTextTest, WritesAndReadsCodesJoinedByApostrophes) {
  EXPECT_EQ(F::mahs_s({0x11, 0x12, 0x13}), "17'18'19");
  EXPECT_EQ(F::mahs_s({}), "");

  // An empty or non-numeric piece reads as code 0 and keeps its place, and a number keeps its low
  // byte: 273 is 0x111 and becomes 0x11.
  const struct {
    const char* text;
    MAHS expected;
  } cases[] = {
      {"", {}},
      {"17''18", {0x11, 0x00, 0x12}},
      {"17'x'273", {0x11, 0x00, 273 & 0xFF}},
      {"114", {0x72}},
  };
  for (const auto& c : cases) {
    // The stale code shows that reading replaces the list, for empty text too.
    MAHS out = {0x99};
    F::s_mahs(c.text, out);
    EXPECT_EQ(out, c.expected) << c.text;
  }
}

TEST(MeldTextTest, WritesTheFourFields) {
  const struct {
    TCOMB comb;
    const char* text;
  } cases[] = {
      {meld({0x11, 0x12, 0x13}, {0x12}, 2, TCOMB::KIND_CHOW), "17'18'19.18.2.1"},
      {meld({0x35, 0x35, 0x35, 0x35}, {}, 0, TCOMB::KIND_CKONG), "53'53'53'53..0.4"},
      {TCOMB(), "..-1.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(F::comb_s(c.comb), c.text);
    TCOMB read;
    // Differs from the kinds in the rows, so a kind that was not read from the text would show.
    read.kind = TCOMB::KIND_SINGLE;
    F::s_comb(c.text, read);
    EXPECT_EQ(read, c.comb) << c.text;
    EXPECT_EQ(read.valmahs, read.mahs);
  }
}

TEST(MeldTextTest, ValmahsIsNotWrittenAndReadsAsMahs) {
  // The middle tile 0x25 stands for 0x12 in valmahs; that meaning is lost in the text, and reading
  // gives 0x25 in both lists.
  TCOMB joker = meld({0x11, 0x25, 0x13}, {}, -1, TCOMB::KIND_SEP_CHOW);
  joker.valmahs = {0x11, 0x12, 0x13};
  TCOMB read;
  F::s_comb(F::comb_s(joker), read);
  EXPECT_EQ(read.valmahs, (MAHS{0x11, 0x25, 0x13}));
}

TEST(MeldTextTest, AnythingButFourFieldsLeavesTheRecordAsItWas) {
  const TCOMB before = meld({0x51, 0x51, 0x51}, {0x51}, 1, TCOMB::KIND_PUNG);
  // These have three, one, five and two fields.
  for (const char* text : {"17'18'19.18.2", "", "1.2.3.4.5", "17.18"}) {
    TCOMB record = before;
    F::s_comb(text, record);
    EXPECT_EQ(record, before) << text;
  }
}

TEST(MeldListTextTest, RoundTripAndMalformedPieces) {
  const COMBS combs = {meld({0x11, 0x12, 0x13}, {0x12}, 2, TCOMB::KIND_CHOW),
                       meld({0x33, 0x33, 0x33}, {0x33}, 1, TCOMB::KIND_PUNG)};
  const std::string text = F::combs_s(combs);
  EXPECT_EQ(text, "17'18'19.18.2.1,51'51'51.51.1.2");
  COMBS read = {TCOMB()};
  F::s_combs(text, read);
  EXPECT_EQ(read, combs);

  // The piece has three fields, so its record keeps the default values but still takes a place in
  // the list; empty text has no pieces and gives an empty list.
  F::s_combs("17'18'19.18.2", read);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0], TCOMB());

  F::s_combs("", read);
  EXPECT_TRUE(read.empty());
  EXPECT_EQ(F::combs_s({}), "");
}

TEST(JokerTextTest, RoundTripAndMalformedTexts) {
  TJOKERDATA data;
  data.jokers = {0x25};
  data.instds = {0x53};
  EXPECT_EQ(F::jokerdata_s(data), "37;83");
  EXPECT_EQ(F::jokerdata_s(TJOKERDATA()), ";");

  TJOKERDATA read;
  // The semicolon parts the two lists, and here commas join the codes within one.
  F::s_jokerdata("37,38;83", read);
  EXPECT_EQ(read.jokers, (MAHS{0x25, 0x26}));
  EXPECT_EQ(read.instds, (MAHS{0x53}));

  F::s_jokerdata("17", read);  // no ";": unchanged
  EXPECT_EQ(read.jokers, (MAHS{0x25, 0x26}));

  // With the semicolon present both sides are read, so empty sides clear the lists, unlike the
  // text without one.
  F::s_jokerdata(";", read);
  EXPECT_TRUE(read.jokers.empty());
  EXPECT_TRUE(read.instds.empty());
}
