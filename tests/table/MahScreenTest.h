#pragma once
// The fixture of the tile binder suites: the tile views' fixture with the
// players' faces, the configured layer's and the table's type rows
// registered, and the tile screen (mah_screen.xml) built by a screen owner
// that takes the UI events, under a 960 x 640 parent; every layout cache
// empty afterwards.

#include "tests/table/MahTest.h"

#include "table/TableRegistrar.h"

#include "config/CCfgUIEvent.h"
#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"

#include <memory>
#include <string>

class MahScreenTest : public MahTest {
 protected:
  static constexpr const char* kScreen = "KW_MAHS";

  void SetUp() override {
    MahTest::SetUp();
    UseFaces("players");
    ASSERT_TRUE(RegisterConfigTypes());
    ASSERT_TRUE(RegisterTableTypes());
    parent = MakeWidget("parent", 960, 640);
    top->AppendChild(parent, 0, 0);
    ui = std::make_unique<CCfgUIEx>();
    ASSERT_TRUE(ui->CreateCfgUI(File(), kScreen, parent));
  }
  void TearDown() override {
    ui.reset();
    MahTest::TearDown();
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CLCFG::ms_GlobalResMap.clear();
  }

  static std::string File() { return std::string(kTable) + "mah_screen.xml"; }
  bool Update(const std::string& id) { return ui->UpdateCfgUI(File(), kScreen, id); }

  template <class Kind>
  Kind* Get(const std::string& key) {
    return dynamic_cast<Kind*>(ui->FindGui(key));
  }

  GUI* parent = nullptr;
  std::unique_ptr<CCfgUIEx> ui;
};
