/*
 * Drives the store screen's root: it polls for the product list, fills the goods panel from the
 * cached products and turns a click on a product into a purchase. OnCreate looks up the widgets
 * and raises the waiting flag; OnUpdate then keeps requesting the list until OnRespProducts gets a
 * count of at least one, lowers the flag and fills the buttons. FollowFocus moves the marker and
 * the description as the panel scrolls. Once a temporary session is granted, OnRespTempSession
 * sends the payment request.
 */
#include "lobby/screens/uiStore.h"

#include "lobby/entry/CFlowStep.h"
#include "lobby/lists/uiStorePanel.h"
#include "app/http/PlainFileName.h"

#include "app/caches/GameDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/flow/ScreenCodes.h"
#include "app/http/HttpManager.h"
#include "app/sdk/Recharge.h"
#include "app/start/IDataCollect.h"
#include "app/start/ILobby.h"

#include "GUI/Source/GuiAlign.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiBMText.h"
#include "config/EventChildCmd.h"


// Being static, the value can be set before a root exists; the main scene is the target while
// nobody has set another.
unsigned uiStore::ms_nFromScene = sceneid::MAIN;

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;

constexpr const char* STORE_PANEL = "KW_STORE_PANEL";
constexpr const char* DESCRIPTION = "KW_TEXT_STORE_DESCRIPTION";
// The purchase origin of the store screen's own list.
constexpr int PURCHASE_FROM_STORE = 1;
// The product index a panel command carries in the low half of its
// second value; all ones names no product.
constexpr unsigned PRODUCT_INDEX_MASK = 0xFFFF;

}  // namespace

bool uiStore::IsPictureName(const std::string& name) { return IsPlainFileName(name); }

void uiStore::getSceneNode(std::string& file, std::string& node, std::string& resolution) {
  ISceneFlow::getSceneNode(sceneid::STORE, file, node, resolution);
}

BOOL uiStore::OnCreate(LONG w, LONG h) {
  if (!uiRoot::OnCreate(w, h)) return FALSE;
  m_pPanel = dynamic_cast<uiStorePanel*>(GetCfgGui(STORE_PANEL));
  m_pBtnLeft = GetCfgGui("KW_BTN_STORE_LEFT");
  m_pBtnRight = GetCfgGui("KW_BTN_STORE_RIGHT");
  m_pBtnTop = GetCfgGui("KW_BTN_STORE_TOP");
  m_pBtnBottom = GetCfgGui("KW_BTN_STORE_BOTTOM");
  m_pCrop = GetCfgGui("KW_CROP_STORE");
  m_pFocus = GetCfgGui("KW_GUI_STORE_FOCUS");
  // The parent has to be noted here, before FocusOn first hangs the marker on a product button,
  // because OnRespProducts returns the marker to it.
  m_pFocusHome = m_pFocus ? m_pFocus->GetParent() : nullptr;
  m_pDescription = GetCfgGui(DESCRIPTION);
  // With the flag up and m_nLastRequest still 0, the first OnUpdate sends a request without
  // waiting for the retry interval.
  m_cWaiting = 1;
  GameDataCache::sharedCache()->setPurchaseOrigin(PURCHASE_FROM_STORE);
  // The waiting panel is this screen's; the scene hands the recharge
  // service its view only once it enters, after the root is made.
  Recharge& recharge = *Recharge::shareRecharge();
  recharge.OnCreate(GetRootGameView(), this);
  recharge.ShowPayBackHint(true, "正在获取道具...");
  ShowActivityInfo();
  if (GUI* back = GetCfgGui("KW_BTN_BACK")) back->BringToTop();
  IDataCollect& collect = IDataCollect::Get();
  collect.pushTimePoint1("进商");
  collect.pushSceneFlow("商城");
  collect.pushTimes("进入商城", "", false, "");
  return TRUE;
}

void uiStore::ShowActivityInfo() {
  // Blanked first, so that a text from the layout does not stay when the cache has no hint.
  LCCFunc::SetText("KW_STORE_ACTIVITY_HINT", "");
  std::string hint;
  GameDataCache::sharedCache()->getStoreActivityHintInfo(hint);
  if (!hint.empty()) LCCFunc::SetText("KW_STORE_ACTIVITY_HINT", hint);
}

