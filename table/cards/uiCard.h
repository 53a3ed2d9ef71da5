#pragma once
// A playing card: five stacked layers (shadow, surface, checked highlight,
// selection overlay, glow) showing the images of its card-face group from
// "CardConfig.xml". The card byte picks the surface frame: 1-54 a face
// (frame card - 1), 0 the back and 55 (never set) frame 54.
//
//   uiCard* card = uiCard::GetOneCard();     // from the pool, or new
//   hand->AppendChild(card, 0, 0);
//   card->SetGroupID(1, 1);                  // faces of group 1, updated
//   card->SetCard(12);
//   card->SmartMoveTo(100, 0, 10, FALSE);    // eases out over 10 frames
//   ...
//   uiCard::RecycleOneCard(card);            // detached, back to the pool
//
// Moves are queued as relative path steps, one per frame; at the end the
// card sends its owner 2025 (CardCodes.h). A card lives under an owner (a
// hand, a drag group, a list item) or in the class-wide pool, whose cards
// have no parent. Main thread only.

#include "table/cards/uiCardProperty.h"

#include "GUI/Source/GUI.h"

#include <map>
#include <vector>

namespace VFX {
class uiBaseLayer;
class uiSlowLayer;
}  // namespace VFX

class uiPlayCards;

class uiCard : public GUI {
  GUI_DECLARE_CLASS(uiCard)

 public:
  // Virtual operations added to GUI's, in slot order --------------------

  // The surface frame of a card byte: 0 gives 54, any other card - 1.
  virtual int AniIndexByCard(BYTE card);
  // Re-reads the group's images onto the layers, the face, the states of
  // the slow layers and the size; FALSE, nothing changed, for an unknown
  // group.
  virtual BOOL UpdateCard(BOOL instant);
  // The shadow to (5, 5) and delay zero steps in front of the path, so the
  // next move starts delay frames later.
  virtual void SetFlyCard(UINT delay);
  // Remembers a world position (the current one for a missing coordinate).
  virtual void SavePositionMark(const FLOAT* x = nullptr, const FLOAT* y = nullptr);
  // With a mark set: clears it and moves the top-left back to it.
  virtual void ResetPositionMark();
  virtual void ClearPositionMark();
  // The overlay mark, always at once.
  virtual void SetCheckedMark(BOOL mark);
  virtual void OnCheckedCard(BOOL checked, BOOL instant);
  // Sends 2030 (state, card).
  virtual void OnClickCard(UINT state);
  virtual BOOL SmartMoveTo(FLOAT x, FLOAT y, UINT frames, BOOL append);
  virtual void AutoFaceIn(UINT frames, UINT delay);
  virtual void AutoFaceOut(UINT frames, UINT delay);
  // Queue a move to (x, y) in the parent's space over frames steps:
  // linear, accelerating (t^2) or decelerating (1 - (1 - t)^2). FALSE for
  // 0 frames; a move to the start queues one zero step. append continues
  // from the end of the pending path, otherwise the pending path is
  // dropped.
  virtual BOOL AutoMoveToEx(FLOAT x, FLOAT y, UINT frames, BOOL append);
  virtual BOOL AutoSpeedUpMoveToEx(FLOAT x, FLOAT y, UINT frames, BOOL append);
  virtual BOOL AutoSlowDownMoveToEx(FLOAT x, FLOAT y, UINT frames, BOOL append);

  using GUI::AutoFaceIn;
  using GUI::AutoFaceOut;
  using GUI::SetAlpha;

  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  void OnAutoMoveFinish() override;
  void OnMouseEnter() override;
  void OnMouseLeave() override;
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;

  // Class-wide faces and pool ---------------------------------------------

