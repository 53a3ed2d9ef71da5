#pragma once
// One exposed meld of one player: its tiles as pooled MahUI, the tile taken
// from another seat lying or marked by a "from" sign, the fourth tile of a
// kong stacked on the middle one, a shadow and single-tile hint marks.
// Passes every child command on to its owner.
//
//   CombMahUI* meld = new CombMahUI();
//   meld->Create("comb", 0, 0, owner, nullptr);
//   meld->SetMahParam({1, 2, 0, 0});
//   meld->SetComb(pung);              // faces and layout at the next frame

#include "table/tiles/MahUI.h"
#include "table/tiles/MahUIPool.h"
#include "table/tiles/tagMahParam.h"

#include "client/TCOMB_C.h"

#include "GUI/Source/GUI.h"

#include <string>
#include <vector>

class uiStyleCtrl;

class CombMahUI : public GUI {
  GUI_DECLARE_CLASS(CombMahUI)

 public:
  CombMahUI();
  ~CombMahUI() override;

  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  virtual void ArrangeMahjongPosition();
  virtual UINT DeleteAllMahjongs();
  virtual void SetSubUICapture(BOOL capture);
  virtual void SetSubUIDisable(signed char value, bool on);
  // The joker marks from the record's tiles; FALSE for another tile count.
  virtual bool SetJoker(const TCOMB_C& meld);
  virtual void ShowShadow(bool show);
  virtual void ShowFrom(bool show);
  // The already-four hint of the tile at record index `index` when its
  // value matches.
  virtual void ShowAlready4(UINT index, signed char value, bool on);
  virtual MahUI* GetAlready4(UINT index, signed char value) const;
  virtual void ShowExist(signed char value, bool on);
  virtual MahUI* GetOneExist(signed char value) const;
  virtual void SetComb(const TCOMB_C& meld);
  virtual void GetComb(TCOMB_C& out) const;
  virtual void FlyMahs();
  virtual void SetGroupID(BYTE group);
  virtual BYTE GetGroupID() const;
  virtual void SetGatherID(BYTE gather);
  virtual BYTE GetGatherID() const;
  virtual void SetMahArr(BYTE arr);
  virtual BYTE GetMahArr() const;
  virtual void SetMahOrder(BYTE order);
  virtual BYTE GetMahOrder() const;
  virtual void SetParam(BYTE group, BYTE gather, BYTE arr, BYTE order);
  virtual tagMahParam GetParam() const;
  virtual const tagMahParam& GetMahParam() const;
  virtual void SetMahParam(const tagMahParam& param);
  virtual bool UpdateMahUI();
  virtual void UpdateShadow();
  virtual void OnArrange();
  // The lying gather, from index, lying slot and shift for a from seat.
  virtual void SetFromParam(short from);
  virtual void SetFromStartPos(std::size_t index, FLOAT x, FLOAT y);
  virtual void ClearSleepMahUIs();
  virtual void RecycleOneMahUI(MahUI* tile);
  virtual MahUI* GetOneMahUI(HGUI owner);

  void SetFromStyle(signed char style) { m_cFromStyle = style; }
  void SetFromOffset(const Point& offset) { m_ptFromOffset = offset; }
  const Point& GetFromOffset() const { return m_ptFromOffset; }
  void SetPutEffect(const std::string& sound) { m_strPutEffect = sound; }
  const std::vector<MahUI*>& GetMahUIs() const { return m_vctMahUIs; }
  GUI* GetFromSign() const { return m_lpFrom; }
  const tagMahParam& GetLyingParam() const { return m_tLyingParam; }
  int GetFromIndex() const { return m_nFromIndex; }
  int GetLyingSlot() const { return m_nLyingSlot; }

 private:
  const tagMahGatherConfig* Gather() const;
  bool IsLying(std::size_t index, std::size_t count, bool byRecord) const;
  bool IsStackedKind() const;
  void ChangeParam(const tagMahParam& param);
  void ArrangeLayers(const tagMahGatherConfig& gather, FLOAT& a, FLOAT& b);

  signed char m_cFromStyle = 0;
  Point m_ptFromOffset;
  std::string m_strPutEffect;
  MahUIPool m_tPool;
  std::vector<MahUI*> m_vctMahUIs;
  uiStyleCtrl* m_lpShadow = nullptr;
  GUI* m_lpFrom = nullptr;
  tagMahParam m_tLyingParam;
  tagMahParam m_tParam;
  int m_nFromIndex = -1;
  int m_nLyingSlot = -1;
  Point m_ptLyingShift;
  TCOMB_C m_tComb;
  signed char m_bDirty = 0;
};
