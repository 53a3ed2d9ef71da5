#pragma once
// A hand of playing cards: uiCard children in child order (first =
// leftmost), laid out in one or several rows with a column spacing, checked
// cards raised by the popup spacing, gaps between suits, optional
// self-adapting spacing up to a widest row, and spreading around the card
// under the pointer. A touch selects cards by tap or by a rectangle drawn
// across them; checked cards can be dragged out in a uiDragCards group;
// cards fly from hand to hand (FlyCards) and a hand can be revealed card by
// card in sorted order (the move-up).
//
//   auto* hand = new uiPlayCards();
//   hand->Create("hand", 0, 0, nullptr, nullptr);
//   table->AppendChild(hand, 100, 500);
//   hand->SetGroupID(1, 0);
//   hand->SetCards({1, 14, 27}, TRUE);     // placed at once
//   TFLYCARDDATA order;
//   order.vctCards = {14};
//   order.lpTarget = other;
//   order.nNotifyID = 7;
//   hand->FlyCards(order, 0);              // other reports 2026 (0, 7) when done
//
// Cards come from and go back to uiCard's pool. Commands to the owner are
// those of CardCodes.h. Only shown cards (IsRender) are laid out, counted
// and selected; the list operations noted so work on all cards. Main
// thread only.

#include "table/cards/CardCodes.h"
#include "table/cards/TFLYCARDDATA.h"
#include "table/cards/TSORTUPCARDDATA.h"

#include "GUI/Source/GUI.h"

#include <map>
#include <vector>

class uiCard;
class uiDragCards;

using TCARDS = std::vector<BYTE>;

class uiPlayCards : public GUI {
  GUI_DECLARE_CLASS(uiPlayCards)

 public:
  // Suit breaks of the first scanned row.
  struct TSUITDATA {
    std::map<UINT, BYTE> mapBreaks;  // card position -> 1
    std::vector<int> vctRowGaps;     // the suit gap total of each scanned row
    signed char bHaveSuits = 0;
    void reset() { *this = TSUITDATA{}; }
  };
  // The move-up: old and new order of the cards (by handle), where and how
  // large the revealed content is, and the next step.
  struct TUPCARDDATA {
    std::vector<UINT> vctOld;
    std::vector<UINT> vctNew;
    Point ptStart{0, 0};
    Size szSize{0, 0};
    UINT nNext = 0;
    void reset() { *this = TUPCARDDATA{}; }
  };

  // Virtual operations added to GUI's, in slot order -------------------

  // Appends the face of every card, shown or not; the count.
  virtual UINT GetCards(TCARDS& list);
  // Unchecks all, then checks for each face the first unchecked card with
  // it; the number checked.
  virtual UINT SetCheckedCards(const TCARDS& list);
  // Every card to face 0 and back to the pool; the count.
  virtual UINT DeleteAllCards(BOOL arrange);
  // For each face the first card with it, then as many more from the start
  // as did not match; the number removed.
  virtual UINT DeleteCards(const TCARDS& list, BOOL arrange);
  virtual BOOL FlyCards07(const std::vector<TFLYCARDDATA>& orders, BOOL sameSpeed, BOOL together,
                          BOOL restart);
  virtual BOOL FlyCards11To30(const std::vector<TFLYCARDDATA>& orders, UINT group, BOOL restart);
  virtual BOOL FlyCardsUp(const std::vector<TFLYCARDDATA>& orders);
  virtual void OnWillFlyCard();
  virtual void OnAllCardFlyEnd();

