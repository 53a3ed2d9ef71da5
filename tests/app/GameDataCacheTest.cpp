/*
 * Checks how the game data cache stores, parses and hands back rooms, groups, store products,
 * prizes, sign-in records and web replies. The cache is one shared object, so the fixture resets
 * it before each test; the tests then load small records from the builder functions, or raw text,
 * and read the results back through getters that mostly report success as a bool and fill an
 * argument. Sign-in records and URL placeholders also depend on the user held in the shared lobby
 * cache, which the fixture does not reset, so those tests set the user values they rely on.
 */
#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// An empty appId leaves the "id" attribute out altogether, which lets a test cover a room without
// one.
RoomInfoX room(int id, int group, const std::string& appId = "") {
  RoomInfoX r;
  r.id = id;
  r.group = group;
  r.name = "room" + std::to_string(id);
  if (!appId.empty()) r.attributes["id"] = appId;
  return r;
}

GroupInfoX group(int groupId) {
  GroupInfoX g;
  g.groupId = groupId;
  return g;
}

// Without a propId the key is derived from the id: product("b", 12.5) is found under "propb".
ProductInfoX product(const std::string& id, double price, const std::string& propId = "") {
  ProductInfoX p;
  p.id = id;
  p.price = price;
  p.propId = propId.empty() ? "prop" + id : propId;
  return p;
}

class GameDataCacheTest : public ::testing::Test {
 protected:
  // The reset runs before a test and not after it, so one that stops at a failed ASSERT leaves
  // nothing behind in these lists. Resource packs and exchange records have no call here; the
  // tests that add them clear them.
  void SetUp() override {
    cache().init();
    cache().clearMobileGameListInfo();
    cache().clrStoreList();
    cache().clrPrizeList();
  }
  static GameDataCache& cache() { return *GameDataCache::sharedCache(); }

  // Two groups (10, 20) and rooms 1 and 2 in group 10, 3 in group 20, 4 in
  // no group, placed as the game-list reader places them.
  static void fourRooms() {
    cache().addGroupInfo(group(10));
    cache().addGroupInfo(group(20));
    const RoomInfoX rooms[] = {room(1, 10), room(2, 10), room(3, 20), room(4, 99)};
    for (const RoomInfoX& r : rooms) {
      // The index is the place the room is about to take in the flat list, so it must be read
      // before addRoomInfo makes the list longer. Groups are addressed by position (0 and 1), not
      // by their ids 10 and 20. Room 4 enters the flat list alone, at index 3.
      const int index = cache().getRoomCount();
      if (r.group == 10) cache().addRoomInfoToGroupInfo(0, index, r);
      if (r.group == 20) cache().addRoomInfoToGroupInfo(1, index, r);
      cache().addRoomInfo(r);
    }
  }
};

}  // namespace

TEST_F(GameDataCacheTest, DefaultsAfterInit) {
  EXPECT_EQ(cache().getCanAnonyLogin(), 1);
  EXPECT_EQ(cache().getIsNewUnique(), 1);
  EXPECT_EQ(cache().getAutoID(), 0);
  EXPECT_FALSE(cache().getIsAutoStart());
  EXPECT_EQ(cache().getTouchGroupIndex(), -1);
  EXPECT_EQ(cache().getRoomIdex(), -1);
  EXPECT_EQ(cache().getViewingActIndex(), -1);
  EXPECT_EQ(cache().getPayInterfaceType(), 1);
  EXPECT_EQ(cache().getProductPictureSwitch(), 0);
  EXPECT_EQ(cache().getTreasureBox().countType, -1);
  EXPECT_EQ(cache().getTreasureBox().boxValue, -1);
  EXPECT_FLOAT_EQ(cache().getTreasureBox().secondsToNextLevel, -1.0f);
  EXPECT_TRUE(cache().getKeyword().empty());
  // These two defaults come from the types themselves and do not depend on init.
  const ResDownloadInfoX pack;
  EXPECT_EQ(pack.autoApply, 1);
  EXPECT_EQ(GroupInfoX().kind, 1);
}