BOOL uiStore::OnUpdate(FLOAT dt) {
  PollProducts();
  FollowFocus();
  return uiRoot::OnUpdate(dt);
}

void uiStore::PollProducts() {
  if (!m_cWaiting) return;
  const int now = GetTickCount();
  // A last request of 0 means none was sent yet. After a request at tick 5000, the next one goes
  // out at tick 35000 or later.
  if (m_nLastRequest != 0 && now - m_nLastRequest < PRODUCTS_RETRY_MS) return;
  m_nLastRequest = now;
  HttpManager::sharedHttpManager()->ObtainProductsList();
}

int uiStore::OnRespProducts(int count) {
  // An empty list leaves the waiting flag and the hint as they are, so PollProducts goes on
  // asking.
  if (count < 1) return 0;
  Recharge::shareRecharge()->ShowPayBackHint(false, "");
  m_cWaiting = 0;
  if (!g_lpLobby || !m_pPanel) return 0;
  // The marker rides on a product button; it goes home before the buttons go.
  if (m_pFocus && m_pFocusHome && m_pFocus->GetParent() != m_pFocusHome) {
    m_pFocus->GetParent()->RemoveChild(m_pFocus, FALSE);
    m_pFocusHome->AppendChild(m_pFocus, 0, 0);
    m_pFocus->SetRender(FALSE);
  }
  // Cleared together with the buttons, because FollowFocus compares this pointer with the new
  // ones.
  m_pFocusBtn = nullptr;
  m_pPanel->ClearStoreUI();
  m_pPanel->SetGoodsCount(static_cast<unsigned>(count));
  const GameDataCache& game = *GameDataCache::sharedCache();
  const bool horizontal = m_pPanel->IsHorScroll();
  for (unsigned i = 0; i < static_cast<unsigned>(count); ++i) {
    ProductInfoX product;
    // A product the cache cannot give is skipped, but the others keep their index, which is also
    // what a click reports.
    if (!game.getProduct(static_cast<int>(i), product)) continue;
    if (uiBMText* name = m_pPanel->GetTextName(i)) name->SetText(product.name.c_str(), 0);
    // A horizontal panel has no separate price line in use, so its info line takes the price; a
    // vertical one shows the description there and the price below in its own text.
    if (uiBMText* info = m_pPanel->GetTextInfo(i)) info->SetText((horizontal ? product.priceLabel : product.desc).c_str(), 0);
    if (uiBMText* price = horizontal ? nullptr : m_pPanel->GetTextPrice(i)) price->SetText(product.priceLabel.c_str(), 0);
    // The id becomes part of a file name, so it must pass the name check first. A refused id costs
    // the product its picture, not its place in the panel.
    if (IsPictureName(product.propId)) {
      m_pPanel->CreateGoodsPic((product.propId + ".png").c_str(), i);
    } else {
      WriteLog(0, "[Store] product %u: picture name refused", i);
    }
    m_pPanel->ArrangeButton(i);
  }
  if (!m_pCrop) return 0;
  if (count != 1 && m_pBtnRight) m_pBtnRight->SetRender(TRUE);
  GUI* first = m_pPanel->GetButton(0);
  GUI* last = m_pPanel->GetButton(static_cast<unsigned>(count - 1));
  if (first && last) {
    // The panel is made wide enough for the last button to scroll to the crop window's left edge.
    // With a crop of 800 and buttons starting at 0, 300 and 600, the width is 800 + 600 - 0 =
    // 1400, which leaves 600 to scroll.
    const int width = static_cast<int>(m_pCrop->GetGuiW()) + static_cast<int>(last->GetStartPosX()) -
                      static_cast<int>(first->GetStartPosX());
    m_pPanel->SetSize(width, 0);
    FocusOn(first, 0);
  }
  return 0;
}

