/*
 * Offers phone-credit prizes for points on one tab and lists past exchanges on another. OnUpdate
 * asks the HTTP service for the open tab's list until its answer arrives, and the answer handlers
 * fill the panel from the game data cache. An exchange runs from PressPrize, which checks the
 * points and saves the award id, through SureExchange, which checks and saves the phone number and
 * sends the request, to OnResExchangeSuccess. The tabs and the exchange share one message layer,
 * driven by ShowExchangeBack, so the order of its calls decides which text is seen.
 */
#include "lobby/screens/uiPrizes.h"

#include "lobby/lists/uiStorePanel.h"

#include "app/bridge/MsgBoxInvoke.h"
#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/http/HttpManager.h"
#include "app/http/PictureStore.h"
#include "app/sdk/IYRSDKInvoke.h"
#include "app/start/ILobby.h"

#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiEditCtrl.h"
#include "config/EventChildCmd.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

int uiPrizes::ms_nFromScene = sceneid::MAIN;

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;

constexpr const char* PRIZES_PANEL = "KW_PRIZES_PANEL";
constexpr const char* RECORDS_PAGE = "KW_EXCHANGE_RECORDS_PANEL";
constexpr const char* PHONE_EDIT = "KW_EDIT_EXCHANGE_PHONENUM";
constexpr const char* HINT_BOX = "EXCHANGE_HINT_MESSAGE_BOX";
constexpr const char* HINT_TEXT = "EXCHANGE_HINT_TEXT";
constexpr const char* SHARE_BUTTON = "BtnShareExchange";
constexpr const char* PLAYER_POINTS = "KW_PLAYER_POINTS";
constexpr const char* WAIT_PRIZES = "正在获取兑换物品信息...";
constexpr const char* WAIT_RECORDS = "正在获取兑换记录信息...";
constexpr const char* ACTION_PRIZES = "exchange";
constexpr const char* ACTION_RECORDS = "getexchangelog";
constexpr const char* ACTION_EXCHANGE = "doexchange";
constexpr std::size_t PHONE_DIGITS = 11;

void Show(GUI* widget, bool show) {
  if (widget) widget->SetRender(show ? TRUE : FALSE);
}

GameDataCache& game() { return *GameDataCache::sharedCache(); }

// An award's picture, only for an id that may name a file of ours.
void ShowAwardPicture(uiStorePanel& list, const std::string& awardId, unsigned item) {
  // A refused id costs the item only its picture; its texts stay, and the log leaves the id out.
  if (IsPictureId(awardId)) {
    list.CreateGoodsPic(PictureFileName(awardId).c_str(), item);
  } else {
    WriteLog(0, "[Prizes] item %u: award id refused as a picture name", item);
  }
}

void SetItemText(uiBMText* text, const std::string& value) {
  if (text) text->SetText(value.c_str(), 0);
}

}  // namespace

void uiPrizes::getSceneNode(std::string& file, std::string& node, std::string& resolution) {
  ISceneFlow::getSceneNode(sceneid::PRIZES, file, node, resolution);
}

BOOL uiPrizes::OnCreate(LONG w, LONG h) {
  if (!uiRoot::OnCreate(w, h)) return FALSE;
  ShowTab(TAB_TELEPHONE_EXCHANGE);
  m_pPrizesPanel = dynamic_cast<uiStorePanel*>(GetCfgGui(PRIZES_PANEL));
  m_pPrizesCrop = GetCfgGui("KW_CROP_PRIZES");
  m_pPrizesTop = GetCfgGui("KW_BTN_PRIZES_TOP");
  m_pPrizesBottom = GetCfgGui("KW_BTN_PRIZES_BOTTOM");
  m_pRecordsPanel = dynamic_cast<uiStorePanel*>(GetCfgGui("KW_EXCHANGE_RECORDS_LOGS_PANEL"));
  m_pRecordsCrop = GetCfgGui("KW_CROP_EXCHANGE_RECORDS");
  m_pRecordsTop = GetCfgGui("KW_BTN_EXCHANGE_RECORDS_TOP");
  m_pRecordsBottom = GetCfgGui("KW_BTN_EXCHANGE_RECORDS_BOTTOM");
  ShowExchangeBack(1, WAIT_PRIZES);
  // No request is sent here: the flag lets PollList send the first one from OnUpdate.
  m_bWaitPrizes = true;
  // Must follow ShowExchangeBack, which raises the message layer to the top; the back button would
  // otherwise lie beneath it.
  if (GUI* back = GetCfgGui("KW_BTN_BACK")) back->BringToTop();
  return TRUE;
}

