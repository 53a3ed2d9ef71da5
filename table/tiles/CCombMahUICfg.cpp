/*
 * Resets the inherited row attributes first, then clears the mark's offset.
 */
#include "table/tiles/CCombMahUICfg.h"

void CCombMahUICfg::Reset() {
  CHandMahUICfg::Reset();
  m_ptFromOffset = {0, 0};
}
