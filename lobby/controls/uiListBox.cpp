/*
 * Builds a list of rows from hidden template widgets and keeps their pictures, places and indexes
 * in step with their order. A tap rises from a row's child to the row, which passes the button's
 * handle and its own index to the list; the list then reports to its owner, closes the other rows
 * or deletes the row. Removed rows wait in a free list until TakeRow dresses them again. Templates
 * and pictures have to be set before rows are inserted, since a row takes its children from the
 * templates in OnCreate.
 */
#include "lobby/controls/uiListBox.h"

#include "lobby/LobbyCodes.h"

#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiButton.h"
#include "table/widgets/uiCrop.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/uiBMText.h"

#include <algorithm>

GUI_IMPLEMENT_CLASS(uiListBox, GUI)

namespace {

// How long a delete button takes to slide.
constexpr UINT kSlideFrames = 10;
constexpr FLOAT kOpenAngle = 90;

// A new widget's link to the button as its number in a command.
UINT handleOf(const GUI* widget) { return widget ? widget->GetHandle() : 0; }

}  // namespace

// uiItem ---------------------------------------------------------------------

uiItem::~uiItem() = default;

uiButton* uiItem::MakeButton(const uiButton* tpl, LPCSTR caption, bool place) {
  if (!tpl) return nullptr;
  auto* button = new uiButton();
  // The button has not joined the widget tree yet, so on failure it is deleted here and the row
  // goes on without it.
  if (!button->FromAnimate(caption, tpl->GetResName(), this)) {
    delete button;
    return nullptr;
  }
  button->SetCapture(tpl->IsCapture());
  button->SetScaleX(tpl->GetScaleX());
  button->SetScaleY(tpl->GetScaleY());
  // The delete button is made with false: it goes inside the crop window, which takes the
  // template's placement instead.
  if (place) {
    AppendChild(button, 0, 0);
    button->SetReference(this, tpl->GetHorAlign(), tpl->GetVerAlign(), tpl->GetOffset());
  }
  return button;
}

// Puts the delete button in a crop window that starts 0 wide, so that sliding it out means
// widening the window. When the window cannot be made, the button is deleted as well and its
// pointer cleared, which turns ShowDeleteBtn into a no-op for this row.
void uiItem::MakeDeleteWindow(const uiButton* tpl) {
  m_lpDeleteBtn = MakeButton(tpl, "ListDelete", false);
  if (!m_lpDeleteBtn) return;
  auto* crop = new uiCrop();
  if (!crop->Create("ListCrop", static_cast<LONG>(m_lpDeleteBtn->GetGuiW()),
                    static_cast<LONG>(m_lpDeleteBtn->GetGuiH()), this, nullptr)) {
    delete crop;
    delete m_lpDeleteBtn;
    m_lpDeleteBtn = nullptr;
    return;
  }
  m_lpCrop = crop;
  AppendChild(crop, 0, 0);
  crop->SetReference(this, tpl->GetHorAlign(), tpl->GetVerAlign(), tpl->GetOffset());
  crop->AppendChild(m_lpDeleteBtn, 0, 0);
  crop->SetSize(0, static_cast<LONG>(tpl->GetGuiH()));
}

// Copies the template's look field by field at the template's dimensions. The wording is not
// copied; InsertItem sets it.
void uiItem::MakeText(const uiBMText* tpl) {
  auto* model = const_cast<uiBMText*>(tpl);
  const tagSize box = model->GetDimensions();
  auto* text = new uiBMText();
  if (!text->Create("ListText", static_cast<LONG>(box.cx), static_cast<LONG>(box.cy), this, nullptr)) {
    delete text;
    return;
  }
  text->SetCapture(tpl->IsCapture());
  text->SetScaleX(tpl->GetScaleX());
  text->SetScaleY(tpl->GetScaleY());
  text->SetFontSize(model->GetFontSize());
  text->SetTextColor(model->GetTextColor());
  text->SetLineLimit(model->GetLineLimit());
  text->SetHorzLayout(model->GetHorzLayout());
  text->SetEndEllipsis(model->HasEndEllipsis());
  AppendChild(text, 0, 0);
  text->SetReference(this, tpl->GetHorAlign(), tpl->GetVerAlign(), tpl->GetOffset());
  m_lpText = text;
}

BOOL uiItem::OnCreate(LONG, LONG) {
  m_bDeleteShown = 0;
  if (!m_lpListBox) return TRUE;
  // The null tests let this run again on a reused row: children made earlier are kept, and a
  // missing one is made if its template has been set since.
  if (!m_lpMainBtn) m_lpMainBtn = MakeButton(m_lpListBox->GetLPHoverButton(), "ListBtn", true);
  if (m_lpOpenBtn)
    m_lpOpenBtn->SetRotation(0);
  else
    m_lpOpenBtn = MakeButton(m_lpListBox->GetLPOpenButton(), "ListOpen", true);
  if (const uiButton* tpl = m_lpListBox->GetLPDeleteButton()) {
    if (m_lpCrop)
      m_lpCrop->SetSize(0, static_cast<LONG>(tpl->GetGuiH()));
    else if (!m_lpDeleteBtn)
      MakeDeleteWindow(tpl);
  }
  if (!m_lpText && m_lpListBox->GetLPText()) MakeText(m_lpListBox->GetLPText());
  return TRUE;
}

