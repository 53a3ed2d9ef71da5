// The collector's texts: keys, percent labels, bounds and buckets, the
// parsing of interval texts, and the catalogue they are built into.

#include "analytics/CDataCollect.h"
#include "tests/analytics/CollectorFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;
using ::testing::Pointwise;

// The joining bar is not escaped, so a|b with c looks like a key of three parts, which takePartKey
// will not split. If either part is null or empty the whole key is empty, instead of half a key.
TEST(CDataCollectText, MapKeyJoinsTwoGivenParts) {
  EXPECT_EQ(CDataCollect::getMapKey("统计次数1", "联机进入"), "统计次数1|联机进入");
  EXPECT_EQ(CDataCollect::getMapKey("a|b", "c"), "a|b|c");
  EXPECT_EQ(CDataCollect::getMapKey(nullptr, "b"), "");
  EXPECT_EQ(CDataCollect::getMapKey("a", nullptr), "");
  EXPECT_EQ(CDataCollect::getMapKey("", "b"), "");
  EXPECT_EQ(CDataCollect::getMapKey(std::string("a"), std::string()), "");
}

// A bucket includes its lower bound and leaves out its upper: 19 gives 0%-20% and 20 gives
// 20%-40%. The last one takes its upper bound too, so 100 has a label and 101 has none.
TEST(CDataCollectText, FormatDigitGivesThePercentBucketOfAVolume) {
  struct Case {
    const char* text;
    const char* label;
  };
  // Only the leading whole number counts: a blank before it and text after it are ignored, so
  // 42abc is 42 and 4.9 is 4. A text without a number gives no label, which keeps abc apart from a
  // real 0.
  const Case cases[] = {
      {"0", "0%-20%"},    {"19", "0%-20%"},   {"20", "20%-40%"},  {"39", "20%-40%"},
      {"40", "40%-60%"},  {"55", "40%-60%"},  {"59", "40%-60%"},  {"60", "60%-80%"},
      {"79", "60%-80%"},  {"80", "80%-100%"}, {"100", "80%-100%"}, {"101", ""},
      {"-1", ""},         {"-3", ""},         {"-5", ""},         {"abc", ""},
      {"", ""},           {" 42", "40%-60%"}, {"42abc", "40%-60%"}, {"4.9", "0%-20%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CDataCollect::formatDigit(c.text), c.label);
  }
  EXPECT_EQ(CDataCollect::formatDigit(nullptr), "");
}

// Digits past the wanted places are cut, not rounded: 4.99 at one place is 4.9. Bucket labels rely
// on the missing trailing zero, since the bounds 0 and 0.2 have to read 0-0.2 as in the catalogue,
// not 0.0-0.2.
TEST(CDataCollectText, NumByteDecWritesNoTrailingZero) {
  struct Case {
    float value;
    int places;
    const char* text;
  };
  // A negative number of places works like none. A value cut to zero loses its minus, so -0.9
  // gives 0, while -0.5 at one place keeps it.
  const Case cases[] = {
      {0.2f, 1, "0.2"}, {2.0f, 1, "2"},    {0.0f, 1, "0"},     {0.5f, 1, "0.5"},   {5.0f, 1, "5"},
      {0.1f, 1, "0.1"}, {4.99f, 1, "4.9"}, {20.0f, 0, "20"},   {7.9f, 0, "7"},     {-0.9f, 0, "0"},
      {500.0f, -1, "500"}, {0.25f, 2, "0.25"}, {0.05f, 2, "0.05"}, {1.5f, 2, "1.5"}, {-0.5f, 1, "-0.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " at " + std::to_string(c.places));
    EXPECT_EQ(CDataCollect::getNumByteDec(c.value, c.places), c.text);
  }
}

// The label is written from the bounds around the value. A value on a bound belongs to the bucket
// above it: 0.2 gives 0.2-0.5, and 5, the last bound, already gives >5. Below the first bound
// there is no label.
TEST(CDataCollectText, NumDurationBucketsClosedBelowOpenAbove) {
  // lobby needs one decimal place for its 0.2 and 0.5; with none, its first bucket would read 0-0.
  // few starts at 1, so 0 lies below it and gets no label.
  const std::vector<float> lobby = {0, 0.2f, 0.5f, 1, 2, 3, 4, 5};
  const std::vector<float> few = {1, 2, 5, 10, 20};
  struct Case {
    float value;
    const std::vector<float>* bounds;
    int places;
    const char* label;
  };
  const Case cases[] = {
      {0, &lobby, 1, "0-0.2"},     {0.15f, &lobby, 1, "0-0.2"}, {0.2f, &lobby, 1, "0.2-0.5"},
      {4.99f, &lobby, 1, "4-5"},   {5, &lobby, 1, ">5"},        {7, &lobby, 1, ">5"},
      {-0.1f, &lobby, 1, ""},      {0, &few, 0, ""},            {1, &few, 0, "1-2"},
      {2, &few, 0, "2-5"},         {19, &few, 0, "10-20"},      {20, &few, 0, ">20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(CDataCollect::getNumDuration(c.value, *c.bounds, c.places), c.label);
  }
  EXPECT_EQ(CDataCollect::getNumDuration(3, {}, 0), "");
  EXPECT_EQ(CDataCollect::getNumDuration(3, {1}, 0), "") << "a single bound gives no label";
  EXPECT_EQ(CDataCollect::getNumDuration(9, {0, 5}, 0), ">5");
  EXPECT_EQ(CDataCollect::getNumDuration(4, {0, 5}, 0), "0-5");
}

// Each interval gives its lower bound, and the last one its upper bound as well, so neighbours
// share a bound: five percent labels give six bounds. A closing >5 gives just its number, so the
// eight labels of the first row give eight bounds.
TEST(CDataCollectText, ParseIntervalsGivesTheCataloguesBounds) {
  struct Case {
    const char* text;
    std::vector<float> bounds;
  };
  // Names with arrows and plain numbers are no intervals and give nothing, even though -> contains
  // a dash. In the last two rows, >x counts as 0, and the lone 5 adds nothing after the 1 of 1-2.
  const Case cases[] = {
      {"0-0.2/0.2-0.5/0.5-1/1-2/2-3/3-4/4-5/>5", {0, 0.2f, 0.5f, 1, 2, 3, 4, 5}},
      {"0-0.1/0.1-0.2/0.2-0.5/0.5-1/>1", {0, 0.1f, 0.2f, 0.5f, 1}},
      {"0-1/1-5/5-10/10-20/>20", {0, 1, 5, 10, 20}},
      {"0-5", {0, 5}},
      {"0-5/5-20/20-50/>50", {0, 5, 20, 50}},
      {"0-0.2/0.2-0.5/0.5-1/1-2/>2", {0, 0.2f, 0.5f, 1, 2}},
      {"0%-20%/20%-40%/40%-60%/60%-80%/80%-100%", {0, 20, 40, 60, 80, 100}},
      {"1-2/2-5/5-10/10-20/>20", {1, 2, 5, 10, 20}},
      {"1-5/5-10/10-20/20-40/40-60/60-80/80-100/>100", {1, 5, 10, 20, 40, 60, 80, 100}},
      {"1-5/5-20/20-100/100-500/>500", {1, 5, 20, 100, 500}},
      {"1-10/10-20/20-50/50-100/100-200/200-500/>500", {1, 10, 20, 50, 100, 200, 500}},
      {"联网/单机/设置", {}},
      {"TIMES", {}},
      {"NONE", {}},
      {"启动->退出/启动->房间->退出", {}},
      {"0/1/2/3", {}},
      {"", {}},
      {"1-2/>x", {1, 0}},
      {"1-2/5", {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<float> bounds;
    CDataCollect::parseIntervals(c.text, bounds);
    EXPECT_THAT(bounds, Pointwise(FloatEq(), c.bounds));
  }
  // ALL gives 500 bounds, from 1 to 500. The -1 already there stays in front, so a caller who
  // wants only the new bounds must pass an empty vector.
  std::vector<float> all = {-1};
  CDataCollect::parseIntervals("ALL", all);
  ASSERT_EQ(all.size(), 501u) << "appended to, never cleared";
  EXPECT_EQ(all[1], 1);
  EXPECT_EQ(all[500], 500);
}

TEST(CDataCollectText, SplittersKeepEmptyPiecesAndKnownLabels) {
  // Unlike parseIntervals, stovf replaces what the vector holds. A piece that is no number becomes
  // 0, even the empty one after the last dash, while an empty text has no pieces at all.
  std::vector<float> numbers = {9};
  CDataCollect::stovf("1.5-x-", "-", numbers);
  EXPECT_THAT(numbers, ElementsAre(1.5f, 0, 0));
  CDataCollect::stovf("", "-", numbers);
  EXPECT_THAT(numbers, IsEmpty());

  // New labels get an empty count, but one already present keeps its value, as b keeps 4. Empty
  // pieces between or after slashes are skipped.
  std::map<std::string, std::string> counts = {{"b", "4"}};
  CDataCollect::setDataKey("a/b//c/", counts);
  EXPECT_EQ(counts, (std::map<std::string, std::string>{{"a", ""}, {"b", "4"}, {"c", ""}}));

  // Both outputs change together or not at all. Only the key of exactly two parts is taken; with
  // one part or three the old values remain, so a caller cannot tell a refused key from the
  // outputs alone.
  std::string category = "old";
  std::string event = "kept";
  CDataCollect::takePartKey("a|b|c", category, event);
  EXPECT_EQ(category + "/" + event, "old/kept");
  CDataCollect::takePartKey("nobar", category, event);
  EXPECT_EQ(category + "/" + event, "old/kept");
  CDataCollect::takePartKey("统计次数1|联机进入", category, event);
  EXPECT_EQ(category + "/" + event, "统计次数1/联机进入");
}

using Catalogue = CollectorFixture;

// The group sizes add up to 171, so a new entry changes both the total and its group's size here.
TEST_F(Catalogue, HoldsItsEntriesInEighteenCategories) {
  const CDataCollect& collector = make();
  std::map<std::string, std::size_t> sizes;
  std::size_t entries = 0;
  for (const auto& [name, group] : collector.getCatalogue()) {
    sizes[name] = group.size();
    entries += group.size();
    for (const auto& [key, entry] : group) {
      // The inner key is the full category|event text, not the event alone.
      EXPECT_EQ(key, CDataCollect::getMapKey(name, entry.event));
      EXPECT_EQ(entry.category, name);
    }
  }
  EXPECT_EQ(entries, 171u);
  EXPECT_EQ(sizes, (std::map<std::string, std::size_t>{
                       {"过渡时长1", 11}, {"过渡时长2", 5}, {"统计行为", 7}, {"统计次数", 3},
                       {"统计次数1", 10}, {"统计次数2", 10}, {"统计次数3", 10}, {"统计次数4", 20},
                       {"统计次数5", 6}, {"统计次数6", 9}, {"统计次数7", 10}, {"统计次数8", 4},
                       {"统计次数9", 5}, {"统计次数10", 13}, {"新玩家行为(当日)", 12},
                       {"新玩家行为(隔日)", 12}, {"新玩家行为(第3日)", 12}, {"新玩家行为(第7日)", 12}}));
}

// In these rows labelMode() is false just where an entry has report bounds but no value bounds, as
// 联机进入 does. 音乐 has both kinds and 每日登陆 has neither, and both are in label mode.
TEST_F(Catalogue, EntriesCarryTheirLabelsAndBounds) {
  const CDataCollect& collector = make();
  struct Case {
    const char* category;
    const char* event;
    std::vector<std::string> labels;
    std::size_t valueBounds;
    std::size_t reportBounds;
    bool labelMode;
  };
  const Case cases[] = {
      {"过渡时长1", "启动->房间", {"0-0.2", "0.2-0.5", "0.5-1", "1-2", "2-3", "3-4", "4-5", ">5"}, 8, 0, true},
      {"过渡时长2", "进游->退游", {"0-5"}, 2, 5, true},
      {"统计次数", "换桌到开始", {"TIMES"}, 0, 5, false},
      {"统计次数1", "联机进入", {"TIMES"}, 0, 500, false},
      {"统计次数1", "每日登陆", {"NONE"}, 0, 0, true},
      {"统计次数2", "音乐", {"0%-20%", "20%-40%", "40%-60%", "60%-80%", "80%-100%"}, 6, 5, true},
      {"统计次数7", "一天开到话费", {"TIMES"}, 0, 500, false},
      {"统计次数9", "进房间取消", {"TIMES"}, 0, 0, true},
      {"统计次数8", "快速充值提示", {"充值按钮", "关闭按钮", "查看按钮"}, 0, 5, false},
      {"新玩家行为(第7日)", "首次游戏大厅", {"NONE"}, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    const TDD* entry = collector.findEntry(c.category, c.event);
    ASSERT_NE(entry, nullptr);
    std::vector<std::string> labels;
    for (const auto& [label, value] : entry->counts) {
      labels.push_back(label);
      // A label not counted yet is present with an empty text, which sets it apart from a label
      // the entry lacks.
      EXPECT_EQ(value, "");
    }
    // Compared as sets, so the rows can list labels in reading order, whatever order the counts
    // come in.
    std::set<std::string> expected(c.labels.begin(), c.labels.end());
    EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()), expected);
    EXPECT_EQ(entry->valueBounds.size(), c.valueBounds);
    EXPECT_EQ(entry->reportBounds.size(), c.reportBounds);
    EXPECT_EQ(entry->labelMode(), c.labelMode);
  }
  const TDD* rooms = collector.findEntry("统计次数7", "点击场");
  ASSERT_NE(rooms, nullptr);
  EXPECT_EQ(rooms->counts.size(), 21u);
  EXPECT_THAT(rooms->valueBounds, IsEmpty());
}

// A channel id alone does not fill the catalogue, so findEntry has nothing to find.
TEST_F(Catalogue, StaysEmptyWithoutATalkingDataId) {
  EXPECT_THAT(make("", QX_ID).getCatalogue(), IsEmpty());
}

}  // namespace
