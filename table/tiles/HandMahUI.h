#pragma once
// One row of standing tiles: the own hand, another seat's concealed hand or
// the set-aside tiles. Keeps one pooled MahUI per tile, lays them out from
// the tile-face tables, lifts the chosen tile, takes a press to choose and
// a second press or an upward drag to discard, and plays the deal, draw and
// sort flights. Commands to the owner: 1551 chosen, 1544 discard, 1548 the
// animation chain ended.
//
//   HandMahUI* hand = new HandMahUI();
//   hand->Create("手牌", 0, 0, owner, nullptr);
//   hand->SetMahParam({1, 1, 0, 0});
//   hand->SetMahs(tiles);
//   hand->SetEnableOut(1);

#include "table/tiles/MahUI.h"
#include "table/tiles/MahUIPool.h"
#include "table/tiles/tagMahParam.h"

#include "GUI/Source/GUI.h"

#include <string>
#include <vector>

class uiStyleCtrl;

class HandMahUI : public GUI {
  GUI_DECLARE_CLASS(HandMahUI)

 public:
  HandMahUI();
  ~HandMahUI() override;

  // Adds the shadow "阴影"; FALSE when it cannot be made.
  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  void OnCursorDown(UINT id, FLOAT x, FLOAT y) override;
  void OnCursorUp(UINT id, FLOAT x, FLOAT y) override;
  void OnChildDragTest(HGUI child, Point* position, const Point& touch) override;
  void OnChildDragging(HGUI child) override;
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  // The number of tiles removed.
  virtual UINT DeleteAllMahjongs();
  // Replaces the tiles; the number placed (fewer when a widget could not
  // be made).
  virtual UINT SetMahs(const TMAHS_C& tiles);
  virtual UINT SetMahs(const TMAH_C* tiles, UINT count);
  // One entry per tile, its disable mark taken; FALSE for another length.
  virtual bool SetDisable(const TMAHS_C& tiles);
  virtual bool FlyJokerMah(const TMAHS_C& tiles);
  // The deal: groups of four dropping in, then the short tail.
  virtual void FlyTakeFirstMahs();
  // 1 waits and reports 1548 (row, 1); 2 drops every tile in.
  virtual void FlySortMahs(int kind);
  // The drawn tile drops in.
  virtual void FlyLastMah();
  virtual BYTE GetMahCount() const;
  virtual void GetMahs(std::vector<BYTE>& out) const;
  virtual void GetMahs(TMAHS_C& out) const;
  virtual bool AddOneMahUI(MahUI* tile);
  // World place of the next tile.
  virtual Point GetAddMahPos() const;
  virtual bool AddOneMah(const TMAH_C& tile);
  virtual UINT AddMahs(const TMAHS_C& tiles);
  // Sends 1544 (how, value); FALSE for a null tile or while discards are off.
  virtual bool OutMah(MahUI* tile, UINT how);
  virtual tagMahParam GetParam() const;
  virtual void SetParam(BYTE group, BYTE gather, BYTE arr, BYTE order);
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
  virtual void SetEnableOut(signed char allow);
  virtual void ArrangeMahjongPosition();
  virtual void SetSubUICapture(BOOL capture);
  virtual void StopMahMoving();
  virtual void ShowShadow(bool show);
  virtual void GetMahUIs(std::vector<MahUI*>& out) const;
  // Tiles with the disabled mark clear, or set, in row order.
  virtual void GetEnabledMahUIs(std::vector<MahUI*>& out) const;
  virtual void GetDisabledMahUIs(std::vector<MahUI*>& out) const;
  virtual MahUI* GetMahUI(UINT index) const;
  virtual bool GetMahUIIndex(const MahUI* tile, UINT& index) const;
  virtual bool SetChosenMah(const TMAHS_C& tiles);
  virtual bool GetChosenMah(TMAHS_C& out) const;
  virtual MahUI* GetChosenMahUI() const;
  virtual UINT ClearChosenMah();
  virtual UINT ClearDisabledMahs();
  virtual bool UpdateMahUI();
  virtual void UpdateShadow();
  virtual void SetChooseMahUI(MahUI* tile, signed char choose);
  virtual void ClearSleepMahUIs();
  virtual void RecycleOneMahUI(MahUI* tile);
  virtual MahUI* GetOneMahUI(HGUI owner);
  virtual void OnArrange();
  // Whether (x, y) is not above the parent's world rectangle.
  virtual bool CompareIntersect(FLOAT x, FLOAT y) const;
  virtual void FlyNext4Mah(std::size_t start);
  virtual void FlyJokerMah(int step);

  void SetPutEffect(const std::string& sound) { m_strPutEffect = sound; }
  void SetSelEffect(const std::string& sound) { m_strSelEffect = sound; }
  GUI* GetShadow() const;
  bool IsDealing() const { return m_nNextFlyIndex >= 0; }
  signed char IsEnableOut() const { return m_bEnableOut; }

 private:
  const tagMahGatherConfig* Gather() const;
  void MarkDirty() { m_bDirty = 1; }
  bool PlaceNew(MahUI* tile, const TMAH_C& value, bool show);
  void SlideHome(MahUI* tile);
  void EndChain(DWORD kind);
  FLOAT Lift() const;

  std::string m_strPutEffect;
  std::string m_strSelEffect;
  MahUIPool m_tPool;
  std::vector<MahUI*> m_vctMahUIs;
  std::vector<MahUI*> m_vctJokerMahUIs;
  uiStyleCtrl* m_lpShadow = nullptr;
  tagMahParam m_tParam;
  signed char m_bDirty = 0;
  GUI* m_lpLastFly = nullptr;
  signed char m_bEnableOut = 0;
  FLOAT m_fHomeX = 0;
  FLOAT m_fLiftY = 0;
  int m_nNextFlyIndex = -1;
  int m_nSortTick = 0;
  int m_nJokerStep = 0;
  int m_nSoundDeadline = 0;

  static signed char ms_bDragging;
  static Point ms_ptPress;
  static GUI* ms_lpDragBefore;
};
