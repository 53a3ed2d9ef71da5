// uiPretty: the window, its opening and closing, and the command hub that
// ties the tree, the property board, the tool bar and the frame together.
#include "designer/uiPretty.h"

#include "designer/DesignerCodes.h"
#include "designer/anim/uiAniBoard.h"
#include "designer/anim/uiAniPropBoard.h"
#include "designer/anim/uiEasingBoard.h"
#include "designer/board/uiCfgBoard.h"
#include "designer/board/uiCfgItem.h"
#include "designer/board/uiMenu.h"
#include "designer/board/uiResBoard.h"
#include "designer/tree/uiNode.h"
#include "designer/tree/uiTree.h"
#include "designer/window/uiFocus.h"
#include "designer/window/uiToolBar.h"

#include "config/CBinder.h"
#include "config/CCfg.h"
#include "config/CCfgUI.h"
#include "config/CLCFG.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/uiBMText.h"

#include <algorithm>
#include <cstdio>

namespace designer {

namespace {

// The one window of the process. StartPretty sets it before calling Create, so GetPretty already
// answers it while the parts are being made.
uiPretty* s_lpPretty = nullptr;

constexpr TextLayout kCentred = 0;
constexpr LONG kSmallestTabFont = 12;
constexpr FLOAT kTabTextTop = 12;

// Makes the part and appends it to the window, or deletes it and answers
// null.
template <typename Part, typename... Args>
Part* Made(GUI* window, FLOAT x, FLOAT y, const char* caption, Args&&... args) {
  // The part belongs to this function until AppendChild succeeds and to the window afterwards,
  // which is why either failure deletes it here. The trailing arguments follow the caption into
  // the part's own Create.
  auto* part = new Part();
  if (!part->Create(caption, std::forward<Args>(args)...) || !window->AppendChild(part, x, y)) {
    WriteLog(0, "[uiPretty] cannot make %s", caption);
    delete part;
    return nullptr;
  }
  return part;
}

// The screen's widget and its parent, when both are there.
GUI* ParentOf(CBinder* root) {
  GUI* widget = root ? root->GetGui() : nullptr;
  return widget ? widget->GetParent() : nullptr;
}

// A board tab down the window's left edge, its label one glyph a line.
uiNode* MadeTab(GUI* window, FLOAT y, LONG h, const char* text) {
  auto* tab = Made<uiNode>(window, 0, y, "BtnCfgBoard", 36, h, window, nullptr);
  if (!tab) return nullptr;
  if (uiBMText* label = tab->GetLPText()) {
    label->SetFontSize(24);
    label->SetEndEllipsis(FALSE);
    // One glyph a line down the narrow tab, as tall as the text needs; the
    // text is laid out again when it is set after these.
    label->SetDimensions({24, 0});
    label->SetReference(tab, HOR_ALIGN::LEFT_LEFT, VER_ALIGN::TOP_TOP, {6, kTabTextTop});
  }
  tab->SetText(text);
  // On a short screen the two tabs stacked down the board leave each less
  // height than four glyphs of 24 need: the label gets smaller in step
  // rather than run into the other tab.
  if (uiBMText* label = tab->GetLPText(); label && label->GetGuiH() + kTabTextTop > h && label->GetGuiH() > 0) {
    const FLOAT fitted = static_cast<FLOAT>(label->GetFontSize()) * (static_cast<FLOAT>(h) - kTabTextTop) / label->GetGuiH();
    label->SetFontSize(std::max(kSmallestTabFont, static_cast<LONG>(fitted)));
    tab->SetText(text);
  }
  return tab;
}

// Rounds to a whole number in the same format the saves use for offsets: 12.6 becomes "13".
std::string Whole(FLOAT value) {
  char text[64];
  std::snprintf(text, sizeof text, "%0.0f", value);
  return text;
}

}  // namespace

uiPretty::~uiPretty() {
  if (s_lpPretty == this) s_lpPretty = nullptr;
}

uiPretty* uiPretty::GetPretty() { return s_lpPretty; }

// ms_pRootBinder has to be set before ShowPretty runs, since that finds the screen and its parent
// through it. On the first opening the tree learns the current layout from Create; for a later
// root FocusCurCfgTree marks its page instead.
void uiPretty::StartPretty(CBinder* root) {
  GUI* parent = ParentOf(root);
  if (!parent) return;
  if (!s_lpPretty) {
    ms_pRootBinder = root;
    s_lpPretty = new uiPretty();
    s_lpPretty->Create("uiPretty", static_cast<LONG>(parent->GetGuiW()), static_cast<LONG>(parent->GetGuiH()),
                       parent, root);
  } else if (root == ms_pRootBinder) {
    // Already open on this root: another ShowPretty(1) would scale the screen by two thirds a
    // second time.
    if (s_lpPretty->GetParent() && s_lpPretty->IsRender()) return;
  } else {
    ms_pRootBinder = root;
    s_lpPretty->SetRoot(root);
    if (s_lpPretty->m_lpTree) s_lpPretty->m_lpTree->FocusCurCfgTree(root->GetCfg());
  }
  s_lpPretty->ShowPretty(1);
}

void uiPretty::ReleasePretty(CBinder* root) {
  if (!s_lpPretty || !root || root != ms_pRootBinder) return;
  // Put the unsaved edits back and let go of the screen's binders while
  // they are still alive.
  s_lpPretty->ReleaseBinders();
  // Without a parent the window is closed already, and closing it again would enlarge the screen
  // by half once more. ms_pRootBinder is cleared only after this, because ShowPretty returns at
  // once without it.
  if (s_lpPretty->GetParent()) s_lpPretty->ShowPretty(0);
  ms_pRootBinder = nullptr;
  s_lpPretty->SetRoot(nullptr);
}

BOOL uiPretty::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* binder) {
  if (!GUI::Create(caption, w, h, owner, nullptr)) return FALSE;
  if (!binder) return TRUE;
  uiMenu::InitMenuMap(this);
  uiEasingBoard::InitEasingBoard(this);
  uiAniPropBoard::InitAniPropBoard(this);
  uiResBoard::InitResBoard(this);
  // Set before the parts are made: CreateParts takes the tree's current layout from it. The
  // pointer passed in must really be a CBinder, as the cast checks nothing.
  SetRoot(static_cast<CBinder*>(binder));
  return CreateParts(GetGuiW(), GetGuiH()) ? TRUE : FALSE;
}

