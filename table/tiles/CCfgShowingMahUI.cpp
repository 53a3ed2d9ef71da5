/*
 * Hands a configuration record to a shown tile: all four parameters in one call at creation, later
 * one setter for each attribute that changes.
 */
#include "table/tiles/CCfgShowingMahUI.h"

namespace {
// Any non-zero byte counts as set, so a configured 2 reaches the tile as 1.
BYTE AsFlag(BYTE value) { return value != 0 ? 1 : 0; }
}  // namespace

bool CCfgShowingMahUI::CreateWidget(const CCfg& node, GUI* parent) {
  return Create(node.GetCaption().c_str(), 0, 0, parent, nullptr);
}

bool CCfgShowingMahUI::CreateChildren() {
  const bool built = CBinder::CreateChildren();
  // The lookup has to follow the base call, which builds the children it searches.
  SetBlinkBack(FindGuiFromChild(kBlinkKey));
  return built;
}

void CCfgShowingMahUI::ApplyOwnAttributes(CShowingMahUICfg& cfg) {
  SetMahParam({cfg.m_nGroupID, cfg.m_nGatherID, AsFlag(cfg.m_bVerArr), AsFlag(cfg.m_bBackOrder)});
}

bool CCfgShowingMahUI::OnUpdateAttribute(const std::string& name, signed char) {
  const CShowingMahUICfg* cfg = GetRecord();
  if (!cfg) return true;
  if (name == "GroupID") SetGroupID(cfg->m_nGroupID);
  else if (name == "GatherID") SetGatherID(cfg->m_nGatherID);
  else if (name == "VerArr") SetMahArr(AsFlag(cfg->m_bVerArr));
  else if (name == "BackOrder") SetMahOrder(AsFlag(cfg->m_bBackOrder));
  return true;
}
