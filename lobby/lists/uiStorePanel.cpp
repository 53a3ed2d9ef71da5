/*
 * Builds the store's products in one of two layouts and places them. With a row background
 * template, each product is a background on the panel with a buy button beside it in the item
 * list, and the decorations hang on the background; without one, the item button carries them.
 * SetGoodsCount chooses the layout, creates the widgets, runs Arrange, and then adds decorations
 * and page signs. Product pictures come later through CreateGoodsPic, as they need the widgets to
 * exist. ClearStoreUI resets the count so that the store can be built again.
 */
#include "lobby/lists/uiStorePanel.h"

#include "lobby/CCfgButton.h"

#include "config/CCfgBMText.h"
#include "config/CCfgGUI.h"

#include "GUI/Source/uiBMText.h"

#include <initializer_list>

GUI_IMPLEMENT_CLASS(uiStorePanel, uiBrowse)

uiStorePanel::~uiStorePanel() = default;

BOOL uiStorePanel::OnCreate(LONG w, LONG h) {
  EnableScrollVer(0);
  SetScrollSizeStyle(SIZE_PAGED);
  return uiBrowse::OnCreate(w, h);
}

// Has to be set before SetGoodsCount, which chooses the row layout by whether this template is
// there. Null keeps an earlier template.
void uiStorePanel::SetLPStoreDisLine(CCfgGUI* tpl) {
  if (!tpl) return;
  m_lpRowBackTpl = tpl;
  HideTemplate(tpl);
}

void uiStorePanel::SetLPStoreGoodsPic(CCfgGUI* tpl) {
  if (!tpl) return;
  m_lpGoodsPicTpl = tpl;
  HideTemplate(tpl);
}

void uiStorePanel::SetLPStoreGoodsBack(CCfgGUI* tpl) {
  if (!tpl) return;
  m_lpGoodsBackTpl = tpl;
  HideTemplate(tpl);
}

void uiStorePanel::SetLPStoreGoodsSign(CCfgGUI* tpl) {
  if (!tpl) return;
  m_lpGoodsSignTpl = tpl;
  HideTemplate(tpl);
}

void uiStorePanel::SetLPStoreBtn(CCfgButton* tpl) {
  if (!tpl) return;
  m_lpStoreBtnTpl = tpl;
  HideTemplate(tpl);
}

void uiStorePanel::SetGoodsCount(unsigned n) {
  // Builds once: until ClearStoreUI sets the count back to 0, further calls are ignored.
  if (m_nGoodsCount != 0) return;
  m_nGoodsCount = static_cast<int>(n);
  if (m_lpRowBackTpl) {
    BuildRowBacks(n);
    BuildStoreButtons(n);
  } else {
    CreateButtons(n);
  }
  Arrange();
  BuildDecorations();
  CreateSign();
}

void uiStorePanel::BuildRowBacks(unsigned n) {
  HideTemplate(m_lpRowBackTpl);
  const CCfg* cfg = m_lpRowBackTpl->GetCfg();
  if (!cfg) return;
  for (unsigned i = 0; i < n; ++i) {
    auto* back = new GUI();
    if (!back->FromAnimate("DisLine", m_lpRowBackTpl->GetResName(), 0, 0, nullptr, nullptr)) {
      delete back;
      continue;
    }
    back->SetScaleX(cfg->GetScaleX());
    back->SetScaleY(cfg->GetScaleY());
    back->SetCapture(FALSE);
    // The template's offset becomes the background's first place, which StepColumn reads back from
    // the first of them and adds to the panel's start.
    AppendChild(back, cfg->GetOffsetX(), cfg->GetOffsetY());
    m_vctRowBacks.push_back(back);
  }
}

void uiStorePanel::BuildStoreButtons(unsigned n) {
  if (!m_lpStoreBtnTpl || !m_lpStoreBtnTpl->GetCfg()) return;
  HideTemplate(m_lpStoreBtnTpl);
  const CCfg* cfg = m_lpStoreBtnTpl->GetCfg();
  for (unsigned i = 0; i < n; ++i) {
    auto* button = new uiButton();
    if (!button->FromAnimate("BrowseBtn", m_lpStoreBtnTpl->GetResName(), nullptr)) {
      delete button;
      continue;
    }
    button->SetScaleX(cfg->GetScaleX());
    button->SetScaleY(cfg->GetScaleY());
    button->SetVisible(TRUE);
    button->SetCapture(FALSE);
    // The pressed look, enabled state and click sound are taken from the template at this moment,
    // so they have to be set on it before the store is built.
    button->SetPressedColor(m_lpStoreBtnTpl->GetPressedColor());
    button->SetPressedScale(m_lpStoreBtnTpl->GetPressedScale());
    button->SetEnabled(m_lpStoreBtnTpl->IsEnabled());
    button->SetClickSound(m_lpStoreBtnTpl->GetClickSound());
    AppendChild(button, cfg->GetOffsetX(), cfg->GetOffsetY());
    // Makes the buy button one of the panel's items, so that Arrange places it and GetButton finds
    // it by index.
    InsertGui(button);
  }
}

