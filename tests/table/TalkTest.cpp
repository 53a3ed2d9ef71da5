// The phrase file reader, the phrase voices and the chat texts: emotion
// codes, hints carried by the chat, marquee entries and the rate count.

#include "table/frame/ChatCounter.h"
#include "table/frame/ChatTexts.h"
#include "table/frame/Talk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks the phrase parser, the chat text helpers and the message counter, mostly with tables of
// input and expected result. The phrase tests wrap attribute strings into a list with the two
// helpers here, hand it to Talk::ParseList and inspect the returned vector; one test reads the
// phrase file from the assets instead. The chat text tests call free functions and share no state.
// The counter tests depend on the order of their calls, because one ChatCounter carries its window
// from call to call.
std::string Element(const std::string& attributes) { return "<talklist " + attributes + "/>"; }

std::string List(const std::vector<std::string>& elements) {
  std::string xml = "<TalkList>";
  for (const std::string& element : elements) xml += element;
  return xml + "</TalkList>";
}

// The elements arrive as 3, 1, 2, so the order 1, 2, 3 can come from indexid alone. Index 1 has no
// ShortText and index 2 an empty one; both fall back to Text for their label.
TEST(TalkTest, PhrasesAreSortedByIndexAndLabelledByTheirShortText) {
  const std::vector<Talk> phrases = Talk::ParseList(List({
      Element(R"(indexid="3" ShortText="三" Text="第三" talkm="m3.wav" talkw="w3.wav")"),
      Element(R"(indexid="1" Text="第一" talkm="m1.wav" talkw="w1.wav")"),
      Element(R"(indexid="2" ShortText="" Text="第二" talkm="m2.wav" talkw="w2.wav")"),
  }));
  ASSERT_EQ(phrases.size(), 3u);
  EXPECT_EQ(phrases[0].nIndex, 1);
  EXPECT_EQ(phrases[1].nIndex, 2);
  EXPECT_EQ(phrases[2].nIndex, 3);
  EXPECT_EQ(phrases[0].Label(), "第一");
  EXPECT_EQ(phrases[1].Label(), "第二");
  EXPECT_EQ(phrases[2].Label(), "三");
  EXPECT_EQ(phrases[2].strText, "第三");
  EXPECT_EQ(phrases[2].Voice(true), "m3.wav");
  EXPECT_EQ(phrases[2].Voice(false), "w3.wav");
}

// The first three elements lack Text, talkm and talkw in turn, and the last has them but sits
// under another tag name. What is left is index 4.
TEST(TalkTest, ElementsLackingTextOrAVoiceAreSkipped) {
  const std::vector<Talk> phrases = Talk::ParseList(List({
      Element(R"(indexid="1" talkm="m.wav" talkw="w.wav")"),
      Element(R"(indexid="2" Text="无男声" talkw="w.wav")"),
      Element(R"(indexid="3" Text="无女声" talkm="m.wav")"),
      Element(R"(indexid="4" Text="完整" talkm="m.wav" talkw="w.wav")"),
      "<other indexid=\"0\" Text=\"别的\" talkm=\"m.wav\" talkw=\"w.wav\"/>",
  }));
  ASSERT_EQ(phrases.size(), 1u);
  EXPECT_EQ(phrases[0].strText, "完整");
}

TEST(TalkTest, BrokenFilesGiveNoPhrases) {
  std::string deep;
  // The 40000 opening tags are not closed, so the text is deeply nested as well as broken; the
  // parser must return an empty list without running out of stack.
  for (int i = 0; i < 40000; ++i) deep += "<TalkList>";
  // Texts that end inside a UTF-8 character: each owns exactly its bytes
  // (longer than a string holds in place), so a read past the end is seen.
  const std::string cut = "<?xml version=\"1.0\"?><TalkList><talklist Text=\"";
  // The byte F0 starts a four-byte character and E4 a three-byte one, so the cut texts end three
  // bytes and one byte short. The last text also has F4 followed by spaces where continuation
  // bytes belong.
  for (const std::string& xml : {std::string(), std::string("<TalkList>"), std::string("not xml at all"),
                                 std::string("<TalkList></TalkList>"), deep, cut + "\xF0", cut + "\xE4\xB8",
                                 std::string("<?xml ?><T>\xF4") + std::string(20, ' ') + "\xF0"}) {
    // The message is cut to 40 characters because the nested text is 400000 long.
    EXPECT_TRUE(Talk::ParseList(xml).empty()) << xml.substr(0, 40);
  }
}

// A leading slash or backslash, a drive letter and a ".." at the start or further in turn the
// voice into an empty string.
TEST(TalkTest, VoicesOutsideTheAssetsPlayNothing) {
  const struct {
    const char* path;
    bool plays;
  } cases[] = {
      {"Sound/voice_m.wav", true}, {"voice.wav", true},        {"/etc/passwd", false},
      {"\\share\\a.wav", false},   {"C:/voice.wav", false},     {"../voice.wav", false},
      {"Sound/../../x.wav", false}, {"", false},
  };
  for (const auto& c : cases) {
    // The same path fills both voice fields, so one row checks the two branches of Voice.
    const Talk talk{0, "", "text", c.path, c.path};
    EXPECT_EQ(talk.Voice(true), c.plays ? c.path : "") << c.path;
    EXPECT_EQ(talk.Voice(false), c.plays ? c.path : "") << c.path;
  }
}

