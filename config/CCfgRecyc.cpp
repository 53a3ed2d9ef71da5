/*
 * Supplies the records of one type row, reusing freed ones before making new ones.
 */
#include "config/CCfgRecyc.h"

#include "config/CCfg.h"
#include "config/GuiTypeTable.h"

CCfgRecyc::~CCfgRecyc() {
  for (CCfg* cfg : m_lstFree) delete cfg;
}

CCfg* CCfgRecyc::GetObject() {
  const GuiTypeRow& row = GuiTypeAt(m_nRow);
  if (m_lstFree.empty()) return row.makeCfg ? row.makeCfg() : nullptr;
  CCfg* cfg = m_lstFree.front();
  m_lstFree.pop_front();
  // Reset happens on taking, so a waiting record still holds its old values.
  row.resetCfg(cfg);
  return cfg;
}