// Goes by the template, not by whether a background was made, so in the row layout a decoration
// does not fall back to the button.
GUI* uiStorePanel::DecorationParent(unsigned i) const {
  return m_lpRowBackTpl ? ListAt(m_vctRowBacks, i) : GetButton(i);
}

// Needs m_lpGoodsBackTpl to be set, which BuildDecorations tests. A template without a picture
// still gives an empty widget of its size, so that CreateGoodsPic has something to stand a product
// picture on.
GUI* uiStorePanel::NewGoodsBack() const {
  if (m_lpGoodsBackTpl->GetResName()[0] != '\0') return ClonePicture(m_lpGoodsBackTpl, "StoreGoodsBack");
  const CCfg* cfg = m_lpGoodsBackTpl->GetCfg();
  if (!cfg) return nullptr;
  auto* back = new GUI();
  if (!back->Create("StoreGoodsBack", static_cast<LONG>(m_lpGoodsBackTpl->GetGuiW()),
                    static_cast<LONG>(m_lpGoodsBackTpl->GetGuiH()), nullptr, nullptr)) {
    delete back;
    return nullptr;
  }
  back->SetCapture(cfg->GetCapture());
  back->SetScaleX(cfg->GetScaleX());
  back->SetScaleY(cfg->GetScaleY());
  return back;
}

void uiStorePanel::BuildDecorations() {
  for (CBinder* tpl : std::initializer_list<CBinder*>{m_lpNameTpl, m_lpInfoTpl, m_lpGoodsBackTpl,
                                                     m_lpGoodsSignTpl, m_lpPriceTpl}) {
    HideTemplate(tpl);
  }
  const auto count = static_cast<unsigned>(m_nGoodsCount);
  for (unsigned i = 0; i < count; ++i) {
    GUI* parent = DecorationParent(i);
    if (!parent) continue;
    if (m_lpNameTpl) Dress(CloneText(m_lpNameTpl, "StoreName"), parent, m_lpNameTpl->GetCfg(), m_vctNames);
    if (m_lpInfoTpl) Dress(CloneText(m_lpInfoTpl, "StoreInfo"), parent, m_lpInfoTpl->GetCfg(), m_vctInfos);
    if (m_lpGoodsBackTpl) {
      GUI* back = NewGoodsBack();
      if (back) back->SetVisible(TRUE);
      Dress(back, parent, m_lpGoodsBackTpl->GetCfg(), m_vctGoodsBacks);
    }
    if (m_lpGoodsSignTpl) {
      GUI* sign = ClonePicture(m_lpGoodsSignTpl, "StoreGoodsSign");
      if (sign) sign->SetVisible(TRUE);
      Dress(sign, parent, m_lpGoodsSignTpl->GetCfg(), m_vctGoodsSigns);
    }
    if (m_lpPriceTpl) Dress(CloneText(m_lpPriceTpl, "StoreInfo"), parent, m_lpPriceTpl->GetCfg(), m_vctPrices);
  }
}

// Starts from the first widget's present place, so it is for freshly built widgets: with start 20
// and offset 5 the first goes to 25, and a second run would move it to 45. For an empty list lastY
// is left as it was.
void uiStorePanel::StepColumn(const std::vector<GUI*>& widgets, int page, bool paged, FLOAT& lastY) const {
  if (widgets.empty()) return;
  const FLOAT side = widgets.front()->GetGuiH();
  FLOAT x = GetStartXHor() + widgets.front()->GetStartPosX();
  FLOAT y = GetStartYVer() + widgets.front()->GetStartPosY();
  widgets.front()->SetStartPos(x, y);
  for (std::size_t i = 1; i < widgets.size(); ++i) {
    // x moves at each step as well, so the column is straight only while GetDisX() is 0.
    x += GetDisX();
    y = PageRuleNext(y, GetDisY(), GetStartYVer(), side, page, paged);
    widgets[i]->SetStartPos(x, y);
  }
  lastY = y;
}