// Parts that exist are skipped, so a call after a failure would carry on with the missing ones.
// With W 960 and H 640 a third is 213.3: the tree gets 320 x 426, both boards share the strip from
// y 426.7 down, and the tool bar (440, 382.7) and save button (440, 394.7) end where that strip
// begins.
bool uiPretty::CreateParts(FLOAT W, FLOAT H) {
  const FLOAT third = H / 3;
  if (!m_lpFocus && !(m_lpFocus = Made<uiFocus>(this, 0, 0, "uiFocus", 0, 0, this, nullptr))) return false;
  if (!m_lpTree) {
    std::map<std::string, CCfg*> roots;
    // Copies plain pointers in key order; the layouts stay owned by ms_RootCfgMap.
    for (const auto& [name, root] : CLCFG::ms_RootCfgMap) roots[name] = root.get();
    CCfg* current = m_lpRootBinder ? m_lpRootBinder->GetCfg() : nullptr;
    m_lpTree = Made<uiTree>(this, 0, 0, "uiTree", static_cast<LONG>(W / 3), static_cast<LONG>(H - third), roots,
                            current, this);
    if (!m_lpTree) return false;
  }
  if (!m_lpCfgBoard &&
      !(m_lpCfgBoard = Made<uiCfgBoard>(this, 0, H - third, "uiCfgBoard", static_cast<LONG>(W),
                                        static_cast<LONG>(third), this, nullptr)))
    return false;
  if (!m_lpAniBoard) {
    m_lpAniBoard = Made<uiAniBoard>(this, 0, H - third, "uiAniBoard", static_cast<LONG>(W), static_cast<LONG>(third),
                                    this, nullptr);
    if (!m_lpAniBoard) return false;
    // It covers the same rectangle as the property board, so one of the two starts hidden;
    // ShowBoard swaps them.
    m_lpAniBoard->SetVisible(FALSE);
  }
  if (!m_lpToolBar) {
    m_lpToolBar = Made<uiToolBar>(this, W - 520, 2 * H / 3 - 44, "uiToolBar", 520, 44, this, nullptr);
    if (!m_lpToolBar) return false;
    m_lpToolBar->InitStartPos();
  }
  if (!m_lpBtnSaveChange) {
    m_lpBtnSaveChange = Made<uiNode>(this, W / 2 - 40, 2 * H / 3 - 32, "BtnSaveChange", 80, 32, this, nullptr);
    if (!m_lpBtnSaveChange) return false;
    m_lpBtnSaveChange->DisableCheck();
    if (uiBMText* label = m_lpBtnSaveChange->GetLPText()) label->SetHorzLayout(kCentred);
    m_lpBtnSaveChange->SetText("保存修改");
    // Stays undrawn until a board reports kEditMade.
    m_lpBtnSaveChange->SetRender(FALSE);
  }
  // Half the strip less 2 keeps the tabs apart: for H 640 each is 104 high, the first from y 427.7
  // to 531.7, the second starting at 534.3.
  const auto tabH = static_cast<LONG>(third / 2 - 2);
  if (!m_lpBtnCfgBoard) {
    if (!(m_lpBtnCfgBoard = MadeTab(this, H - third + 1, tabH, "界面编辑"))) return false;
    m_lpBtnCfgBoard->SetCheck(1);
  }
  return m_lpBtnAniBoard || (m_lpBtnAniBoard = MadeTab(this, H - third + third / 2 + 1, tabH, "动画编辑"));
}

