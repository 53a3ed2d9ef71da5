/*
 * Manages a set of pages, each a scrolling panel of rows lying at the same place, with one
 * rendered at a time. Pages come from configuration trees, through the longer Create, or from
 * plain text lists, through AddTree after the shorter Create. Rows and the page slider report
 * through OnChildCommand, which lays out the current page again, switches pages, or passes the
 * picked row's handle to the owner. A page's index in the vector is also its part number in the
 * slider, so the two must stay in the same order.
 */
#include "designer/tree/uiTree.h"

#include "designer/DesignerCodes.h"
#include "designer/tree/DrawRect.h"
#include "designer/tree/uiNode.h"
#include "designer/tree/uiSlider.h"

#include "config/CCfg.h"
#include "lobby/panels/uiBrowse.h"

#include "GUI/Source/uiBMText.h"

#include <algorithm>

GUI_IMPLEMENT_CLASS(uiTree, uiDrawCrop)

uiTree::~uiTree() {
  for (RootAtr* page : m_vctPages) delete page;
}

BOOL uiTree::Create(LPCSTR caption, LONG w, LONG h, std::map<std::string, CCfg*> roots, CCfg* current,
                    HGUI owner) {
  // Refuses a second build, since pages already present would be mixed with the new ones.
  if (roots.empty() || !m_vctPages.empty()) return FALSE;
  if (!uiDrawCtrl::Create(caption, w, h, owner, nullptr)) return FALSE;
  std::vector<std::string> labels;
  for (const auto& [key, root] : roots) {
    uiBrowse* panel = MakePanel();
    if (!panel) return TRUE;
    auto* page = new RootAtr{root, nullptr, panel};
    // A null root gives a page with no rows, and the page is still added so that pages and labels
    // keep matching indices.
    page->m_lpNode = CreateNodeWithCfg(nullptr, panel, root, 0);
    m_vctPages.push_back(page);
    labels.push_back(root ? root->GetCaption() : std::string());
    if (root && root == current) m_nInitTree = static_cast<long>(m_vctPages.size()) - 1;
    // Rows are created at 0, 0, so they are put in place at once here instead of sliding there.
    ArrangeTree(static_cast<long>(m_vctPages.size()) - 1, TRUE);
  }
  ChangeTree(m_nInitTree);
  auto* slider = new uiSlider();
  if (slider->Create("uiSlider", kSliderWidth, h, this, nullptr) && AppendChild(slider, w - kSliderWidth, 0)) {
    m_lpSlider = slider;
    slider->SetParts(static_cast<unsigned char>(m_vctPages.size()), static_cast<unsigned char>(m_nInitTree));
    slider->FocusPart(static_cast<unsigned char>(m_nInitTree));
    // SetParts has labelled the parts with numbers; the root captions now replace them.
    for (unsigned i = 0; i < labels.size(); ++i)
      if (uiBMText* label = slider->GetPartText(i)) label->SetText(labels[i].c_str(), 0);
  } else {
    delete slider;
  }
  DrawBackground();
  return TRUE;
}

// Makes an empty tree with no pages and no slider; AddTree fills it, and needs the size set here.
BOOL uiTree::Create(LPCSTR caption, LONG w, LONG h, HGUI owner) {
  if (!uiDrawCtrl::Create(caption, w, h, owner, nullptr)) return FALSE;
  DrawBackground();
  return TRUE;
}

void uiTree::DrawBackground() {
  DrawWhole(*this, 0xFF3D3D3D, 1, 0xFF000000);
}

uiBrowse* uiTree::MakePanel() {
  auto* panel = new uiBrowse();
  if (!panel->Create("uiPanel", static_cast<LONG>(GetGuiW()), static_cast<LONG>(GetGuiH()), this, nullptr) ||
      !AppendChild(panel, 0, 0)) {
    delete panel;
    return nullptr;
  }
  panel->SetAutoScroll(1);
  panel->SetScrollSizeStyle(uiPanel::SIZE_BOUNDED);
  panel->EnableScrollHor(0);
  panel->EnableScrollVer(1);
  panel->SetAdjustMove(0);
  return panel;
}

