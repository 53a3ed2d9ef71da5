/*
 * Runs a scene frame by frame and compares the exact order of what its widgets log: updates,
 * moves, commands and keys. Each case gets a LoggingScene whose root is an UpdatingWidget, and
 * widgets added below it have that root as owner, so their commands show up as "Root cmd".
 * Releases asked for during an update take effect later, which is why several cases check both the
 * frame itself and what is left after it. The remaining cases cover preload listeners, the texture
 * purge, scene animation timing and BaseWnd.
 */
#include "GUI/Source/BaseWnd.h"
#include "GUI/Source/CBaseScene.h"
#include "GUI/Source/CTickTimer.h"
#include "GUI/Source/GuiNotifier.h"
#include "GUI/Source/ILoadedTextureAsync.h"
#include "GUI/Source/ISceneAnimation.h"

#include "CommandLog.h"
#include "WidgetFixture.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The root is made inside engine::create, where a case cannot pass its log, so the log is reached
// through this pointer. It has to be set before a scene is created.
EventLog* g_log = nullptr;

// A widget that logs its updates and may answer FALSE, release a child or
// itself from its update.
class UpdatingWidget : public LoggingWidget {
 public:
  BOOL OnUpdate(FLOAT) override {
    Write("update");
    if (releaseChild) {
      RemoveChild(releaseChild, TRUE);
      // Cleared so that the next update does not remove the same child again.
      releaseChild = nullptr;
    }
    if (releaseSelf) {
      // The flag is reset before the release so that it happens once. goOn is still read
      // afterwards, so the widget has to survive until its own update has returned.
      releaseSelf = false;
      RemoveSelf(TRUE);
    }
    return goOn ? TRUE : FALSE;
  }
  void OnKeyDown(UINT key, UINT value) override { Write("down " + std::to_string(key) + " " + std::to_string(value)); }
  void OnKeyUp(UINT key, UINT) override { Write("up " + std::to_string(key)); }
  void OnChar(UINT key, UINT) override { Write("char " + std::to_string(key)); }
  BOOL OnCreate(LONG w, LONG h) override {
    Write("create " + std::to_string(w) + "x" + std::to_string(h));
    return TRUE;
  }
  bool goOn = true;
  bool releaseSelf = false;
  HGUI releaseChild = nullptr;
};

class LoggingScene : public CBaseScene {
 public:
  HGUI CreateRootGui() override {
    // Without a root the scene's initialisation fails and engine::create gives null.
    if (noRoot) return nullptr;
    auto* made = new UpdatingWidget();
    made->log = g_log;
    return made;
  }
  // Static because the choice must be made before the scene object exists; a case that sets it has
  // to put it back.
  static inline bool noRoot = false;
};

class SceneTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // Comes before the scene is created, because the root logs its creation through this pointer.
    g_log = &log;
    layer = engine::create<LoggingScene>();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    top = static_cast<UpdatingWidget*>(layer->GetRootGui());
    // Drops the root's creation entry, so the cases compare only what they cause themselves.
    log.clear();
  }
  void TearDown() override {
    g_log = nullptr;
    WidgetTest::TearDown();
  }
  UpdatingWidget* Add(HGUI parent, const char* caption) {
    auto* widget = MakeWidget<UpdatingWidget>(caption, 10, 10);
    // The owner is the receiver of the widget's commands, which is how they reach the root's log.
    widget->SetOwner(top);
    parent->AppendChild(widget, 0, 0);
    // Attached last, so creating and appending the widget leave no entries.
    widget->log = &log;
    return widget;
  }

  EventLog log;
  LoggingScene* layer = nullptr;
  UpdatingWidget* top = nullptr;
};

