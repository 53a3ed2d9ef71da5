// The scene factory: the resolution key of the screen size, the layout
// location of each scene id, and the registration table of the scenes
// (the table's 13 and 14, the splash's 15, the main lobby's 1 and 2; an
// id without a maker logs and gives none; a second maker replaces the
// first with a line; a layer whose init fails gives no scene).
#include "lobby/LobbyRegistrar.h"
#include "lobby/SceneFactory.h"
#include "lobby/entry/SceneTempEx.h"
#include "lobby/main/SceneMainMenu.h"
#include "lobby/main/uiMain.h"
#include "lobby/main/uiMainMenu.h"
#include "lobby/mainex/SceneMainMenuEx.h"
#include "lobby/mainex/uiMainEx.h"

#include "tests/app/bridge/LogCapture.h"

#include "app/flow/CSceneFlow.h"
#include "app/flow/ISceneFlow.h"
#include "app/bridge/SysFunc.h"
#include "table/frame/IMainView.h"
#include "table/scene/SceneMainView.h"
#include "table/scene/uiMainView.h"

#include "GUI/Source/CGAtr.h"
#include "config/ConfigRegistrar.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Layer.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using ::testing::HasSubstr;

// Checks the scene factory from two sides: what it computes from a screen size or a scene id, and
// which scene its makers build for an id. The first two tests need no engine; the second swaps the
// process-wide screen size query for fixed numbers and puts the old one back. The others run on a
// fixture that gives the director a view and clears the installed factory, so each case decides
// what gets installed. The maker table outlives a case, so those that need a free slot use id 3,
// which the registrar leaves empty, and withdraw their maker afterwards.
struct ScreenSize {
  static inline float width = 0;
  static inline float height = 0;
  static bool Read(float& w, float& h) {
    w = width;
    h = height;
    return true;
  }
};

// Width is weighed first and height cannot make up for it: 959x1000 drops to 854-480 although it
// is taller than 960x640. Height then decides between sizes of one width: 1024x768 keeps 1024-768,
// while 1024x767 falls to 1024-600.
TEST(SceneFactoryTest, TheResolutionKeyFollowsTheScreenSize) {
  struct Row {
    int w, h;
    const char* key;
  };
  // The rows sit on both sides of each step. 1280x720 still gets 1280-800, so that step does not
  // ask for a height of 800, while 1279x800 is one pixel too narrow and falls to 1024-768. A size
  // of 0x0 ends in the smallest key rather than in an empty one.
  const Row rows[] = {
      {1920, 1080, "1280-800"}, {1280, 720, "1280-800"}, {1279, 800, "1024-768"},
      {1024, 768, "1024-768"},  {1024, 767, "1024-600"}, {960, 640, "960-640"},
      {960, 639, "960-540"},    {1000, 540, "960-540"},  {959, 1000, "854-480"},
      {854, 480, "854-480"},    {853, 480, "800-480"},   {800, 480, "800-480"},
      {799, 480, "480-320"},    {0, 0, "480-320"},
  };
  for (const Row& row : rows) EXPECT_EQ(SceneFactory::ResolutionKey(row.w, row.h), row.key) << row.w << "x" << row.h;
}