TEST(TalkTest, TheShippedPhraseFileIsComplete) {
  // The file name is appended directly, so the directory macro has to end in a separator.
  std::ifstream file(std::string(ASSETS_SOURCE_DIR) + "TalkList.xml");
  std::stringstream text;
  text << file.rdbuf();
  const std::vector<Talk> phrases = Talk::ParseList(text.str());
  // A file that does not open leaves the text empty, which parses to no phrases; without this
  // check the loop below would pass on nothing.
  ASSERT_FALSE(phrases.empty());
  for (const Talk& talk : phrases) {
    EXPECT_FALSE(talk.Label().empty());
    EXPECT_FALSE(talk.Voice(true).empty()) << talk.nIndex;
    EXPECT_FALSE(talk.Voice(false).empty()) << talk.nIndex;
  }
}

// A code has to end the text, so "你好[/7e]" gives 7 while a trailing space spoils "[/12e] ". Two
// digits are accepted, three are refused, and no digits read as 0.
TEST(ChatTextsTest, EmotionCodes) {
  const struct {
    std::string text;
    bool emotion;
    int number;
  } cases[] = {
      {EmotionCode(12), true, 12},
      {"[/12e]", true, 12},
      {"[/e]", true, 0},
      {"[/5e]", true, 5},
      {"你好[/7e]", true, 7},
      {"[/12e] ", false, 0},
      {"[/12e]好", false, 0},
      {"[/123e]", false, 0},
      {"[/12", false, 0},
      {"12e]", false, 0},
      {"", false, 0},
      {"e][/1e]", false, 0},
  };
  for (const auto& c : cases) {
    // No row expects -1, so a success that leaves the output unwritten is noticed.
    int number = -1;
    EXPECT_EQ(ParseEmotionCode(c.text, number), c.emotion) << c.text;
    if (c.emotion) {
      EXPECT_EQ(number, c.number) << c.text;
    }
  }
}

// Parts are separated by "||" and the first "|" inside a part ends the kind, which is why
// "HINT|a|b" keeps "a|b" as its text. Parts without a bar give no hint.
TEST(ChatTextsTest, HintsCarriedByChat) {
  const struct {
    std::string text;
    std::vector<std::pair<std::string, std::string>> hints;
  } cases[] = {
      {"SYST|服务器维护||HINT|欢迎", {{"SYST", "服务器维护"}, {"HINT", "欢迎"}}},
      {"HINT|欢迎", {{"HINT", "欢迎"}}},
      {"HINT|a|b", {{"HINT", "a|b"}}},
      {"普通的话||HINT|欢迎", {{"HINT", "欢迎"}}},
      {"HINT|欢迎||", {{"HINT", "欢迎"}}},
      {"普通的话", {}},
      {"", {}},
      {"||", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<std::string, std::string>> got;
    for (const ChatHint& hint : ParseChatHints(c.text)) got.emplace_back(hint.strKind, hint.strText);
    EXPECT_EQ(got, c.hints) << c.text;
  }
}

// Bars and percent signs in the text become their full-width forms, so "a|0xff0000ff|99" cannot
// bring fields of its own: the entry still has just the two plain bars that are appended.
TEST(ChatTextsTest, MarqueeEntriesStayOnePlainNotice) {
  const struct {
    const char* text;
    const char* entry;
  } cases[] = {
      {"欢迎光临", "欢迎光临|0xffffffff|1"},
      {"100%", "100％|0xffffffff|1"},
      {"a|0xff0000ff|99", "a｜0xff0000ff｜99|0xffffffff|1"},
      {"%s%n", "％s％n|0xffffffff|1"},
      {"", "|0xffffffff|1"},
  };
  for (const auto& c : cases) EXPECT_EQ(MarqueeEntry(c.text), c.entry) << c.text;
}

// The window opens at 100 and takes three messages. At 1099 it is 999 old and still full; at 1100
// it has reached 1000, so counting starts again and 1400 is the fourth message of the new window.
TEST(ChatCounterTest, WindowsAndLimits) {
  const int window = 1000;
  const int limit = 3;
  const struct {
    int now;
    bool allowed;
  } steps[] = {
      {100, true},  {200, true},  {300, true}, {400, false}, {1099, false},
      {1100, true},  // the window ran out: a new one opens
      {1200, true}, {1300, true}, {1400, false},
  };
  ChatCounter counter;
  for (const auto& step : steps) EXPECT_EQ(counter.Add(step.now, window, limit), step.allowed) << step.now;
}

TEST(ChatCounterTest, TheFiftyFirstMessageWithinTheDefaultWindowIsOverTheLimit) {
  ChatCounter counter;
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(counter.Add(i, 1000000, 50)) << i;
  EXPECT_FALSE(counter.Add(50, 1000000, 50));
}

TEST(ChatCounterTest, AWindowReachingPastTheTickRangeStillCounts) {
  ChatCounter counter;
  // Adding the window gives 2148000000, which is 516353 past the largest 32-bit int. An end time
  // that wrapped to a negative number would look long past and let the second message through.
  const int late = 2147000000;
  EXPECT_TRUE(counter.Add(late, 1000000, 1));
  EXPECT_FALSE(counter.Add(late + 1, 1000000, 1));
}

}  // namespace