void uiPrizes::ShowTab(TabType tab) {
  // Clears the message left by the other tab. A caller that wants its own message must set it
  // after ShowTab.
  ShowExchangeBack(0, "");
  m_nTab = tab;
  if (tab == TAB_TELEPHONE_EXCHANGE) {
    // Until a list has arrived, each return to this tab shows the waiting text again.
    if (!m_bPrizesReceived) ShowExchangeBack(1, WAIT_PRIZES);
    ShowTelephoneFareExchange(1);
    ShowExchangeRecords(0);
  } else if (tab == TAB_EXCHANGE_RECORDS) {
    ShowTelephoneFareExchange(0);
    ShowExchangeRecords(1);
  }
}

void uiPrizes::ShowTelephoneFareExchange(signed char show) {
  Show(GetCfgGui("KW_TELEPHONE_FARE_EXCHANGE_PANEL"), show != 0);
}

void uiPrizes::ShowExchangeRecords(signed char show) { Show(GetCfgGui(RECORDS_PAGE), show != 0); }

void uiPrizes::ShowEnoughToExchangHintPanel(signed char show) {
  Show(GetCfgGui("KW_ENOUGHT_EXCHANGE_HINT_PANEL"), show != 0);
}

void uiPrizes::ShowExchangeBack(signed char show, const std::string& text) {
  if (GUI* back = GetCfgGui("KW_GUI_EXCHANGE_BACK")) {
    back->SetRender(show ? TRUE : FALSE);
    if (show) back->BringToTop();
  }
  // The text is set even when the layer is being hidden, so an empty one wipes the old message.
  SetText("KW_TEXT_EXCHANGE_HINT", text);
}

void uiPrizes::ShowHintText(const std::string& text, signed char show, signed char share) {
  GUI* box = GetCfgGui(HINT_BOX);
  // Without either the box or its text widget nothing changes, so an empty box never appears.
  if (!box || !GetCfgGui(HINT_TEXT)) return;
  SetText(HINT_TEXT, text);
  box->SetRender(show ? TRUE : FALSE);
  // A share of 0 does not hide the button; it leaves it as it was.
  if (share) Show(GetCfgGui(SHARE_BUTTON), true);
}

int uiPrizes::ShowPointHint(int points) {
  // Returns 1 only when the hint was shown, which is for exactly 0 points.
  if (points != 0) return 0;
  ShowHintText("亲，你还没有话费点，快去开启宝箱抢话费啦!", 1, 0);
  return 1;
}

bool uiPrizes::JudgePlayerPointsEgealToExchange(double points, int index) {
  PrizeInfo prize;
  // An index unknown to the cache, a price of 0 and negative points all count as not enough.
  if (!game().getPrize(index, prize) || prize.points == 0 || points < 0.0) return false;
  // Equality suffices: 50 points buy a prize of 50, 49 do not.
  return points >= static_cast<double>(prize.points);
}

