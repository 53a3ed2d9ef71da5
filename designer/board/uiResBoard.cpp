/*
 * Lets the user pick a resource named "group.rest" in two steps and see it before confirming.
 * CreateResList builds a group list at the right edge, a second list with one page per group, a
 * preview and two buttons. ShowBoard opens them at the current value; a picked group turns the
 * page through ShowSufTree, and a picked name goes to ShowResView, which previews it and keeps the
 * full name in m_strChosen. The buttons end in Close, which hands the callback that name or an
 * empty one.
 */
#include "designer/board/uiResBoard.h"

#include "designer/DesignerCodes.h"
#include "designer/tree/DrawRect.h"
#include "designer/tree/uiDrawCrop.h"
#include "designer/tree/uiNode.h"
#include "designer/tree/uiTree.h"

#include "GUI/Source/uiBMText.h"

#include <vector>

GUI_IMPLEMENT_CLASS(uiResBoard, uiDrawCtrl)

namespace {

uiResBoard* s_lpShareBoard = nullptr;

constexpr TextLayout kCentred = 0;

// Makes the widget, or deletes it and answers null.
template <typename Widget, typename... Args>
Widget* Made(GUI* parent, FLOAT x, FLOAT y, Args&&... args) {
  auto* widget = new Widget();
  if (!widget->Create(std::forward<Args>(args)...) || !parent->AppendChild(widget, x, y)) {
    delete widget;
    return nullptr;
  }
  return widget;
}

// The text of the row a tree reports by its handle; null for none.
const char* RowText(UINT handle) {
  GUI* row = GUI::FromHandle(handle);
  // The handle may name another kind of widget, or none; the static_cast holds only for a uiNode.
  if (!row || !row->TestKindOf(uiNode::GetThisClassInfo())) return nullptr;
  return static_cast<uiNode*>(row)->GetText();
}

}  // namespace

uiResBoard::~uiResBoard() {
  // A board other than the shared one must leave the pointer alone when it is destroyed.
  if (s_lpShareBoard == this) s_lpShareBoard = nullptr;
}

BOOL uiResBoard::OnUpdate(FLOAT) { return TRUE; }

void uiResBoard::InitResBoard(GUI* parent) {
  if (s_lpShareBoard || !parent) return;
  std::set<std::string> names;
  // The names are read once; resources added later do not appear. With no names Create fails and
  // s_lpShareBoard stays null, so a later call tries again.
  GUI::GetAllRes(names);
  auto* board = new uiResBoard();
  if (!board->Create("ResBoard", static_cast<LONG>(parent->GetGuiW()), static_cast<LONG>(parent->GetGuiH()), names,
                     nullptr) ||
      !parent->AppendChild(board, 0, 0)) {
    delete board;
    return;
  }
  board->SetRender(FALSE);
  s_lpShareBoard = board;
}

uiResBoard* uiResBoard::shareResBoard() { return s_lpShareBoard; }

BOOL uiResBoard::Create(LPCSTR caption, LONG w, LONG h, const std::set<std::string>& names, HGUI owner) {
  if (names.empty()) return FALSE;
  if (!uiDrawCtrl::Create(caption, w, h, owner, nullptr)) return FALSE;
  CreateResList(names);
  Refresh();
  return TRUE;
}

void uiResBoard::Refresh() {
  Clear();
  DrawWhole(*this, 0x88000000, 0, 0xFF000000);
}

void uiResBoard::CreateResList(const std::set<std::string>& names) {
  std::map<std::string, std::vector<std::string>> groups;
  for (const std::string& name : names) {
    // Split at the first dot, as in ShowBoard: "a.b.c" becomes "b.c" in group "a". A name without
    // a dot gets no place in the lists.
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos) groups[name.substr(0, dot)].push_back(name.substr(dot + 1));
  }
  const FLOAT W = GetGuiW();
  const FLOAT H = GetGuiH();
  const LONG height = static_cast<LONG>(H);
  // Each part is made only if missing, and the first failure returns before the later ones are
  // made, which is why the other methods test the pointers.
  if (!m_lpPreTree) {
    m_lpPreTree = Made<uiTree>(this, W - kListWidth, 0, "PreTree", kListWidth, height, this);
    if (!m_lpPreTree) return;
    std::vector<std::string> groupNames;
    for (const auto& group : groups) groupNames.push_back(group.first);
    m_lpPreTree->AddTree(groupNames);
  }
  if (!m_lpSufTree) {
    m_lpSufTree = Made<uiTree>(this, W - 2 * kListWidth, 0, "PreTree", kListWidth, height, this);
    if (!m_lpSufTree) return;
    // This list slides out from where the group list stands, so it has to lie beneath it.
    m_lpSufTree->BringToBottom();
    for (const auto& [group, rest] : groups) {
      m_lpSufTree->AddTree(rest);
      // The index read right after AddTree serves as the group's page number; ChangeTree and the
      // search in ShowResView rely on it.
      m_mapGroups[group] = static_cast<int>(m_lpSufTree->GetTreeIndex());
    }
  }
  if (!m_lpViewBack) {
    m_lpViewBack = Made<uiDrawCrop>(this, 0, 0, "ViewBack", static_cast<LONG>(W - 2 * kListWidth),
                                    static_cast<LONG>(2 * H / 3), this, nullptr);
    if (!m_lpViewBack) return;
    m_lpViewBack->BringToBottom();
    DrawWhole(*m_lpViewBack, 0xFF3D3D3D, 1, 0xFF000000);
  }
  if (!m_lpResView) {
    m_lpResView = Made<GUI>(m_lpViewBack, 0, 0, "ResView", 0, 0, this, nullptr);
    if (!m_lpResView) return;
    m_lpResView->SetReference(m_lpViewBack, HOR_ALIGN::CENTER_CENTER, VER_ALIGN::CENTER_CENTER, {0, 0});
  }
  // The buttons end level with the bottom of the preview: H = 720 gives 448 + 32 = 480. At W =
  // 1280 they start at 320 and 440, side by side since each is 120 wide.
  const FLOAT buttonY = 2 * H / 3 - 32;
  const struct {
    uiNode** node;
    FLOAT x;
    const char* text;
  } buttons[] = {{&m_lpNodeOK, (W - 520) / 2 - 60, "确认"}, {&m_lpNodeClear, (W - 520) / 2 + 60, "清除"}};
  for (const auto& b : buttons) {
    if (*b.node) continue;
    *b.node = Made<uiNode>(this, b.x, buttonY, b.node == &m_lpNodeOK ? "NodeOK" : "NodeClear", 120, 32, this,
                           nullptr);
    if (!*b.node) return;
    (*b.node)->DisableCheck();
    if (uiBMText* label = (*b.node)->GetLPText()) label->SetHorzLayout(kCentred);
    (*b.node)->SetText(b.text);
  }
}

