#pragma once
// The large tile shown in the middle of the table when a tile is exposed,
// with a shadow under it and a tile back from the layout that flashes up
// and fades every 45 frames while the tile waits. A flight takes the tile
// into a seat's discards (where the real discard is shown again when it
// lands, with the area's put-down sound), into the newest meld of a
// player area (which then plays its own fly-in), or into a player area.
// Remembered targets are held by their widget handles, so a target that
// dies during a flight is simply not touched.
//
//   ShowingMahjong* shown = new ShowingMahjong();
//   shown->Create("showing", 0, 0, owner, nullptr);
//   shown->SetGroupID(1);
//   shown->SetMahjong(tile);
//   shown->SetVisible(TRUE);
//   shown->FlyMahjong(discards, MahCodes::kFlyIntoDiscards);

#include "table/tiles/MahUI.h"
#include "table/tiles/tagMahParam.h"

#include "client/TMAH_C.h"

#include "GUI/Source/CTickTimer.h"
#include "GUI/Source/GUI.h"

class CombMahUI;
class OutMahUI;
class PlayerMahUI;

class ShowingMahjong : public GUI {
  GUI_DECLARE_CLASS(ShowingMahjong)

 public:
  ShowingMahjong();
  ~ShowingMahjong() override;

  // Adds the shadow and the inner tile when absent; FALSE when one cannot
  // be made.
  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  virtual void GetMahjong(TMAH_C& out) const;
  // Shows the tile (opaque again after an earlier flight) and starts the
  // blink back's flashing when there is one.
  virtual void SetMahjong(const TMAH_C& tile);
  // 0 stops the blink timer and hides; 1 flies into the area's newest
  // meld; 3 flies into the area; other modes nothing.
  virtual void FlyMahjong(PlayerMahUI* area, int mode);
  // 0 stops the blink timer and hides; 2 flies into the area's last
  // discard; other modes nothing.
  virtual void FlyMahjong(OutMahUI* discards, int mode);
  virtual void SetSubUICapture(BOOL capture);
  virtual const tagMahParam& GetMahParam() const;
  virtual void SetMahParam(const tagMahParam& param);
  virtual void SetGroupID(BYTE group);
  virtual BYTE GetGroupID() const;
  virtual void SetGatherID(BYTE gather);
  virtual BYTE GetGatherID() const;
  virtual void SetMahArr(BYTE arr);
  virtual BYTE GetMahArr() const;
  virtual void SetMahOrder(BYTE order);
  virtual BYTE GetMahOrder() const;
  // FALSE without a tile (the dirty flag is cleared all the same).
  virtual bool UpdateMahUI();
  // FALSE without a tile or for an unknown group.
  virtual bool UpdateShadow();
  virtual void OnGameTickTimer();
  virtual void SetBlinkBack(HGUI blink);
  virtual HGUI GetBlinkBack() const;
  virtual void MahBackAutoBlink();

  MahUI* GetInnerMah() const { return m_lpMahjong; }
  HGUI GetShadow() const { return m_lpShadow; }
  int GetBlinkAction() const { return m_nBlinkAction; }
  bool IsDirty() const { return m_bDirty != 0; }

 private:
  // The gather's block size of this widget's tile.
  Size TileSize() const;
  void StopBlinking();
  // The blink timer stopped and the widget hidden, as mode 0 asks.
  void Dismiss();
  // Shadow hidden and blinking stopped, as every flight into a player
  // area begins.
  void PrepareAreaFlight();
  void FlyIntoMeld(CombMahUI* meld);
  void FlyIntoArea(const GUI& area);
  OutMahUI* TargetDiscards() const;
  CombMahUI* TargetMeld() const;
  void ResetInner();

  MahUI* m_lpMahjong = nullptr;
  HGUI m_lpShadow = nullptr;
  UINT m_nBlinkBack = 0;
  tagMahParam m_tParam;
  TMAH_C m_tMah;
  CTickTimer m_tBlinkTimer;
  UINT m_nOutMah = 0;
  UINT m_nCombMah = 0;
  int m_nBlinkAction;
  signed char m_bDirty = 0;
};
