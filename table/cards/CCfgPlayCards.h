#pragma once
// The configured hand of cards ("PlayCard"): the hand's attributes at
// creation and live, its column spacing fitted to the parent's width on
// screen-scale updates when "ToScreenSpacing" is set, its drag group found
// by "DragGui" once the screen is built, and the remote control's keys:
// left and right move a glowing focus card (wrapping), OK toggles it like
// a tap, up and down hand the keys back to the TV tool. Every operation
// that changes the cards moves the glow to the focus card again while the
// hand has the keys.

#include "table/cards/CPlayCardsCfg.h"
#include "table/cards/uiPlayCards.h"

#include "config/CCfgBinder.h"

#include <string>

class uiCard;

class CCfgPlayCards : public CCfgBinder<uiPlayCards, CPlayCardsCfg> {
 public:
  // Overrides of uiPlayCards ---------------------------------------------------

  void OnKeyDown(UINT key, UINT value) override;
  UINT OnCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;
  UINT SetCheckedCards(const TCARDS& list) override;
  UINT DeleteAllCards(BOOL arrange) override;
  UINT DeleteCards(const TCARDS& list, BOOL arrange) override;
  BOOL FlyCards07(const std::vector<TFLYCARDDATA>& orders, BOOL sameSpeed, BOOL together,
                  BOOL restart) override;
  BOOL FlyCards11To30(const std::vector<TFLYCARDDATA>& orders, UINT group, BOOL restart) override;
  BOOL FlyCardsUp(const std::vector<TFLYCARDDATA>& orders) override;
  // The hand is re-anchored to its layout reference, since its size
  // follows its cards.
  void OnWillFlyCard() override { SetPos(); }
  void OnAllCardFlyEnd() override { SetPos(); }

  // The binder's side ---------------------------------------------------------------

  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;
  bool CreateSelf(CCfg* node, GUI* parent, GUI* after) override;
  bool OnSelfCreated() override;
  void OnUpdateScale() override;
  using uiPlayCards::SetCards;
  virtual UINT SetCards(const TCARDS& list, BOOL arrange);

  // TV focus ------------------------------------------------------------------------

  // The card at the focus index (clamped to the last card); null without
  // cards.
  uiCard* GetFocusGui();
  BYTE GetTVFocusIndex() const { return m_nTVFocus; }
  // Every card's glow hidden.
  void ClearSlow(BOOL instant);
  // The TV frame off, the glow on the focus card alone.
  void RefreshTVFocus();
  Size GetParentSize() const { return m_szParent; }

 protected:
  bool CreateWidget(const CCfg& node, GUI* parent) override;
  void ApplyOwnAttributes(CPlayCardsCfg& cfg) override;

 private:
  // Applies the attribute named to the hand; false for a name that is not
  // one of the hand's live attributes.
  bool ApplyAttribute(const std::string& name, const CPlayCardsCfg& cfg);
  void RefreshWhileKeyed();
  void ToggleFocusCard();

  static constexpr LONG kNoScreenSpacing = -1;

  BYTE m_nTVFocus = 0;
  // "ToScreenSpacing" and the parent's size as they were at creation.
  LONG m_nToScreenSpacing = kNoScreenSpacing;
  Size m_szParent{0, 0};
};