bool uiStorePanel::Arrange() {
  std::vector<GUI*>& items = Items();
  if (items.empty()) return false;
  int pw = 0;
  int ph = 0;
  ParentSide(pw, ph);
  const bool paged = GetScrollSizeStyle() == SIZE_PAGED;
  const FLOAT w0 = items.front()->GetGuiW();
  const FLOAT h0 = items.front()->GetGuiH();
  if (!IsScrollHor()) {
    // Row backs are laid out whenever there are, whatever else the layout
    // gives, so that no two products share one place.
    FLOAT y = 0;
    StepColumn(m_vctRowBacks, ph, paged, y);
    // Runs after the row backgrounds so that y ends as the last button's place, the one that
    // belongs with h0 in the size below.
    StepColumn(items, ph, paged, y);
    SetSize(pw, PagedSide(y + h0, ph, paged));
    return true;
  }
  // Scrolling sideways, the items fill a column from top to bottom before the next column starts.
  // The first item's own offset is added to the panel's start.
  FLOAT x = GetStartXHor() + items.front()->GetStartPosX();
  FLOAT y = GetStartYVer() + items.front()->GetStartPosY();
  items.front()->SetStartPos(x, y);
  for (std::size_t i = 1; i < items.size(); ++i) {
    y += GetDisY();
    // An item has to fit whole: with ph 500, h0 100, start 0 and step 120 the places are 0, 120,
    // 240 and 360; the next, 480, is past 400, so the fifth item opens a new column.
    if (y > static_cast<FLOAT>(ph) - h0) {
      y = GetStartYVer();
      x = PageRuleNext(x, GetDisX(), GetStartXHor(), w0, pw, paged);
    }
    items[i]->SetStartPos(x, y);
  }
  // x is the last column's place, so x + w0 is its right edge, with the first item's width
  // standing for all.
  SetSize(PagedSide(x + w0, pw, paged), ph);
  return true;
}

bool uiStorePanel::ArrangeButton(unsigned index) {
  const bool onRows = m_lpRowBackTpl != nullptr;
  // Tests the same list DecorationParent reads, so parent is not null when the decorations are
  // placed against it.
  if (index >= (onRows ? m_vctRowBacks.size() : GetButtonCount())) return false;
  GUI* parent = DecorationParent(index);
  const auto place = [parent](GUI* clone, CBinder* tpl) {
    if (clone && tpl) PlaceAgainst(clone, parent, tpl->GetCfg());
  };
  place(GetTextName(index), m_lpNameTpl);
  place(GetTextInfo(index), m_lpInfoTpl);
  place(GetStoreGoodsBacks(index), m_lpGoodsBackTpl);
  place(GetStoreGoodsSigns(index), m_lpGoodsSignTpl);
  place(GetTextPrice(index), m_lpPriceTpl);
  return true;
}

// The picture stands on the item button when the panel scrolls sideways and otherwise on the goods
// background, so without that background it returns false. A further call for the same index adds
// another picture and does not replace the first.
bool uiStorePanel::CreateGoodsPic(const char* path, unsigned index) {
  GUI* parent = IsScrollHor() ? GetButton(index) : GetStoreGoodsBacks(index);
  if (!parent || !path) return false;
  auto* picture = new GUI();
  if (!picture->FromTextureEx("ProductPic", path, nullptr, nullptr)) {
    // Not yet in the tree here, so it is deleted by hand; once appended below, it belongs to the
    // parent.
    delete picture;
    return false;
  }
  parent->AppendChild(picture, 0, 0);
  // Without a picture template the product stands unscaled at the parent's centre; with one, the
  // template's own position serves as the offset from that centre.
  Point offset{0, 0};
  if (m_lpGoodsPicTpl) {
    offset = m_lpGoodsPicTpl->GetStartPos();
    picture->SetScaleX(m_lpGoodsPicTpl->GetScaleX());
    picture->SetScaleY(m_lpGoodsPicTpl->GetScaleY());
  }
  return picture->SetReference(parent, HOR_ALIGN::CENTER_CENTER, VER_ALIGN::CENTER_CENTER, offset);
}

uiBMText* uiStorePanel::GetTextName(unsigned i) const { return ListAt(m_vctNames, i); }
uiBMText* uiStorePanel::GetTextInfo(unsigned i) const { return ListAt(m_vctInfos, i); }
uiBMText* uiStorePanel::GetTextPrice(unsigned i) const { return ListAt(m_vctPrices, i); }
GUI* uiStorePanel::GetStoreBtnBack(unsigned i) const { return ListAt(m_vctRowBacks, i); }
GUI* uiStorePanel::GetStoreGoodsBacks(unsigned i) const { return ListAt(m_vctGoodsBacks, i); }
GUI* uiStorePanel::GetStoreGoodsSigns(unsigned i) const { return ListAt(m_vctGoodsSigns, i); }

void uiStorePanel::ShowSignGuis(bool show) {
  for (GUI* sign : GetSigns()) sign->SetVisible(show ? TRUE : FALSE);
}

// Product pictures are in none of these lists and go with the widget they were appended to. The
// templates stay, so SetGoodsCount can build anew.
void uiStorePanel::ClearStoreUI() {
  // Decorations before the widgets they stand on.
  ReleaseAll(m_vctNames);
  ReleaseAll(m_vctInfos);
  ReleaseAll(m_vctPrices);
  ReleaseAll(m_vctGoodsBacks);
  ReleaseAll(m_vctGoodsSigns);
  ReleaseAll(m_vctRowBacks);
  ReleaseAll(Items());
  ReleaseSigns();
  m_nGoodsCount = 0;
  SetStartPos(0, 0);
}
