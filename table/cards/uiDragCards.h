#pragma once
// The group of checked cards that a hand lets the finger drag out: a row of
// uiCard children at the column spacing, reused between drags. Dropped
// above its hand it makes the hand send 2031; dropped lower it flies back
// to where the drag began while it fades out.
//
//   auto* drag = new uiDragCards();
//   drag->Create("drag", 0, 0, nullptr, nullptr);
//   table->AppendChild(drag, 0, 0);
//   hand->SetDragCards(drag);      // its owner and hand from now on
//
// Also the card row of each item of the card-group list. Main thread only.

#include "table/cards/uiPlayCards.h"

#include "GUI/Source/GUI.h"

#include <vector>

class uiCard;

class uiDragCards : public GUI {
  GUI_DECLARE_CLASS(uiDragCards)

 public:
  // Virtual operations added to GUI's, in slot order: every card's own fade,
  // then the group's (children not included).
  virtual void AutoFaceIn(UINT frames, UINT delay);
  virtual void AutoFaceOut(UINT frames, UINT delay);

  using GUI::AutoFaceIn;
  using GUI::AutoFaceOut;

  void OnAutoMoveFinish() override;
  void OnDragDrop() override;

  // Hides all its cards, then shows one per face (reused or from the pool)
  // and lays them out; the number of faces.
  UINT SetCards(const TCARDS& faces);
  void ArrangePositionByCards();
  UINT GetCards(TCARDS& list) const;
  BOOL HintTestCards(FLOAT x, FLOAT y) const;
  BOOL SetGroupID(BYTE group, BOOL update);
  BYTE GetGroupID() const { return m_nGroupID; }
  void SetColsSpacing(UINT s) { m_nColsSpacing = s; }
  UINT GetColsSpacing() const { return m_nColsSpacing; }
  void SetPosWillFly(const Point& at) { m_ptFlyBack = at; }
  Point GetPosWillFly() const { return m_ptFlyBack; }
  void SetPlayCards(uiPlayCards* hand);
  uiPlayCards* GetPlayCards() const;
  // Back to the fly-back position over frames while fading out; FALSE
  // without a parent or while a move runs.
  BOOL FlyCards(UINT frames);
  const std::vector<uiCard*>& GetCardList() const { return m_vctCards; }

 private:
  UINT m_nPlayCards = 0;  // handle of the hand
  Point m_ptFlyBack{0, 0};
  BYTE m_nGroupID = 0;
  UINT m_nColsSpacing = 20;
  std::vector<uiCard*> m_vctCards;
};
