/*
 * Feeds key codes and swipes to the shared CControlManager and checks which registered sequences
 * it reports to its scene. The manager outlives every case, so the fixture registers sequences
 * through Add, remembers their tags, and takes both the sequences and the scene out again at the
 * end. Feed separates the reports by input, so a case can tell which key completed a sequence.
 */
#include "GUI/Source/CControlManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using C = CBaseScene;

class RecordingScene : public CBaseScene {
 public:
  void controlSuccessCallback(UINT tag) override { successes.push_back(tag); }
  std::vector<UINT> successes;
};

class ControlManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { manager->SetBaseScene(&scene); }
  void TearDown() override {
    // Some cases remove a tag themselves; removing it again here does nothing.
    for (UINT tag : tags) manager->RemoveControlList(tag);
    // The scene is a member of the fixture, so the shared manager must let go of it before it
    // dies.
    manager->SetBaseScene(nullptr);
  }
  UINT Add(const CControlCheck::Sequence& sequence) {
    tags.push_back(manager->AddControlList(sequence));
    return tags.back();
  }
  // Feeds the inputs and answers the tags reported after each one.
  std::vector<std::vector<UINT>> Feed(const std::vector<int>& keys) {
    std::vector<std::vector<UINT>> reported;
    for (int key : keys) {
      // Cleared before each key, so that entry i of the answer holds only what input i caused.
      scene.successes.clear();
      manager->HandleKey(key, 0);
      reported.push_back(scene.successes);
    }
    return reported;
  }

  CControlManager* manager = CControlManager::sharedControlManager();
  RecordingScene scene;
  std::vector<UINT> tags;
};

TEST_F(ControlManagerTest, SwipeDirections) {
  struct Case {
    float dx, dy;
    C::CONTROL_TYPE expected;
  };
  // The larger component decides and a tie goes to the vertical one: {80, -20} is right, while
  // {-50, 50} and {0, 0} are both down. Negative y is up.
  for (const Case c : {Case{80, -20, C::CONTROL_RIGHT}, Case{20, -80, C::CONTROL_UP},
                       Case{-50, 50, C::CONTROL_DOWN}, Case{0, 0, C::CONTROL_DOWN},
                       Case{-80, 20, C::CONTROL_LEFT}}) {
    EXPECT_EQ(CControlManager::SwipeDirection(c.dx, c.dy), c.expected) << c.dx << "," << c.dy;
  }
}

TEST_F(ControlManagerTest, RepeatedPositionsReportOnTheirOwn) {
  const UINT tag = Add({C::CONTROL_UP, C::CONTROL_UP, C::CONTROL_DOWN});
  using R = std::vector<std::vector<UINT>>;
  EXPECT_EQ(Feed({19, 19, 20}), (R{{}, {}, {tag}}));
  Add({});  // an empty sequence never matches and changes nothing
  const UINT second = Add({C::CONTROL_UP, C::CONTROL_UP, C::CONTROL_DOWN});
  // One UP more than the sequence needs makes the closing DOWN report each sequence twice, grouped
  // in the order they were added.
  EXPECT_EQ(Feed({10000, 10000, 10000, 10001}), (R{{}, {}, {}, {tag, tag, second, second}}));
}

TEST_F(ControlManagerTest, ACompletedSequenceReportsAgainOnItsLastInput) {
  const UINT tag = Add({C::CONTROL_LEFT, C::CONTROL_RIGHT});
  using R = std::vector<std::vector<UINT>>;
  // The second 22 reports again without a new LEFT before it.
  EXPECT_EQ(Feed({21, 22, 22}), (R{{}, {tag}, {tag}}));
  EXPECT_EQ(Feed({66, 23, 5}), (R{{}, {}, {}}));
}

TEST_F(ControlManagerTest, SwipesAndKeysAreTheSameInputs) {
  const UINT tag = Add({C::CONTROL_UP, C::CONTROL_RIGHT});
  manager->TouchStart({100, 100});
  // The move is 10 across and -80 down, so it counts as UP and fills the first position; key 22
  // then supplies RIGHT.
  manager->TouchEnd({110, 20});  // up on the window, y down
  scene.successes.clear();
  manager->HandleKey(22, 0);
  EXPECT_EQ(scene.successes, std::vector<UINT>{tag});
}

TEST_F(ControlManagerTest, TagsCountUpAndRemovalKeepsTheOthers) {
  const UINT first = Add({C::CONTROL_DOWN});
  const UINT second = Add({C::CONTROL_DOWN});
  EXPECT_EQ(second, first + 1);
  manager->RemoveControlList(first);
  manager->RemoveControlList(9999);  // unknown: nothing
  using R = std::vector<std::vector<UINT>>;
  EXPECT_EQ(Feed({20}), (R{{second}}));
  manager->SetBaseScene(nullptr);
  EXPECT_EQ(Feed({20}), (R{{}}));  // no scene: reported to nobody
}

// A scene that removes the reporting sequence from inside its callback.
class RemovingScene : public CBaseScene {
 public:
  void controlSuccessCallback(UINT tag) override {
    // The manager is still handling the key when this runs, so its list of sequences changes under
    // it.
    CControlManager::sharedControlManager()->RemoveControlList(tag);
    ++calls;
  }
  int calls = 0;
};

TEST_F(ControlManagerTest, ACallbackMayRemoveTheSequenceItReports) {
  RemovingScene removing;
  manager->SetBaseScene(&removing);
  Add({C::CONTROL_DOWN});
  Add({C::CONTROL_DOWN});
  manager->HandleKey(20, 0);
  manager->HandleKey(20, 0);
  // Two sequences, each reported once and then gone, make two calls over both keys. A sequence
  // that survived its own removal would raise the count.
  EXPECT_EQ(removing.calls, 2);
}

}  // namespace
