// The announcement text as the web service sends it: the skipped prefix,
// the items and their parts, and the replacement that never rescans.
#include "lobby/main/AnnounceText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two tables drive the tests: one feeds whole announcement texts to the parser, the other feeds
// single replacements to Replace(). Parsed items are flattened to "[head|info|end]" one after
// another, so one string comparison checks their number, order and parts. Bars inside a part are
// not escaped: "[|Q|R|,,|S|]" is a single item whose info is "Q|R|,,|S".
std::string Shown(const std::vector<AnnounceItem>& items) {
  std::string shown;
  for (const AnnounceItem& item : items) shown += "[" + item.head + "|" + item.info + "|" + item.end + "]";
  return shown;
}

struct FormatRow {
  const char* what;
  std::string text;
  std::string items;
};

// In "abcN#L1;L2&T|,,|S" the "abc" goes first and the marker "|,,|" splits the rest. "N#L1;L2&T"
// gives head N, info "L1\n L2" and end T, while "S" has no hash and is all info.
const FormatRow FORMAT_ROWS[] = {
    {"three bytes of any kind are skipped before the first item", "\xEF\xBB\xBFP#Q&R", "[P|Q|R]"},
    {"two items, the info's semicolons turned into lines led by a space",
     "abcN#L1;L2&T|,,|S", "[N|L1\n L2|T][|S|]"},
    {"splitting stops at a lone bar: the rest is the last item, markers and all",
     "abcP|,,|Q|R|,,|S", "[|P|][|Q|R|,,|S|]"},
    {"an empty first item is dropped", "abc|,,|P", "[|P|]"},
    {"empty items between and after markers are dropped", "abcP|,,||,,|Q|,,|", "[|P|][|Q|]"},
    {"an ampersand before the hash: head up to the hash, info and end to the item's end",
     "abcP&Q#R", "[P&Q|R|Q#R]"},
    {"a hash without ampersand: the end is empty", "abcH#I", "[H|I|]"},
    {"without hash the whole item is the info, its ampersand kept", "abcA&B;C", "[|A&B\n C|]"},
    {"two semicolons give three lines", "abcH#1;2;3&E", "[H|1\n 2\n 3|E]"},
    {"a text without marker is one item", "abcone item", "[|one item|]"},
    {"a text of three bytes gives no item", "abc", ""},
    {"a text shorter than three bytes gives no item", "ab", ""},
    {"an empty text gives no item", "", ""},
    {"a head with an empty info stays", "abcH#&E", "[H||E]"},
};

TEST(AnnounceTextTest, ItemsAndTheirParts) {
  for (const FormatRow& row : FORMAT_ROWS) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(Shown(announce::Parse(row.text)), row.items);
  }
}

struct ReplaceRow {
  const char* what;
  std::string text;
  const char* from;
  const char* to;
  std::string result;
};

// For "abb" with "ab" turned into "a", the search goes on behind the inserted "a", sees only "b"
// and leaves "ab"; a rescan would have shrunk it to "a".
const ReplaceRow REPLACE_ROWS[] = {
    {"every occurrence from the start", "a;b;c", ";", "\n ", "a\n b\n c"},
    {"an inserted text holding the searched one is not searched again", "aXb", "X", "XX", "aXXb"},
    {"an empty replacement removes each occurrence", "aab", "a", "", "b"},
    {"a match made of the inserted text and what follows is not taken", "abb", "ab", "a", "ab"},
    {"a longer search text", "1|,,|2|,,|3", "|,,|", "+", "1+2+3"},
    {"no occurrence leaves the text", "plain", ";", "!", "plain"},
    {"an empty search text changes nothing", "abc", "", "!", "abc"},
    {"at the very end", "abc;", ";", "--", "abc--"},
};

TEST(AnnounceTextTest, ReplaceGoesOnAfterTheInsertedText) {
  for (const ReplaceRow& row : REPLACE_ROWS) {
    SCOPED_TRACE(row.what);
    std::string text = row.text;
    // Replace() changes its argument in place and also returns the result, so both are compared.
    const std::string copy = Replace(text, row.from, row.to);
    EXPECT_EQ(text, row.result);
    EXPECT_EQ(copy, row.result);
  }
}

}  // namespace