// The result is 365 times the year, plus the days of the months before, plus the day. For
// 2024-06-01 the months give 31 + 29 + 31 + 30 + 31 = 152, so 153 is added to 365 * 2024.
TEST_F(GameDataCacheTest, ChangeDataCountsDaysOfTheMonthsBefore) {
  const struct {
    int year, month, day, expected;
  } cases[] = {
      {2024, 6, 1, 365 * 2024 + 31 + 29 + 31 + 30 + 31 + 1},
      {2023, 3, 1, 365 * 2023 + 31 + 28 + 1},
      {2023, 1, 31, 365 * 2023 + 31},
      {2023, 12, 31, 365 * 2023 + 334 + 31},
      {2100, 3, 1, 365 * 2100 + 31 + 29 + 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GameDataCache::ChangeData(c.year, c.month, c.day), c.expected) << c.year << "-" << c.month;
  }
  // The leap day lies between the two dates: 31 + 29 + 1 = 61 against 31 + 28 = 59.
  EXPECT_EQ(GameDataCache::ChangeData(2024, 3, 1) - GameDataCache::ChangeData(2024, 2, 28), 2);
}

// The text is split at ':' and the counts are the pieces at 2, 4, 6 and so on, matched to the
// rooms by their place in the flat list. Here rooms 1 to 4 get 5, 7, 1 and 8, and the fifth count,
// 9, has no room. A group's online count is the sum over its rooms: 5 + 7 = 12 for group 10.
TEST_F(GameDataCacheTest, RoomCountsFillRoomsAndTheirGroups) {
  fourRooms();
  cache().setRoomNum("a:b:5:c:7:d:1:e:8:f:9");
  std::vector<std::string> counts;
  cache().getRoomNums(counts);
  EXPECT_EQ(counts, (std::vector<std::string>{"5", "7", "1", "8", "9"}));
  GroupInfoX first;
  ASSERT_TRUE(cache().getGroupInfo(0, first));
  EXPECT_EQ(first.onlineCount, 12);
  ASSERT_EQ(first.rooms.size(), 2u);
  EXPECT_EQ(first.rooms[1].playerCount, 7);
  GroupInfoX second;
  ASSERT_TRUE(cache().getGroupInfo(1, second));
  EXPECT_EQ(second.onlineCount, 1);
  RoomInfoX outside;
  ASSERT_TRUE(cache().getRoomInfo(3, outside));
  EXPECT_EQ(outside.playerCount, 8);

  // Empty pieces do not count; fewer counts than rooms leave the rest out.
  cache().setRoomNum("::x::y:4");
  cache().getRoomNums(counts);
  EXPECT_EQ(counts, (std::vector<std::string>{"4"}));
  ASSERT_TRUE(cache().getGroupInfo(0, first));
  EXPECT_EQ(first.onlineCount, 4);
  EXPECT_EQ(first.rooms.size(), 1u);
  ASSERT_TRUE(cache().getGroupInfo(1, second));
  EXPECT_EQ(second.onlineCount, 0);
  EXPECT_TRUE(second.rooms.empty());

  // A null or empty text also discards the counts of the call before.
  for (const char* nothing : {static_cast<const char*>(nullptr), ""}) {
    cache().setRoomNum(nothing);
    cache().getRoomNums(counts);
    EXPECT_TRUE(counts.empty());
  }
}