  BOOL OnCreate(LONG w, LONG h) override;
  void OnSize(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  void OnCursorDown(UINT id, FLOAT x, FLOAT y) override;
  void OnCursorUp(UINT id, FLOAT x, FLOAT y) override;
  void OnCursorRelease(UINT id, FLOAT x, FLOAT y) override;
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  // Settings (setters answer the old value) ---------------------------------

  UINT SetPopupSpacing(UINT s) { return Swap(m_nPopupSpacing, s); }
  UINT GetPopupSpacing() const { return m_nPopupSpacing; }
  // Base and current column spacing, then the widest row.
  UINT SetColsSpacing(UINT s);
  UINT GetColsSpacing() const { return m_nColsSpacing; }
  UINT SetMinColsSpacing(UINT s) { return Swap(m_nMinColsSpacing, s); }
  UINT GetMinColsSpacing() const { return m_nMinColsSpacing; }
  UINT SetCanColsSpacing(UINT s) { return Swap(m_nCanColsSpacing, s); }
  UINT GetCanColsSpacing() const { return m_nCanColsSpacing; }
  UINT SetLineSpacing(UINT s) { return Swap(m_nLineSpacing, s); }
  UINT GetLineSpacing() const { return m_nLineSpacing; }
  UINT SetLineLimit(UINT n);
  UINT GetLineLimit() const { return m_nLineLimit; }
  // Below the base column spacing counts as 0 (self-adaption off); also
  // the widen column spacing.
  UINT SetMaxColsSpacing(UINT s);
  BOOL IsColsSelfAdaption() const { return m_nMaxColsSpacing != 0; }
  UINT SetWidenColsSpacing(UINT s) { return Swap(m_nWidenColsSpacing, s); }
  UINT GetWidenColsSpacing() const { return m_nWidenColsSpacing; }
  UINT SetWidenColsCount(UINT n) { return Swap(m_nWidenColsCount, n); }
  UINT GetWidenColsCount() const { return m_nWidenColsCount; }
  int SetWidenSuitSpacing(int s) { return Swap(m_nSuitSpacing, s); }
  int GetWidenSuitSpacing() const { return m_nSuitSpacing; }
  UINT SetSlowRates(UINT n) { return Swap(m_nSlowRates, n); }
  UINT GetSlowRates() const { return m_nSlowRates; }
  BYTE SetSlowStyle(BYTE style) { return Swap(m_nSlowStyle, style); }
  BYTE GetSlowStyle() const { return m_nSlowStyle; }
  UINT SetMaxSlowRates(UINT n) { return Swap(m_nMaxFlyRate, n); }
  UINT GetMaxSlowRates() const { return m_nMaxFlyRate; }
  UINT SetMinSlowRates(UINT n) { return Swap(m_nMinFlyRate, n); }
  UINT GetMinSlowRates() const { return m_nMinFlyRate; }
  int SetAlignType(int layout) { return Swap(m_nHorLayout, layout); }
  int GetAlignType() const { return m_nHorLayout; }
  int SetAlignTypeH(int layout) { return Swap(m_nVerLayout, layout); }
  int GetAlignTypeH() const { return m_nVerLayout; }
  signed char SetCheckRect(signed char on) { return Swap(m_bCheckRect, on); }
  signed char GetCheckRect() const { return m_bCheckRect; }
  std::vector<int> SetFlyMode(const std::vector<int>& modes) { return Swap(m_vctFlyModes, modes); }
  const std::vector<int>& GetFlyMode() const { return m_vctFlyModes; }
  int SetUpFlyDelay(int ms) { return Swap(m_nUpFlyDelay, ms); }
  int GetUpFlyDelay() const { return m_nUpFlyDelay; }
  signed char SetMoveReal(signed char on) { return Swap(m_bMoveReal, on); }
  signed char IsMoveReal() const { return m_bMoveReal; }
  BYTE SetCardFlag(BYTE flag) { return Swap(m_nCardFlag, flag); }
  BYTE GetCardFlag() const { return m_nCardFlag; }
  // A notify id still pending is reported first (2026 with it).
  void SetNotifyID(int id);
  int GetNotifyID() const { return m_nNotifyID; }
  BOOL EnabledCurosr(BOOL on) { return SetCapture(on); }
  BOOL IsEnabledCurosr() const { return IsCapture(); }
  // Every card gets the group; with update all are updated and placed.
  BOOL SetGroupID(BYTE group, BOOL update);
  BYTE GetGroupID() const { return m_nGroupID; }
  void UpdateAllCards();
  void ShowChildrenGlow(BOOL instant);
  void SetChildrenCapture(BOOL on);

  // Counting and reading ------------------------------------------------------

  UINT CountCards() const;
  UINT CountCheckedCards() const;
  UINT GetCheckedCards(TCARDS& list) const;
  // From the first shown checked card to the last, unchecked ones between
  // included.
  UINT GetCheckedCardsEx(TCARDS& list) const;
  UINT GetUnCheckedCards(BYTE* bytes, UINT capacity) const;
  // Card flag 0: every card child; 1: the move-up's new order (or every
  // card child while it is empty); other flags: nothing.
  UINT GetCardPtrs(std::vector<uiCard*>& list) const;
  BOOL GetCardPtrIndex(const uiCard* card, UINT& index) const;
  uiCard* GetNextCard(const uiCard* card) const;
  uiCard* GetPrevCard(const uiCard* card) const;

  // Byte-array forms: never read past count nor write past capacity.
  UINT GetCards(BYTE* bytes, UINT capacity);
  UINT GetCheckedCards(BYTE* bytes, UINT capacity) const;
  UINT GetCheckedCardsEx(BYTE* bytes, UINT capacity) const;
  UINT SetCheckedCards(const BYTE* bytes, UINT count);
  UINT DeleteCards(const BYTE* bytes, UINT count, BOOL arrange);
  // Always arranges.
  UINT SetCards(const BYTE* bytes, UINT count, BOOL arrange);
  static TCARDS ACARDS_TCARDS(const BYTE* bytes, UINT count);
  // FALSE when the list holds more than count; otherwise copies it and
  // sets count to its length.
  static BOOL TCARDS_ACARDS(const TCARDS& list, BYTE* bytes, UINT& count);

  // Checking ---------------------------------------------------------------------

  // Moves the card up or down by the popup spacing from the end of its
  // path; the previous state (FALSE for null).
  BOOL SwitchCheckedCard(uiCard* card, BOOL checked, BOOL instant);
  UINT ClearCheckedCards();

  // Adding and removing -------------------------------------------------------

  UINT SetCards(const TCARDS& list, BOOL arrange);
  BOOL AddCardPtr(GUI* card, BOOL arrange);
  BOOL AddCard(BYTE face, BOOL arrange);
  UINT AddFrontCards(const BYTE* bytes, UINT count, BOOL arrange);
  UINT AddBackCards(const BYTE* bytes, UINT count, BOOL arrange);
  UINT DeleteForceCards(const BYTE* bytes, UINT count, BOOL arrange);
  UINT DeleteCheckedCards(BOOL arrange);
  UINT DeleteBackCards(UINT n, BOOL arrange);
  UINT DeleteFrontCards(UINT n, BOOL arrange);
  // Takes one card out for a flight (kept alive, detached): a checked card
  // with the face, else an unchecked one, else any shown card.
  uiCard* PickCardPtr(BYTE face, BOOL arrange, BOOL backwards);

  // Layout ---------------------------------------------------------------------------

  void CalMaxSize();
  void CalSuitMaxSize();
  // The column spacing to use for n cards (0: all), with the content size;
  // 0, sizes untouched, when the card size is unknown.
  UINT GetSizeByCards(FLOAT& width, FLOAT& height, UINT n, BOOL adapt);
  void ResizeByCards(UINT n);
  void ArrangePositionByCards(BOOL immediate, BOOL replace);
  void ArrangeWidenPosition(GUI* card);
  // Shares total among k gaps; the leftover units go to the gaps nearest
  // the card (the last ones on the left side, the first on the right).
  static std::vector<int> CalColsByTotalWidth(int total, UINT k, BOOL leftSide);
  // The spacing that fits a full row into size's width minus toScreen;
  // FALSE for an unknown card size, a line limit of 0 or 1, or a width that
  // does not exceed toScreen plus the card width.
  BOOL CalMaxCols(const Size& size, int toScreen, UINT& spacing);
  Point GetCardPos();
  FLOAT GetCardPosX() { return GetCardPos().x; }
  FLOAT GetCardPosY() { return GetCardPos().y; }
  Point GetAddCardPos(UINT k);
  UINT GetMovingCount() const { return m_nMovingCount; }
  const TSUITDATA& GetSuitData() const { return m_tSuitData; }
  const std::vector<Point>& GetGapWidths() const { return m_vctGaps; }
  Size GetMaxSize() const { return {m_fMaxWidth, m_fMaxHeight}; }

  // Selection, dragging and flights ------------------------------------------

  BOOL HintTestCards(FLOAT x, FLOAT y) const;
  // rect null: with finish applies the stored rectangle, else clears it.
  BOOL SetCheckedRect(const Rect* rect, BOOL finish);
  const Rect& GetCheckedRect() const { return m_rcCheck; }
  Rect GetCardRect(UINT position, uiCard* card, UINT count, FLOAT scaleX, FLOAT scaleY) const;
  void SetDragCards(uiDragCards* group);
  uiDragCards* GetDragCards() const;
  void CancelDragCards();
  BOOL FlyDragCards(int mode);
  void SendAllCardFlyEnd(int value);
  void InitUpCardSortIndex(const std::vector<BYTE>& order);
  void UpCardsAppendPath(UINT index);
  BOOL SortUpCards(const TSORTUPCARDDATA& data);
  // Mode 0: one of the fly modes at random; mode 1: the move-up. 0 for an
  // empty fly-mode list, otherwise 1.
  int FlyCards(const std::vector<TFLYCARDDATA>& orders, int mode);
  int FlyCards(const TFLYCARDDATA& order, int mode);

 protected:
  template <typename T, typename U>
  static T Swap(T& field, const U& value) {
    T old = field;
    field = value;
    return old;
  }
  // The shown cards in child order.
  std::vector<uiCard*> ShownCards() const;
  std::vector<uiCard*> AllCards() const;

 private:
  BOOL CardSize(FLOAT& width, FLOAT& height) const;
  // The alignment offsets of the content of n shown cards.
  Point ContentOrigin(UINT n);
  BOOL IsSuitBreak(UINT position) const;
  void CompleteFlight();
  void ReportNotify();
  // The speed of a flown card: the fly rate or a random rate.
  UINT FlySpeed(BOOL sameSpeed) const;
  // Takes the order's cards from this hand into the target; index gives a
  // card's fly delay (negative: none) from its position in the order.
  template <typename Index>
  void FlyOrder(const TFLYCARDDATA& order, UINT speedRates, bool randomSpeed, bool fade, Index index);
  void FinishOrder(const TFLYCARDDATA& order, bool moveUp);
  UINT RecycleCard(uiCard* card);
  // Every card back to the pool, then the arrangement when asked.
  UINT RecycleCards(const std::vector<uiCard*>& cards, BOOL arrange);
  UINT DeleteEndCards(UINT n, BOOL arrange, bool back);
  // The place of the card after card k of a laid-out row: a new row after a
  // full one or after the opening row, else one column (and suit gap) on.
  void NextPlace(UINT k, UINT opening, UINT& inRow, FLOAT& x, FLOAT& y) const;
  // Fills the move-up data: old order = the cards, new order by their keys
  // (missing keys skipped, of duplicates the later card).
  void FileUpOrder(const std::vector<uiCard*>& cards, const std::vector<BYTE>& keys);
  // The orders of a flagged flight: cards with the index per position in
  // the order and count of earlier cards.
  template <typename Index>
  BOOL FlyFlagged(const std::vector<TFLYCARDDATA>& orders, bool randomSpeed, Index index);
  // A pool card of the face, unchecked, at the end or the start of the hand.
  BOOL AttachNewCard(BYTE face, bool atStart);
  void UpdateGesture();

  UINT m_nPopupSpacing = 20;
  UINT m_nColsSpacing = 20;
  UINT m_nLineSpacing = 16;
  UINT m_nLineLimit = 0;
  UINT m_nSlowRates = 10;
  BYTE m_nSlowStyle = SlowStyles::kGlide;
  Rect m_rcCheck{0, 0, 0, 0};
  int m_nHorLayout = 0;
  int m_nVerLayout = 0;
  FLOAT m_fMaxWidth = 0;
  FLOAT m_fMaxHeight = 0;
  UINT m_nBaseColsSpacing = 0;
  UINT m_nMaxColsSpacing = 0;
  UINT m_nMinColsSpacing = 0;
  UINT m_nCanColsSpacing = 0;
  signed char m_bCheckRect = 0;
  UINT m_nWidenColsSpacing = 0;
  UINT m_nWidenColsCount = 0;
  int m_nSuitSpacing = 4;
  BYTE m_nPrevGroupID = 255;
  BYTE m_nGroupID = 0;
  signed char m_bPressed = 0;
  FLOAT m_fPressX = 0;
  FLOAT m_fPressY = 0;
  UINT m_nFirstCard = 0;  // handle of the first card entered
  signed char m_bPressChecked = 0;
  UINT m_nDragCards = 0;  // handle of the drag group
  std::vector<int> m_vctFlyModes;
  UINT m_nMaxFlyRate = 30;
  UINT m_nMinFlyRate = 3;
  TSUITDATA m_tSuitData;
  TUPCARDDATA m_tUpData;
  int m_nMovingCount = 0;
  int m_nFinishedCount = 0;
  BYTE m_nCardFlag = CARD_FLAG_NORMAL;
  int m_nUpFlyDelay = 240;
  UINT m_nLastUpTime = 0;
  // The clock may read 0 at a real step, so a flag tells that steps run.
  bool m_bUpStepping = false;
  int m_nNotifyID = 0;
  signed char m_bMoveReal = 1;
  std::vector<Point> m_vctGaps;
};
