// uiPretty: the designer's shared state and its node keys.
#include "designer/uiPretty.h"

#include "config/CCfg.h"

#include <algorithm>

namespace designer {

CBinder* uiPretty::ms_pRootBinder = nullptr;
uiPretty::NodeAttrsMap uiPretty::ms_mapNodeAttrs;
std::vector<UINT> uiPretty::ms_vAniID;

std::string uiPretty::NodeKey(const CCfg* cfg) {
  if (!cfg) return {};
  const CCfg* parent = cfg->GetParentCfg();
  if (!parent) return cfg->GetKey();
  const std::vector<CCfg*>& siblings = parent->GetChildren();
  // The string must match what SearchGUIElem composes from the layout file, or a save finds no
  // element: node "Btn", third child of "Panel", gives "Btn" + "Panel" + "2" = "BtnPanel2".
  const auto index = std::find(siblings.begin(), siblings.end(), cfg) - siblings.begin();
  return cfg->GetKey() + parent->GetKey() + std::to_string(index);
}

}  // namespace designer
