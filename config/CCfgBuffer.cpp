/*
 * Applies a changed child distance from the record, which must already hold it.
 */
#include "config/CCfgBuffer.h"

bool CCfgBuffer::OnUpdateAttribute(const std::string& name, signed char) {
  const CBufferCfg* cfg = GetRecord();
  if (cfg && name == "DisX") SetDisX(cfg->m_fDisX);
  if (cfg && name == "DisY") SetDisY(cfg->m_fDisY);
  return true;
}
