#include "table/CCfgHandMahUI.h"

void CCfgHandMahUI::ApplyOwnAttributes(CHandMahUICfg& cfg) {
  SetParam(cfg.m_nGroupID, cfg.m_nGatherID, cfg.m_nVerArr != 0, cfg.m_nBackOrder != 0);
}

bool CCfgHandMahUI::OnUpdateAttribute(const std::string& name, signed char) {
  const CHandMahUICfg* cfg = GetRecord();
  if (!cfg) return true;
  if (name == "GroupID") SetGroupID(cfg->m_nGroupID);
  if (name == "GatherID") SetGatherID(cfg->m_nGatherID);
  if (name == "VerArr") SetMahArr(cfg->m_nVerArr != 0);
  if (name == "BackOrder") SetMahOrder(cfg->m_nBackOrder != 0);
  return true;
}