TEST_F(SceneTest, InitialisationMakesARootOverTheWindow) {
  auto* other = engine::create<LoggingScene>();
  ASSERT_NE(other, nullptr);
  HGUI made = other->GetRootGui();
  EXPECT_EQ(log, EventLog{"Root create 960x640"});
  EXPECT_STREQ(made->GetCaption(), "Root");
  EXPECT_EQ(made->GetSize(), tagSize(960, 640));
  EXPECT_EQ(made->GetAtr()->GetRootScene(), other);
  EXPECT_EQ(made->GetNode()->getParent(), other);
  // The node's position is the middle of the window: 960 / 2 = 480 and 640 / 2 = 320.
  EXPECT_FLOAT_EQ(made->GetNode()->getPosition().x, 480);
  EXPECT_FLOAT_EQ(made->GetNode()->getPosition().y, 320);
  EXPECT_EQ(other->GetHint(), nullptr);  // notify-control mode is off

  LoggingScene::noRoot = true;
  EXPECT_EQ(engine::create<LoggingScene>(), nullptr);
  // Left on, the flag would make SetUp fail in the cases that follow.
  LoggingScene::noRoot = false;
}

TEST_F(SceneTest, KeysReachOnlyTheKeyFocus) {
  layer->keyDown(20, 1);  // nobody
  auto* focus = Add(top, "focus");
  layer->SetKeyFocus(focus);
  layer->keyDown(19, 7);
  layer->keyUp(19, 0);
  layer->keyChar(65, 0);
  EXPECT_EQ(log, (EventLog{"focus down 19 7", "focus up 19", "focus char 65"}));

  top->RemoveChild(focus, TRUE);
  // RemoveChild only marks the widget for deletion. Releasing the marked widgets and draining the
  // pool destroys it, and the scene must then have forgotten its key focus.
  CGAtr::ReleaseWillDeletes();
  engine::ReleasePool::instance().drain();
  EXPECT_EQ(layer->GetKeyFocus(), nullptr);
  layer->keyDown(19, 0);  // the destroyed focus gets nothing
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(SceneTest, AWidgetsKeyFocusReachesItsScene) {
  auto* focus = Add(top, "focus");
  auto* inner = Add(focus, "inner");
  // The request starts two levels below the root and must still find the scene.
  inner->SetKeyFocus();
  EXPECT_TRUE(inner->IsKeyEnable());
  EXPECT_EQ(layer->GetKeyFocus(), inner);
  layer->keyDown(66, 0);
  EXPECT_EQ(log, EventLog{"inner down 66 0"});
  GUI loose;
  loose.SetKeyFocus();  // no scene: only the flag
  EXPECT_TRUE(loose.IsKeyEnable());
  EXPECT_EQ(layer->GetKeyFocus(), inner);
}

TEST_F(SceneTest, ControlListsNeedNotifyControlMode) {
  // Notify-control mode is off, so no list is made and the answer is 0.
  EXPECT_EQ(layer->AddControlList({CBaseScene::CONTROL_UP}), 0u);
  layer->RemoveControlList(0);
}

TEST_F(SceneTest, TheWalkSkipsChildrenOfAFalseUpdateButStepsItsPath) {
  auto* parent = Add(top, "parent");
  auto* child = Add(parent, "child");
  parent->goOn = false;
  parent->SetStartPos(0, 0);
  // Path points are steps, not targets, and one is taken per frame: from 0, 0 the first leads to
  // 5, 0 and the second to 10, 1.
  parent->GetAtr()->AppendPathPoint({5, 0});
  parent->GetAtr()->AppendPathPoint({5, 1});
  frame();
  EXPECT_EQ(log, (EventLog{"Root update", "parent update"}));
  EXPECT_EQ(parent->GetStartPos(), tagPoint(5, 0));
  EXPECT_TRUE(parent->GetAtr()->IsMoving());
  log.clear();
  parent->goOn = true;
  frame();
  // The child updates before its parent takes the path step. The last step logs the finish and
  // then sends command 240 to the owner.
  EXPECT_EQ(log, (EventLog{"Root update", "parent update", "child update", "parent move-finish",
                           "Root cmd parent 240 0 0"}));
  EXPECT_EQ(parent->GetStartPos(), tagPoint(10, 1));
  EXPECT_FALSE(parent->GetAtr()->IsMoving());
  (void)child;
}

TEST_F(SceneTest, WidgetsReleasedDuringTheWalkDieAfterTheirSubtree) {
  auto* first = Add(top, "first");
  auto* doomed = Add(first, "doomed");
  Add(doomed, "inner");
  auto* second = Add(top, "second");
  const UINT handle = doomed->GetHandle();
  first->releaseChild = doomed;
  second->releaseSelf = true;
  // A path of one point ends within this frame, which shows that a widget releasing itself still
  // makes its step and reports the finish.
  second->GetAtr()->AppendPathPoint({1, 1});
  frame();
  EXPECT_EQ(GUI::FromHandle(handle), nullptr);
  // Neither doomed nor inner is updated: their branch was removed in first's update, before the
  // walk got to it.
  EXPECT_EQ(log, (EventLog{"Root update", "first update", "second update", "second move-finish",
                           "Root cmd second 240 0 0"}));
  // Only first is left, since second released itself.
  EXPECT_EQ(top->GetChildTotal(), 1);
}

TEST_F(SceneTest, QueuedCommandsComeBeforeTheSceneUpdates) {
  auto* widget = Add(top, "w");
  // Pushing only queues the command; it is delivered in the next frame, ahead of the root's
  // update.
  GuiNotifier::sharedGuiNotifier()->pushNotfiyMsg(widget, 9, 0, 0);
  frame();
  EXPECT_EQ(log, (EventLog{"Root cmd w 9 0 0", "Root update", "w update"}));
}

TEST_F(SceneTest, DestroyingAWidgetWithQueuedCommandTimerAndKeyFocusIsClean) {
  class Timed : public UpdatingWidget {
   public:
    // The timer is a member, so it is destroyed with the widget while its 500 ms are still
    // running.
    CTickTimer timer;
  };
  auto* widget = MakeWidget<Timed>("timed", 10, 10);
  widget->SetOwner(top);
  top->AppendChild(widget, 0, 0);
  widget->log = &log;
  widget->timer.StartTickCount(500);
  layer->SetKeyFocus(widget);
  GuiNotifier::sharedGuiNotifier()->pushNotfiyMsg(widget, 5, 0, 0);
  widget->releaseSelf = true;
  frame();  // the command is delivered, then the widget releases itself
  frame();
  layer->keyDown(19, 0);
  // The second frame and the key add only the root's update; nothing reaches the destroyed widget.
  EXPECT_EQ(log, (EventLog{"Root cmd timed 5 0 0", "Root update", "timed update", "Root update"}));
}

struct Progress : ILoadedTextureAsync {
  void textureLoadedCallback(float progress) override { told.push_back(progress); }
  std::vector<float> told;
};

TEST_F(SceneTest, APreloadWithNothingToLoadIsToldAtTheNextUpdate) {
  Progress listener;
  CBaseScene::PreloadResAsync({}, &listener);
  // The listener is not called from within PreloadResAsync. It hears 1.0 at the next frame, once,
  // so it must live at least that long.
  EXPECT_TRUE(listener.told.empty());
  frame();
  EXPECT_EQ(listener.told, std::vector<float>{1.0f});
  frame();
  EXPECT_EQ(listener.told.size(), 1u);

  // Two at once are each told once, in the order asked.
  std::vector<std::string> order;
  struct Named : ILoadedTextureAsync {
    Named(std::vector<std::string>& order, const char* name) : order(order), name(name) {}
    void textureLoadedCallback(float) override { order.push_back(name); }
    std::vector<std::string>& order;
    const char* name;
  } a(order, "a"), b(order, "b");
  CBaseScene::PreloadResAsync({}, &a);
  CBaseScene::PreloadResAsync({}, &b);
  frame();
  frame();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));

  CBaseScene::PreloadRes({}, &listener);
  // The synchronous preload tells its listener before returning; no frame was run in between.
  EXPECT_EQ(listener.told.size(), 2u);
  EXPECT_FALSE(CBaseScene::LoadRes(nullptr));
  EXPECT_FALSE(CBaseScene::LoadRes(""));
  // TRUE does not mean that resources were read: a name without a file behind it gives TRUE as
  // well.
  EXPECT_TRUE(CBaseScene::LoadRes("no-such-resource-file.xml"));
}

