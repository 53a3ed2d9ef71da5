// The dialog hint's cycle on a panel that this test moves: hints in order,
// each for a whole cycle, and the kinds a hint accepts.

#include "table/frame/DialogHintQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A panel that follows the moves as the frame window makes them and notes
// each text it shows. A move ends when the test says so.
class HintPanel {
 public:
  void Show(bool show, const std::string& text) {
    switch (queue.Accept(show, visible, text)) {
      case DialogHintQueue::Move::In:
        visible = true;
        shown.push_back(text);
        break;
      case DialogHintQueue::Move::Out:
      case DialogHintQueue::Move::Wait:
        break;
    }
  }
  void MoveEnded() {
    if (queue.Arrived()) {
      Show(false, "");
      return;
    }
    visible = false;
    if (std::optional<std::string> next = queue.TakeNext()) Show(true, *next);
  }

  DialogHintQueue queue;
  bool visible = false;
  std::vector<std::string> shown;
};

TEST(DialogHintQueueTest, HintsOfOneFrameFollowOneAnotherInOrder) {
  HintPanel panel;
  panel.Show(true, "一");
  panel.Show(true, "二");
  panel.Show(true, "三");
  EXPECT_EQ(panel.shown, (std::vector<std::string>{"一"}));
  for (const char* next : {"二", "三"}) {
    panel.MoveEnded();  // arrived: the way out starts
    EXPECT_TRUE(panel.visible);
    panel.MoveEnded();  // left: the next comes in
    EXPECT_TRUE(panel.visible);
    EXPECT_EQ(panel.shown.back(), next);
  }
  panel.MoveEnded();
  panel.MoveEnded();
  EXPECT_FALSE(panel.visible);
  EXPECT_EQ(panel.shown, (std::vector<std::string>{"一", "二", "三"}));
  EXPECT_FALSE(panel.queue.TakeNext());
}

TEST(DialogHintQueueTest, AHintDuringTheWayOutComesWithTheNextCycle) {
  HintPanel panel;
  panel.Show(true, "一");
  panel.MoveEnded();         // arrived: on its way out
  panel.Show(true, "晚到");  // while it moves out
  EXPECT_FALSE(panel.queue.Arrived());
  panel.MoveEnded();  // it left: the late hint comes in at once
  EXPECT_TRUE(panel.visible);
  EXPECT_EQ(panel.shown, (std::vector<std::string>{"一", "晚到"}));
  EXPECT_TRUE(panel.queue.Arrived());
}

TEST(DialogHintQueueTest, Kinds) {
  for (const char* kind : {"HINT", "RESU", "PROG", "SUGG", "SYST", "FEXG", "FCGR", "ADVE", "FULL", "DOWN",
                           "BYCD", "TPUP"}) {
    EXPECT_TRUE(DialogHintQueue::IsKind(kind)) << kind;
  }
  for (const char* kind : {"", "hint", "HIN", "HINTS", "CHAT", "SYST "}) {
    EXPECT_FALSE(DialogHintQueue::IsKind(kind)) << kind;
  }
}

}  // namespace