// Builds a row and then, depth first, the rows below it. All rows of a page are children of the
// same panel whatever their depth, so checking one unchecks the rest of the page; the hierarchy
// lives in the parent and child links of the rows. A row that cannot be made returns null before
// its children are visited, so its whole branch is left out.
uiNode* uiTree::CreateNodeWithCfg(uiNode* parentRow, uiBrowse* page, CCfg* node, unsigned char depth) {
  if (!node || !page) return nullptr;
  auto* row = new uiNode();
  if (!row->Create("uiNode", static_cast<LONG>(GetGuiW()), static_cast<LONG>(kRowHeight), this, nullptr) ||
      !page->AppendChild(row, 0, 0)) {
    delete row;
    return nullptr;
  }
  page->InsertGui(row);
  row->SetParentNode(parentRow);
  row->SetCapture(FALSE);
  row->SetUserData(node);
  // Most real screens give their widgets no caption, only a key; a row
  // showing the empty caption would leave the tree unreadable.
  const std::string caption = node->GetCaption();
  row->SetText(caption.empty() ? node->GetKey().c_str() : caption.c_str());
  row->SetDepth(depth, node->GetChildren().empty() ? 1 : 0);
  // Child rows are kept in configuration order, which is the order ArrangeNode places them in.
  for (CCfg* child : node->GetChildren())
    if (uiNode* childRow = CreateNodeWithCfg(row, page, child, static_cast<unsigned char>(depth + 1)))
      row->ChildNodes().push_back(childRow);
  return row;
}

// Adds a flat page and shows it. Its rows are never given a depth, so they stay leaves, and
// clicking one asks for no new layout.
void uiTree::AddTree(const std::vector<std::string>& texts) {
  if (texts.empty()) return;
  uiBrowse* panel = MakePanel();
  if (!panel) return;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto* row = new uiNode();
    if (!row->Create("uiNode", static_cast<LONG>(GetGuiW()), static_cast<LONG>(kRowHeight), this, nullptr) ||
        !panel->AppendChild(row, 0, kRowHeight * static_cast<FLOAT>(i))) {
      delete row;
      // Drops the half-filled panel with its rows; no page has been recorded yet, so the tree is
      // left as it was.
      RemoveChild(panel, TRUE);
      return;
    }
    panel->InsertGui(row);
    row->SetCapture(FALSE);
    row->SetText(texts[i].c_str());
  }
  // Tall enough for all rows, but never shorter than the tree itself.
  panel->SetSize(static_cast<LONG>(GetGuiW()),
                 static_cast<LONG>(std::max(kRowHeight * static_cast<FLOAT>(texts.size()), GetGuiH())));
  // With no root row, ArrangeTree skips this page and the positions given above stand.
  m_vctPages.push_back(new RootAtr{nullptr, nullptr, panel});
  ChangeTree(static_cast<long>(m_vctPages.size()) - 1);
}

void uiTree::ChangeTree(long index) {
  if (index < 0 || index >= static_cast<long>(m_vctPages.size()) || index == m_nCurTree) return;
  m_nCurTree = index;
  // Checks on the other pages are left alone for now; the next row click sees this flag and clears
  // them, so paging back and forth without clicking keeps the checked row.
  m_bSwitched = 1;
  for (std::size_t i = 0; i < m_vctPages.size(); ++i)
    if (uiBrowse* panel = m_vctPages[i]->m_lpBrowse) panel->SetRender(static_cast<long>(i) == index);
}

std::vector<uiNode*> uiTree::RowsOf(const RootAtr* page) {
  std::vector<uiNode*> rows;
  if (!page || !page->m_lpBrowse) return rows;
  std::vector<GUI*> items;
  page->m_lpBrowse->GetGuis(items);
  // The class test makes the cast valid, as the panel's list may hold other widgets.
  for (GUI* item : items)
    if (item && item->TestKindOf(uiNode::GetThisClassInfo())) rows.push_back(static_cast<uiNode*>(item));
  return rows;
}

void uiTree::SetFocusState(const std::string& text, signed char check) {
  if (m_nCurTree < 0 || m_nCurTree >= static_cast<long>(m_vctPages.size())) return;
  for (uiNode* row : RowsOf(m_vctPages[m_nCurTree])) {
    const char* own = row->GetText();
    // The null test must come first, because comparing a string with a null pointer is undefined.
    // The first match ends the search, so later rows with the same text are not touched.
    if (own && text == own) {
      row->SetCheck(check);
      return;
    }
  }
}