TEST_F(SceneTest, TheFirstUpdateAfterTheEnterTransitionPurgesOnce) {
  EXPECT_TRUE(layer->IsPurge());
  engine::TextureCache& cache = engine::TextureCache::instance();
  // Nothing but the cache uses this texture, so the purge in the first frame removes it. The same
  // image added again must survive the second frame, since the purge flag is then off.
  ASSERT_NE(cache.addImage(std::string(GUI_FIXTURES) + "atlas32.png"), nullptr);
  frame();
  EXPECT_FALSE(layer->IsPurge());
  EXPECT_EQ(cache.textureForKey(std::string(GUI_FIXTURES) + "atlas32.png"), nullptr);
  ASSERT_NE(cache.addImage(std::string(GUI_FIXTURES) + "atlas32.png"), nullptr);
  frame();
  EXPECT_NE(cache.textureForKey(std::string(GUI_FIXTURES) + "atlas32.png"), nullptr);
}

TEST_F(SceneTest, SceneAnimationTiming) {
  struct Listener : ISceneAnimation {
    void animationFinishCallback(signed char kind) override { kinds.push_back(kind); }
    std::vector<int> kinds;
  } listener;
  EXPECT_TRUE(layer->SceneAniTiming(TRUE, 500, &listener));
  // Thirty frames add up to just 500 ms and the listener is still not told; the callback comes
  // with the frame after that.
  for (int i = 0; i < 30; ++i) frame();  // 0.5 s
  EXPECT_TRUE(listener.kinds.empty());
  frame();
  EXPECT_EQ(listener.kinds, std::vector<int>{1});
  EXPECT_TRUE(layer->SceneAniTiming(FALSE, 0, &listener));
  frame();
  // The kind repeats the first argument: 1 for TRUE and 0 for FALSE. A time of 0 is over after one
  // frame.
  EXPECT_EQ(listener.kinds, (std::vector<int>{1, 0}));

  // Made with new instead of engine::create, so it is neither initialised nor in the release pool
  // and has to be released by hand.
  auto* bare = new CBaseScene();  // not initialised: no root
  EXPECT_FALSE(bare->SceneAniTiming(TRUE, 0, &listener));
  bare->release();
}

}  // namespace