TEST(SceneFactoryTest, EveryScreenLivesInOneFileUnderItsNodeKey) {
  // The query is shared by the whole process, so the old one is kept for the last line. The checks
  // in the loop are EXPECTs and not ASSERTs, so that a failing row still reaches that line.
  const SysFunc::ScreenSizeQuery previous = SysFunc::SetScreenSizeQuery(&ScreenSize::Read);
  ScreenSize::width = 1024;
  ScreenSize::height = 600;
  struct Row {
    int id;
    const char* node;  // the node after the call, from "given"
  };
  // Ids 1 and 2 share a node, as do 13 and 14. The rows with "given" are ids without a node key:
  // the call still answers true and fills in file and resolution, but leaves the caller's node as
  // it was.
  const Row rows[] = {
      {1, "KW_MAINMENU"},  {2, "KW_MAINMENU"}, {4, "KW_HELP"},     {5, "KW_REGISTER"},
      {6, "KW_ACTIVITY"},  {7, "KW_SET"},      {8, "KW_PRIZES"},   {9, "KW_SITE"},
      {11, "KW_STORE"},    {12, "KW_LOADING"}, {13, "KW_FRAMEWORK"}, {14, "KW_FRAMEWORK"},
      {17, "KW_USERINFO"}, {18, "KW_BANKINFO"}, {3, "given"},      {10, "given"},
      {15, "given"},       {16, "given"},      {19, "KW_SETSOUND"},      {20, "KW_RESDOWN"},
      {0, "given"},        {21, "given"},
  };
  for (const Row& row : rows) {
    LogCapture log;
    std::string file;
    // A marker no layout uses as a key, which tells a node left alone from one that was cleared.
    std::string node = "given";
    std::string resolution;
    EXPECT_TRUE(SceneFactory::instance().getSceneNode(row.id, file, node, resolution)) << row.id;
    EXPECT_EQ(file, "FrameworkConfig.xml") << row.id;
    EXPECT_EQ(node, row.node) << row.id;
    EXPECT_EQ(resolution, "1024-600") << row.id;
    EXPECT_TRUE(log.has("FrameworkConfig.xml")) << row.id;
    // The preload's look-up of the key alone writes nothing.
    LogCapture quiet;
    // The look-up by key has no caller's text to leave alone, so an id without a node gives an
    // empty string here where getSceneNode kept "given".
    EXPECT_EQ(SceneFactory::instance().sceneNodeKey(row.id), node == "given" ? "" : node) << row.id;
    EXPECT_TRUE(quiet.texts().empty()) << row.id;
  }
  SysFunc::SetScreenSizeQuery(previous);
}

class SceneRegistrationTest : public ::testing::Test {
 protected:
  // The config types are registered before anything else, and a failure there stops the case. The
  // view is released once the director has it, so the fixture holds no reference of its own.
  void SetUp() override {
    ASSERT_TRUE(RegisterConfigTypes());
    auto* view = new engine::View();
    view->setFrameSize(960, 640);
    director().setView(view);
    view->release();
    // The table scene without windows: this suite asks only for scenes.
    previousMaker = uiMainView::SetWindowMaker([](uiMainView::WindowKind, int, int, int) -> IMainView* {
      return nullptr;
    });
    previousFactory = ISceneFactory::Get();
    // The registrar keeps a factory that is already installed, so the slot has to be empty for it
    // to install SceneFactory.
    ISceneFactory::Install(nullptr);
  }
  // Pending deletes and the release pool are emptied before the window maker and factory are put
  // back, so objects of the case go while its own set-up still stands. The makers registered for
  // the ids are not withdrawn here.
  void TearDown() override {
    CGAtr::ReleaseWillDeletes();
    engine::ReleasePool::instance().drain();
    uiMainView::SetWindowMaker(previousMaker);
    ISceneFactory::Install(previousFactory);
    uiMainView::ms_bConsole = false;
  }
  static engine::Director& director() { return engine::Director::getInstance(); }

  uiMainView::WindowMaker previousMaker = nullptr;
  ISceneFactory* previousFactory = nullptr;
};

// Asks through ISceneFlow and not the factory itself, so the installed factory is tested along
// with the table.
TEST_F(SceneRegistrationTest, TheRegistrarRegistersBothTablesAndInstallsTheFactory) {
  ASSERT_TRUE(RegisterLobbyTypes());
  EXPECT_EQ(ISceneFactory::Get(), &SceneFactory::instance());
  struct Row {
    int id;
    bool console;
  };
  for (const Row row : {Row{13, false}, Row{14, true}}) {
    // The console switch is set before the scene is asked for, and the layer's own id has to agree
    // with it: 13 with the switch off, 14 with it on.
    SceneMainView::setConsole(row.console);
    engine::Scene* scene = ISceneFlow::getScenePtr(row.id);
    ASSERT_NE(scene, nullptr) << row.id;
    ASSERT_EQ(scene->getChildren().size(), 1u) << row.id;
    auto* layer = dynamic_cast<SceneMainView*>(scene->getChildren().front());
    ASSERT_NE(layer, nullptr) << row.id;
    EXPECT_EQ(layer->GetSceneID(), row.id);
    EXPECT_NE(layer->GetMainRoot(), nullptr) << row.id;
  }
}

