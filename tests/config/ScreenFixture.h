#pragma once
// The fixture of the configured-screen suites: the toolkit's widget test
// (a director and a 960 x 640 root widget), the type rows registered, the
// built-in keyframe animations, a parent widget of the case's size under
// the root and a screen owner, and every cache and pool empty afterwards.

#include "ConfigTest.h"
#include "RecordingShell.h"

#include "config/CCfgUI.h"

#include "GUI/Source/GUIAnimation.h"

#include "tests/GUI/Source/WidgetFixture.h"

#include <algorithm>
#include <memory>
#include <string>

class ScreenTest : public WidgetTest {
 protected:
  static constexpr const char* kScreen = "KW_SCREEN";

  void SetUp() override {
    WidgetTest::SetUp();
    RegisterTestTypes();
    // Only the built-in animations: no file of that name exists.
    GUIAnimation::InitAnimationMap("no-such-animations.xml");
    ui = std::make_unique<CCfgUI>();
  }
  void TearDown() override {
    ui.reset();
    WidgetTest::TearDown();
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CLCFG::ms_GlobalResMap.clear();
    uiTVTool::ms_nTVMode = 0;
  }

  // A parent widget of the size under the test's root.
  GUI* Parent(LONG w, LONG h) {
    GUI* parent = MakeWidget("parent", w, h);
    root->AppendChild(parent, 0, 0);
    return parent;
  }
  // The fixture screen built under the parent, with the shell passed down.
  bool Build(GUI* parent) {
    if (!ui->CreateCfgUI(Fixture("screen.xml"), kScreen, parent)) return false;
    ui->InitShell(&shell);
    return true;
  }
  bool Update(const std::string& id) { return ui->UpdateCfgUI(Fixture("screen.xml"), kScreen, id); }

  GUI* Gui(const std::string& key) { return ui->FindGui(key); }
  // The widget's top-left corner in its parent.
  Point Pos(const std::string& key) { return Gui(key)->GetStartPos(); }

  static bool Logged(const LogLines& log, const std::string& part) {
    const auto lines = log.lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  RecordingShell shell;
  std::unique_ptr<CCfgUI> ui;
};
