/*
 * Draws one row or button as a background, an arrow and a child label, and turns a press and
 * release into a fold change, a check and a command to the owner. The setters for fold, click,
 * check and colours compare first and call Refresh on a change, which redraws the whole widget
 * from the stored state. The row changes only its own look on a fold; moving other rows is left to
 * whoever receives the command.
 */
#include "designer/tree/uiNode.h"

#include "designer/DesignerCodes.h"
#include "designer/tree/DrawRect.h"

#include "GUI/Source/uiBMText.h"

GUI_IMPLEMENT_CLASS(uiNode, uiDrawCtrl)

namespace {

constexpr FLOAT kIndent = 10;
constexpr FLOAT kLabelLeft = 15;
constexpr FLOAT kLabelNarrowing = 70;

}  // namespace

uiNode::~uiNode() = default;

BOOL uiNode::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) {
  if (!uiDrawCtrl::Create(caption, w, h, owner, extra)) return FALSE;
  const LONG fontSize = h / 2 + 2;
  auto* label = new uiBMText();
  if (!label->Create("NodeBMText", w, fontSize, nullptr, nullptr) || !AppendChild(label, 0, 0)) {
    delete label;
    return FALSE;
  }
  m_lpText = label;
  label->SetCapture(FALSE);
  label->SetFontSize(fontSize);
  label->SetEndEllipsis(TRUE);
  label->SetTextColor(kTextColour);
  label->SetBorderStyle(1);
  label->SetBorderColor(0xFF000000);
  label->SetReference(this, HOR_ALIGN::LEFT_LEFT, VER_ALIGN::CENTER_CENTER, {0, 0});
  // The state starts at 0, so this counts as a change and gives the new row its first drawing.
  SetFoldState(kLeaf);
  return TRUE;
}

void uiNode::SetText(const char* text) {
  if (m_lpText && text) m_lpText->SetText(text, 0);
}

LPCSTR uiNode::GetText() const { return m_lpText ? m_lpText->GetText() : nullptr; }

void uiNode::SetDepth(unsigned char depth, signed char leaf) {
  m_nDepth = depth;
  if (m_lpText) {
    const tagSize box = m_lpText->GetDimensions();
    m_lpText->SetDimensions({box.cx - kLabelNarrowing, box.cy});
    // The label moves right with depth: depth 2 starts it at 2 * 10 + 15 = 35.
    m_lpText->SetReference(this, HOR_ALIGN::LEFT_LEFT, VER_ALIGN::CENTER_CENTER,
                           {depth * kIndent + kLabelLeft, 0});
  }
  m_bLeaf = leaf;
  if (leaf)
    SetFoldState(kLeaf);
  else if (m_nFoldState & kLeaf)
    SetFoldState((m_nFoldState & ~(kUnfolded | kLeaf)) | kUnfolded);
}

void uiNode::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
  if (state == BUTTON_PRESSED) {
    SetClickState(1);
  } else if (state == BUTTON_RELEASED && m_nClickState == 1) {
    bool unfolded = false;
    // These are exact comparisons, so a leaf, whose state is 4, matches neither and does not fold.
    if (m_nFoldState == kFolded) {
      SetFoldState(kUnfolded);
      unfolded = true;
    } else if (m_nFoldState == kUnfolded) {
      SetFoldState(kFolded);
    }
    if (m_bCheckEnabled) SetCheck(1);
    // Sent after the fold and check are updated, because the tree reads the new fold state while
    // it handles this command.
    SendChildCommand(DesignerCodes::kNodeClicked, unfolded ? 1 : 0, static_cast<DWORD>(m_bLeaf));
  }
  uiDrawCtrl::OnMouseLButton(x, y, state);
}

void uiNode::OnMouseLeave() {
  SetClickState(0);
  uiDrawCtrl::OnMouseLeave();
}

void uiNode::SetCheck(signed char check) {
  if ((check != 0) == (m_bCheck != 0)) return;
  m_bCheck = check ? 1 : 0;
  Refresh();
  // Unchecking stops here, so the calls made on siblings below do not walk the siblings again.
  if (!m_bCheck) return;
  if (GUI* parent = GetParent()) {
    for (int i = 0; i < parent->GetChildTotal(); ++i) {
      GUI* sibling = parent->GetChildByIndex(static_cast<UINT>(i));
      if (sibling && sibling != this && sibling->TestKindOf(GetThisClassInfo()))
        static_cast<uiNode*>(sibling)->SetCheck(0);
    }
  }
}

void uiNode::SetFoldState(int state) {
  if (state == m_nFoldState) return;
  m_nFoldState = state;
  Refresh();
}

void uiNode::SetClickState(int state) {
  if (state == m_nClickState) return;
  m_nClickState = state;
  Refresh();
}

void uiNode::SetDown_Up_BorderColor(DWORD up, DWORD pressed, DWORD border) {
  if (up == m_dwUpFill && pressed == m_dwDownFill && border == m_dwBorder) return;
  m_dwUpFill = up;
  m_dwDownFill = pressed;
  m_dwBorder = border;
  Refresh();
}

void uiNode::Refresh() {
  Clear();
  const FLOAT w = GetGuiW();
  const FLOAT h = GetGuiH();
  if (m_nClickState == 0 || m_nClickState == 1) {
    DrawRect(*this, {0, 0, w, h}, m_nClickState == 0 ? m_dwUpFill : m_dwDownFill, 1, m_dwBorder);
  }
  // At depth 2 this is 20: the folded arrow spans 25 to 30 and the unfolded one 22 to 30, both
  // left of the label at 35.
  const FLOAT d = m_nDepth * kIndent;
  DWORD colour = kTextColour;
  if (m_nFoldState & kFolded) {
    tagPoint arrow[] = {{d + 5, h / 2 - 4}, {d + 5, h / 2 + 4}, {d + 10, h / 2}};
    DrawPolygon(arrow, 3, kTextColour, 0, 0xFF000000);
  } else if (m_nFoldState & kUnfolded) {
    tagPoint arrow[] = {{d + 2, h / 2 - 2}, {d + 10, h / 2 - 2}, {d + 6, h / 2 + 4}};
    DrawPolygon(arrow, 3, kUnfoldedColour, 0, 0xFF000000);
    colour = kUnfoldedColour;
  }
  // Comes after the fold colours so that a checked row is red even when unfolded.
  if (m_bCheck) colour = kCheckedColour;
  if (m_lpText) m_lpText->SetTextColor(colour);
}