BOOL uiItem::OnUpdate(FLOAT dt) { return GUI::OnUpdate(dt); }

void uiItem::ShowDeleteBtn(bool show) {
  if (!m_lpCrop || !m_lpDeleteBtn || !m_lpOpenBtn) return;
  // A repeated request must not restart the slide. The list relies on this when it closes the
  // other rows without asking whether they are open.
  if ((m_bDeleteShown != 0) == show) return;
  m_bDeleteShown = show ? 1 : 0;
  // When a slide is reversed midway, the running actions are stopped first, so that old and new
  // targets do not work on the same widgets.
  if (m_bAnimating) {
    m_lpOpenBtn->StopAction(m_nRotateID);
    m_lpCrop->StopAction(m_nSizeID);
  }
  // Open means the button's full width and an angle of 90, closed means 0 for both; the height
  // stays as it is.
  const FLOAT width = show ? m_lpDeleteBtn->GetGuiW() : 0;
  m_nRotateID = m_lpOpenBtn->AutoRotateTo(kSlideFrames, show ? kOpenAngle : 0, 0);
  m_nSizeID = m_lpCrop->AutoSizeTo(kSlideFrames, Size{width, m_lpCrop->GetGuiH()}, 0);
  m_bAnimating = 1;
}

UINT uiItem::OnChildCommand(HGUI child, UINT cmd, UINT w, DWORD l) {
  const auto index = static_cast<DWORD>(m_nIndex);
  if (cmd == WidgetCodes::kClick && child && child == m_lpOpenBtn) {
    // The open button toggles its own row, but only an opening is sent on, since a closing gives
    // the list no other row to close.
    const bool opening = !m_bDeleteShown;
    ShowDeleteBtn(opening);
    if (opening) SendChildCommand(LobbyCodes::kListRowButton, handleOf(child), index);
  } else if (cmd == WidgetCodes::kClick && child && (child == m_lpDeleteBtn || child == m_lpMainBtn)) {
    // A delete tap can take this row out of the list during this call. The row object stays alive
    // because DeleteItem moves it to the free list, so the base call below still has a valid row.
    SendChildCommand(LobbyCodes::kListRowButton, handleOf(child), index);
  } else if ((cmd == GUICMD_ROTATE_END && child == m_lpOpenBtn) ||
             (cmd == GUICMD_SIZE_END && child == m_lpCrop)) {
    // Turn and slide start together over the same number of frames, so the end of either one
    // clears the flag.
    m_bAnimating = 0;
  }
  return GUI::OnChildCommand(child, cmd, w, l);
}

// uiListBox -------------------------------------------------------------------

uiListBox::~uiListBox() {
  for (uiItem* row : m_vctFree) delete row;
}

BOOL uiListBox::OnCreate(LONG, LONG) { return TRUE; }

// For example 300 x 0 gives TRUE, while 0 x 0 and 300 x 40 give FALSE.
BOOL uiListBox::OnSizing(LONG& w, LONG& h) { return (w == 0) != (h == 0) ? TRUE : FALSE; }

void uiListBox::SetLPHoverButton(uiButton* tpl) {
  m_lpHoverTpl = tpl;
  if (tpl) tpl->SetVisible(FALSE);
}

void uiListBox::SetLPOpenButton(uiButton* tpl) {
  m_lpOpenTpl = tpl;
  if (tpl) tpl->SetVisible(FALSE);
}

void uiListBox::SetLPDeleteButton(uiButton* tpl) {
  m_lpDeleteTpl = tpl;
  if (tpl) tpl->SetVisible(FALSE);
}

void uiListBox::SetLPText(uiBMText* tpl) {
  m_lpTextTpl = tpl;
  if (tpl) tpl->SetVisible(FALSE);
}

void uiListBox::Dress(uiItem* row, const std::string& res) {
  if (res != row->GetResName()) row->AttachAnimate(res.c_str(), FALSE);
}

uiItem* uiListBox::TakeRow(const std::string& res) {
  if (!m_vctFree.empty()) {
    uiItem* row = m_vctFree.back();
    row->DetachAnimate();
    // The row leaves the free list only once the picture is attached; after a failure it is still
    // there, and still owned, for a later insertion.
    if (!row->AttachAnimate(res.c_str(), FALSE)) return nullptr;
    m_vctFree.pop_back();
    return row;
  }
  auto* row = new uiItem(this);
  if (!row->FromAnimate("ListBack", res.c_str(), 0, 0, this, nullptr)) {
    delete row;
    return nullptr;
  }
  return row;
}

