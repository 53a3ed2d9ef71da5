// Host commands, advertisement links, the talk and message-box relays.

#include "app/bridge/SysFunc.h"
#include "server/ServerClock.h"
#include "tests/server/FakeTable.h"
#include "tests/server/TestLogic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Puts four players and one looker at a fake table run by a TestLogic. A test pushes a host
// command, a seat's record or a direct call in, then reads what came out of table.packets,
// table.calls and table.debugLines. Create has to run before the seats are used, since they are
// null until then. Tests that vary the rule string build their own FakeTable and TestLogic
// instead.
class ServicesTest : public ::testing::Test {
 protected:
  // seats[i] gets the ids 1-(i+1), so seats[2] appears as 1-3 in the expectations below.
  void Create(const std::string& rule) {
    table.Create(logic, rule);
    onCreateLines = table.debugLines;
    // The creation's own lines are set aside before anyone sits down, so onCreateLines holds
    // nothing that the seating caused.
    table.debugLines.clear();
    for (int i = 0; i < 4; ++i) {
      seats[i] = &table.Sit(1, static_cast<unsigned int>(i + 1), static_cast<short>(i),
                            "p" + std::to_string(i));
    }
    looker = &table.Watch(2, 9, 0, "looker");
    // Drops whatever the seating sent and reported. The tests compare exact numbers of packets,
    // calls and lines, which would otherwise include it.
    table.Clear();
    logic.calls.clear();
  }

  // Declared before the table and the logic, so it is constructed first and destroyed last.
  FakeClock clock{1000};
  FakeTable table;
  TestLogic logic;
  // Addresses of what Sit returned, not owned here; they rely on the table keeping each seat in
  // place while later users join.
  SeatUser* seats[4] = {};
  SeatUser* looker = nullptr;
  std::vector<std::string> onCreateLines;
};

// ---- host commands ----

TEST_F(ServicesTest, CommandZeroMakesTheUserReady) {
  Create("");
  table.Command(seats[1], 0, "");
  EXPECT_EQ(logic.GetFrameworkPlayer(1u, 2u)->GetPlayState(), PLAYER_STATE_READY);
  table.Clear();
  table.Command(nullptr, 0, "");
  EXPECT_THAT(table.packets, IsEmpty());
}

TEST_F(ServicesTest, CommandOneEndsTheGameAndShowsTheMessage) {
  Create("");
  // Command 1 needs a running game to end, so all four seats press start first. Without the ASSERT
  // below, the later check that no game is in progress could hold for a game that never began.
  for (SeatUser* seat : seats) table.Post(*seat, msgPlayerStart{});
  ASSERT_TRUE(logic.IsGameInProgress());
  table.Clear();
  table.Command(nullptr, 1, "message='桌子解散';");
  EXPECT_FALSE(logic.IsGameInProgress());
  EXPECT_THAT(table.calls, ElementsAre("reportGameEnd 0"));
  const std::vector<msgMessageBox> boxes = table.Records<msgMessageBox>(*looker);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Utf8(boxes[0].Text), "桌子解散");
  // The unary plus makes a promoted temporary of the field, so EXPECT_EQ binds no reference to the
  // member and a one-byte field prints as a number.
  EXPECT_EQ(+boxes[0].Method, 4);
  // The box must be the last packet the looker gets, after whatever the end of the game sent.
  EXPECT_EQ(table.Types(*looker).back(), msgMessageBox::TYPE);
}

TEST_F(ServicesTest, CommandThreeShowsTheButtonsTheArgumentsName) {
  Create("");
  struct Row {
    const char* args;
    // startbtn adds 1 and matchbtn adds 2, so both together give 3. The quoted '1' counts as 0,
    // and a record with no flag set is still sent.
    unsigned char flags;
  } const rows[] = {{"startbtn=1", 1},
                    {"startbtn=1;matchbtn=1", 3},
                    {"matchbtn=1", 2},
                    {"startbtn='1'", 0},
                    {"", 0}};
  for (const Row& row : rows) {
    table.Clear();
    table.Command(seats[2], 3, row.args);
    const std::vector<msgShowBtn> buttons = table.Records<msgShowBtn>(*seats[2]);
    ASSERT_EQ(buttons.size(), 1u) << row.args;
    EXPECT_EQ(+buttons[0].Flags, row.flags) << row.args;
    EXPECT_EQ(table.packets.size(), 1u) << row.args;
  }
  // Without a user: every player, no looker.
  table.Clear();
  table.Command(nullptr, 3, "startbtn=1");
  EXPECT_EQ(table.packets.size(), 4u);
  EXPECT_THAT(table.Records<msgShowBtn>(*looker), IsEmpty());
}

