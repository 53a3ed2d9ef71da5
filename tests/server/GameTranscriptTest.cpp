// Seeded games replayed against their recorded packets, byte for byte: a
// change to the rules engine, the judges or the table logic that alters
// any answer, its order, a draw or a log line shows here as the first
// differing line. Each fixture holds, for one seed, every packet that the
// single-player console received in a whole game ("console <type> <hex>")
// and every packet and host log line of one hand of four robots on the
// fake host ("seat<N> <type> <hex>", "host <line>"), and every line of the
// program's log meanwhile ("log <priority> <tag> <text>").
//
// After a change that is meant to alter the games, rewrite the fixtures
// with MAHJONG_RECORD_GAMES=1 in the environment and review the diff.

#include "app/bridge/AndroidLog.h"
#include "tools/harness/GameHarness.h"
#include "tests/server/MahTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::time_t kStart = 1700000000;
constexpr int kMaxTicks = 20000;
constexpr int kHandTicks = 2000;

std::string Hex(const unsigned char* data, std::size_t size) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    text += kDigits[data[i] >> 4];
    text += kDigits[data[i] & 0xF];
  }
  return text;
}

std::string Line(const std::string& to, int type, const unsigned char* data, std::size_t size) {
  std::string line = to + " " + std::to_string(type) + " " + Hex(data, size);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::vector<std::string> ConsoleGame(long seed) {
  std::vector<std::string> lines;
  GameHarness game(kStart + seed * 7919);
  if (game.Play(1, kMaxTicks) < 0) return {"console game did not end"};
  for (const ScriptedSender::Packet& p : game.sender.Received()) {
    lines.push_back(Line("console", p.type, reinterpret_cast<const unsigned char*>(p.body.data()),
                         p.body.size()));
  }
  return lines;
}

std::vector<std::string> RobotHand(long seed) {
  MahTable t(seed, {true, true, true, true});
  t.Start();
  if (t.RunHand(kHandTicks) < 0) return {"robot hand did not end"};
  std::vector<std::string> lines;
  for (const SentPacket& p : t.table.packets) {
    lines.push_back(Line("seat" + std::to_string(p.to != nullptr ? p.to->seat : -1), p.type,
                         p.body.data(), p.body.size()));
  }
  for (const std::string& log : t.table.debugLines) lines.push_back("host " + log);
  return lines;
}

std::string FixturePath(long seed) {
  return "../fixtures/games/seed" + std::to_string(seed) + ".txt";
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::trunc);
  for (const std::string& line : lines) out << line << '\n';
}

class GameTranscriptTest : public ::testing::TestWithParam<long> {};

TEST_P(GameTranscriptTest, ReplaysTheRecordedPackets) {
  const long seed = GetParam();
  std::vector<std::string> log;
  const AndroidLog::Hook previous =
      AndroidLog::setHook([&log](int priority, const std::string& tag, const std::string& text) {
        log.push_back("log " + std::to_string(priority) + " " + tag + " " + text);
      });
  std::vector<std::string> now = ConsoleGame(seed);
  const std::vector<std::string> hand = RobotHand(seed);
  AndroidLog::setHook(previous);
  now.insert(now.end(), hand.begin(), hand.end());
  now.insert(now.end(), log.begin(), log.end());
  const std::string path = FixturePath(seed);
  if (std::getenv("MAHJONG_RECORD_GAMES") != nullptr) {
    WriteLines(path, now);
    GTEST_SKIP() << "recorded " << path;
  }
  const std::vector<std::string> recorded = ReadLines(path);
  ASSERT_FALSE(recorded.empty()) << "no fixture " << path;
  const std::size_t common = std::min(recorded.size(), now.size());
  for (std::size_t i = 0; i < common; ++i) {
    ASSERT_EQ(now[i], recorded[i]) << path << " line " << i + 1;
  }
  EXPECT_EQ(now.size(), recorded.size()) << path;
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameTranscriptTest, ::testing::Values(3L, 17L, 41L));

}  // namespace
