#pragma once
// The grid numbers the list panels' records read ("DisX", "DisY",
// "StartXHor", "StartYVer"), written once for the records that carry them
// (the site panel's and the grid-only records below).

#include "lobby/panels/CPanelCfg.h"

// The grid's step and first item, with their defaults.
struct GridFields {
  FLOAT m_fDisX = 200;
  FLOAT m_fDisY = 300;
  FLOAT m_fStartXHor = 30;
  FLOAT m_fStartYVer = 30;

  void ResetGrid() { *this = GridFields{}; }
  template <class Visit>
  void VisitGrid(Visit&& visit) {
    visit("DisX", cfg_kind::Number{m_fDisX});
    visit("DisY", cfg_kind::Number{m_fDisY});
    visit("StartXHor", cfg_kind::Number{m_fStartXHor});
    visit("StartYVer", cfg_kind::Number{m_fStartYVer});
  }
};

// A record whose own attributes are the grid numbers alone (the store,
// activity and emotion panels').
template <class Record>
class CGridPanelRecord : public CCfgRecord<Record, CPanelCfg>, public GridFields {
 public:
  void Reset() {
    CPanelCfg::Reset();
    ResetGrid();
  }

  template <class Visit>
  void VisitAttributes(Visit&& visit) { VisitGrid(visit); }
};