TEST_F(ServicesTest, ASeatsAnswerToACommandArrivesAfterTheCommandReturns) {
  Create("");
  std::vector<std::string> order;
  // Plays the seat's client and runs during the delivery of each packet to seats[0]. Only the
  // button record may be answered: the answer can itself cause packets to this seat, which would
  // otherwise be answered too.
  table.SetScript(*seats[0], [&](FakeTable& host, SeatUser& seat, const SentPacket& packet) {
    if (packet.type != msgShowBtn::TYPE) return;
    order.push_back("button shown");
    host.AnswerRecord(seat, msgPlayerStart{});
  });
  table.Command(seats[0], 3, "startbtn=1");
  // Read once Command has returned: the answer given during the delivery must have been handled by
  // then.
  order.push_back(logic.GetFrameworkPlayer(1u, 1u)->GetPlayState() == PLAYER_STATE_READY
                      ? "ready"
                      : "not ready");
  EXPECT_THAT(order, ElementsAre("button shown", "ready"));
  EXPECT_THAT(table.calls, ElementsAre("reportPlayerStart 1-1"));
}

TEST_F(ServicesTest, CommandFourShowsAMarqueeLineAndAnEmptyMessageNothing) {
  Create("");
  table.Command(seats[3], 4, "message=欢迎;");
  const std::vector<msgMessageBox> boxes = table.Records<msgMessageBox>(*seats[3]);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Utf8(boxes[0].Text), "欢迎");
  // Method 2 is the marquee form; the box of command 1 carries 4.
  EXPECT_EQ(+boxes[0].Method, 2);
  EXPECT_EQ(table.packets.size(), 1u);
  table.Clear();
  // Two separate reasons for silence, covered by one check: a known command with an empty message,
  // and the number 9, which shows nothing even with a text.
  table.Command(seats[3], 4, "message=;");
  table.Command(seats[3], 9, "message=x;");
  EXPECT_THAT(table.packets, IsEmpty());
}

TEST_F(ServicesTest, CommandSevenSendsAMessageBoxToEverybodyAsItStands) {
  Create("");
  // A value that does not fit is sent as an empty string, not cut: 64 characters of title arrive
  // as "", 63 arrive whole, and 256 characters of text arrive as "". The box itself still goes
  // out.
  const std::string title64(64, 't');
  struct Row {
    std::string args;
    const char* title;
    const char* text;
  } const rows[] = {
      {"BrandID='1';NumberID='2';Method='4';Style='5';Action='6';Delay='7';Color='8';"
       "Title='Hi';Text='there';",
       "Hi", "there"},
      {"Title='" + title64 + "';Text='x';", "", "x"},
      {"Title='" + std::string(63, 't') + "';Text='" + std::string(256, 'x') + "';",
       "ttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttt", ""},
  };
  for (const Row& row : rows) {
    table.Clear();
    table.Command(nullptr, 7, row.args);
    const std::vector<msgMessageBox> boxes = table.Records<msgMessageBox>(*looker);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_STREQ(boxes[0].Title, row.title);
    EXPECT_STREQ(boxes[0].Text, row.text);
    // Four players and the looker; command 3 without a user leaves the looker out.
    EXPECT_EQ(table.packets.size(), 5u);
  }
  // Sends the first row again, as the loop ended on the third. Its seven numbers all differ, so
  // two fields filled in the wrong order would show.
  const msgMessageBox first = [&] {
    table.Clear();
    table.Command(nullptr, 7, rows[0].args);
    return table.Records<msgMessageBox>(*seats[0])[0];
  }();
  EXPECT_EQ(+first.BrandID, 1u);
  EXPECT_EQ(+first.NumberID, 2u);
  EXPECT_EQ(+first.Method, 4);
  EXPECT_EQ(+first.Style, 5);
  EXPECT_EQ(+first.Action, 6);
  EXPECT_EQ(+first.Delay, 7);
  EXPECT_EQ(+first.Color, 8u);
}

