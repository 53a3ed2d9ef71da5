#pragma once
// A configured screen on top of one of the table fixtures: the configured
// layer's and the table's type rows registered, the screen of a layout
// file built by a screen owner that takes the UI events, under a
// 960 x 640 parent; every layout cache empty afterwards.
//
//   class CardsScreenTest : public ScreenTest<CardsTest> {
//     void SetUp() override {
//       CardsTest::SetUp();
//       Build(std::string(kTable) + "cards_screen.xml", "KW_CARDS");
//     }
//   };

#include "table/TableRegistrar.h"

#include "config/CCfgUIEvent.h"
#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

template <class Base>
class ScreenTest : public Base {
 protected:
  void Build(const std::string& layout, const std::string& key) {
    file = layout;
    screen = key;
    ASSERT_TRUE(RegisterConfigTypes());
    ASSERT_TRUE(RegisterTableTypes());
    parent = Base::MakeWidget("parent", 960, 640);
    this->top->AppendChild(parent, 0, 0);
    ui = std::make_unique<CCfgUIEx>();
    ASSERT_TRUE(ui->CreateCfgUI(file, screen, parent));
  }
  void TearDown() override {
    ui.reset();
    Base::TearDown();
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CLCFG::ms_GlobalResMap.clear();
  }

  // Applies the screen's overlay of the id.
  bool Update(const std::string& id) { return ui->UpdateCfgUI(file, screen, id); }

  template <class Kind>
  Kind* Get(const std::string& key) {
    return dynamic_cast<Kind*>(ui->FindGui(key));
  }

  std::string file;
  std::string screen;
  GUI* parent = nullptr;
  std::unique_ptr<CCfgUIEx> ui;
};