namespace {

class Framework : public BaseWnd {
 public:
  // Keeps the root it is given, so the case can compare it with the root of the scene that Create
  // returns.
  BOOL OnFrameworkInit(HGUI root) override {
    initialised = root;
    return TRUE;
  }
  HGUI initialised = nullptr;
};

TEST_F(SceneTest, AWindowFrameworkMakesASceneUnderItsParent) {
  Framework framework;
  // Without a parent there is nowhere to put the scene, so Create gives null.
  EXPECT_EQ(framework.Create(nullptr), nullptr);
  CBaseScene* made = framework.Create(scene);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->getParent(), scene);
  EXPECT_EQ(framework.initialised, made->GetRootGui());
  EXPECT_STREQ(framework.GetRuntimeClassInfo()->GetClassName(), "BaseWnd");
  // BaseWnd's class record names itself as its base, so a walk up the bases must stop at a record
  // that is its own base, not at null.
  EXPECT_EQ(BaseWnd::classBaseWnd.GetBaseClassInfo(), &BaseWnd::classBaseWnd);
  EXPECT_EQ(framework.GetWindowClassName(), nullptr);
  EXPECT_TRUE(framework.Resize(0, 0, 1, 1, TRUE, TRUE));
  EXPECT_TRUE(framework.Destroy());
}

}  // namespace