// A group keeps indexes into the flat list, and the player counts are looked up there. The 33 is
// written through setRoomInfos alone, yet it appears when the group's rooms are read.
TEST_F(GameDataCacheTest, GroupRoomsTakeTheirPlayerCountsFromTheRoomList) {
  fourRooms();
  std::vector<RoomInfoX> rooms;
  cache().setRoomInfos({room(1, 10), room(2, 10), room(3, 20), room(4, 99)});
  std::vector<RoomInfoX> all;
  cache().getRoomInfos(all);
  all[1].playerCount = 33;
  cache().setRoomInfos(all);
  std::vector<int> indexes;
  ASSERT_TRUE(cache().getRoomInfoByGroupIndex(0, rooms, indexes));
  EXPECT_EQ(indexes, (std::vector<int>{0, 1}));
  EXPECT_EQ(rooms[1].playerCount, 33);
  EXPECT_FALSE(cache().getRoomInfoByGroupIndex(2, rooms, indexes));

  const struct {
    int groupId, id, expected;
  } positions[] = {{10, 1, 0}, {10, 2, 1}, {20, 3, 0}, {10, 3, 0}, {99, 4, 0}};
  // A room that is not in the group, or a group that does not exist, also gives 0, so the result
  // cannot be told from the first position.
  for (const auto& p : positions) {
    EXPECT_EQ(cache().getRoomIndexInGroupBy(p.groupId, p.id), p.expected) << p.groupId << "/" << p.id;
  }
  RoomInfoX out;
  EXPECT_TRUE(cache().getRoomInfoByGroupIndexAndRoomIndex(1, 0, out));
  EXPECT_EQ(out.id, 3);
  EXPECT_FALSE(cache().getRoomInfoByGroupIndexAndRoomIndex(1, 1, out));
  // Default groups are accepted only while there are no groups, so the call fails here and
  // succeeds after the clear.
  EXPECT_FALSE(cache().setDefaultGroupInfos({group(5)}));
  cache().clearMobileGameListInfo();
  EXPECT_TRUE(cache().setDefaultGroupInfos({group(5)}));
}

// The name, text, attributes, player limit, minimum score and player count are copied. The id,
// mode and keyword are not: the room was added with id 7 but reads back as 0. Code that needs the
// id must take another way, such as getRoomInfoByGroupIndexAndRoomIndex, which does fill it.
TEST_F(GameDataCacheTest, GetRoomInfoCopiesOnlyWhatTheListShows) {
  RoomInfoX full = room(7, 10, "61");
  full.text = "first";
  full.keyword = "kw";
  full.maxPlayers = 4;
  full.minScore = 100;
  full.playerCount = 3;
  full.roomMode = 300;
  cache().addRoomInfo(full);
  RoomInfoX out;
  ASSERT_TRUE(cache().getRoomInfo(0, out));
  EXPECT_EQ(out.text, "first");
  EXPECT_EQ(out.name, "room7");
  EXPECT_EQ(out.attributes.at("id"), "61");
  EXPECT_EQ(out.maxPlayers, 4);
  EXPECT_EQ(out.minScore, 100);
  EXPECT_EQ(out.playerCount, 3);
  EXPECT_EQ(out.id, 0);
  EXPECT_EQ(out.roomMode, 0);
  EXPECT_TRUE(out.keyword.empty());
  EXPECT_FALSE(cache().getRoomInfo(1, out));
}

TEST_F(GameDataCacheTest, RoomAppIdIsOneToFortyNineCharacters) {
  const struct {
    std::string id;
    bool expected;
  } cases[] = {{"61", true}, {std::string(49, '7'), true}, {std::string(50, '7'), false}, {"", false}};
  for (const auto& c : cases) {
    cache().clearMobileGameListInfo();
    RoomInfoX r = room(1, 0);
    if (!c.id.empty()) r.attributes["id"] = c.id;
    cache().addRoomInfo(r);
    // A refused read must leave the caller's text as it was, which the start value makes visible.
    std::string out = "unchanged";
    EXPECT_EQ(cache().getRoomAppID(0, out), c.expected) << c.id.size();
    EXPECT_EQ(out, c.expected ? c.id : "unchanged");
  }
  std::string out;
  EXPECT_FALSE(cache().getRoomAppID(1, out));
  EXPECT_FALSE(cache().getRoomAppID(-1, out));
}

