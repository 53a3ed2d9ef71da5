#pragma once
// All tiles of one seat that are not discards: the melds (one pooled
// CombMahUI each), the standing hand "手牌" and the set-aside row "单放"
// holding the freshly drawn tile. Places the three parts for the seat's
// direction, passes the tile parameters down, runs the deal and the sort of
// the own hand, and passes every command of its parts on to its owner,
// adding 1549 (deal ended) and 1550 (sort ended), each (area handle, 0).
//
//   PlayerMahUI* area = new PlayerMahUI();
//   area->Create("玩家", 0, 0, owner, nullptr);   // makes the two rows
//   area->SetParam(1, MahCodes::kLocalBottom);
//   area->SetMahs(melds, hand, setAside, PlayerMahUI::kShowDeal);
//
// The shown melds are children of the area; the idle ones belong to its
// pool and are destroyed with it. Main thread only.

#include "table/tiles/CombMahUI.h"
#include "table/tiles/HandMahUI.h"
#include "table/tiles/tagMahParam.h"

#include "client/TCOMB_C.h"
#include "client/TMAH_C.h"

#include "GUI/Source/GUI.h"

#include <list>
#include <string>
#include <vector>

class PlayerMahUI : public GUI {
  GUI_DECLARE_CLASS(PlayerMahUI)

 public:
  // The modes of SetMahs.
  enum ShowMode : BYTE {
    kShowReset = 0,
    kShowDeal = 1,
    kShowSort = 2,
    kShowDrawnApart = 3,  // the hand's last tile goes apart when none is
    kShowNow = 4,
    kShowDisable = 5,
    kShowJokers = 6,
    kShowDraw = 7,
    kShowRefresh = 8,  // refused while a deal or a sort runs
    kShowClear = 9,
  };

  // Reads the tile-face tables when no tile did so before.
  PlayerMahUI();
  ~PlayerMahUI() override;

  // Makes the hidden hand and set-aside rows when missing; FALSE when one
  // cannot be made.
  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  // The own seat's touched row goes on top, so it takes the touch first.
  void OnCursorDown(UINT id, FLOAT x, FLOAT y) override;
  // Ends the deal and the sort on the hand's 1548, then passes the command
  // on unchanged.
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  // Virtual operations, in slot order ---------------------------------------

  // The seat's parameters of both kinds of parts, in the group; nothing
  // when neither the group nor the direction changes.
  virtual void SetParam(BYTE group, BYTE direction);
  // The entry of the client logic. The modes that move the hand's last
  // tile apart, and the sort, which turns the hand to backs, change the
  // caller's vectors.
  virtual void SetMahs(const TCOMBS_C& melds, TMAHS_C& hand, TMAHS_C& setAside, int mode);
  // The melds in shown order, the hand (its real tiles while the sort
  // shows backs) and the set-aside tiles.
  virtual void GetMahs(TCOMBS_C& melds, TMAHS_C& hand, TMAHS_C& setAside) const;
  virtual void ArrangeMahjongPosition();
  virtual BYTE GetDanFangCount() const;
  // True and the tile when the set-aside row holds exactly one.
  virtual bool GetDanFang(TMAH_C& tile) const;
  virtual BYTE GetHandMahCount() const;
  // The array forms copy at most capacity tiles and answer how many.
  virtual BYTE GetHandMahs(TMAH_C* out, BYTE capacity) const;
  virtual void GetHandMahs(TMAHS_C& out) const;
  virtual BYTE GetStandMahCount() const;
  // The hand, then the set-aside tile when there is exactly one.
  virtual BYTE GetStandMahs(TMAH_C* out, BYTE capacity) const;
  virtual void GetStandMahs(TMAHS_C& out) const;
  virtual BYTE GetChosenMahs(TMAH_C* out, BYTE capacity) const;
  virtual void GetChosenMahs(TMAHS_C& out) const;
  virtual void ClearChosenMah();
  virtual void ClearDisabledMahs();
  virtual void DeleteAllMahjongs();
  virtual void DeleteCombMahs();
  virtual void DeleteHandMahs();
  virtual void DeleteDanFang();
  virtual void SetSubUICapture(BOOL capture);
  virtual void ShowAlready4(UINT meld, UINT index, signed char tile, bool on);
  virtual MahUI* GetAlready4(UINT meld, UINT index, signed char tile) const;
  virtual void ShowExist(signed char tile, bool on);
  virtual MahUI* GetOneExist(signed char tile) const;
  virtual void ReSetMahs(const TCOMBS_C& melds, const TMAHS_C& hand, const TMAHS_C& setAside);
  virtual void ReSetCombMahs(const TCOMBS_C& melds);
  virtual void ReSetHandMahs(const TMAHS_C& hand);
  virtual void ReSetDanFang(const TMAHS_C& setAside);
  virtual void ShowShadow(bool show);
  // Null past the end.
  virtual CombMahUI* GetCombMahUI(UINT index) const;
  virtual HandMahUI* GetHandMahUI() const;
  virtual HandMahUI* GetDanFangUI() const;
  virtual CombMahUI* GetLastCombMah() const;
  // The setters mark the area dirty only for a changed value.
  virtual void SetCombMahParam(const tagMahParam& param);
  virtual const tagMahParam& GetCombMahParam() const;
  virtual void SetCombMahGroupID(BYTE group);
  virtual BYTE GetCombMahGroupID() const;
  virtual void SetCombMahGatherID(BYTE gather);
  virtual BYTE GetCombMahGatherID() const;
  virtual void SetCombMahMahArr(BYTE arr);
  virtual BYTE GetCombMahMahArr() const;
  virtual void SetCombMahMahOrder(BYTE order);
  virtual BYTE GetCombMahMahOrder() const;
  virtual void SetStandMahParam(const tagMahParam& param);
  virtual const tagMahParam& GetStandMahParam() const;
  virtual void SetStandMahGroupID(BYTE group);
  virtual BYTE GetStandMahGroupID() const;
  virtual void SetStandMahGatherID(BYTE gather);
  virtual BYTE GetStandMahGatherID() const;
  virtual void SetStandMahMahArr(BYTE arr);
  virtual BYTE GetStandMahMahArr() const;
  virtual void SetStandMahMahOrder(BYTE order);
  virtual BYTE GetStandMahMahOrder() const;
  // Rebuilds and lays out the parts when marked; always true.
  virtual bool UpdateMahUI();
  virtual void SetSelectEffect(const std::string& sound);
  virtual const std::string& GetSelectEffect() const;
  virtual void SetPutDownEffect(const std::string& sound);
  virtual const std::string& GetPutDownEffect() const;
  // Called after each layout; does nothing here.
  virtual void OnArrange();
  virtual void ClearSleepCombMahUIs();
  virtual void RecycleOneCombMahUI(CombMahUI* meld);
  // An idle meld, or a new one; null when none can be made.
  virtual CombMahUI* GetOneCombMahUI(HGUI owner);

