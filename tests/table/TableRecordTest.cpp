// The recorder of single-player table packets: a whole hand played on
// screen by the touch player (the scene flow starts on the single-player
// table), each packet between the frame window and the in-process server
// noted in order, both ways, as the relay peer's replay script. Two hands
// from one clock start record the same bytes; the server never moves for
// the own seat; a packet longer than the relay carries is a fault.

#include "tests/peers/SceneTable.h"
#include "tests/peers/TableRecorder.h"
#include "tests/peers/TouchPlayer.h"

#include "app/flow/ISceneFlow.h"
#include "server/MahMessages.h"

#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::time_t kStart = 1700000000;
constexpr int kHandFrames = 60 * 60 * 4;

engine::Director& director() { return engine::Director::getInstance(); }

class TableRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Files::instance().addSearchPathInFront(ASSETS_SOURCE_DIR);
    engine::Files::instance().addSearchPathInFront(ASSETS_BUILD_DIR);
  }
  void TearDown() override {
    SceneTable::EndScenes();
    engine::Files::instance().removeSearchPath(ASSETS_BUILD_DIR);
    engine::Files::instance().removeSearchPath(ASSETS_SOURCE_DIR);
  }

  // One hand from the deal to the end panel, recorded, on a headless view
  // of its own (a copy of the process makes its own); the recorder outlives
  // the table, which the scene flow's end lets go.
  std::vector<TablePacket> RecordHand(TableRecorder& recorder) {
    engine::HeadlessView* view = engine::HeadlessView::create(960, 640);
    EXPECT_NE(view, nullptr);
    if (!view) return {};
    view->setDesignResolutionSize(960, 640, engine::View::Policy::ShowAll);
    director().setView(view);
    TouchPlayer player([](const std::string& key) { return SceneTable::Find(key); }, kStart);
    ISceneFlow::setStartScene(14);
    ISceneFlow::init();
    const int ended = player.PlayUntil([] { return TouchPlayer::Shown(SceneTable::Find("KW_END_PANEL")); },
                                       kHandFrames);
    EXPECT_GE(ended, 0) << "no end panel; taps " << ::testing::PrintToString(player.Taps());
    discarded = player.Discards().size();
    SceneTable::EndScenes();
    return recorder.Packets();
  }

  std::size_t discarded = 0;
};

TEST_F(TableRecordTest, OneHandIsRecordedBothWaysInOrder) {
  TableRecorder recorder;
  const std::vector<TablePacket> packets = RecordHand(recorder);
  EXPECT_TRUE(recorder.Faults().empty()) << ::testing::PrintToString(recorder.Faults());
  ASSERT_FALSE(packets.empty());
  // The table sends the robot strength as it is made, before the server
  // has said anything.
  EXPECT_FALSE(packets.front().toClient);
  EXPECT_EQ(packets.front().type, msgRobotLevel::TYPE);
  EXPECT_EQ(packets.front().body.size(), 1u);
  std::size_t discards = 0;
  std::size_t results = 0;
  for (const TablePacket& packet : packets) {
    discards += !packet.toClient && packet.type == msgPlay::TYPE;
    results += packet.toClient && packet.type == msgResult::TYPE;
  }
  // Every discard the player tapped reached the server, and no other: the
  // server never discarded in the own seat's stead.
  EXPECT_GT(discards, 0u);
  EXPECT_EQ(discards, discarded);
  EXPECT_EQ(results, 1u);
  EXPECT_NE(recorder.BrandId(), 0u);
  EXPECT_NE(recorder.NumberId(), 0u);
}

// The frame's once-a-second gates are process-wide and the touch player's
// clock starts over with each player, so each hand is the first of its
// process: the other one is played by a copy of this process.
TEST_F(TableRecordTest, TwoHandsFromOneStartRecordTheSameBytes) {
  const auto script = [this] {
    TableRecorder recorder;
    RecordHand(recorder);
    return recorder.Script();
  };
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    const std::string text = script();
    const auto size = static_cast<ssize_t>(text.size());
    _exit(write(pipeEnds[1], text.data(), text.size()) == size ? 0 : 1);
  }
  close(pipeEnds[1]);
  const std::string mine = script();
  std::string theirs;
  char buffer[65536];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) theirs.append(buffer, static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_GT(mine.size(), 1000u);
  EXPECT_TRUE(mine == theirs) << "the two hands recorded different bytes";
}

TEST(TableRecorderTest, APacketOverTheRelaysLimitIsAFault) {
  struct Row {
    std::size_t length;
    bool fault;
  };
  const Row rows[] = {{0, false}, {1, false}, {TableRecorder::kMostTableBytes, false},
                      {TableRecorder::kMostTableBytes + 1, true}, {8000, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.length);
    TableRecorder recorder;
    const std::string body(row.length, '\x5a');
    recorder.Note(true, 1026, body.data(), static_cast<int>(body.size()));
    EXPECT_EQ(recorder.Faults().size(), row.fault ? 1u : 0u);
    ASSERT_EQ(recorder.Packets().size(), 1u);
    EXPECT_EQ(recorder.Packets().front().body, body);
  }
}

TEST(TableRecorderTest, TheScriptHoldsTheIdsAndEachPacketInHex) {
  TableRecorder recorder;
  recorder.Note(false, 554, "\x0a", 1);
  recorder.Note(true, 5, "\x00\xff\x10", 3);
  EXPECT_EQ(recorder.Script(),
            "{\"brandId\": 0, \"numericId\": 0, \"table\": [\n"
            "  {\"to\": \"server\", \"type\": 554, \"body\": \"0a\"},\n"
            "  {\"to\": \"client\", \"type\": 5, \"body\": \"00ff10\"}\n"
            "]}\n");
  const std::string path = std::string(TABLE_SNAPSHOT_DIR) + "recorder_script.json";
  ASSERT_TRUE(recorder.WriteScript(path));
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), recorder.Script());
}

}  // namespace
