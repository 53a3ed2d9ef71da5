// The engine's bank on the fake socket: the four requests' bytes under the
// room's app id, overlong texts refused with nothing sent and no secret
// logged, and the four answers handed to the screen unchanged.
#include "EngineFixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Overrides the four bank answers and writes each as one text line into heard, so a test compares
// plain strings. std::to_string promotes the unsigned char arguments to int, so a flag of 4 reads
// "4" and not a control character.
class BankScreen : public RecordingScreen {
 public:
  int OnRespSR(long long wallet, long long bank, unsigned char extra, unsigned char flag) override {
    return line("OnRespSR " + std::to_string(wallet) + " " + std::to_string(bank) + " " + std::to_string(extra) + " " +
                std::to_string(flag));
  }
  int OnRespHZ(long long wallet, long long bank, unsigned char flag) override {
    return line("OnRespHZ " + std::to_string(wallet) + " " + std::to_string(bank) + " " + std::to_string(flag));
  }
  int OnRespRemit(long long amount, unsigned char flag) override {
    return line("OnRespRemit " + std::to_string(amount) + " " + std::to_string(flag));
  }
  int OnRespSetBankPwd(unsigned char flag) override { return line("OnRespSetBankPwd " + std::to_string(flag)); }

 private:
  // Appends to the same heard list as the base class, whose own note() is private. It does not run
  // the inside hook.
  int line(std::string text) {
    heard.push_back(std::move(text));
    return 0;
  }
};

class BankTest : public EngineTest {
 protected:
  // The login runs while the lobby still points at the plain screen; the bank screen takes over
  // afterwards, so heard starts empty for the tests. The room's app id 12 is what the requests
  // must carry and what the scripted answers are sent under.
  BankTest() {
    linkAndLogIn();
    cache().setRoomAppID(12);
    lobby.SetScene(&bank);
  }
  BankScreen bank;
};

TEST_F(BankTest, RequestsCarryTheirFieldsUnderTheRoomsAppId) {
  struct Row {
    const char* what;
    std::function<void(GameEngine&)> request;
    unsigned short command;
    std::string body;
    const char* line;
  };
  // Fifty bytes is the longest text still sent; the next test refuses 51.
  const std::string fifty(50, 't');
  const Row rows[] = {
      {"balances", [](GameEngine& e) { e.ReqBankInfo(); }, 11062, Bytes().u8(0), "[Game] << 请求财富"},
      {"a move with an empty text", [](GameEngine& e) { e.ReqHuaZhang(2, 500, ""); }, 11060,
       Bytes().u8(2).i32(500).str(""), "[Game] << 请求划账"},
      {"a move with the longest text", [&](GameEngine& e) { e.ReqHuaZhang(1, -7, fifty); }, 11060,
       Bytes().u8(1).i32(-7).str(fifty), "[Game] << 请求划账"},
      {"a remittance", [](GameEngine& e) { e.ReqRemit(1, 2, 3, "to bob"); }, 11064,
       Bytes().i32(1).i32(2).i32(3).str("to bob"), "[Game] << 请求转账"},
      {"a password with an empty first text", [](GameEngine& e) { e.ReqSetBankPwd("", "n3w"); }, 11066,
       Bytes().str("").str("n3w"), "[Game] << 请求修改密码"},
      {"both passwords", [](GameEngine& e) { e.ReqSetBankPwd("old", "n3w"); }, 11066, Bytes().str("old").str("n3w"),
       "[Game] << 请求修改密码"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Some rows share a log line, such as both moves, so the check is for one more line than
    // before and not for a fixed count.
    const std::size_t lines = log.containing(row.line);
    row.request(*engine);
    const SentPacket packet = sent().back();
    EXPECT_EQ(packet.command, row.command);
    EXPECT_EQ(packet.body, row.body);
    EXPECT_EQ(packet.appId, 12u);
    EXPECT_EQ(log.containing(row.line), lines + 1);
  }
  EXPECT_EQ(log.containing("n3w"), 0u) << "passwords never reach the log";
}

TEST_F(BankTest, AnOverlongTextSendsNothing) {
  const std::string longText(51, 'p');
  const std::pair<const char*, std::function<void(GameEngine&)>> rows[] = {
      {"move", [&](GameEngine& e) { e.ReqHuaZhang(1, 5, longText); }},
      {"remittance", [&](GameEngine& e) { e.ReqRemit(1, 2, 3, longText); }},
      {"old password", [&](GameEngine& e) { e.ReqSetBankPwd(longText, "ok"); }},
      {"new password", [&](GameEngine& e) { e.ReqSetBankPwd("ok", longText); }},
  };
  for (const auto& [what, request] : rows) {
    SCOPED_TRACE(what);
    const std::size_t before = socket.sent.size();
    // The refusal line names the length alone, which lets the last check demand that no run of
    // "ppp" was logged.
    const std::size_t refusals = log.containing("bank text of 51 bytes refused");
    request(*engine);
    EXPECT_EQ(socket.sent.size(), before) << "a cut password would set one never typed";
    EXPECT_EQ(log.containing("bank text of 51 bytes refused"), refusals + 1);
  }
  EXPECT_EQ(log.containing("ppp"), 0u);
}

TEST_F(BankTest, AnswersReachTheScreenUnchanged) {
  // Above the 32-bit range: an amount cut to 32 bits would arrive as 705032704.
  const long long big = 5'000'000'000LL;
  // On the wire the flag comes first, in the callbacks last. The second row leaves out the byte
  // after the two balances, and the screen then hears 0 for extra.
  const std::pair<std::string, std::string> rows[] = {
      {Keyed(11063, Bytes().u8(0).i64(big).i64(-3).u8(7), 12), "OnRespSR 5000000000 -3 7 0"},
      {Keyed(11063, Bytes().u8(2).i64(1).i64(2), 12), "OnRespSR 1 2 0 2"},
      {Keyed(11061, Bytes().u8(1).i64(10).i64(big), 12), "OnRespHZ 10 5000000000 1"},
      {Keyed(11065, Bytes().u8(0).i64(big), 12), "OnRespRemit 5000000000 0"},
      {Keyed(11067, Bytes().u8(4), 12), "OnRespSetBankPwd 4"},
  };
  for (const auto& [answer, line] : rows) {
    bank.heard.clear();
    read(answer);
    EXPECT_THAT(bank.heard, ElementsAre(line));
  }
  // Two of the rows are 11063 answers, hence 2.
  EXPECT_EQ(log.containing("[Game] >> 返回财富"), 2u);
  EXPECT_EQ(log.containing("[Game] >> 返回划账"), 1u);
  EXPECT_EQ(log.containing("[Game] >> 返回转账"), 2u) << "the password answer logs the remittance's line";
}

TEST_F(BankTest, AMalformedAnswerIsDropped) {
  // Each body ends before its last field: one balance of two, a flag alone, four bytes of an
  // eight-byte amount, and nothing at all. The first pair spells out its type so that the braced
  // rows after it can be deduced.
  for (const auto& [command, body] : {std::pair<unsigned, std::string>{11063, Bytes().u8(0).i64(1)},
                                      {11061, Bytes().u8(0)},
                                      {11065, Bytes().u8(0).i32(1)},
                                      {11067, ""}}) {
    SCOPED_TRACE(command);
    read(Keyed(command, body, 12));
  }
  EXPECT_THAT(bank.heard, IsEmpty());
}

}  // namespace