// Opening multiplies the screen's scale by 2/3 and closing by 3/2, and the moves of W/6 and H/6
// are opposite too, so a pair cancels out: 1 to 0.67 and back to 1. Both start from the scale and
// position the screen has now, so openings and closings must alternate.
void uiPretty::ShowPretty(signed char show) {
  GUI* parent = ParentOf(ms_pRootBinder);
  if (!parent) return;
  GUI* screen = ms_pRootBinder->GetGui();
  const FLOAT W = parent->GetGuiW();
  const FLOAT H = parent->GetGuiH();
  const FLOAT s = screen->GetScaleX();
  const tagPoint P = screen->GetStartPos();
  if (show) {
    if (GetParent() != parent) {
      if (GetParent()) RemoveSelf(FALSE);
      parent->AppendChild(this, 0, 0);
    }
    SetVisible(TRUE);
    BringToTop();
    screen->AutoScaleTo(kMoveFrames, 2 * s / 3, 2 * s / 3, 0);
    screen->AutoMoveTo(P.x + W / 6, P.y - H / 6, kMoveFrames, 0);
    if (m_lpTree) {
      const FLOAT tw = m_lpTree->GetGuiW();
      // The tree starts just outside the left edge. The end of its move comes back as
      // GUICMD_MOVE_END and runs OnOpened, which shows the frame; without this move the opening
      // would not be completed.
      m_lpTree->SetStartPos(-tw, 0);
      m_lpTree->AutoMoveTo(0, 0, kMoveFrames, 0);
    }
    if (m_lpCfgBoard) {
      const FLOAT top = GetGuiH() - GetGuiH() / 3;
      // Starts its own height below its resting place: in a window 600 high it goes from 600 up to
      // 400.
      m_lpCfgBoard->SetStartPos(0, top + m_lpCfgBoard->GetGuiH());
      m_lpCfgBoard->AutoMoveTo(0, top, kMoveFrames, 0);
    }
    if (m_lpToolBar) {
      if (!m_lpToolBar->IsFold()) {
        m_lpToolBar->SetFold(1);
      } else {
        const tagPoint folded = m_lpToolBar->GetFoldedPos();
        m_lpToolBar->SetStartPos(folded.x + 30, folded.y);
        m_lpToolBar->AutoMoveTo(folded.x, folded.y, kMoveFrames, kMoveFrames);
      }
    }
  } else {
    SetVisible(FALSE);
    // Hidden separately so that it stays away during the next opening until OnOpened shows it.
    if (m_lpFocus) m_lpFocus->SetVisible(FALSE);
    RemoveSelf(FALSE);
    ms_mapNodeAttrs.clear();
    screen->AutoScaleTo(kMoveFrames, 3 * s / 2, 3 * s / 2, 0);
    screen->AutoMoveTo(P.x - W / 6, P.y + H / 6, kMoveFrames, 0);
  }
}

void uiPretty::ShowAni(signed char playing) {
  if (m_lpTree) m_lpTree->ShowTreeBack(playing);
  if (m_lpCfgBoard) m_lpCfgBoard->SetVisible(FALSE);
  if (m_lpAniBoard) m_lpAniBoard->SetVisible(TRUE);
}

