/*
 * Lays out table pictures in columns and puts seat buttons, names and faces on them. Templates are
 * set first; SetTableCount then clones the tables, has CreateButtons add the seats, arranges the
 * tables and dresses the new seats. One numbering ties it together: entry = table x seats per
 * table + seat, so remainder and quotient by the seat count give back seat and table.
 */
#include "lobby/sites/uiRoomPanel.h"

#include "lobby/CCfgButton.h"
#include "lobby/sites/WidgetLists.h"

#include "config/CCfgBMText.h"
#include "config/CCfgGUI.h"

#include "table/widgets/uiButton.h"

#include "GUI/Source/uiBMText.h"

#include <algorithm>

GUI_IMPLEMENT_CLASS(uiRoomPanel, uiBrowse)

namespace {

// The side of a parentless panel's window.
constexpr int kNoParentW = 1024;
constexpr int kNoParentH = 600;

}  // namespace

uiRoomPanel::~uiRoomPanel() = default;

BOOL uiRoomPanel::OnCreate(LONG w, LONG h) {
  EnableScrollVer(FALSE);
  return uiBrowse::OnCreate(w, h);
}

void uiRoomPanel::SetLPTable(CCfgGUI* tpl) { WidgetLists::KeepHidden(m_lpTableTpl, tpl); }

void uiRoomPanel::SetLPTableBtn(unsigned seat, CCfgButton* tpl) {
  if (!tpl) return;
  tpl->SetVisible(FALSE);
  // emplace keeps the first template of a seat; a later one for the same seat is hidden but not
  // used.
  m_mapBtnTpl.emplace(seat, tpl);
}

// Null can be stored here, unlike for buttons and faces; SeatTemplate treats it as missing and
// turns to seat 0.
void uiRoomPanel::SetLPNameText(unsigned seat, CCfgBMText* tpl) { m_mapNameTpl.emplace(seat, tpl); }

void uiRoomPanel::SetLPFace(unsigned seat, CCfgGUI* tpl) {
  if (!tpl) return;
  tpl->SetVisible(FALSE);
  m_mapFaceTpl.emplace(seat, tpl);
}

template <class T>
T* uiRoomPanel::SeatTemplate(const std::map<unsigned, T*>& templates, unsigned seat) {
  auto found = templates.find(seat);
  // With templates for seats 0 and 2, seat 1 gets seat 0's and seat 2 its own.
  if (found == templates.end() || !found->second) found = templates.find(0);
  return found == templates.end() ? nullptr : found->second;
}

void uiRoomPanel::SetTableCount(unsigned seats, unsigned tables) {
  m_nSeatCount = seats;
  m_nTableCount = tables;
  if (m_lpTableTpl) {
    m_lpTableTpl->SetVisible(FALSE);
    for (unsigned i = 0; i < tables; ++i) {
      auto* table = new GUI();
      if (!table->FromAnimate("Table", m_lpTableTpl->GetResName(), 0, 0, nullptr, nullptr)) {
        delete table;
        continue;
      }
      table->SetCapture(FALSE);
      AppendChild(table, 0, 0);
      m_vctTables.push_back(table);
    }
  }
  // Only items from here on are dressed below, so a repeated call doesn't put second names and
  // faces on earlier seats.
  const unsigned first = GetButtonCount();
  // For 4 seats and 6 tables this asks for 24 buttons; the last, 23, is seat 3 of table 5.
  CreateButtons(seats * tables);
  Arrange();
  const unsigned items = GetButtonCount();
  if (!m_mapNameTpl.empty()) {
    for (auto& [seat, tpl] : m_mapNameTpl) {
      if (tpl) tpl->SetVisible(FALSE);
    }
    // With no seats CreateButtons adds nothing, so the loop is empty and the remainder by zero is
    // never taken.
    for (unsigned i = first; i < items; ++i) {
      CCfgBMText* tpl = SeatTemplate(m_mapNameTpl, i % seats);
      uiBMText* text = tpl ? CloneText(tpl, "SiteText") : nullptr;
      if (!text) continue;
      text->SetCapture(FALSE);
      PlaceAgainst(text, GetButton(i), tpl->GetCfg());
      m_vctNames.push_back(text);
    }
  }
  for (auto& [seat, tpl] : m_mapFaceTpl) tpl->SetVisible(FALSE);
  for (unsigned i = first; i < items && !m_mapFaceTpl.empty(); ++i) {
    CCfgGUI* tpl = SeatTemplate(m_mapFaceTpl, i % seats);
    GUI* face = tpl ? ClonePicture(tpl, "Face") : nullptr;
    if (!face) continue;
    face->SetCapture(FALSE);
    PlaceAgainst(face, GetButton(i), tpl->GetCfg());
    m_vctFaces.push_back(face);
  }
}