  // TRUE at once once a lookup has tried the file; otherwise re-reads
  // "CardConfig.xml" into the face map and answers whether every group was
  // read.
  static BOOL LoadCardProp();
  // The first call loads the file; FALSE for an unknown group.
  static BOOL GetCardProperty(BYTE group, uiCardProperty& out);
  static BOOL SetCardProperty(BYTE group, const uiCardProperty& property);
  // The frame size of the group's surface animation; FALSE when unknown.
  static BOOL GetCardSize(BYTE group, FLOAT& width, FLOAT& height);
  // The card recycled last, or a new one; null when creation fails.
  static uiCard* GetOneCard();
  // Only for a uiCard: detached (kept alive) and put in the pool.
  static void RecycleOneCard(GUI* card);
  // Deletes every card of the pool.
  static void ClearListCards();
  // Forgets the faces and the loaded flag, so the next lookup reads the
  // file again (tests and a change of asset set).
  static void ResetCardProp();
  static std::size_t CountListCards() { return m_lpListCards.size(); }

  // Card state --------------------------------------------------------------

  BOOL SetCard(BYTE card);
  BYTE GetCard() const { return m_nCard; }
  BOOL SetGroupID(BYTE group, BOOL update);
  BYTE GetGroupID() const { return m_nGroupID; }
  BYTE SetSuitID(BYTE id);
  BYTE GetSuitID() const { return m_nSuitID; }
  BOOL SetCheckedCard(BOOL checked, BOOL instant);
  BOOL IsCheckedCard() const { return m_bChecked; }
  BOOL ShowShadows(BOOL show);
  BOOL IsShowShadows() const;
  void SlowShowGlow(BOOL instant);
  void SlowHideGlow(BOOL instant);
  // The surface layer's own opacity; FALSE without the layer.
  BOOL SetAlpha(BYTE alpha);
  UINT SetSlowRates(UINT rates);
  UINT GetSlowRates() const { return m_nSlowRates; }
  FLOAT SetSlowScale(FLOAT scale);
  FLOAT GetSlowScale() const { return m_fSlowScale; }
  // Only a uiPlayCards; FALSE otherwise and for null.
  BOOL SetSlowOwner(GUI* hand);
  uiPlayCards* GetSlowOwner() const;
  void SetRealCard(BYTE card);
  BYTE GetRealCard() const { return m_nRealCard; }
  BOOL HaveRealCard() const { return m_bHaveRealCard; }
  void ResetHaveRealCard() { m_bHaveRealCard = FALSE; }
  BOOL HasPositionMark() const { return m_bPositionMark; }
  Point GetPositionMark() const { return {m_fMarkX, m_fMarkY}; }

  VFX::uiBaseLayer* GetShadowLayer() const { return m_lpShadows; }
  VFX::uiBaseLayer* GetSurfaceLayer() const { return m_lpSurface; }
  VFX::uiSlowLayer* GetCheckedLayer() const { return m_lpChecked; }
  VFX::uiSlowLayer* GetOverlayLayer() const { return m_lpOverlay; }
  VFX::uiSlowLayer* GetGlowLayer() const { return m_lpGlowBox; }

 private:
  static constexpr UINT kDefaultSlowRates = 10;
  using Curve = double (*)(double);
  BOOL QueueMove(FLOAT x, FLOAT y, UINT frames, BOOL append, Curve curve);
  void AttachImages(const uiCardProperty& property);
  void AnchorLayers();

  static std::map<BYTE, uiCardProperty> m_theCardProperty;
  static signed char ms_bCardPropLoaded;
  static std::vector<uiCard*> m_lpListCards;

  VFX::uiBaseLayer* m_lpShadows = nullptr;
  VFX::uiBaseLayer* m_lpSurface = nullptr;
  VFX::uiSlowLayer* m_lpChecked = nullptr;
  VFX::uiSlowLayer* m_lpOverlay = nullptr;
  VFX::uiSlowLayer* m_lpGlowBox = nullptr;
  // Held by handle: a pooled card may outlive the hand that flew it.
  UINT m_nSlowOwner = 0;
  BYTE m_nCard = 55;
  BYTE m_nSuitID = 0;
  BOOL m_bChecked = FALSE;
  BOOL m_bPositionMark = FALSE;
  FLOAT m_fMarkX = 0;
  FLOAT m_fMarkY = 0;
  BYTE m_nPrevGroupID = 255;
  BYTE m_nGroupID = 0;
  UINT m_nSlowRates = kDefaultSlowRates;
  FLOAT m_fSlowScale = 1.0f;
  BYTE m_nRealCard = 55;
  BOOL m_bHaveRealCard = FALSE;
};
