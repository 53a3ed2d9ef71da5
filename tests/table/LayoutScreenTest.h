#pragma once
// A screen of a layout file in the table fixtures, built over one of the
// table suites' fixtures by a screen owner that takes the UI events, under
// a 960 x 640 parent: the configured layer's and the table's type rows are
// registered first, and every layout cache is empty afterwards.
//
//   class CardsScreenTest : public LayoutScreenTest<CardsTest> {
//    protected:
//     CardsScreenTest() : LayoutScreenTest("cards_screen.xml", "KW_CARDS") {}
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
class LayoutScreenTest : public Base {
 protected:
  LayoutScreenTest(const char* file, const char* screen) : m_strFile(file), m_strScreen(screen) {}

  void SetUp() override {
    Base::SetUp();
    ASSERT_TRUE(RegisterConfigTypes());
    ASSERT_TRUE(RegisterTableTypes());
    parent = this->MakeWidget("parent", 960, 640);
    this->top->AppendChild(parent, 0, 0);
    ui = std::make_unique<CCfgUIEx>();
    ASSERT_TRUE(ui->CreateCfgUI(File(), m_strScreen, parent));
  }
  void TearDown() override {
    ui.reset();
    Base::TearDown();
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CLCFG::ms_GlobalResMap.clear();
  }

  std::string File() const { return std::string(Base::kTable) + m_strFile; }
  // Applies the screen's overlay of the id.
  bool Update(const std::string& id) { return ui->UpdateCfgUI(File(), m_strScreen, id); }

  template <class Kind>
  Kind* Get(const std::string& key) {
    return dynamic_cast<Kind*>(ui->FindGui(key));
  }

  GUI* parent = nullptr;
  std::unique_ptr<CCfgUIEx> ui;

 private:
  std::string m_strFile;
  std::string m_strScreen;
};