TEST_F(SceneRegistrationTest, AnIdWithoutAMakerLogsOneLineAndGivesNone) {
  ASSERT_TRUE(RegisterLobbyTypes());
  // 3, 10 and 16 are gaps between registered ids; 0 and -4 show that an id below the range is
  // answered in the same way.
  for (const int id : {0, 3, 10, 16, -4}) {
    LogCapture log;
    EXPECT_EQ(SceneFactory::instance().getScenePtr(id), nullptr) << id;
    const auto lines = log.texts();
    // Counted instead of searched for, so that a line written twice fails as well. The capture is
    // new for each id, so earlier ids add nothing.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& t) {
                              return t.find("no scene registered for id " + std::to_string(id)) !=
                                     std::string::npos;
                            }),
              1)
        << id;
  }
}

TEST_F(SceneRegistrationTest, AScreenRegistersAndWithdrawsItsMaker) {
  // Static because the lambda must stay without captures to convert to a plain function pointer,
  // and a static local can be used without capturing it.
  static int made = 0;
  const auto maker = []() -> engine::Scene* {
    ++made;
    return engine::create<engine::Scene>();
  };
  EXPECT_EQ(SceneFactory::RegisterScene(3, maker), nullptr);
  EXPECT_NE(SceneFactory::instance().getScenePtr(3), nullptr);
  EXPECT_NE(SceneFactory::instance().getScenePtr(3), nullptr);
  EXPECT_EQ(made, 2) << "every call makes a new scene";
  // Registering null withdraws the maker and hands back the one that was there. The unary plus
  // turns the lambda into its function pointer, so that the two can be compared.
  EXPECT_EQ(SceneFactory::RegisterScene(3, nullptr), +maker);
  EXPECT_EQ(SceneFactory::instance().getScenePtr(3), nullptr);
}

TEST_F(SceneRegistrationTest, TheRegistrarRegistersTheSplashAsAPlainLayer) {
  ASSERT_TRUE(RegisterLobbyTypes());
  engine::Scene* scene = ISceneFlow::getScenePtr(15);
  ASSERT_NE(scene, nullptr);
  // Asserted before front() is read, since an empty list has no first element.
  ASSERT_EQ(scene->getChildren().size(), 1u);
  EXPECT_NE(dynamic_cast<SceneTempEx*>(scene->getChildren().front()), nullptr);
}

// Both lobby ids make the ruleset's lobby, whose root is always its own;
// the framework's lobby scene picks its root by the main-group switch.
TEST_F(SceneRegistrationTest, BothLobbyIdsMakeTheRulesetsLobbyAndTheFrameworksRootFollowsTheGroup) {
  ASSERT_TRUE(RegisterLobbyTypes());
  struct Row {
    int id;
    bool mainGroup;
  };
  for (const Row row : {Row{1, true}, Row{2, true}, Row{1, false}, Row{2, false}}) {
    SCOPED_TRACE(std::to_string(row.id) + (row.mainGroup ? " in the main group" : " outside it"));
    CSceneFlow::ms_sceneData.mainGroup = row.mainGroup;
    engine::Scene* scene = ISceneFlow::getScenePtr(row.id);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildren().size(), 1u);
    auto* lobby = dynamic_cast<SceneMainMenuEx*>(scene->getChildren().front());
    ASSERT_NE(lobby, nullptr);
    // The lobby's id follows the group and not the id asked for: asking for 1 outside the main
    // group gives a lobby that reports 2, and asking for 2 inside it gives one that reports 1.
    EXPECT_EQ(lobby->GetSceneID(), row.mainGroup ? 1 : 2);
    EXPECT_NE(dynamic_cast<uiMainEx*>(lobby->GetFlowRoot()), nullptr);

    // Created directly, because both registered ids lead to SceneMainMenuEx. The two checks below
    // together demand exactly the root that fits the switch.
    SceneMainMenu* framework = SceneMainMenu::create();
    ASSERT_NE(framework, nullptr);
    EXPECT_EQ(dynamic_cast<uiMain*>(framework->GetFlowRoot()) != nullptr, row.mainGroup);
    EXPECT_EQ(dynamic_cast<uiMainMenu*>(framework->GetFlowRoot()) != nullptr, !row.mainGroup);
  }
  // The scene data is static and the fixture's tear-down does not touch it, so the switch is put
  // back here.
  CSceneFlow::ms_sceneData.mainGroup = false;
}

