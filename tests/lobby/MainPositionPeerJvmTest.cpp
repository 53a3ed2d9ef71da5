// The main lobby's extended information against the scripted web
// services: without a stored city the account service is asked; an answer
// without a city asks the Android side for the position, and the position
// it reports goes to the geocoding service, whose city is stored.
#include "tests/lobby/MainWebPeer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Runs the login root against scripted services. Nothing arrives by itself: a test lets web
// answers through with Deliver and Android answers with drain, and can look at the state between
// the two.
class MainPositionPeerTest : public WebPeerLoginTest {
 protected:
  void SetUp() override {
    WebPeerLoginTest::SetUp();
    GameDataCache& game = *GameDataCache::sharedCache();
    // The template has two places to fill, c and a; the first test reads the second one back as
    // "get".
    game.setConfigText(GameConfigText::QuickRegisterUrl, MainWebPeer::Url("/?c=%s&a=%s&datatype=json"));
    // Turns the position lookup on for these tests. The setting sits in a shared cache, so
    // TearDown empties it again.
    game.setConfigText(GameConfigText::IfNeedGeography, "T");
    LobbyDataCache::sharedCache()->setNumericID(90017);
    // The key ends in the numeric id set above. A city left there by an earlier test would stop
    // the account request from being sent.
    SysFunc::RemoveData("KW_DATA_CUR_CITY_90017");
  }
  void TearDown() override {
    GameDataCache::sharedCache()->setConfigText(GameConfigText::IfNeedGeography, "");
    WebPeerLoginTest::TearDown();
  }

  // The account service's answer, however the request is addressed.
  static void AnswerAccount(const std::string& body) {
    for (const char* path : {"/", "/index.php"}) MainWebPeer::Answer(path, body);
  }
  // Picks the peer's requests for one path, in the order they were recorded, so geocoding can be
  // counted apart from the account service.
  static std::vector<Json::Value> Seen(const std::string& path) {
    std::vector<Json::Value> out;
    for (const Json::Value& request : MainWebPeer::Requests())
      if (request["path"].asString() == path) out.push_back(request);
    return out;
  }
  static std::string Stored(const char* key) {
    std::string value;
    return SysFunc::LoadStringData(key, value) ? value : "<none>";
  }

};

constexpr const char* kGeocode = "/maps/api/geocode/json";

TEST_F(MainPositionPeerTest, AnAnswerWithoutCityAsksThePositionAndTheGeocodingServiceNamesTheCity) {
  // The answer succeeds with code 0, but its province and city are empty, and that is what counts
  // as having no city.
  AnswerAccount(R"({"code":0,"message":"m","data":{"numid":"90017","resideprovince":"","residecity":""}})");
  MainWebPeer::Answer(kGeocode, R"({"results":[{"address_components":[)"
                                R"({"short_name":"粤","types":["administrative_area_level_1","political"]},)"
                                R"({"short_name":"深圳","types":["sublocality","political"]}]}]})");
  // Where the Android side answers the position question from.
  EmbeddedJvm::position(22.5, 114.25);
  LoginMain* main = runLogin();
  // Clears the start-up calls, so that "GetGeography" found below must come from this lookup.
  EmbeddedJvm::clearCalls();
  main->ObtainUserInfoEx();
  MainWebPeer::Deliver();
  const Json::Value first = MainWebPeer::Requests();
  ASSERT_GE(first.size(), 1u);
  EXPECT_EQ(first[0]["query"]["a"].asString(), "get");
  EXPECT_THAT(first[0]["decoded"]["json"].asString(), HasSubstr(R"("numid":"90017")"));
  EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr("GetGeography"));
  // The position has been asked for but not yet reported, so no geocoding request may exist. It
  // can follow only after the drain below.
  EXPECT_TRUE(Seen(kGeocode).empty());
  // The Android side's answer arrives on the main thread.
  EmbeddedJvm::drain();
  MainWebPeer::Deliver();
  MainWebPeer::Deliver();
  const std::vector<Json::Value> geocoding = Seen(kGeocode);
  ASSERT_EQ(geocoding.size(), 1u);
  // Latitude first, each with six decimals: 22.5 and 114.25 become "22.500000,114.250000".
  EXPECT_EQ(geocoding[0]["query"]["latlng"].asString(), "22.500000,114.250000");
  // Stored as province|city. 粤 comes from the level 1 area and 深圳 from the sublocality of the
  // scripted answer.
  EXPECT_EQ(Stored("KW_DATA_CUR_CITY_90017"), "粤|深圳");
}

TEST_F(MainPositionPeerTest, AStoredCityOrAnAnsweredOneAsksNothingMore) {
  struct Row {
    const char* what;
    bool stored;
    const char* answer;
    bool asked;
  };
  // asked tells whether the account service should be called. The stored city needs no request at
  // all, and the answered one needs exactly one.
  const Row rows[] = {
      {"a stored city", true, "", false},
      {"the service names the city", false,
       R"({"code":0,"message":"m","data":{"numid":"90017","resideprovince":"广东","residecity":"深圳"}})", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Forgets the previous row's requests and answers, so the count below belongs to this row
    // alone.
    MainWebPeer::Reset();
    SysFunc::RemoveData("KW_DATA_CUR_CITY_90017");
    if (row.stored) SysFunc::SaveStringData("KW_DATA_CUR_CITY_90017", "江苏|南京");
    AnswerAccount(row.answer);
    LoginMain* main = runLogin();
    EmbeddedJvm::clearCalls();
    main->ObtainUserInfoEx();
    MainWebPeer::Deliver();
    EXPECT_EQ(MainWebPeer::Requests().size(), row.asked ? 1u : 0u);
    EXPECT_THAT(EmbeddedJvm::calls(), Not(HasSubstr("GetGeography")));
    // A stored city is left untouched, while an answered one is written in the same province|city
    // form.
    EXPECT_EQ(Stored("KW_DATA_CUR_CITY_90017"), row.stored ? "江苏|南京" : "广东|深圳");
  }
}

}  // namespace