  // Fields the binder sets ----------------------------------------------------

  void SetGroupSpace(FLOAT space) { m_fGroupSpace = space; }
  FLOAT GetGroupSpace() const { return m_fGroupSpace; }
  void SetStandOffset(const Point& offset) { m_ptStandOffset = offset; }
  const Point& GetStandOffset() const { return m_ptStandOffset; }
  void SetCombOffset(const Point& offset) { m_ptCombOffset = offset; }
  const Point& GetCombOffset() const { return m_ptCombOffset; }
  void SetFromStyle(BYTE style) { m_cFromStyle = style; }
  BYTE GetFromStyle() const { return m_cFromStyle; }
  void SetFromOffset(const Point& offset) { m_ptFromOffset = offset; }
  const Point& GetFromOffset() const { return m_ptFromOffset; }
  void SetLyingID(BYTE gather) { m_cLyingID = gather; }
  BYTE GetLyingID() const { return m_cLyingID; }
  BYTE GetShowMode() const { return m_cShowMode; }
  BYTE GetLocal() const { return m_cLocal; }
  bool IsDirty() const { return m_bDirty != 0; }
  const std::vector<CombMahUI*>& GetCombMahUIs() const { return m_vctCombMahUIs; }

 private:
  void MarkDirty() { m_bDirty = 1; }
  // Attaches and fills one meld; null when it cannot be made or attached.
  CombMahUI* AppendCombMah(const TCOMB_C& meld);
  // The first failure stops the building.
  void FillCombMahs(const TCOMBS_C& melds, bool showFrom);
  void EndShow(UINT command);
  bool HasHand() const;
  bool HasDanFang() const;
  // The hand's last tile becomes the set-aside tile when there is none.
  static void MoveLastApart(TMAHS_C& hand, TMAHS_C& setAside);
  // Mode 5 and 6: only a tile the hand part does not show yet moves apart.
  void MoveDrawnApart(TMAHS_C& hand, TMAHS_C& setAside) const;
  // Tiles of the melds that group a shown hand: pairs, joker pairs,
  // special groups and single tiles.
  std::size_t ShownGroupTiles() const;
  void ArrangeLine(bool column, bool reversed);

  BYTE m_cLyingID;
  FLOAT m_fGroupSpace;
  Point m_ptStandOffset;
  Point m_ptCombOffset;
  BYTE m_cFromStyle;
  Point m_ptFromOffset;
  std::list<CombMahUI*> m_lstSleep;
  std::vector<CombMahUI*> m_vctCombMahUIs;
  HandMahUI* m_lpHandMahUI = nullptr;
  HandMahUI* m_lpDanFangUI = nullptr;
  BYTE m_cShowMode = kShowReset;
  TMAHS_C m_vctSavedHand;
  tagMahParam m_tCombParam;
  tagMahParam m_tStandParam;
  std::string m_strPutEffect;
  std::string m_strSelEffect;
  BYTE m_cLocal;
  std::uint8_t m_bDirty = 0;
};
