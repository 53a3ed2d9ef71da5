#pragma once
// One side of the wall: stacks of two tiles in a row, shown as at most two
// runs per layer with the gaps before and between them. Each run is one
// HandMahUI row; the upper layer is drawn over the lower one.
//
//   WallMahUI* wall = new WallMahUI();
//   wall->Create("牌墙", 0, 0, owner, nullptr);
//   wall->SetMahs(places, 1, MahCodes::kLocalBottom);   // 0 is an empty place

#include "table/tiles/HandMahUI.h"
#include "table/tiles/tagMahParam.h"

#include "GUI/Source/GUI.h"

#include <array>

class WallMahUI : public GUI {
  GUI_DECLARE_CLASS(WallMahUI)

 public:
  // The counts and rows, in this order.
  enum Run : std::size_t { kUpper1, kLower1, kUpper2, kLower2, kRuns };

  WallMahUI();
  ~WallMahUI() override;

  // The four hidden rows; FALSE when one cannot be made.
  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;

  virtual void ArrangeMahjongPosition();
  virtual void DeleteAllMahjongs();
  virtual void SetLocal(BYTE direction);
  virtual bool SetMahs(const TMAHS_C& tiles);
  virtual bool SetMahs(const TMAHS_C& tiles, BYTE group, BYTE direction);
  virtual bool SetMahs(const TMAH_C* tiles, UINT count, BYTE group, BYTE direction);
  virtual const tagMahParam& GetMahParam() const;
  virtual void SetMahParam(const tagMahParam& param);
  virtual void SetGroupID(BYTE group);
  virtual void SetGatherID(BYTE gather);
  virtual bool UpdateMahUI();
  virtual void OnArrange();

  HandMahUI* GetRow(Run run) const { return m_lpRows[run]; }
  int GetLead(bool upper) const { return upper ? m_nUpperLead : m_nLowerLead; }
  int GetGap(bool upper) const { return upper ? m_nUpperGap : m_nLowerGap; }
  int GetRunCount(Run run) const { return m_nRuns[run]; }
  BYTE GetLocal() const { return m_cLocal; }

 private:
  void Split(const TMAH_C* tiles, UINT count);
  void ApplyLocal(BYTE direction);

  std::array<HandMahUI*, kRuns> m_lpRows{};
  BYTE m_cLocal;
  tagMahParam m_tParam;
  int m_nUpperLead = 0;
  int m_nLowerLead = 0;
  int m_nUpperGap = 0;
  int m_nLowerGap = 0;
  std::array<int, kRuns> m_nRuns{};
  UINT m_nPlaces = 0;
  std::uint8_t m_bDirty = 0;
};