void uiTree::ClearFocusState() {
  for (std::size_t i = 0; i < m_vctPages.size(); ++i) ClearFocusStateInIndex(static_cast<unsigned>(i));
}

void uiTree::ClearFocusStateInIndex(unsigned index) {
  if (index >= m_vctPages.size()) return;
  for (uiNode* row : RowsOf(m_vctPages[index])) row->SetCheck(0);
}

// Moves only the slider's focus bar; the page shown stays the same.
void uiTree::FocusCurCfgTree(CCfg* node) {
  for (std::size_t i = 0; i < m_vctPages.size(); ++i)
    if (m_vctPages[i]->m_lpCfg == node && m_lpSlider) m_lpSlider->FocusPart(static_cast<unsigned char>(i));
}

// A nonzero argument hides the current page and the slider, and 0 shows them, contrary to what the
// method's name suggests.
void uiTree::ShowTreeBack(signed char hide) {
  if (m_nCurTree >= 0 && m_nCurTree < static_cast<long>(m_vctPages.size()))
    if (uiBrowse* panel = m_vctPages[m_nCurTree]->m_lpBrowse) panel->SetVisible(hide ? FALSE : TRUE);
  if (m_lpSlider) m_lpSlider->SetVisible(hide ? FALSE : TRUE);
}

void uiTree::ArrangeTree(long index, signed char atOnce) {
  if (index < 0 || index >= static_cast<long>(m_vctPages.size())) return;
  const RootAtr* page = m_vctPages[index];
  if (!page->m_lpBrowse || !page->m_lpNode) return;
  // At least the tree's height, so a page with few rows still fills it.
  const FLOAT total = std::max(CalNodeSize(page->m_lpNode, 0), GetGuiH());
  page->m_lpBrowse->SetSize(static_cast<LONG>(page->m_lpBrowse->GetGuiW()), static_cast<LONG>(total));
  ArrangeNode(page->m_lpNode, 0, atOnce);
}

// Returns the y below the last row, passing it on from row to row. A folded row counts itself but
// nothing under it: a root with three children, one of them folded over four more, takes 4 row
// heights.
FLOAT uiTree::CalNodeSize(uiNode* row, FLOAT y) const {
  if (!row) return y;
  y += kRowHeight;
  if (!row->IsFoldState())
    for (uiNode* child : row->ChildNodes()) y = CalNodeSize(child, y);
  return y;
}

// Walks the rows in the same order and with the same fold rule as CalNodeSize; a change to one
// needs the same change in the other, or the panel's height will not fit its rows.
FLOAT uiTree::ArrangeNode(uiNode* row, FLOAT y, signed char atOnce) {
  if (!row) return y;
  if (atOnce)
    row->SetStartPos(0, y);
  else if (row->GetStartPosX() != 0 || row->GetStartPosY() != y)
    row->AutoSlowDownMoveTo(0, y, kMoveFrames, 0);
  y += kRowHeight;
  if (!row->IsFoldState())
    for (uiNode* child : row->ChildNodes()) y = ArrangeNode(child, y, atOnce);
  return y;
}

UINT uiTree::OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) {
  if (cmd == DesignerCodes::kNodeClicked && from && from->TestKindOf(uiNode::GetThisClassInfo())) {
    // Here l is the row's leaf flag; 0 means it has children and its fold has just changed, so the
    // rows below must move.
    if (l == 0) ArrangeTree(m_nCurTree, FALSE);
    if (m_bSwitched) {
      m_bSwitched = 0;
      // Checking a row unchecks only its siblings in the same panel, so checks left on other pages
      // have to be cleared here, once after a switch.
      for (std::size_t i = 0; i < m_vctPages.size(); ++i)
        if (static_cast<long>(i) != m_nCurTree) ClearFocusStateInIndex(static_cast<unsigned>(i));
    }
    SendChildCommand(DesignerCodes::kNodePicked, from->GetHandle(), 0);
  } else if (cmd == DesignerCodes::kPageChosen && from == m_lpSlider) {
    const unsigned part = w & 0xFF;
    if (part < m_vctPages.size()) ChangeTree(static_cast<long>(part));
  }
  return 0;
}
