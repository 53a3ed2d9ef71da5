#pragma once
// What the layout suites share: the log capture, the fixture paths, the
// record and binder classes of rows that other folders own (registered by
// the suites themselves), and a fixture that opens the record pool and
// leaves every cache and pool empty after each case. The "Mah" row stays
// without classes: its folder is not linked here.

#include "config/CBinder.h"
#include "config/CCfgGUI.h"
#include "config/CCfg.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"
#include "config/GuiRecyc.h"
#include "config/GuiTypeTable.h"
#include "config/uiTVTool.h"

#include "GUI/Source/GUI.h"

#include "tests/app/bridge/LogCapture.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

// The texts of the log lines written while it lives.
class LogLines {
 public:
  std::vector<std::string> lines() const { return capture_.texts(); }
  void clear() { capture_.clear(); }

 private:
  LogCapture capture_;
};

inline std::string Fixture(const std::string& name) { return std::string(CONFIG_FIXTURES) + name; }

// A record of the lobby's "Button" row and one of the ruleset's row.
class TestButtonCfg : public CCfg {
 public:
  void Reset() { CCfg::Reset(); }
};
class TestSitePanelExCfg : public CCfg {
 public:
  void Reset() { CCfg::Reset(); }
};

// A binder as the widget binders are: a widget first, CBinder second.
class TestBinder : public GUI, public CBinder {
 public:
  GUI* GetGui() override { return this; }
  bool CreateSelf(CCfg* node, GUI* parent, GUI*) override {
    SetCfg(node);
    return Create(node->GetCaption().c_str(), 10, 10, parent, nullptr) && parent &&
           parent->AppendChild(this, 0, 0);
  }
  bool UpdateAllAttribute() override { return true; }
};
class TestButtonBinder : public TestBinder {};
class TestSitePanelExBinder : public TestBinder {};

inline void RegisterTestTypes() {
  RegisterConfigTypes();
  RegisterGUICfgType<TestButtonCfg>("Button");
  RegisterGUICfgType<TestSitePanelExCfg>("SitePanelEx");
  RegisterGuiBinderType<TestButtonBinder>("Button");
  RegisterGuiBinderType<TestSitePanelExBinder>("SitePanelEx");
}

// A record that goes back to the pool at the end of the case.
struct Released {
  void operator()(CCfg* cfg) const { ReleaseGUICfg(cfg); }
};
using Node = std::unique_ptr<CCfg, Released>;

class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    ASSERT_EQ(InitGuiCfg(), 1);
    CLCFG::ms_szRefSize = {};
  }
  void TearDown() override {
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CLCFG::ms_GlobalResMap.clear();
    while (DoneGuiCfg() > 0) {
    }
    uiTVTool::ms_nTVMode = 0;
  }

  // A "Gui" record loaded with the screen root of the key from an XML text.
  static CCfg* LoadText(const std::string& xml, const std::string& key) {
    TiXmlDocument document;
    document.Parse(xml.c_str());
    CCfg* root = CreateGUICfg("Gui");
    EXPECT_TRUE(root->Load(document.RootElement(), key)) << xml;
    return root;
  }
};
