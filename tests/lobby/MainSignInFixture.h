#pragma once
// The main lobby's test bed with the real sign-in, bank, activity and hint
// operations over the recording root, on the layout
// tests/fixtures/lobby/main/SignIn.xml.
//
//   SignInMain* main = runLayer<SignInScene>()->main();
//   main->UpDateActivityBtns();

#include "tests/lobby/MainFixture.h"

// The real sign-in operations over the recording root.
class SignInMain : public RecordingMain {
 public:
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override {
    file = MainFixture("SignIn.xml");
    node = "KW_MAINMENU";
    resolution = "960-640";
  }
  void ShowSigninBlink(signed char blink) override {
    RecordingMain::ShowSigninBlink(blink);
    uiMain::ShowSigninBlink(blink);
  }
  void ShowSigninPanel(signed char show) override { uiMain::ShowSigninPanel(show); }
  int OnRespSignIn(int result, const std::string& message, bool flag, int days, int counter,
                   int total, std::string rewards, int rank, int extra) override {
    return uiMain::OnRespSignIn(result, message, flag, days, counter, total, rewards, rank, extra);
  }
  int OnRespSR(long long a, long long b, unsigned char c, unsigned char code) override {
    return uiMain::OnRespSR(a, b, c, code);
  }
  void UpDateActivityBtns() override { uiMain::UpDateActivityBtns(); }
  void ShowActivityInfo(signed char show) override { uiMain::ShowActivityInfo(show); }
  void UpDateActivitySigns(uiRoomGroupPanel* panel) override { uiMain::UpDateActivitySigns(panel); }
  void ShowQiangHuaFeiHintPanel(signed char show) override {
    uiMain::ShowQiangHuaFeiHintPanel(show);
  }
};

class SignInScene : public SceneMainMenu {
 public:
  HGUI CreateRootGui() override { return new SignInMain(); }
  SignInMain* main() { return static_cast<SignInMain*>(GetFlowRoot()); }
};
