#pragma once
// The configured card-group list ("CardsList"): a uiCardsList on the
// node's nine-slice "Res" (a plain widget without one), its item spacing,
// card group, distances and vertical flag at creation and live; its close
// button ("KW_CARDS_LIST_CLOSE") and label template
// ("KW_CARDS_LIST_NAME_TEXT", a "BMText") are found among its children
// once they are built. The template takes its node's scales and alignment
// before the list copies it, so that every item's label looks and sits as
// the layout says.

#include "table/cards/CCardsListCfg.h"
#include "table/cards/uiCardsList.h"

#include "config/CCfgBinder.h"

class CCfgCardsList : public CCfgBinder<uiCardsList, CCardsListCfg> {
 public:
  static constexpr const char* kCloseKey = "KW_CARDS_LIST_CLOSE";
  static constexpr const char* kNameTextKey = "KW_CARDS_LIST_NAME_TEXT";

  bool CreateChildren() override;
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

 protected:
  void ApplyOwnAttributes(CCardsListCfg& cfg) override;
};
