#pragma once
// The fixture of the card binder suites: the card views' fixture with the
// configured layer's and the table's type rows registered, and the card
// screen (cards_screen.xml) built by a screen owner that takes the UI
// events, under a 960 x 640 parent; every layout cache empty afterwards.

#include "CardsTest.h"

#include "table/CCfgCardsList.h"
#include "table/CCfgDragCards.h"
#include "table/CCfgPlayCards.h"
#include "table/TableRegistrar.h"

#include "config/CCfgUIEvent.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"
#include "config/CLCFG.h"
#include "config/uiTVTool.h"

#include <memory>
#include <string>

class CardsScreenTest : public CardsTest {
 protected:
  static constexpr const char* kScreen = "KW_CARDS";

  void SetUp() override {
    CardsTest::SetUp();
    ASSERT_TRUE(RegisterConfigTypes());
    ASSERT_TRUE(RegisterTableTypes());
    parent = MakeWidget("parent", 960, 640);
    top->AppendChild(parent, 0, 0);
    ui = std::make_unique<CCfgUIEx>();
    ASSERT_TRUE(ui->CreateCfgUI(File(), kScreen, parent));
  }
  void TearDown() override {
    ui.reset();
    CardsTest::TearDown();
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CLCFG::ms_GlobalResMap.clear();
  }

  static std::string File() { return std::string(kTable) + "cards_screen.xml"; }
  bool Update(const std::string& id) { return ui->UpdateCfgUI(File(), kScreen, id); }

  template <class Kind>
  Kind* Get(const std::string& key) {
    return dynamic_cast<Kind*>(ui->FindGui(key));
  }

  GUI* parent = nullptr;
  std::unique_ptr<CCfgUIEx> ui;
};