void uiResBoard::SlideIn(GUI* widget, FLOAT fromX, FLOAT fromY, FLOAT toX, FLOAT toY) {
  widget->SetRender(TRUE);
  widget->SetStartPos(fromX, fromY);
  widget->AutoSlowDownMoveTo(toX, toY, kSlideFrames, 0);
}

void uiResBoard::ShowBoard(const std::string& name) {
  SetRender(TRUE);
  const FLOAT W = GetGuiW();
  if (m_lpPreTree) {
    m_lpPreTree->ClearFocusState();
    m_lpPreTree->SetStartPos(W, 0);
    m_lpPreTree->AutoSlowDownMoveTo(W - kListWidth, 0, kSlideFrames, 0);
    m_lpPreTree->SetRender(TRUE);
  }
  if (m_lpSufTree) {
    m_lpSufTree->ClearFocusState();
    m_lpSufTree->SetRender(FALSE);
  }
  // Hiding these makes ShowResView slide them in afresh, and keeps the confirm button out of reach
  // until m_strChosen has been set.
  for (GUI* part : {static_cast<GUI*>(m_lpViewBack), static_cast<GUI*>(m_lpNodeOK),
                    static_cast<GUI*>(m_lpNodeClear)})
    if (part) part->SetRender(FALSE);
  const std::size_t dot = name.find('.');
  if (name.empty() || dot == std::string::npos) return;
  const std::string group = name.substr(0, dot);
  const std::string rest = name.substr(dot + 1);
  if (m_lpPreTree) m_lpPreTree->SetFocusState(group, 1);
  // ShowSufTree comes first: ShowResView takes the group from the page that is then current.
  ShowSufTree(group, rest);
  ShowResView(rest);
}

void uiResBoard::ShowSufTree(const std::string& group, const std::string& name) {
  if (!m_lpSufTree) return;
  if (const auto found = m_mapGroups.find(group); found != m_mapGroups.end()) {
    if (!m_lpSufTree->IsRender()) {
      const FLOAT W = GetGuiW();
      SlideIn(m_lpSufTree, W - kListWidth, 0, W - 2 * kListWidth, 0);
    }
    m_lpSufTree->ChangeTree(found->second);
  }
  if (!name.empty()) m_lpSufTree->SetFocusState(name, 1);
}

void uiResBoard::ShowResView(const std::string& name) {
  if (!m_lpNodeOK || !m_lpViewBack || !m_lpResView) return;
  const FLOAT shift = GetGuiW() - 2 * kListWidth;
  if (!m_lpViewBack->IsRender()) SlideIn(m_lpViewBack, shift, 0, 0, 0);
  for (uiNode* button : {m_lpNodeOK, m_lpNodeClear}) {
    if (!button || button->IsRender()) continue;
    // The resting place is read before SlideIn overwrites the start position, and the slide ends
    // there again.
    const tagPoint place = button->GetStartPos();
    SlideIn(button, place.x + shift, place.y, place.x, place.y);
  }
  std::string group;
  const long page = m_lpSufTree ? m_lpSufTree->GetTreeIndex() : -1;
  // The name comes without its group, so the group is found back from the page number and joined
  // on: the page of "a" and the name "b.c" give "a.b.c".
  for (const auto& [groupName, index] : m_mapGroups) {
    if (index == page) {
      group = groupName;
      break;
    }
  }
  m_strChosen = group + "." + name;
  m_lpResView->DetachAnimate();
  m_lpResView->AttachAnimate(m_strChosen.c_str(), FALSE);
}

void uiResBoard::Close(const std::string& name) {
  SetRender(FALSE);
  if (m_lpCallBack) m_lpCallBack->OnResBoardCallBack(this, name.c_str());
}

UINT uiResBoard::OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) {
  const char* picked = cmd == DesignerCodes::kNodePicked ? RowText(w) : nullptr;
  if (picked && from == m_lpPreTree) {
    // A picked group leaves the preview and m_strChosen as they were until a name is picked.
    ShowSufTree(picked, "");
  } else if (picked && from == m_lpSufTree) {
    ShowResView(picked);
  } else if (cmd == DesignerCodes::kNodeClicked && from == m_lpNodeOK) {
    Close(m_strChosen);
  } else if (cmd == DesignerCodes::kNodeClicked && from == m_lpNodeClear) {
    m_strChosen.clear();
    Close(m_strChosen);
  }
  return uiDrawCtrl::OnChildCommand(from, cmd, w, l);
}

void uiResBoard::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
  // A press on the board itself closes it without a callback, so the row that opened it keeps its
  // value.
  if (state == BUTTON_PRESSED) SetRender(FALSE);
  uiDrawCtrl::OnMouseLButton(x, y, state);
}
