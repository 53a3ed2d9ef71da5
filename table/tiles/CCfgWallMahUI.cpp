/*
 * Passes a live change of group or seat from the record to the wall side.
 */
#include "table/tiles/CCfgWallMahUI.h"

bool CCfgWallMahUI::OnUpdateAttribute(const std::string& name, signed char) {
  const CWallMahUICfg* cfg = GetRecord();
  if (cfg && name == "GroupID") SetGroupID(cfg->m_nGroupID);
  if (cfg && name == "Local") SetLocal(cfg->m_nLocal);
  return true;
}