TEST_F(ServicesTest, CommandsWithoutATableDoNothing) {
  // Never passed to a table's Create, so the logic has no table to send through.
  TestLogic alone;
  EXPECT_EQ(alone.onReciveServerCommand(nullptr, 3, "startbtn=1"), 0);
  EXPECT_EQ(alone.onReciveServerCommand(nullptr, 1, ""), 0);
}

// ---- hints ----

TEST_F(ServicesTest, AHintThatDoesNotConvertToAMessageBoxIsNotSent) {
  Create("");
  struct Row {
    std::string text;
    // 255 bytes still fit and 256 do not; the third text is not valid UTF-8. An empty hint is sent
    // all the same. Each refused hint leaves one debug line in place of the packet.
    bool sent;
  } const rows[] = {{std::string(255, 'a'), true},
                    {std::string(256, 'a'), false},
                    {"\xff\xfe", false},
                    {"", true}};
  for (const Row& row : rows) {
    table.Clear();
    table.Run([&] { logic.SendHintInfo(seats[0], row.text.c_str(), TALK_TYPE_HINT, 1); });
    EXPECT_EQ(table.packets.size(), row.sent ? 1u : 0u) << row.text.size();
    EXPECT_EQ(table.debugLines.size(), row.sent ? 0u : 1u) << row.text.size();
  }
  table.Clear();
  // Without a user the hint goes to the looker as well, hence five packets. The third argument
  // arrives as Color, and of 0x102 only the low byte 2 arrives as Method.
  table.Run([&] { logic.SendHintInfo(nullptr, "all", 0x11223344ul, 0x102ul); });
  ASSERT_EQ(table.packets.size(), 5u);
  const msgMessageBox box = table.packets[0].As<msgMessageBox>();
  EXPECT_EQ(+box.Color, 0x11223344u);
  EXPECT_EQ(+box.Method, 2);
  EXPECT_EQ(+box.BrandID, 0u);
}

// ---- advertisements and configured values ----

TEST_F(ServicesTest, AdvertisementLinksGetTheirQueryOnlyWithoutADMODE) {
  // Without ADMODE, kinds 0 and 1 get the query while ADGAME's link, kind 2, stays as written. The
  // numberid in the query is the 3 given to Sit below.
  struct Row {
    const char* rule;
    std::vector<std::string> urls;  // kinds 0, 1, 2 in order
  } const rows[] = {
      {"ADURL='http://a';ADTOP='http://t';ADGAME='http://g';",
       {"http://a?area=1&room=3&game=2012&numberid=3&pos=1",
        "http://t?area=1&room=3&game=2012&numberid=3&pos=1", "http://g"}},
      {"ADMODE='1';ADURL='http://a';ADTOP='http://t';ADGAME='http://g';",
       {"http://a", "http://t", "http://g"}},
      {"ADMODE='1';ADTOP='http://t';", {"", "http://t", ""}},
      {"", {"", "", ""}},
  };
  for (const Row& row : rows) {
    FakeTable host;
    TestLogic game;
    host.Create(game, row.rule);
    SeatUser& user = host.Sit(1, 3, 0, "p");
    std::vector<std::string> urls(3);
    // An option that is not set leaves its "" from the vector's construction. With at(), a Kind
    // above 2 throws instead of writing past the end.
    for (const msgAdUrl& ad : host.Records<msgAdUrl>(user)) urls.at(ad.Kind) = ad.Url;
    EXPECT_EQ(urls, row.urls) << row.rule;
  }
}