// Returns true when there is an error. The first failing test picks the text, so "2345" is
// reported for its first digit and not for its length.
bool uiPrizes::CheckPhoneError(std::string& error) {
  auto* edit = dynamic_cast<uiEditCtrl*>(GetCfgGui(PHONE_EDIT));
  // A missing edit or a null text becomes an empty number and fails the first test, which is why
  // the success branch can use edit unchecked.
  const std::string number = edit && edit->GetText() ? edit->GetText() : "";
  if (number.empty()) {
    error = "手机号码不能为空";
  } else if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    error = "请输入数字";
  } else if (number.front() != '1') {
    error = "第一位不是1";
  } else if (number.size() != PHONE_DIGITS) {
    error = "手机号码必须11位";
  } else {
    // Saving is part of success: the exchange request is given only an action name, so the number
    // is stored before it is sent.
    SysFunc::SaveStringData("KW_DATA_CUR_PHONE", number.c_str());
    edit->DetachWithIME();
    return false;
  }
  return true;
}

int uiPrizes::OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) {
  EventChildCmd cmd;
  if (!EventChildCmd::Read(record, size, cmd)) return uiRoot::OnEventChildCommand(caller, record, size);
  const std::string key = cmd.key;
  if (cmd.command == WidgetCodes::kClick) {
    if (key == "KW_BTN_BACK") {
      ISceneFlow::goScene(sceneid::PRIZES, ms_nFromScene, 0);
    } else if (key == PRIZES_PANEL) {
      // The low 16 bits are read as signed, so 0xFFFF becomes -1, which PressPrize ignores.
      PressPrize(static_cast<std::int16_t>(cmd.lparam & 0xFFFF));
    } else if (key == "BTN_SURE_EXCHANGE") {
      SureExchange();
    } else if (key == "BTN_CANCEL_EXCHANGE") {
      ShowEnoughToExchangHintPanel(0);
    } else if (key == "ExchangeBtnOk") {
      ShowHintText("", 0, 0);
    } else if (key == SHARE_BUTTON) {
      IYRSDKInvoke::ShowShareTextWin("哈哈，今天兑换了”50元话费”，这个月话费神马的就交给Quillon了！", true);
    }
  } else if (cmd.command == WidgetCodes::kRadioChosen) {
    if (key == "KW_BTN_TELEPHONE_EXCHANGE") {
      ShowTab(TAB_TELEPHONE_EXCHANGE);
    } else if (key == "KW_BTN_EXCHANGE_RECORDS") {
      // Each choice of this tab starts a fresh round of requests, even if an earlier round was
      // answered or had given up.
      m_bWaitRecords = true;
      // The choice asks at once; that request is the first of its tries.
      m_nRecordsTries = 1;
      ShowTab(TAB_EXCHANGE_RECORDS);
      // Starts the retry interval now, so OnUpdate does not repeat the request at once.
      m_nRecordsTick = GetTickCount();
      HttpManager::sharedHttpManager()->ObtainTelephonePrizesInfo(ACTION_RECORDS);
      // Comes after ShowTab, which would clear this text.
      ShowExchangeBack(1, WAIT_RECORDS);
    }
  }
  return uiRoot::OnEventChildCommand(caller, record, size);
}

void uiPrizes::PressPrize(int index) {
  if (index == -1) return;
  PrizeInfo prize;
  // An index the cache does not hold ends in the same hint as too few points.
  if (!JudgePlayerPointsEgealToExchange(game().getPlayerPoints(), index) || !game().getPrize(index, prize)) {
    ShowHintText("话费点不足，快去开启宝箱抢话费!", 1, 0);
    return;
  }
  char hint[128];
  std::snprintf(hint, sizeof hint, "兑换扣除%d话费点,请输入您的号码,话费于月底发放", prize.points);
  SetText("KW_EXCHANGE_POINTS_HINT", hint);
  // Saved before the phone panel opens; SureExchange passes on neither the id nor the prize.
  SysFunc::SaveStringData("KW_DATA_PRIZE_AWARD_ID", prize.awardId.c_str());
  ShowEnoughToExchangHintPanel(1);
}

