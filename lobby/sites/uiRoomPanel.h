#pragma once
// The tables of a room: table pictures laid out in columns, each carrying
// one seat button per seat with the seat's player name and face. A tap on
// a seat sends 544 (0, table x seats per table + seat) to the owner.
//
//   room->SetLPTable(tableTemplate);
//   room->SetLPTableBtn(0, seatTemplate);    // seats without one use seat 0's
//   room->SetTableCount(4, 6);               // 6 tables of 4 seats
//   room->GetTextCtrl(2, 5)->SetText("Ann");
//
// Everything built belongs to the widget tree. Main thread only.

#include "lobby/panels/uiBrowse.h"

#include <map>
#include <vector>

class CCfgBMText;
class CCfgButton;
class CCfgGUI;

class uiRoomPanel : public uiBrowse {
  GUI_DECLARE_CLASS(uiRoomPanel)

 public:
  ~uiRoomPanel() override;

  BOOL OnCreate(LONG w, LONG h) override;
  // Seat buttons on their tables; false without seat templates or at the
  // first that cannot be made.
  bool CreateButtons(unsigned count) override;
  // Tables down columns of the parent's height; false without tables.
  bool Arrange() override;

  void SetLPTable(CCfgGUI* tpl);
  void SetLPTableBtn(unsigned seat, CCfgButton* tpl);
  void SetLPNameText(unsigned seat, CCfgBMText* tpl);
  void SetLPFace(unsigned seat, CCfgGUI* tpl);

  // Builds tables and seats; repeated calls add more.
  void SetTableCount(unsigned seats, unsigned tables);
  GUI* GetTable(unsigned i) const { return i < m_vctTables.size() ? m_vctTables[i] : nullptr; }
  uiBMText* GetTextCtrl(unsigned seat, unsigned table) const;
  GUI* GetFace(unsigned seat, unsigned table) const;
  unsigned GetTableCount() const { return m_nTableCount; }
  unsigned GetSeatCount() const { return m_nSeatCount; }

 private:
  // The seat's template, else seat 0's; null when neither exists.
  template <class T>
  static T* SeatTemplate(const std::map<unsigned, T*>& templates, unsigned seat);
  std::size_t SeatEntry(unsigned seat, unsigned table) const { return seat + static_cast<std::size_t>(table) * m_nSeatCount; }

  std::vector<uiBMText*> m_vctNames;
  std::vector<GUI*> m_vctFaces;
  std::vector<GUI*> m_vctTables;
  unsigned m_nTableCount = 0;
  unsigned m_nSeatCount = 0;
  std::map<unsigned, CCfgButton*> m_mapBtnTpl;
  std::map<unsigned, CCfgBMText*> m_mapNameTpl;
  std::map<unsigned, CCfgGUI*> m_mapFaceTpl;
  CCfgGUI* m_lpTableTpl = nullptr;
};