TEST_F(GameDataCacheTest, ExtensionMapsByGameRoomAndGroup) {
  cache().addGroupInfo(group(10));
  cache().addGameExts({{"g", "1"}});
  cache().addRoomExts({{"r", "1"}});
  cache().addRoomExtOfGroup(0, {{"r", "1"}});
  // There is no group at position 3, so this map is dropped without creating one.
  cache().addRoomExtOfGroup(3, {{"lost", "1"}});
  GameDataCache::TextMap out;
  EXPECT_TRUE(cache().getGameExt(0, out));
  EXPECT_EQ(out.at("g"), "1");
  EXPECT_FALSE(cache().getGameExt(1, out));
  EXPECT_TRUE(cache().getRoomExt(0, out));
  EXPECT_TRUE(cache().getRoomExtOfGroup(0, 0, out));
  EXPECT_FALSE(cache().getRoomExtOfGroup(0, 1, out));
  EXPECT_FALSE(cache().getRoomExtOfGroup(1, 0, out));
}

// The stored address becomes a printf format: [NUMBERID] turns into %s and each percent sign
// already there is doubled. Without the doubling, the %s and %n of the address would be read as
// conversions with no argument to match. Whoever uses the result must format it with exactly one
// string, even to get the plain address back.
TEST_F(GameDataCacheTest, SignCardUrlsKeepAPlaceForTheNumericId) {
  cache().addRoomConfig("http://127.0.0.1/sign?id=[NUMBERID]&t=%2F%s%n");
  // The empty address still takes place 1, which keeps the addresses in step with the room
  // indexes.
  cache().addRoomConfig("");
  std::string url;
  ASSERT_TRUE(cache().getRoomURL(0, url));
  EXPECT_EQ(url, "http://127.0.0.1/sign?id=%s&t=%%2F%%s%%n");
  // Filled in as a format, the numeric id is the only value taken.
  char filled[128];
  std::snprintf(filled, sizeof filled, url.c_str(), "42");
  EXPECT_STREQ(filled, "http://127.0.0.1/sign?id=42&t=%2F%s%n");
  EXPECT_TRUE(cache().isNeedSignCard(0));
  EXPECT_EQ(cache().getRoomIdex(), 0);
  EXPECT_FALSE(cache().isNeedSignCard(1));
  // Asking also records the room, even when the answer is no. An index outside the list is not
  // recorded, so 1 is still there after the calls with 2 and -1.
  EXPECT_EQ(cache().getRoomIdex(), 1);
  EXPECT_FALSE(cache().isNeedSignCard(2));
  EXPECT_FALSE(cache().isNeedSignCard(-1));
  EXPECT_EQ(cache().getRoomIdex(), 1);
  // A new game list starts without the last one's addresses.
  cache().clearMobileGameListInfo();
  EXPECT_FALSE(cache().isNeedSignCard(0));
  EXPECT_FALSE(cache().getRoomURL(0, url));
}

// A product is found by its propId or by the second id that setProductIDEx gives it; that call
// fails for an unknown or empty product id. getIndexByProduct compares ids and ignores the price,
// and returns 0 for a product it does not find, the same as for the first one.
TEST_F(GameDataCacheTest, StoreFindsProductsByKeyPriceAndId) {
  cache().setProductsVector({product("a", 6.0), product("b", 12.5), product("c", 30.0)});
  ProductInfoX out;
  EXPECT_TRUE(cache().getProductByKey("propb", out));
  EXPECT_EQ(out.id, "b");
  EXPECT_FALSE(cache().getProductByKey("", out));
  EXPECT_FALSE(cache().setProductIDEx("x", "sdk"));
  EXPECT_FALSE(cache().setProductIDEx("", "sdk"));
  EXPECT_TRUE(cache().setProductIDEx("c", "sdk-c"));
  EXPECT_TRUE(cache().getProductByKey("sdk-c", out));
  EXPECT_EQ(out.id, "c");
  EXPECT_EQ(cache().getIndexByProduct(product("b", 0)), 1);
  EXPECT_EQ(cache().getIndexByProduct(product("z", 0)), 0);

  // Prices are compared as numbers with a tolerance of about 0.001: 12.5009 is 0.0009 away from
  // 12.5 and matches, while 12.502 is 0.002 away and does not.
  const struct {
    const char* price;
    bool found;
  } prices[] = {{"12.5", true}, {"12.5009", true}, {"12.502", false}, {"12.4991", true}, {"7", false}};
  for (const auto& p : prices) EXPECT_EQ(cache().getProductByPrize(p.price, out), p.found) << p.price;
}