void uiPrizes::SureExchange() {
  std::string error;
  // On an error the panel stays open, so the number can be corrected and confirmed again.
  if (CheckPhoneError(error)) {
    if (!error.empty()) MsgBoxInvoke::SysMessageBox("", error.c_str(), nullptr, nullptr, 0);
    return;
  }
  HttpManager::sharedHttpManager()->ObtainTelephonePrizesInfo(ACTION_EXCHANGE);
  ShowEnoughToExchangHintPanel(0);
  ShowExchangeBack(1, "正在兑换中...");
}

void uiPrizes::ShowPoints() { SetText(PLAYER_POINTS, std::to_string(game().getPlayerPoints())); }

int uiPrizes::OnRespPrizes(int count) {
  // An empty answer hides the message but leaves m_bWaitPrizes set, so PollList may ask again
  // while tries remain.
  if (count <= 0) {
    ShowExchangeBack(0, "");
    return 0;
  }
  m_bWaitPrizes = false;
  m_bPrizesReceived = true;
  ShowExchangeBack(0, "");
  ShowPoints();
  ShowPointHint(game().getPlayerPoints());
  if (!g_lpLobby || !m_pPrizesPanel) return 0;
  // The pointer names a button of the list that is about to be cleared, so it is dropped first.
  m_pPoppedItem = nullptr;
  m_pPrizesPanel->ClearStoreUI();
  m_pPrizesPanel->SetGoodsCount(static_cast<unsigned>(count));
  for (int i = 0; i < count; ++i) {
    PrizeInfo prize;
    // A skipped prize keeps its slot, because a pressed item's index goes straight to getPrize.
    if (!game().getPrize(i, prize)) continue;
    const auto item = static_cast<unsigned>(i);
    SetItemText(m_pPrizesPanel->GetTextName(item), prize.name);
    SetItemText(m_pPrizesPanel->GetTextInfo(item), "需要:" + std::to_string(prize.points) + "个话费点");
    ShowAwardPicture(*m_pPrizesPanel, prize.awardId, item);
    m_pPrizesPanel->ArrangeButton(item);
  }
  SizeList(m_pPrizesPanel, count);
  return 0;
}

int uiPrizes::OnResPrizesLog(int count) {
  GUI* page = GetCfgGui(RECORDS_PAGE);
  // An answer that comes after the player has left this tab is dropped; it would otherwise change
  // the message layer over the prizes.
  if (page && !page->IsRender()) return 0;
  // The text stays up and m_bWaitRecords stays set, so a later poll can still bring records.
  if (count <= 0) {
    ShowExchangeBack(1, "暂无兑奖记录");
    return 0;
  }
  m_bWaitRecords = false;
  ShowExchangeBack(0, "");
  if (!g_lpLobby || !m_pRecordsPanel) return 0;
  m_pRecordsPanel->ClearStoreUI();
  m_pRecordsPanel->SetGoodsCount(static_cast<unsigned>(count));
  for (int i = 0; i < count; ++i) {
    PrizeLogInfo log;
    if (!game().getPrizeLog(i, log)) continue;
    const auto item = static_cast<unsigned>(i);
    SetItemText(m_pRecordsPanel->GetTextName(item), log.orderNumber);
    SetItemText(m_pRecordsPanel->GetTextInfo(item), log.mobile);
    SetItemText(m_pRecordsPanel->GetTextPrice(item), log.status);
    ShowAwardPicture(*m_pRecordsPanel, log.awardId, item);
    m_pRecordsPanel->ArrangeButton(item);
  }
  SizeList(m_pRecordsPanel, count);
  return 0;
}

