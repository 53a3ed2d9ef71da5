#pragma once
// The discards of one seat: lines of at most LineLimit tiles, each a pooled
// HandMahUI row, laid out for the seat's direction and growing away from
// the seat. Passes every line's command on to its owner.
//
//   OutMahUI* out = new OutMahUI();
//   out->Create("出牌", 0, 0, owner, nullptr);
//   out->SetGroupID(1);
//   out->SetLocal(MahCodes::kLocalBottom);
//   out->SetMahs(discards, MahCodes::kSetMahsResetNow);

#include "table/tiles/GuiSleepPool.h"
#include "table/tiles/HandMahUI.h"
#include "table/tiles/tagMahParam.h"

#include "GUI/Source/GUI.h"

#include <string>
#include <vector>

class OutMahUI : public GUI {
  GUI_DECLARE_CLASS(OutMahUI)

 public:
  OutMahUI();
  ~OutMahUI() override;

  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  virtual void ArrangeMahjongPosition();
  virtual BYTE GetMahs(TMAH_C* out, BYTE capacity) const;
  virtual void GetMahs(TMAHS_C& out) const;
  // FALSE, storing nothing, while the area has no line.
  virtual bool AddOneMah(const TMAH_C& tile);
  // Stops at the first refused tile; TRUE when every tile was added.
  virtual bool AddMahs(const TMAHS_C* tiles);
  virtual void SetLocal(short direction);
  // 0 replace, 1 replace and lay out at once, 2 empty; others nothing.
  virtual void SetMahs(const TMAHS_C& tiles, int mode);
  virtual void ReSetMahs(const TMAHS_C& tiles);
  virtual bool DeleteAllMahjongs();
  virtual void SetSubUICapture(BOOL capture);
  virtual void SetSubUIEnableOut(signed char allow);
  virtual void ShowAlready4(UINT index, signed char tile, bool on);
  virtual MahUI* GetAlready4(UINT index, signed char tile) const;
  virtual void ShowExist(signed char tile, bool on);
  virtual MahUI* GetOneExist(signed char tile) const;
  virtual void SetMahParam(const tagMahParam& param);
  virtual void SetGroupID(BYTE group);
  virtual void SetGatherID(BYTE gather);
  virtual bool UpdateMahUI();
  virtual void OnArrange();
  virtual void ClearSleepHandMahUIs();
  virtual void RecycleOneHandMahUI(HandMahUI* row);
  virtual HandMahUI* GetOneHandMahUI(HGUI owner);

  std::size_t GetMahCount() const { return m_vctMahs.size(); }
  // The widget of the last discard; null without lines.
  MahUI* GetLastMah() const;
  void GetMahUIs(std::vector<HandMahUI*>& rows) const { rows = m_vctRows; }

  // FALSE, with a log line, for a limit below 1.
  bool SetLineLimit(int limit);
  int GetLineLimit() const { return m_nLineLimit; }
  void SetPutEffect(const std::string& sound) { m_strPutEffect = sound; }
  const std::string& GetPutEffect() const { return m_strPutEffect; }
  short GetLocal() const { return m_nLocal; }
  const tagMahParam& GetMahParam() const { return m_tParam; }

 private:
  const tagMahGatherConfig* Gather() const;
  bool AppendRow(const TMAHS_C& tiles);
  // Position in a line, counted from the far end where lines run back.
  MahUI* TileOf(const HandMahUI* row, UINT position) const;
  bool RunsBack() const;

  std::string m_strPutEffect;
  int m_nLineLimit;
  GuiSleepPool<HandMahUI> m_tSleep;
  std::vector<HandMahUI*> m_vctRows;
  std::uint8_t m_bDirty = 0;
  tagMahParam m_tParam;
  short m_nLocal;
  TMAHS_C m_vctMahs;
};
