#pragma once
// The designer tree's row of a widget key, on any of its pages; null when
// no row shows that key.

#include "designer/tree/uiNode.h"
#include "designer/tree/uiTree.h"
#include "designer/uiPretty.h"

#include "config/CCfg.h"
#include "lobby/panels/uiBrowse.h"

#include <string>
#include <vector>

inline uiNode* TreeRow(designer::uiPretty* window, const std::string& key) {
  for (const uiTree::RootAtr* page : window->GetTree()->GetPages()) {
    std::vector<GUI*> items;
    page->m_lpBrowse->GetGuis(items);
    for (GUI* item : items) {
      auto* row = static_cast<uiNode*>(item);
      if (static_cast<CCfg*>(row->GetUserData())->GetKey() == key) return row;
    }
  }
  return nullptr;
}
