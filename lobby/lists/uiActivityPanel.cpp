/*
 * Builds the activity list in one pass and takes it down again as a whole. SetActivityCount makes
 * the item buttons, places them with Arrange, then hangs clones of the configured templates on the
 * items and creates the page signs. The clones are kept in lists read by item index, which
 * ArrangeButton uses to re-place the texts. ClearActivityUI has to run before another count is
 * accepted.
 */
#include "lobby/lists/uiActivityPanel.h"

#include "config/CCfgBMText.h"
#include "config/CCfgStyleCtrl.h"

#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiStyleCtrl.h"

GUI_IMPLEMENT_CLASS(uiActivityPanel, uiBrowse)

uiActivityPanel::~uiActivityPanel() = default;

BOOL uiActivityPanel::OnCreate(LONG w, LONG h) {
  EnableScrollVer(0);
  SetScrollSizeStyle(SIZE_PAGED);
  return uiBrowse::OnCreate(w, h);
}

// Reads m_lpDisLineTpl without a test, so the caller checks it first. A line that fails to load is
// not in the tree yet and has to be deleted here.
uiStyleCtrl* uiActivityPanel::NewDisLine() const {
  const CCfg* cfg = m_lpDisLineTpl->GetCfg();
  if (!cfg) return nullptr;
  const auto w = static_cast<LONG>(m_lpDisLineTpl->GetGuiW());
  const auto h = static_cast<LONG>(m_lpDisLineTpl->GetGuiH());
  auto* line = new uiStyleCtrl();
  if (!line->FromAnimate("DisLine", m_lpDisLineTpl->GetResName(), w, h, nullptr, nullptr)) {
    delete line;
    return nullptr;
  }
  line->SetCapture(cfg->GetCapture());
  line->SetScaleX(cfg->GetScaleX());
  line->SetScaleY(cfg->GetScaleY());
  line->SetSize(w, h);
  line->SetVisible(TRUE);
  return line;
}

void uiActivityPanel::SetActivityCount(unsigned n) {
  if (m_nCount != 0) return;
  m_nCount = n;
  CreateButtons(n);
  Arrange();
  HideTemplate(m_lpNameTpl);
  HideTemplate(m_lpTimeTpl);
  HideTemplate(m_lpDisLineTpl);
  // Goes by the buttons that exist, not by n, so that an item that could not be made is not
  // dressed.
  for (unsigned i = 0; i < GetButtonCount(); ++i) {
    GUI* item = GetButton(i);
    if (m_lpNameTpl) Dress(CloneText(m_lpNameTpl, "ActName"), item, m_lpNameTpl->GetCfg(), m_vctNames);
    if (m_lpTimeTpl) Dress(CloneText(m_lpTimeTpl, "ActTime"), item, m_lpTimeTpl->GetCfg(), m_vctTimes);
    if (m_lpDisLineTpl) Dress(NewDisLine(), item, m_lpDisLineTpl->GetCfg(), m_vctDisLines);
  }
  CreateSign();
}

bool uiActivityPanel::Arrange() {
  std::vector<GUI*>& items = Items();
  if (items.empty()) return false;
  int pw = 0;
  int ph = 0;
  ParentSide(pw, ph);
  const bool paged = GetScrollSizeStyle() == SIZE_PAGED;
  const FLOAT h0 = items.front()->GetGuiH();
  const FLOAT x = GetStartXHor() + GetDisX();
  FLOAT y = GetStartYVer();
  for (GUI* item : items) {
    // Steps before placing, so the first item is moved too: start 10 and step 50 give 60, then
    // 110, as long as no page break comes between.
    y = PageRuleNext(y, GetDisY(), GetStartYVer(), h0, ph, paged);
    item->SetStartPos(x, y);
  }
  // y still holds the last item's place, and the items are taken to be as high as the first, so y
  // + h0 is the list's lower end.
  SetSize(pw, PagedSide(y + h0, ph, paged));
  return true;
}

bool uiActivityPanel::ArrangeButton(unsigned index) {
  GUI* item = GetButton(index);
  if (!item) return false;
  if (uiBMText* name = GetTextName(index); name && m_lpNameTpl) PlaceAgainst(name, item, m_lpNameTpl->GetCfg());
  if (uiBMText* time = GetTextTime(index); time && m_lpTimeTpl) PlaceAgainst(time, item, m_lpTimeTpl->GetCfg());
  return true;
}

uiBMText* uiActivityPanel::GetTextName(unsigned i) const { return ListAt(m_vctNames, i); }
uiBMText* uiActivityPanel::GetTextTime(unsigned i) const { return ListAt(m_vctTimes, i); }
uiStyleCtrl* uiActivityPanel::GetDisLine(unsigned i) const { return ListAt(m_vctDisLines, i); }

void uiActivityPanel::ClearActivityUI() {
  ReleaseAll(m_vctNames);
  ReleaseAll(m_vctTimes);
  ReleaseAll(m_vctDisLines);
  ReleaseAll(Items());
  ReleaseSigns();
  // A count of 0 is what lets SetActivityCount build again.
  m_nCount = 0;
  SetStartPos(0, 0);
}
