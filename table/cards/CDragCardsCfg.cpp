/*
 * Puts a dragged group's record back to its defaults, generic fields first.
 */
#include "table/cards/CDragCardsCfg.h"

void CDragCardsCfg::Reset() {
  CCfg::Reset();
  m_nColsSpacing = 20;
  m_nDefGroupID = 0;
}
