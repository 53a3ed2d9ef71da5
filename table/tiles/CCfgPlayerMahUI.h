#pragma once
// The configured player tile area ("PlayerMah"): its seat, parameters,
// offsets, sounds and from style at creation and live, and the remote
// control's focus over the hand. While the TV tool has given it the keys,
// left and right walk a focus over the hand's tiles and the set-aside tile
// (wrapping, skipping disabled tiles), the focused tile pops up under the
// TV frame, OK pops it and OK again discards it (1544, by key), and up and
// down hand the keys back. Dealing and sorting hide the frame until the
// sort's real tiles land or another set of tiles arrives.
//
// Focus positions 0 to h - 1 are the hand's tiles, h the set-aside tile.

#include "table/tiles/CPlayerMahUICfg.h"
#include "table/tiles/PlayerMahUI.h"

#include "config/CCfgBinder.h"

class CCfgPlayerMahUI : public CCfgBinder<PlayerMahUI, CPlayerMahUICfg> {
 public:
  // Overrides of the area ----------------------------------------------------

  void OnKeyDown(UINT key, UINT value) override;
  // The TV tool's 1023: the keys taken away or given.
  UINT OnCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;
  // The record to the screen, the area's handling, then the focus shown
  // again when the hand's sort shows its real tiles.
  UINT OnChildCommand(GUI* child, UINT command, UINT wparam, DWORD lparam) override;
  // While the area has the keys, the tile at the focus arrives chosen.
  void SetMahs(const TCOMBS_C& melds, TMAHS_C& hand, TMAHS_C& setAside, int mode) override;
  // While the area has the keys, every chosen tile but the focused one
  // goes down.
  void ClearChosenMah() override;
  void OnArrange() override { Arrange(); }

  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

  // TV focus ----------------------------------------------------------------------

  using PlayerMahUI::OnKeyUp;
  virtual void OnKeyUp();
  // The arrow: the keys go on downwards.
  virtual void OnKeyDown();
  virtual void OnKeyLeft();
  virtual void OnKeyRight();
  virtual void OnKeyOK();
  // The focused tile and its row; null without both rows or outside the
  // tiles.
  virtual MahUI* GetTVFocusMahUI();
  virtual HandMahUI* GetTVFoucusHandMahUI();
  // Pops the focused tile when the focus moved and frames it; no frame
  // without tiles, while hidden or on a back.
  virtual void RefreshTVFocusMah();

  BYTE GetTVFocusIndex() const { return m_nTVFocusIndex; }
  bool IsTVFocusMoved() const { return m_bTVFocusMoved != 0; }
  bool IsTVFocusHidden() const { return m_bTVFocusHidden != 0; }

 protected:
  bool CreateWidget(const CCfg& node, GUI* parent) override;
  void ApplyOwnAttributes(CPlayerMahUICfg& cfg) override;
  void Layout() override { ArrangeEx(); }

 private:
  // The hand's and the set-aside row's tile counts; 0 without the row.
  BYTE HandCount() const;
  BYTE DanFangCount() const;
  // The tile at a focus position; null outside the tiles.
  MahUI* TileAt(BYTE index) const;
  // Steps the focus by one (left or right) until a tile that is not
  // disabled, at most once round.
  void StepFocus(bool right);
  void LeaveHand(long move);

  BYTE m_nTVFocusIndex = 0;
  signed char m_bTVFocusMoved = 0;
  signed char m_bTVFocusHidden = 1;
};