TEST_F(ServicesTest, AConfiguredValueLongerThanItsFieldIsNotSentAndSaidSoOnceAtCreation) {
  // 7 + 240 = 247 characters. The link fits its field alone, but the 41 characters of a query like
  // the one above would make it 288, more than the 256 already refused for ADGAME.
  const std::string longLink = "http://" + std::string(240, 'l');
  struct Row {
    std::string rule;
    const char* option;
    unsigned short type;  // the record that is not sent
  } const rows[] = {
      {"IsVideoGame='1';VideoSvrIP='" + std::string(32, '1') + "';", "VideoSvrIP", 15},
      {"ADURL='" + longLink + "';", "ADURL", 18},
      {"ADMODE='1';ADGAME='" + std::string(256, 'g') + "';", "ADGAME", 18},
      {"BtnToRoom='" + std::string(1024, 'b') + "';", "BtnToRoom", 19},
  };
  for (const Row& row : rows) {
    FakeTable host;
    TestLogic game;
    host.Create(game, row.rule);
    std::vector<std::string> lines;
    // Collected before anyone sits, so the line has to come from the creation and not from the
    // first attempt to send the record.
    for (const std::string& line : host.debugLines) {
      if (line.find("onCreate:") == 0) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 1u) << row.option;
    EXPECT_THAT(lines[0], HasSubstr(row.option));
    SeatUser& user = host.Sit(1, 1, 0, "p");
    const std::vector<unsigned short> types = host.Types(user);
    EXPECT_EQ(std::count(types.begin(), types.end(), row.type), 0) << row.option;
  }
  // The same link fits with ADMODE, where it carries no query.
  FakeTable host;
  TestLogic game;
  host.Create(game, "ADMODE='1';ADURL='" + longLink + "';");
  EXPECT_EQ(host.Records<msgAdUrl>(host.Sit(1, 1, 0, "p")).size(), 1u);
}

TEST_F(ServicesTest, AVideoPasswordLongerThanItsFieldSendsNoLoginAndIsNeverLogged) {
  // The server address is short enough, which leaves the 24-character password as the value that
  // does not fit.
  CFrameworkLogic::SetVideoSettings({"", "a-password-much-too-long"});
  FakeTable host;
  TestLogic game;
  host.Create(game, "IsVideoGame='1';VideoSvrIP='10.1.1.1';");
  // The settings are static and so shared by every logic in the process; the reset keeps this
  // password out of later tests.
  CFrameworkLogic::SetVideoSettings({});
  SeatUser& user = host.Sit(1, 1, 0, "p");
  EXPECT_THAT(host.Records<msgVideoLoginData>(user), IsEmpty());
  // Looks for the beginning of the password only, so a line with a shortened password fails too.
  for (const std::string& line : host.debugLines)
    EXPECT_THAT(line, ::testing::Not(HasSubstr("a-password")));
}

// ---- relays ----

TEST_F(ServicesTest, ATalkPhraseGoesToEveryPlayerUnderTheSendersIds) {
  Create("");
  msgTalkMsg talk{};
  talk.TalkKind = 1;
  talk.PhraseNo = 12;
  talk.BrandID = 1;
  talk.NumberID = 2;
  talk.TalkValue = -3;
  table.Post(*seats[1], talk);
  EXPECT_THAT(table.debugLines, IsEmpty());
  talk.NumberID = 4;  // another player's ids
  table.Post(*seats[1], talk);
  // Wrong ids cost one debug line but do not stop the phrase: both posts are heard, and both under
  // 1-2.
  EXPECT_EQ(table.debugLines.size(), 1u);
  const std::vector<msgTalkMsg> heard = table.Records<msgTalkMsg>(*seats[3]);
  ASSERT_EQ(heard.size(), 2u);
  for (const msgTalkMsg& phrase : heard) {
    EXPECT_EQ(+phrase.BrandID, 1u);
    EXPECT_EQ(+phrase.NumberID, 2u);
    EXPECT_EQ(+phrase.PhraseNo, 12u);
    EXPECT_EQ(+phrase.TalkValue, -3);
  }
  EXPECT_THAT(table.Records<msgTalkMsg>(*looker), IsEmpty());
  // Two phrases to four players each, the sender included.
  EXPECT_EQ(table.packets.size(), 8u);
}

TEST_F(ServicesTest, AMessageBoxFromASeatIsHandedToTheHostAsText) {
  Create("");
  msgMessageBox box{};
  box.BrandID = 1;
  box.NumberID = 3;
  box.Method = 4;
  // Handed on as a signed 32-bit number: 4278255360 - 4294967296 = -16711936.
  box.Color = 0xFF00FF00;
  std::strcpy(box.Title, "t");
  std::strcpy(box.Text, "hello");
  table.Post(*seats[2], box);
  EXPECT_THAT(table.calls,
              ElementsAre("userFilterChatMsg 1-3 0 BrandID='1';NumberID='3';Method='4';Style='0';"
                          "Action='0';Delay='0';Color='-16711936';Title='t';Text='hello';"));
  EXPECT_THAT(table.debugLines, IsEmpty());
  // The logic sends the box to nobody itself; it only passes the text to the host.
  EXPECT_THAT(table.packets, IsEmpty());
}

