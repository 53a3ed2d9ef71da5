// The table area's disband vote: the dialogs of each kind, the box's OK
// and cancel, and the server's vote message.
#include "table/area/uiGameArea.h"

#include "client/CCMahLogic.h"
#include "client/IPLAYER.h"
#include "client/uiFrameworkInterface.h"
#include "server/MahMessages.h"

#include <climits>

namespace {

constexpr const char* kBoxKey = "SanZhuoMessageBox";
constexpr const char* kTextKey = "SanZhuoText";
constexpr const char* kOkKey = "KW_MESSAGE_BOX_OK_SANZHUO";
constexpr const char* kCancelKey = "KW_MESSAGE_BOX_CANCEL_SANZHUO";

// The OK button stands 230 below the box's top, centred on the box when
// alone, 120 left of the centre beside the cancel button.
constexpr float kButtonTop = 230;
constexpr float kAloneX = 0;
constexpr float kBesideCancelX = -120;

constexpr const char* kOnlyOncePerHand = "一局只能请求一次散桌!";
constexpr const char* kAskOthers = "您是否向其他三个玩家发送散桌请求?";

std::string OtherAsks(const std::string& name) { return "玩家" + name + "请求散桌,您是否同意?"; }
std::string OtherRefuses(const std::string& name) { return "玩家" + name + "不同意散桌!"; }

}  // namespace

void uiGameArea::ShowSanZhuo(long seat, int kind) {
  GCFW::IPLAYER* player = nullptr;
  if (m_lpFrame == nullptr || seat < SHRT_MIN || seat > SHRT_MAX ||
      !m_lpFrame->GetPlayingPlayerBySeat(static_cast<short>(seat), player) || player == nullptr)
    return;
  GUI* box = FindWidget(kBoxKey);
  GUI* text = FindWidget(kTextKey);
  GUI* ok = FindWidget(kOkKey);
  GUI* cancel = FindWidget(kCancelKey);
  if (box == nullptr || text == nullptr || ok == nullptr || cancel == nullptr ||
      !box->FindChild(ok, TRUE) || !box->FindChild(cancel, TRUE))
    return;
  text->SetRender(TRUE);
  const bool own = seat == GetMySeatNo();
  const std::string name = player->getNickName() != nullptr ? player->getNickName() : "";
  // The dialog: its text, the vote it asks for, and whether cancel stands
  // beside OK.
  const auto ask = [&](const std::string& line, int state, bool withCancel) {
    box->SetRender(TRUE);
    SetText(kTextKey, line);
    m_nSanZhuoState = state;
    ok->SetReference(box, HOR_ALIGN::CENTER_CENTER, VER_ALIGN::TOP_TOP,
                     {withCancel ? kBesideCancelX : kAloneX, kButtonTop});
    if (withCancel) ok->SetRender(TRUE);
    cancel->SetRender(withCancel);
  };
  switch (kind) {
    case GameAreaCodes::kJieSanOwnMenu:
      if (!own) break;
      // A notice of the one request a hand allows asks nothing: its OK
      // must not send the request again.
      if (m_bSanZhuoRequested != 0)
        ask(kOnlyOncePerHand, GameAreaCodes::kVoteNone, false);
      else
        ask(kAskOthers, GameAreaCodes::kVoteOwnRequest, true);
      break;
    case GameAreaCodes::kJieSanRequest:
      if (!own) ask(OtherAsks(name), GameAreaCodes::kVoteOtherRequest, true);
      break;
    case GameAreaCodes::kJieSanRefuse:
      if (!own) ask(OtherRefuses(name), GameAreaCodes::kVoteNone, false);
      break;
    case GameAreaCodes::kJieSanMarkRequested:
      m_bSanZhuoRequested = 1;
      break;
    case GameAreaCodes::kJieSanClearRequested:
      m_bSanZhuoRequested = 0;
      break;
    default:  // an agreement shows nothing
      break;
  }
  text->SetCenter(box, 0, 0);
}

void uiGameArea::HideSanZhuo() { SetRender(kBoxKey, false); }

void uiGameArea::OnSanZhuoOk() {
  const GUI* box = FindWidget(kBoxKey);
  if (box == nullptr || !box->IsRender()) return;
  msgGameReqJieSan record{};
  record.Seat = static_cast<unsigned char>(GetMySeatNo());
  if (m_nSanZhuoState == GameAreaCodes::kVoteOwnRequest) {
    record.Choice = GameAreaCodes::kJieSanRequest;
    SendRecord(record);
    m_bSanZhuoRequested = 1;
  } else if (m_nSanZhuoState == GameAreaCodes::kVoteOtherRequest) {
    record.Choice = GameAreaCodes::kJieSanAgree;
    SendRecord(record);
  }
  // Answered: the box goes, or it would cover the table until the hand ends.
  HideSanZhuo();
}

void uiGameArea::OnSanZhuoCancel() {
  const GUI* box = FindWidget(kBoxKey);
  if (box == nullptr || !box->IsRender()) return;
  if (m_nSanZhuoState == GameAreaCodes::kVoteOtherRequest) {
    msgGameReqJieSan record{};
    record.Seat = static_cast<unsigned char>(GetMySeatNo());
    record.Choice = GameAreaCodes::kJieSanRefuse;
    SendRecord(record);
  }
  HideSanZhuo();
}

int uiGameArea::OnMsgReqJieSan(const char* data, unsigned short length) {
  msgGameReqJieSan record;
  if (DecodeGameRecord(data, length, record)) ShowSanZhuo(record.Seat, record.Choice);
  return 1;
}