void uiStore::FocusOn(GUI* button, unsigned index) {
  // Recorded even when there is no marker widget; otherwise FollowFocus would see a change on each
  // update and replay the sound.
  m_pFocusBtn = button;
  if (m_pFocus) {
    // The marker is detached before it gets its new parent, and it must survive the removal
    // because the same widget is appended next.
    if (GUI* parent = m_pFocus->GetParent()) parent->RemoveChild(m_pFocus, FALSE);
    button->AppendChild(m_pFocus, 0, 0);
    m_pFocus->SetReference(button, HOR_ALIGN::CENTER_CENTER, VER_ALIGN::CENTER_CENTER, {0, 0});
    m_pFocus->SetRender(TRUE);
  }
  ProductInfoX product;
  if (GameDataCache::sharedCache()->getProduct(static_cast<int>(index), product))
    LCCFunc::SetText(DESCRIPTION, product.desc);
}

void uiStore::FollowFocus() {
  if (!m_pPanel || !m_pCrop) return;
  const bool horizontal = m_pPanel->IsHorScroll();
  // Sizes are compared along the scroll direction. When they are equal nothing can scroll, so the
  // marker and the arrows stay as they were set.
  const bool fits = horizontal ? m_pPanel->GetGuiW() == m_pCrop->GetGuiW() : m_pPanel->GetGuiH() == m_pCrop->GetGuiH();
  if (!fits) {
    const Point edge = m_pCrop->GetWorldPos();
    for (unsigned i = 0; i < static_cast<unsigned>(m_pPanel->GetGoodsCount()); ++i) {
      GUI* button = m_pPanel->GetButton(i);
      if (!button) continue;
      const Point at = button->GetWorldPos();
      // The first button at or past the edge wins. With the edge at 100 and buttons at -200, 100
      // and 400, the second takes the focus; one that is partly scrolled out does not count.
      if ((horizontal ? at.x : at.y) < (horizontal ? edge.x : edge.y)) continue;
      if (button != m_pFocusBtn) {
        FocusOn(button, i);
        PlayEffect("Store.Pop", FALSE);
      }
      break;
    }
    ShowArrows();
  }
}

// The scroll position is compared with 0 for the start and 1 for the end, so an arrow shows while
// there is something left in its direction. Needs m_pPanel, which FollowFocus has checked.
void uiStore::ShowArrows() {
  if (m_pBtnLeft) m_pBtnLeft->SetRender(m_pPanel->GetScrollPosX() > 0);
  if (m_pBtnRight) m_pBtnRight->SetRender(m_pPanel->GetScrollPosX() < 1);
  if (m_pBtnTop) m_pBtnTop->SetRender(m_pPanel->GetScrollPosY() > 0);
  if (m_pBtnBottom) m_pBtnBottom->SetRender(m_pPanel->GetScrollPosY() < 1);
}

int uiStore::OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) {
  EventChildCmd cmd;
  if (!EventChildCmd::Read(record, size, cmd)) return uiRoot::OnEventChildCommand(caller, record, size);
  const std::string key = cmd.key;
  if (cmd.command == WidgetCodes::kClick) {
    if (key == "KW_BTN_BACK") {
      ISceneFlow::goScene(sceneid::STORE, static_cast<int>(ms_nFromScene), 0);
    } else if (key == STORE_PANEL && (cmd.lparam & PRODUCT_INDEX_MASK) != PRODUCT_INDEX_MASK) {
      CFlowStep::sharedFlowStep()->PayProduct(static_cast<int>(cmd.lparam & PRODUCT_INDEX_MASK));
      IDataCollect::Get().pushTimePoint1("点道");
      IDataCollect::Get().pushTimes("点商品", "", false, "");
    }
  }
  // The base class receives the command as well, whether or not it was handled above.
  return uiRoot::OnEventChildCommand(caller, record, size);
}

void uiStore::OnRespTempSession(bool ok) {
  if (ok) {
    HttpManager::sharedHttpManager()->ObtainPayProduct();
    return;
  }
  // Without a session no payment request follows, so the hint is taken down before the message
  // shows.
  Recharge::shareRecharge()->ShowPayBackHint(false, "");
  ShowMessageBox("充值失败", "获取SessionID错误,如果您已付款,请联系客服补发分值!", TRUE, SCREEN_NOTIFY_NONE);
}
