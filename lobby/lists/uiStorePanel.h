#pragma once
// The goods of the store and prize screens: per product a name, an
// information text, a price, a goods background, a goods sign and a
// product picture loaded from a file. As a horizontal strip each product
// is an item button dressed against itself; as a vertical list (a row-back
// template present) each product gets a row background, against which its
// decorations stand, and a separate buy button.
//
//   store->SetLPNameText(nameTemplate);      // configured templates
//   store->SetLPStoreBtn(buyButton);
//   store->SetGoodsCount(6);                 // builds once
//   store->GetTextName(0)->SetText("Gold", 0);
//   store->ArrangeButton(0);                 // re-places after the texts
//   store->CreateGoodsPic(path, 0);
//
// The lists point to widgets the tree owns (children of the panel, of
// its items and row backs). Main thread only.

#include "lobby/panels/uiBrowse.h"

#include <vector>

class CCfgBMText;
class CCfgButton;
class CCfgGUI;

class uiStorePanel : public uiBrowse {
  GUI_DECLARE_CLASS(uiStorePanel)

 public:
  ~uiStorePanel() override;

  BOOL OnCreate(LONG w, LONG h) override;
  bool Arrange() override;

  void SetLPNameText(CCfgBMText* tpl) { m_lpNameTpl = tpl; }
  void SetLPInfoText(CCfgBMText* tpl) { m_lpInfoTpl = tpl; }
  void SetLPStorePriceText(CCfgBMText* tpl) { m_lpPriceTpl = tpl; }
  // Kept and hidden; null is ignored.
  void SetLPStoreDisLine(CCfgGUI* tpl);
  void SetLPStoreGoodsPic(CCfgGUI* tpl);
  void SetLPStoreGoodsBack(CCfgGUI* tpl);
  void SetLPStoreGoodsSign(CCfgGUI* tpl);
  void SetLPStoreBtn(CCfgButton* tpl);

  // Builds the products once, while there are none.
  void SetGoodsCount(unsigned n);
  int GetGoodsCount() const { return m_nGoodsCount; }
  // Re-places one product's decorations against its row back or item;
  // false for an index without one.
  bool ArrangeButton(unsigned index);
  // The product picture of the file, centred on the item (strip) or the
  // goods back (list); nothing for an index without one or a null path.
  bool CreateGoodsPic(const char* path, unsigned index);
  bool IsHorScroll() const { return IsScrollHor(); }

  // Null out of range.
  uiBMText* GetTextName(unsigned i) const;
  uiBMText* GetTextInfo(unsigned i) const;
  uiBMText* GetTextPrice(unsigned i) const;
  GUI* GetStoreBtnBack(unsigned i) const;
  GUI* GetStoreGoodsBacks(unsigned i) const;
  GUI* GetStoreGoodsSigns(unsigned i) const;

  void ShowSignGuis(bool show);
  // Releases every product widget and the page signs, and puts the panel
  // back at its start; the configured templates stay.
  void ClearStoreUI();

 private:
  void BuildRowBacks(unsigned n);
  void BuildStoreButtons(unsigned n);
  void BuildDecorations();
  // The widget a product's decorations stand against.
  GUI* DecorationParent(unsigned i) const;
  GUI* NewGoodsBack() const;
  // The vertical list: row backs (when there are) and items stepped down.
  void StepColumn(const std::vector<GUI*>& widgets, int page, bool paged, FLOAT& lastY) const;

  std::vector<uiBMText*> m_vctNames;
  std::vector<uiBMText*> m_vctInfos;
  std::vector<uiBMText*> m_vctPrices;
  std::vector<GUI*> m_vctRowBacks;
  std::vector<GUI*> m_vctGoodsBacks;
  std::vector<GUI*> m_vctGoodsSigns;
  int m_nGoodsCount = 0;
  CCfgBMText* m_lpNameTpl = nullptr;
  CCfgBMText* m_lpInfoTpl = nullptr;
  CCfgBMText* m_lpPriceTpl = nullptr;
  CCfgGUI* m_lpRowBackTpl = nullptr;
  CCfgGUI* m_lpGoodsPicTpl = nullptr;
  CCfgGUI* m_lpGoodsBackTpl = nullptr;
  CCfgGUI* m_lpGoodsSignTpl = nullptr;
  CCfgButton* m_lpStoreBtnTpl = nullptr;
};