// The check marks are more than looks: OnSaveChange reads the animation tab's mark to decide which
// board it records.
void uiPretty::ShowBoard(bool layout) {
  if (m_lpCfgBoard) m_lpCfgBoard->SetVisible(layout);
  if (m_lpAniBoard) m_lpAniBoard->SetVisible(!layout);
  if (m_lpBtnCfgBoard) m_lpBtnCfgBoard->SetCheck(layout);
  if (m_lpBtnAniBoard) m_lpBtnAniBoard->SetCheck(!layout);
}

void uiPretty::ReleaseBinders() {
  if (m_lpCfgBoard) m_lpCfgBoard->SetBoardWithBinder(nullptr);
  if (m_lpAniBoard) m_lpAniBoard->SetBoardWithBinder(nullptr);
  if (m_lpFocus) m_lpFocus->SetFocus(static_cast<CBinder*>(nullptr));
}

// Looks for a live binder first, under the parent's binder or, for a node without parent, under
// the root. Failing that, it climbs from the node itself through its ancestors and builds the
// nearest on-demand one that can be created, then searches the screen again by key. The result may
// still be null.
CBinder* uiPretty::FindBinder(CCfg* cfg) const {
  if (!cfg || !m_lpRootBinder) return nullptr;
  CBinder* found = nullptr;
  if (CCfg* parent = cfg->GetParentCfg()) {
    // A parent not built yet is part of an on-demand screen: built below.
    if (CBinder* parentBinder = m_lpRootBinder->FindBinderFromChild(parent)) {
      // Compares the layout node rather than its key, so siblings sharing a key are told apart;
      // the key search is only the fallback.
      for (CBinder* child : parentBinder->GetChildren())
        if (child && child->GetCfg() == cfg) return child;
      found = parentBinder->FindBinder(cfg->GetKey());
    }
  } else {
    found = m_lpRootBinder->FindBinder(cfg->GetKey());
  }
  if (found) return found;
  CCfgUI* screen = m_lpRootBinder->GetCfgUI();
  if (!screen) return nullptr;
  for (CCfg* node = cfg; node; node = node->GetParentCfg())
    if (node->GetAutoRelease() && screen->AutoCreateSelf(node->GetKey())) return screen->FindBinder(cfg->GetKey());
  return nullptr;
}

// The on-demand screen of the node shown before is released before the new binder is looked up;
// the other way round, the lookup could return a binder that the release then destroys.
void uiPretty::OnNodePicked(UINT rowHandle) {
  GUI* row = GUI::FromHandle(rowHandle);
  if (!row || !row->TestKindOf(uiNode::GetThisClassInfo())) return;
  auto* cfg = static_cast<CCfg*>(static_cast<uiNode*>(row)->GetUserData());
  if (!cfg) return;
  if (CBinder* shown = m_lpCfgBoard ? m_lpCfgBoard->GetCurBinder() : nullptr) {
    CCfgUI* screen = shown->GetCfgUI();
    // Climbs layout nodes, not binders, so the walk can go on after ReleaseBinders; it ends at the
    // first on-demand node actually released.
    for (CCfg* node = shown->GetCfg(); screen && node; node = node->GetParentCfg()) {
      if (!node->GetAutoRelease()) continue;
      // The boards and the frame let go of the on-demand screen before it
      // goes, putting its unsaved edits back while it is alive.
      ReleaseBinders();
      if (screen->AutoReleaseSelf(node->GetKey())) break;
    }
  }
  CBinder* binder = FindBinder(cfg);
  if (!binder) return;
  if (m_lpCfgBoard) m_lpCfgBoard->SetBoardWithBinder(binder);
  if (m_lpAniBoard) m_lpAniBoard->SetBoardWithBinder(binder);
  if (m_lpFocus) m_lpFocus->SetFocus(binder);
  if (m_lpBtnSaveChange) m_lpBtnSaveChange->SetRender(FALSE);
}

// Records the edits in memory only; the files are written by the tool bar's commands.
void uiPretty::OnSaveChange() {
  m_lpBtnSaveChange->SetRender(FALSE);
  if (m_lpBtnAniBoard && m_lpBtnAniBoard->IsCheck()) {
    OnSaveAniChange();
    return;
  }
  CBinder* binder = m_lpCfgBoard ? m_lpCfgBoard->GetCurBinder() : nullptr;
  if (!binder) return;
  m_lpCfgBoard->m_mapOrgAttrs.clear();
  CCfg* cfg = binder->GetCfg();
  if (!cfg) return;
  AttrMap attributes;
  // Replaces the node's earlier record whole. An edit of OffsetX alone is recorded as the full
  // pair read from the live node, such as "12,40".
  if (TransCfgBoardAttsMap(attributes, m_lpCfgBoard->m_mapNewAttrs, cfg)) ms_mapNodeAttrs[NodeKey(cfg)] = attributes;
}