bool uiRoomPanel::CreateButtons(unsigned count) {
  // The zero test also guards the divisions by the seat count below.
  if (m_mapBtnTpl.empty() || m_nSeatCount == 0) return false;
  for (auto& [seat, tpl] : m_mapBtnTpl) tpl->SetVisible(FALSE);
  const unsigned first = GetButtonCount();
  for (unsigned n = 0; n < count; ++n) {
    // Counting continues from the existing buttons, so new seats land on the new tables: with 4
    // seats, button 9 is seat 1 of table 2.
    const unsigned i = first + n;
    CCfgButton* tpl = SeatTemplate(m_mapBtnTpl, i % m_nSeatCount);
    GUI* table = GetTable(i / m_nSeatCount);
    // Stops at the first missing table but keeps the buttons already made: with five tables of 4
    // seats, button 20 ends the run.
    if (!tpl || !table) return false;
    auto* button = new uiButton();
    // The plain creation keeps the one-frame flag off.
    if (!button->GUI::FromAnimate("BrowseBtn", tpl->GetResName(), 0, 0, nullptr, nullptr)) {
      delete button;
      return false;
    }
    button->SetCapture(FALSE);
    button->SetClickSound(tpl->GetClickSound());
    PlaceAgainst(button, table, tpl->GetCfg());
    InsertGui(button);
  }
  return true;
}

bool uiRoomPanel::Arrange() {
  if (m_vctTables.empty()) return false;
  HGUI parent = GetParent();
  const FLOAT pw = parent ? parent->GetGuiW() : kNoParentW;
  const FLOAT ph = parent ? parent->GetGuiH() : kNoParentH;
  FLOAT x = GetStartXHor();
  FLOAT y = GetStartYVer();
  FLOAT tableW = 0;
  for (GUI* table : m_vctTables) {
    table->SetStartPos(x, y);
    tableW = table->GetGuiW();
    y += GetDisY();
    // The test is made after placing, so a table taller than the parent still gets a place. With
    // height 600, start 10, step 160 and tables 150 high, the limit is 450: tables stand at 10,
    // 170 and 330, and 490 opens the next column.
    if (y > ph - table->GetGuiH()) {
      y = GetStartYVer();
      x += GetDisX();
    }
  }
  // The panel is at least as wide as its parent, and exactly as high.
  SetSize(static_cast<LONG>(std::max(x + tableW, pw)), static_cast<LONG>(ph));
  return true;
}

uiBMText* uiRoomPanel::GetTextCtrl(unsigned seat, unsigned table) const {
  // The seat must be below the seat count, as only the sum is checked: with 4 seats, seat 5 of
  // table 0 would give seat 1 of table 1.
  const std::size_t i = SeatEntry(seat, table);
  return i < m_vctNames.size() ? m_vctNames[i] : nullptr;
}

GUI* uiRoomPanel::GetFace(unsigned seat, unsigned table) const {
  const std::size_t i = SeatEntry(seat, table);
  return i < m_vctFaces.size() ? m_vctFaces[i] : nullptr;
}