int uiListBox::InsertItem(const char* text, int position) {
  const int n = GetItemCount();
  // With 3 rows, both -1 and 7 become index 3.
  const int index = position < 0 || position > n ? n : position;
  // With 2 rows, index 0 takes the top picture, 1 the centre and 2 the bottom. The neighbours are
  // put right by UpdateListRes: after an append the former last row changes from bottom to centre.
  const std::string& res = index == 0 ? (n == 0 ? BottomRes() : TopRes()) : index < n ? m_strResCenter : BottomRes();
  // The index comes back although no row was added; only GetItemCount tells the difference.
  if (res.empty()) return index;
  uiItem* row = TakeRow(res);
  if (!row) return index;
  row->SetRender(TRUE);
  // The width takes the wider of list and row, and deletions leave it alone. The height is
  // provisional, as UpdateListRes computes it again with the gaps.
  SetSize(static_cast<LONG>(std::max(row->GetGuiW(), GetGuiW())), static_cast<LONG>(GetGuiH() + row->GetGuiH()));
  AppendChild(row, 0, 0);
  m_vctItems.insert(m_vctItems.begin() + index, row);
  // A reused row may still carry its former text, so a null text is written as an empty one.
  if (uiBMText* label = row->GetText()) label->SetText(text ? text : "", 0);
  UpdateListRes();
  return index;
}

void uiListBox::UpdateListRes() {
  const std::size_t n = m_vctItems.size();
  FLOAT y = 0;
  for (std::size_t k = 0; k < n; ++k) {
    uiItem* row = m_vctItems[k];
    // The last place is tested before the first, so a lone row gets the bottom picture, just as
    // InsertItem chose it.
    const std::string& res = n == 1 || k == n - 1 ? BottomRes() : k == 0 ? TopRes() : m_strResCenter;
    // Dressing comes before the height is read, because another picture may change it.
    Dress(row, res);
    // With rows 40 high, m_fDisX 5 and m_fDisY 2, the third row starts at (10, 84) and a list of
    // three is 124 high.
    row->SetStartPos(static_cast<FLOAT>(k) * m_fDisX, y + static_cast<FLOAT>(k) * m_fDisY);
    // Rows send this index with their taps, so a stale one would make the list delete the wrong
    // row.
    row->SetIndex(static_cast<int>(k));
    y += row->GetGuiH();
  }
  // The list is as high as its rows and gaps, also after a row took
  // another picture than it was inserted with.
  if (n > 0) SetSize(static_cast<LONG>(GetGuiW()), static_cast<LONG>(y + static_cast<FLOAT>(n - 1) * m_fDisY));
}

bool uiListBox::DeleteItem(int index) {
  if (index < 0 || index >= GetItemCount()) return false;
  uiItem* row = m_vctItems[static_cast<std::size_t>(index)];
  row->RemoveSelf(FALSE);
  m_vctFree.push_back(row);
  // This size stands when the last remaining row goes, since UpdateListRes does not size an empty
  // list; otherwise the height is computed again there.
  SetSize(static_cast<LONG>(GetGuiW()), static_cast<LONG>(GetGuiH() - row->GetGuiH()));
  m_vctItems.erase(m_vctItems.begin() + index);
  UpdateListRes();
  return true;
}

void uiListBox::DeleteAllItems() {
  for (uiItem* row : m_vctItems) {
    row->RemoveSelf(FALSE);
    m_vctFree.push_back(row);
  }
  m_vctItems.clear();
  SetSize(static_cast<LONG>(GetGuiW()), 0);
}

uiItem* uiListBox::GetItem(int i) const {
  return i >= 0 && i < GetItemCount() ? m_vctItems[static_cast<std::size_t>(i)] : nullptr;
}

uiBMText* uiListBox::GetTextCtrl(int i) const {
  uiItem* row = GetItem(i);
  return row ? row->GetText() : nullptr;
}

const char* uiListBox::GetItemText(int i) const {
  uiBMText* text = GetTextCtrl(i);
  return text ? text->GetText() : nullptr;
}

UINT uiListBox::OnChildCommand(HGUI child, UINT cmd, UINT w, DWORD l) {
  auto* row = dynamic_cast<uiItem*>(child);
  if (cmd == LobbyCodes::kListRowButton && row) {
    // All three row buttons arrive under one command, so the handle in w is what tells them apart.
    GUI* button = GUI::FromHandle(w);
    if (button && button == row->GetMainButton()) {
      SendChildCommand(LobbyCodes::kListRowChosen, l, 0);
    } else if (button && button == row->GetOpenButton()) {
      for (uiItem* other : m_vctItems) {
        if (other != row) other->ShowDeleteBtn(false);
      }
    } else if (button && button == row->GetDeleteButton()) {
      // Sent before the removal, while index l still names this row; DeleteItem then renumbers the
      // rows behind it.
      SendChildCommand(LobbyCodes::kListRowDeleted, l, 0);
      DeleteItem(static_cast<int>(l));
    }
  }
  return GUI::OnChildCommand(child, cmd, w, l);
}