// Sorting needs a price for each product and a product for each price. Two prices for three
// products, or a 99 that matches none, leave the order as it was. "12.50" finds the product at
// 12.5 because the comparison is by number, not by text.
TEST_F(GameDataCacheTest, TheStoreOrderSortsOnlyWhenEveryPriceHasAProduct) {
  const struct {
    std::vector<std::string> order;
    bool sorted;
    std::vector<std::string> ids;
  } cases[] = {
      {{"30", "6", "12.50"}, true, {"c", "a", "b"}},
      {{"30", "6"}, false, {"a", "b", "c"}},
      {{"30", "6", "99"}, false, {"a", "b", "c"}},
  };
  for (const auto& c : cases) {
    // The products are loaded anew for each row because a successful sort reorders them in the
    // cache.
    cache().setProductsVector({product("a", 6.0), product("b", 12.5), product("c", 30.0)});
    EXPECT_EQ(cache().judgeStoreProductExist(c.order), c.sorted);
    // This drops the price order of the previous row but leaves the store's products, which are
    // still sorted and counted below.
    cache().clearMobileGameListInfo();
    std::string joined;
    for (const std::string& price : c.order) joined += (joined.empty() ? "" : "'") + price;
    cache().addGameExts({{"androidProducts", joined}});
    cache().setStoreProductPrizes();
    std::vector<std::string> order;
    cache().getStoreProductOrder(order);
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(cache().sortProductBySet(), c.sorted);
    std::vector<std::string> ids;
    for (int i = 0; i < cache().getProductCount(); ++i) {
      ProductInfoX p;
      cache().getProduct(i, p);
      ids.push_back(p.id);
    }
    EXPECT_EQ(ids, c.ids);
  }
}

TEST_F(GameDataCacheTest, PrizesStaySortedByPoints) {
  for (const int points : {30, 10, 20}) cache().addPrizeList({"p" + std::to_string(points), points, ""});
  std::vector<int> order;
  PrizeInfo prize;
  // The loop relies on getPrize returning false for the first index past the end.
  for (int i = 0; cache().getPrize(i, prize); ++i) order.push_back(prize.points);
  EXPECT_EQ(order, (std::vector<int>{10, 20, 30}));
  PlayerExchangeInfo exchange;
  EXPECT_FALSE(cache().getPlayerExchangeInfo(0, &exchange));
  cache().addPlayerExchangeInfoForZouMaDeng({"n", "a", "5"});
  EXPECT_FALSE(cache().getPlayerExchangeInfo(0, nullptr));
  EXPECT_TRUE(cache().getPlayerExchangeInfo(0, &exchange));
  cache().clrPlayerExchangeInfoForZouMaDeng();
}

