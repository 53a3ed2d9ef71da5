#pragma once
// Small screens over the fixture "FrameworkConfig.xml" (tests/fixtures/app):
// a scene (SceneCommon) of a given id whose root (uiRoot) builds the
// screen of a given layout key at "960-640", and counts what the tests
// look at (shakes, commands it passed on).
//
//   auto* lobby = engine::create<TestScene>(2, "KW_MAINMENU");
//   runScene(lobby);
//   lobby->root()->ShowMessageBox("", "hi", TRUE, 0);

#include "app/flow/SceneCommon.h"
#include "app/flow/uiRoot.h"

#include <string>
#include <utility>

inline std::string AppFixture(const std::string& name) { return std::string(APP_FIXTURES) + name; }

class TestRoot : public uiRoot {
 public:
  explicit TestRoot(std::string node) : node_(std::move(node)) {}

  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override {
    file = AppFixture("FrameworkConfig.xml");
    node = node_;
    resolution = "960-640";
  }

 private:
  std::string node_;
};

class TestScene : public SceneCommon {
 public:
  TestScene(int id, std::string node) : id_(id), node_(std::move(node)) {}

  HGUI CreateRootGui() override { return new TestRoot(node_); }
  int GetSceneID() override { return id_; }
  void onShake() override { ++shakes; }

  TestRoot* root() { return static_cast<TestRoot*>(GetFlowRoot()); }

  int shakes = 0;

 private:
  int id_;
  std::string node_;
};