void uiPrizes::SizeList(uiStorePanel* list, int count) {
  if (!list || count < 1) return;
  GUI* crop = list == m_pPrizesPanel ? m_pPrizesCrop : m_pRecordsCrop;
  GUI* first = list->GetButton(0);
  GUI* last = list->GetButton(static_cast<unsigned>(count - 1));
  if (!crop || !first || !last) return;
  // Wide enough for the last item to scroll to where the first one starts. With a crop of 600, a
  // first item at 10 and a last at 910 the width is 1500; scrolled by the spare 900, the last item
  // stands at 10.
  const int width = static_cast<int>(crop->GetGuiW()) - static_cast<int>(first->GetStartPosX()) +
                    static_cast<int>(last->GetStartPosX());
  list->SetSize(width, 0);
}

int uiPrizes::OnResExchangeSuccess() {
  ShowHintText("恭喜你，兑换成功!", 1, 1);
  ShowExchangeBack(0, "");
  ShowPoints();
  return 0;
}

BOOL uiPrizes::OnUpdate(FLOAT dt) {
  // Only the open tab is polled, so the other tab's tries are not used up while it is hidden.
  if (m_nTab == TAB_TELEPHONE_EXCHANGE) {
    PollList({m_bWaitPrizes, m_nPrizesTick, m_nPrizesTries}, ACTION_PRIZES);
    FollowList(m_pPrizesPanel, m_pPrizesCrop, m_pPrizesTop, m_pPrizesBottom, true);
  } else if (m_nTab == TAB_EXCHANGE_RECORDS) {
    PollList({m_bWaitRecords, m_nRecordsTick, m_nRecordsTries}, ACTION_RECORDS);
    FollowList(m_pRecordsPanel, m_pRecordsCrop, m_pRecordsTop, m_pRecordsBottom, false);
  }
  return uiRoot::OnUpdate(dt);
}

void uiPrizes::PollList(Poll poll, const char* action) {
  if (!poll.waiting) return;
  const int now = GetTickCount();
  // A tick of 0 means nothing has been asked yet, so the first request goes out without a wait.
  if (poll.tick != 0 && now - poll.tick < LIST_RETRY_MS) return;
  // Checked after the interval, so the last request also gets its full waiting time before the
  // polling gives up.
  if (poll.tries >= LIST_TRIES) {
    // A service that does not answer is asked no more on this visit.
    poll.waiting = false;
    WriteLog(0, "[Prizes] %s: no answer after %d requests, no more asked", action, LIST_TRIES);
    return;
  }
  poll.tick = now;
  ++poll.tries;
  HttpManager::sharedHttpManager()->ObtainTelephonePrizesInfo(action);
}

void uiPrizes::FollowList(uiStorePanel* list, GUI* crop, GUI* top, GUI* bottom, bool sound) {
  if (!list || !crop) return;
  const bool horizontal = list->IsHorScroll();
  const bool fits = horizontal ? list->GetGuiW() == crop->GetGuiW() : list->GetGuiH() == crop->GetGuiH();
  // A list exactly as large as its crop has nothing to scroll; the sound is skipped and the arrows
  // stay as they are.
  if (fits) return;
  const Point edge = crop->GetWorldPos();
  // Looks for the first item at or past the crop's leading edge: with the edge at 100 and items at
  // 40, 100 and 160, that is the second. The pop plays only when this item changes, not on each
  // frame. Only the prizes list asks for sound, so m_pPoppedItem follows that list alone.
  for (unsigned i = 0; sound && i < static_cast<unsigned>(list->GetGoodsCount()); ++i) {
    GUI* item = list->GetButton(i);
    if (!item) continue;
    const Point at = item->GetWorldPos();
    if ((horizontal ? at.x : at.y) < (horizontal ? edge.x : edge.y)) continue;
    if (item != m_pPoppedItem) {
      m_pPoppedItem = item;
      PlayEffect("Store.Pop", FALSE);
    }
    break;
  }
  // Each arrow shows while there is something left in its direction: at 0 only the bottom one, at
  // 0.5 both, at 1 only the top one.
  Show(top, list->GetScrollPosY() > 0);
  Show(bottom, list->GetScrollPosY() < 1);
}
