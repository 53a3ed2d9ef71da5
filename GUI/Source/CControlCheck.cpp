/*
 * Tests each input at the active positions of one sequence. Position changes are gathered during
 * the walk and applied after it, since inserting or erasing within the loop would invalidate its
 * iterators.
 */
#include "GUI/Source/CControlCheck.h"

#include "GUI/Source/CControlManager.h"

#include <algorithm>

BOOL CControlCheck::CheckNext(CBaseScene::CONTROL_TYPE input) {
  const auto length = static_cast<UINT>(m_vctSequence.size());
  if (length == 0) return FALSE;
  std::vector<UINT> added;
  std::vector<UINT> failed;
  for (const UINT p : m_vctPositions) {
    if (m_vctSequence[p] == input) {
      if (p + 1 == length) {
        if (CBaseScene* scene = CControlManager::sharedControlManager()->GetBaseScene())
          scene->controlSuccessCallback(m_nTag);
      } else {
        added.push_back(p + 1);
      }
    } else if (p != 0) {
      failed.push_back(p);
    }
  }
  m_vctPositions.insert(m_vctPositions.end(), added.begin(), added.end());
  // EraseIndex drops one copy per call, so a position that failed twice is listed twice: {0, 2, 2}
  // becomes {0}.
  for (const UINT p : failed) EraseIndex(p);
  return TRUE;
}

BOOL CControlCheck::EraseIndex(UINT p) {
  const auto found = std::find(m_vctPositions.begin(), m_vctPositions.end(), p);
  if (found == m_vctPositions.end()) return FALSE;
  m_vctPositions.erase(found);
  return TRUE;
}