// Types 4, 5 and 6 each have a fixed channel, and type 2 gives 10029 although the channel text
// says 60023. Type 1 takes the channel text itself, even an empty one. The suffix then follows the
// resulting channel, with &c=android for those without a suffix of their own.
TEST_F(GameDataCacheTest, PayUrlsFollowThePayChannel) {
  cache().setConfigText(GameConfigText::ProductsListUrl, "http://127.0.0.1/p?a=1");
  const struct {
    int payInterfaceType;
    const char* channelType;
    const char* channel;
    const char* suffix;
  } cases[] = {
      {4, "", "60023", "&c=ctcom"},
      {5, "", "10093", "&c=hlctcom"},
      {6, "", "70015", "&c=alitv"},
      {2, "60023", "10029", "&c=android"},
      {7, "", "60001", "&c=android"},
      {1, "10093", "10093", "&c=hlctcom"},
      {1, "", "", "&c=android"},
  };
  for (const auto& c : cases) {
    cache().setPayInterfaceType(c.payInterfaceType);
    cache().setConfigText(GameConfigText::ChannelType, c.channelType);
    // Filled beforehand so that the last row proves an empty channel is really written.
    std::string channel = "stale";
    cache().getPayChannelID(channel);
    EXPECT_EQ(channel, c.channel) << c.payInterfaceType;
    std::string url;
    cache().getPayProductsURL(url);
    EXPECT_EQ(url, std::string("http://127.0.0.1/p?a=1") + c.suffix) << c.payInterfaceType;
    cache().getProductsListUrl(url);
    // The plain list address keeps the android suffix whatever the pay type is.
    EXPECT_EQ(url, "http://127.0.0.1/p?a=1&c=android");
  }
}

// Records are looked up by brand and numeric id together. The second insert has the same pair, and
// its days value, 2, is the one read back. A failed lookup leaves the caller's record untouched,
// so days stays 9, and init drops the records.
TEST_F(GameDataCacheTest, SignInRecordsAreFoundForTheLoggedInUser) {
  cfgSignIn record;
  record.brandId = 2;
  record.numericId = 5;
  record.days = 1;
  cache().insertSignInInfo(record);
  record.days = 2;
  cache().insertSignInInfo(record);
  LobbyDataCache::sharedCache()->setBrandID(2);
  LobbyDataCache::sharedCache()->setNumericID(5);
  cfgSignIn out;
  ASSERT_TRUE(cache().getSignInInfo(out));
  EXPECT_EQ(out.days, 2);
  LobbyDataCache::sharedCache()->setBrandID(3);
  out.days = 9;
  EXPECT_FALSE(cache().getSignInInfo(out));
  EXPECT_EQ(out.days, 9);
  cache().init();
  LobbyDataCache::sharedCache()->setBrandID(2);
  EXPECT_FALSE(cache().getSignInInfo(out));
}

// A category without packs leaves the caller's list as it is, so the one element put in beforehand
// survives. A category with packs replaces the list: the size is 2, not 3, and the same pack added
// twice is kept twice. After the clear the old 2 remain, so a caller must empty its list first to
// notice that nothing was found.
TEST_F(GameDataCacheTest, ResourcePacksByCategory) {
  std::vector<ResDownloadInfoX> out(1);
  cache().getResDownloadList(3, out);
  EXPECT_EQ(out.size(), 1u);
  ResDownloadInfoX pack;
  pack.id = "skin";
  cache().addResDownloadList(3, pack);
  cache().addResDownloadList(3, pack);
  cache().getResDownloadList(3, out);
  EXPECT_EQ(out.size(), 2u);
  cache().clrResDownloadList();
  cache().getResDownloadList(3, out);
  EXPECT_EQ(out.size(), 2u);
}

namespace {

// An empty text or a zero id stands for a value the user does not have.
struct Account {
  const char* userId;
  const char* tempSession;
  unsigned long numericId;
  long brandId;
  const char* gameId;
};

void signIn(const Account& account) {
  LobbyDataCache& lobby = *LobbyDataCache::sharedCache();
  lobby.setUserID(account.userId);
  lobby.setTempSession(account.tempSession);
  lobby.setNumericID(account.numericId);
  lobby.setBrandID(account.brandId);
  lobby.setGameID(account.gameId);
}

}  // namespace