// Layers of the create() idiom, one that initialises and one that fails.
struct MadeLayer : engine::Layer {
  static inline int made = 0;
  static MadeLayer* create() {
    ++made;
    return engine::create<MadeLayer>();
  }
};
struct FailingLayer : engine::Layer {
  // With this answer the registered maker has to give null, not a scene without a child.
  bool init() override { return false; }
  static FailingLayer* create() { return engine::create<FailingLayer>(); }
};

TEST_F(SceneRegistrationTest, ALayerRegistersInOneLineAndAFailedInitGivesNoScene) {
  struct Row {
    const char* name;
    // Points at one instantiation of RegisterLayer, so that one loop can run both layer types.
    SceneFactory::Creator (*registers)(int);
    bool made;
  };
  const Row rows[] = {
      {"a layer that initialises", &SceneFactory::RegisterLayer<MadeLayer>, true},
      {"a layer whose init fails", &SceneFactory::RegisterLayer<FailingLayer>, false},
  };
  for (const Row& row : rows) {
    row.registers(3);
    engine::Scene* scene = SceneFactory::instance().getScenePtr(3);
    if (row.made) {
      ASSERT_NE(scene, nullptr) << row.name;
      ASSERT_EQ(scene->getChildren().size(), 1u) << row.name;
      EXPECT_NE(dynamic_cast<MadeLayer*>(scene->getChildren().front()), nullptr) << row.name;
    } else {
      EXPECT_EQ(scene, nullptr) << row.name;
    }
    // Frees the slot, so the next row registers into an empty one.
    SceneFactory::RegisterScene(3, nullptr);
  }
}

TEST_F(SceneRegistrationTest, ASecondMakerOfAnIdReplacesTheFirstWithALogLine) {
  // Gives null on purpose: a scene from id 3 at the end can then only come from the second maker.
  const auto first = []() -> engine::Scene* { return nullptr; };
  const auto second = []() -> engine::Scene* { return engine::create<engine::Scene>(); };
  {
    LogCapture log;
    EXPECT_EQ(SceneFactory::RegisterScene(3, first), nullptr);
    EXPECT_EQ(SceneFactory::RegisterScene(3, first), +first) << "the same maker again";
    EXPECT_THAT(log.texts(), ::testing::Not(::testing::Contains(HasSubstr("maker of scene 3 is replaced"))))
        << "neither a first nor the same maker is a change";
  }
  LogCapture log;
  // The return value is the maker that was displaced, so a caller could put it back.
  EXPECT_EQ(SceneFactory::RegisterScene(3, second), +first);
  EXPECT_THAT(log.texts(), ::testing::Contains(HasSubstr("the maker of scene 3 is replaced")));
  EXPECT_NE(SceneFactory::instance().getScenePtr(3), nullptr) << "the second maker answers";
  SceneFactory::RegisterScene(3, nullptr);
}

TEST_F(SceneRegistrationTest, AFactoryInstalledBeforeTheRegistrarIsKept) {
  class Other : public ISceneFactory {
    engine::Scene* getScenePtr(int) override { return nullptr; }
    bool getSceneNode(int, std::string&, std::string&, std::string&) override { return false; }
  } other;
  ISceneFactory::Install(&other);
  RegisterLobbyTypes();
  EXPECT_EQ(ISceneFactory::Get(), &other);
  // The local factory is destroyed when this body ends, before TearDown runs, so the slot must not
  // keep pointing at it.
  ISceneFactory::Install(nullptr);
}

}  // namespace