TEST_F(ServicesTest, AForgedMessageBoxIsCorrectedWithOneLineBeforeTheHostSeesIt) {
  Create("");
  // In the second row each quote, semicolon and equals sign of the text becomes a space, so
  // "x';BrandID='1" turns into "x  BrandID  1". Left in, the first quote would close Text and the
  // rest would read as further fields.
  struct Row {
    const char* what;
    unsigned int number;
    const char* text;
    const char* handed;
  } const rows[] = {
      {"another player's ids", 1, "hi", "BrandID='1';NumberID='3';"},
      {"a text that adds fields", 3, "x';BrandID='1';NumberID='1",
       "Text='x  BrandID  1  NumberID  1';"},
  };
  for (const Row& row : rows) {
    table.Clear();
    msgMessageBox box{};
    box.BrandID = 1;
    box.NumberID = row.number;
    std::strcpy(box.Text, row.text);
    table.Post(*seats[2], box);
    ASSERT_EQ(table.calls.size(), 1u) << row.what;
    EXPECT_THAT(table.calls[0], HasSubstr(row.handed)) << row.what;
    EXPECT_THAT(table.calls[0], HasSubstr("NumberID='3'")) << row.what;
    EXPECT_EQ(table.debugLines.size(), 1u) << row.what;
  }
  // Through the single-player host's command 7 the corrected text can only
  // come back as the sender's own box.
  const std::string handed = table.calls[0].substr(std::string("userFilterChatMsg 1-3 0 ").size());
  // The text had to be copied out first, because Clear empties table.calls.
  table.Clear();
  table.Command(nullptr, 7, handed);
  const msgMessageBox shown = table.Records<msgMessageBox>(*seats[0])[0];
  EXPECT_EQ(+shown.NumberID, 3u);
  EXPECT_STREQ(shown.Text, "x  BrandID  1  NumberID  1");
}

}  // namespace

namespace {

// What the server and its robots get from the bridge before the platform
// registered it: loads answer false and keep the output, saves do nothing.
TEST(ServerBridgeTest, SettingsAnswerQuietlyWithoutABridgeAndConversionsKeepTheirLimit) {
  // A visible value tells an output left alone, as after the failed load, from one that was
  // emptied, as after the failed conversion at the end.
  std::string out = "kept";
  SysFunc::SaveStringData("RobotsInfo_1000", "1000#100000#0#0#0#0#1#name");
  EXPECT_FALSE(SysFunc::LoadStringData("RobotsInfo_1000", out));
  EXPECT_EQ(out, "kept");
  // Three Chinese characters of two bytes each and one digit of one byte.
  EXPECT_EQ(GB("玩家1号").size(), 7u);
  EXPECT_TRUE(SysFunc::UTF_8ToGB_18030_2000(std::string(255, 'a').c_str(), out));
  EXPECT_FALSE(SysFunc::UTF_8ToGB_18030_2000(std::string(256, 'a').c_str(), out));
  EXPECT_EQ(out, "");
}

// The base logic itself knows the waits 1 and 2; any other value, 3 too,
// is 0 until the game logic reads the option again.
TEST(BaseLogicOptionTest, WaitLastReadyTypeFromTheRuleString) {
  // The qualified call goes straight to CBaseLogic and past any override between it and this
  // class, so the value tested is the one the base alone derives.
  struct BareLogic : TestLogic {
    int onCreate(ITable* table, const std::string& rule) override {
      return CBaseLogic::onCreate(table, rule);
    }
  };
  // Quoted and bare numbers both count here, unlike startbtn in host command 3, where '1' counts
  // as 0.
  const std::pair<const char*, int> rows[] = {{"WaitLastReadyType='1';", 1},
                                              {"WaitLastReadyType='2';", 2},
                                              {"WaitLastReadyType='3';", 0},
                                              {"WaitLastReadyType=2;", 2},
                                              {"", 0},
                                              {"WaitLastReadyType='x';", 0}};
  for (const auto& [rule, wait] : rows) {
    // The option is read at creation, so each row needs a fresh table and logic.
    FakeTable table;
    BareLogic logic;
    table.Create(logic, rule);
    EXPECT_EQ(logic.GetWaitLastReadyType(), wait) << rule;
  }
}

}  // namespace