void uiPretty::OnSaveAniChange() {
  CBinder* binder = m_lpAniBoard ? m_lpAniBoard->GetCurBinder() : nullptr;
  if (!binder) return;
  m_lpAniBoard->m_mapOrgAttrs.clear();
  if (CCfg* cfg = binder->GetCfg()) ms_mapNodeAttrs[NodeKey(cfg)] = m_lpAniBoard->m_mapNewAttrs;
  // An id of 0 is not recorded. A repeated id just makes SaveXMLToANI rebuild the same entry
  // again.
  if (const UINT id = m_lpAniBoard->SaveAniChange()) ms_vAniID.push_back(id);
}

void uiPretty::OnFrameMoved(UINT widgetHandle) {
  GUI* widget = GUI::FromHandle(widgetHandle);
  tagPoint offset{};
  // An alignment out of range on either axis stops here, before anything is recorded. Example for
  // alignment 4, start 100, own width 50 and parent width 400: 100 + 25 - 200 = -75.
  if (!widget || !m_lpCfgBoard || !GetAttOffset(widget, offset)) return;
  const std::string x = Whole(offset.x);
  const std::string y = Whole(offset.y);
  if (uiCfgItem* row = m_lpCfgBoard->GetOffsetXItem()) row->SetText(x.c_str());
  if (uiCfgItem* row = m_lpCfgBoard->GetOffsetYItem()) row->SetText(y.c_str());
  m_lpCfgBoard->SaveChange("OffsetX", x.c_str(), 0);
  m_lpCfgBoard->SaveChange("OffsetY", y.c_str(), 0);
}

void uiPretty::OnOpened() {
  if (m_lpFocus) {
    m_lpFocus->SetVisible(TRUE);
    m_lpFocus->SetKeyFocus();
    m_lpFocus->SetFocus(static_cast<CBinder*>(nullptr));
  }
  // Needs no null test: the caller gets here only when the non-null sender is the tree.
  m_lpTree->ClearFocusState();
  if (m_lpCfgBoard) m_lpCfgBoard->SetBoardWithBinder(nullptr);
}

// Code and sender are tested together because several parts send the same code. The meaning of w
// depends on the pair: a row handle from the tree, a button index from the tool bar, a widget
// handle from the frame.
UINT uiPretty::OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD) {
  // A null sender would otherwise compare equal to a part that has not been made.
  if (!from) return 0;
  if (cmd == DesignerCodes::kNodePicked && from == m_lpTree) {
    OnNodePicked(w);
  } else if (cmd == DesignerCodes::kNodeClicked && from == m_lpToolBar) {
    switch (w) {
      case 0: ShowPretty(0); break;
      case 1: SaveXMLToGUI(); break;
      case 2: SaveXMLToUUI(ms_XMLID); break;
      case 3: SaveXMLToANI(); break;
      default: break;
    }
  } else if (cmd == DesignerCodes::kNodeClicked && from == m_lpBtnSaveChange) {
    OnSaveChange();
  } else if (cmd == DesignerCodes::kNodeClicked && from == m_lpBtnCfgBoard) {
    ShowBoard(true);
  } else if (cmd == DesignerCodes::kNodeClicked && from == m_lpBtnAniBoard) {
    ShowBoard(false);
  } else if (cmd == DesignerCodes::kFrameMoved && from == m_lpFocus) {
    OnFrameMoved(w);
  } else if (cmd == DesignerCodes::kFrameMoved && from == m_lpCfgBoard) {
    // The opposite direction to the branch above: here the board reports the change and the frame
    // follows, with no offset recorded again.
    if (m_lpFocus) m_lpFocus->ApplyFocus();
  } else if (cmd == DesignerCodes::kEditMade && (from == m_lpCfgBoard || from == m_lpAniBoard)) {
    if (m_lpBtnSaveChange && !m_lpBtnSaveChange->IsRender()) m_lpBtnSaveChange->SetRender(TRUE);
  } else if (cmd == GUICMD_MOVE_END && from == m_lpTree) {
    OnOpened();
  }
  return 0;
}

}  // namespace designer