// User id and session are URL-encoded ("a b" becomes a+b, "s/1" becomes s%2F1), while the game id
// goes in as it is, so "G 1" keeps its space. Each row after the first takes one value away, and
// just the placeholders fed by it stay; a missing user id keeps both [USERNAME] and {USERID}. The
// second [USERNAME] at the end shows that repeats are replaced too.
TEST_F(GameDataCacheTest, PlaceholdersWithoutAValueStayInTheUrl) {
  const std::string url =
      "http://127.0.0.1/a?u=[USERNAME]&v={USERID}&s={SESSIONID}&n=[NUMBERID]&m={NUMID}"
      "&r={AREAID}&g={GAMEID}&u2=[USERNAME]";
  const struct {
    Account account;
    std::string expected;
  } cases[] = {
      {{"a b", "s/1", 4294967295ul, 2, "G 1"},
       "http://127.0.0.1/a?u=a+b&v=a+b&s=s%2F1&n=4294967295&m=4294967295&r=2&g=G 1&u2=a+b"},
      {{"", "s", 7, 2, "g"},
       "http://127.0.0.1/a?u=[USERNAME]&v={USERID}&s=s&n=7&m=7&r=2&g=g&u2=[USERNAME]"},
      {{"u", "", 7, 2, "g"},
       "http://127.0.0.1/a?u=u&v=u&s={SESSIONID}&n=7&m=7&r=2&g=g&u2=u"},
      {{"u", "s", 0, 2, "g"},
       "http://127.0.0.1/a?u=u&v=u&s=s&n=[NUMBERID]&m={NUMID}&r=2&g=g&u2=u"},
      {{"u", "s", 7, 0, "g"},
       "http://127.0.0.1/a?u=u&v=u&s=s&n=7&m=7&r={AREAID}&g=g&u2=u"},
      {{"u", "s", 7, 2, ""},
       "http://127.0.0.1/a?u=u&v=u&s=s&n=7&m=7&r=2&g={GAMEID}&u2=u"},
  };
  for (const auto& c : cases) {
    signIn(c.account);
    // The address is rewritten in place, so each row works on its own copy.
    std::string filled = url;
    cache().replaceUrlAttribute(filled);
    EXPECT_EQ(filled, c.expected);
  }
  // The lobby cache outlives the test and the fixture does not reset it, so the user is taken out
  // again here.
  signIn({"", "", 0, 0, ""});
}

// Empty fields are skipped before counting. Counted from 0, field 0 is the address, 3 and 4 are
// the two texts, 5 the update address and 7 the keyword; a short reply fills what it reaches and
// keeps the old keyword. If the address is not numeric, as with localhost, none of the later
// fields is taken either.
TEST_F(GameDataCacheTest, TheGameInformationReplyIsReadByNonEmptyField) {
  const struct {
    std::string reply;
    std::string text1, text2, update, keyword;
  } cases[] = {
      {"127.0.0.1:80|one|two|three|four|http://127.0.0.1/u|six|kw2", "three", "four",
       "http://127.0.0.1/u", "kw2"},
      {"127.0.0.1:80||one|||two|three|four||http://127.0.0.1/u|six|kw2|eight", "three", "four",
       "http://127.0.0.1/u", "kw2"},
      {"|127.0.0.1:80|one|two|3", "3", "", "", "kw"},
      {"localhost:80|one|two|three|four|u|six|kw2", "", "", "", "kw"},
      {"", "", "", "", "kw"},
  };
  for (const auto& c : cases) {
    cache().init();
    // This has to follow init, which empties the keyword; "kw" then shows whether the reply
    // replaced it.
    cache().setConfigText(GameConfigText::Keyword, "kw");
    std::vector<char> text(c.reply.begin(), c.reply.end());
    text.push_back('\0');
    cache().cacheWebData(text.data());
    EXPECT_EQ(cache().getWebText1(), c.text1) << c.reply;
    EXPECT_EQ(cache().getWebText2(), c.text2);
    EXPECT_EQ(cache().getUpdateURL(), c.update);
    EXPECT_EQ(cache().getKeyword(), c.keyword);
  }
  // A null reply must be tolerated; the check is that the call returns.
  cache().cacheWebData(nullptr);
}
