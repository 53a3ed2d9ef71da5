/*
 * Stands in for the lobby menu root in tests and writes down, as text lines, which of its
 * overridable operations get called. The overrides replace the base work, so a recorded operation
 * changes nothing on the screen. MenuScene hands this root to the layer, and a test then drives it
 * and compares calls or music with an expected list.
 */
#pragma once
// The main lobby's reduced root on the test bed: a subclass of the variant
// over the fixture layout that records the operations the feature sources
// define, and its scene.
//
//   RecordingMenu* menu = runLayer<MenuScene>()->menu();
//   EXPECT_THAT(menu->calls, Contains("ShowLoginPanel 1"));

#include "tests/lobby/MainFixture.h"

#include "lobby/main/uiMainMenu.h"

#include <string>
#include <vector>

class RecordingMenu : public uiMainMenu {
 public:
  // In call order. Clear it just before the action under test, since it also holds what was called
  // earlier in the menu's life.
  std::vector<std::string> calls;
  std::vector<std::string> music;
  std::vector<int> steps;

  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override {
    file = MainFixture("FrameworkConfig.xml");
    node = "KW_MAINMENU";
    resolution = "960-640";
  }
  void PlayBackGroundMusic(LPCSTR key, BOOL) override { music.push_back(key); }
  void SetBackgroundMusicVolume(FLOAT) override {}
  using uiRoot::WidgetText;

  int OnRespSRS(int, const std::string&) override { return add("OnRespSRS"); }
  int OnRespUserInfo() override { return add("OnRespUserInfo"); }
  int OnRespAnnounce(bool, const std::string&) override { return add("OnRespAnnounce"); }
  void OnRespTempSession(bool) override { add("OnRespTempSession"); }
  int OnRespRoom(int, const std::string&) override { return add("OnRespRoom"); }
  void Login() override { add("Login"); }
  // The overload with a name records it, as in "AutoLoad dave"; the numeric one records the bare
  // word.
  void AutoLoad(ILobby::USERTYPE, const std::string& name) override { add("AutoLoad " + name); }
  void AutoLoad(ILobby::USERTYPE, unsigned) override { add("AutoLoad"); }
  void OnBtnUserType(ILobby::USERTYPE type) override {
    add("OnBtnUserType " + std::to_string(type));
  }
  void LoadCurUser() override { add("LoadCurUser"); }
  void LoadListName(ILobby::USERTYPE type) override { add("LoadListName " + std::to_string(type)); }
  // std::to_string takes the signed char as an int, so 1 is recorded as "ShowListUser 1" and not
  // as a control character.
  void ShowListUser(signed char show) override { add("ShowListUser " + std::to_string(show)); }
  void ShowLoginPanel(signed char show) override { add("ShowLoginPanel " + std::to_string(show)); }
  void ShowAnnoucement(signed char show) override {
    add("ShowAnnoucement " + std::to_string(show));
  }
  void ParseAnnoucement(const std::string& text) override { add("ParseAnnoucement " + text); }
  void ResetAnnounce() override { add("ResetAnnounce"); }
  bool IsTodaySigned() override { return false; }

 private:
  // Returns 0 so that the int operations can record and answer in one expression.
  int add(std::string call) {
    calls.push_back(std::move(call));
    return 0;
  }
};

class MenuScene : public SceneMainMenu {
 public:
  HGUI CreateRootGui() override { return new RecordingMenu(); }
  // The cast holds only while CreateRootGui above creates a RecordingMenu.
  RecordingMenu* menu() { return static_cast<RecordingMenu*>(GetFlowRoot()); }
};
