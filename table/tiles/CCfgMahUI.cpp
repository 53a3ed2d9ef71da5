/*
 * Applies a live change of a tile's group or gather from its record.
 */
#include "table/tiles/CCfgMahUI.h"

bool CCfgMahUI::OnUpdateAttribute(const std::string& name, signed char) {
  const CMahUICfg* cfg = GetRecord();
  if (cfg && name == "GroupID") SetGroupID(cfg->m_nGroupID);
  if (cfg && name == "GatherID") SetGatherID(cfg->m_nGatherID);
  return true;
}
