#pragma once
// The matcher of one registered control sequence. Each active position is
// a partial match; position 0 never leaves, so a sequence may begin at any
// input, and the same position may be active more than once, each copy
// advancing, failing and reporting on its own.

#include "GUI/Source/CBaseScene.h"

#include <vector>

class CControlCheck {
 public:
  using Sequence = std::vector<CBaseScene::CONTROL_TYPE>;

  CControlCheck() = default;
  explicit CControlCheck(Sequence sequence) : m_vctSequence(std::move(sequence)) {}
  virtual ~CControlCheck() = default;

  void SetTag(UINT tag) { m_nTag = tag; }
  UINT GetTag() const { return m_nTag; }
  const std::vector<UINT>& GetPositions() const { return m_vctPositions; }

  // Advances every active position by one input; a position reaching the
  // end reports the tag to the manager's scene at once. FALSE for an empty
  // sequence.
  BOOL CheckNext(CBaseScene::CONTROL_TYPE input);
  // Removes the first active position equal to p; FALSE when none is.
  BOOL EraseIndex(UINT p);

 private:
  UINT m_nTag = 0;
  std::vector<UINT> m_vctPositions{0};
  Sequence m_vctSequence;
};
