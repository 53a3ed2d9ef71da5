/*
 * Puts the ruleset's own steps around the generic table logic. An incoming message is looked up in
 * kRoutes first and goes to the base class when no route matches. Most overrides of generic
 * handlers let the base work first and add their display steps only when it reports success, while
 * game start, game end and take act before it. State passes between messages in members: the match
 * base kept from one score message, for instance, is shown again with the match result.
 */
#include "client/CCMahLogicEx.h"

#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiTextCtrl.h"
#include "client/CCMahJudgeEx.h"
#include "client/IClientServices.h"
#include "client/TableCodes.h"
#include "rules/CMahDataEx.h"
#include "rules/CMahFanEx.h"
#include "rules/CMahRuleEx.h"
#include "rules/ActionPower.h"
#include "rules/MahConfig.h"
#include "rules/TACTIONDATA.h"

#include <algorithm>
#include <cstdio>
#include <string>

using namespace tablecode;

unsigned char isOnEndPanel = 0;
unsigned char isChangeRoom = 0;

// The record is cleared before the read, so no flag of an earlier message stays in it if the
// stream delivers nothing.
bistream& operator>>(bistream& in, msgMatchRoom& rec) {
  rec = msgMatchRoom{};
  return in >> rec.Flag;
}

CCMahLogicEx::CCMahLogicEx() = default;

// The particle slots are raw pointers, so they need this explicit release; the statistics records
// are held by unique_ptr and go with the members.
CCMahLogicEx::~CCMahLogicEx() { ReleaseParticles(); }

namespace {

// A type listed here never reaches the base's dispatch, so a handler that still needs the generic
// work must call it itself.
constexpr MessageRoute<CCMahLogicEx> kRoutes[] = {
    Route<CCMahLogicEx, &CCMahLogicEx::OnMsgResult>(),
    Route<CCMahLogicEx, &CCMahLogicEx::OnMsgGameClose>(),
    Route<CCMahLogicEx, &CCMahLogicEx::OnMsgGameRuleZhuaDa>(),
    Route<CCMahLogicEx, &CCMahLogicEx::OnMsgShowScore>(),
    Route<CCMahLogicEx, &CCMahLogicEx::OnMsgMatchRoom>(),
    Route<CCMahLogicEx, &CCMahLogicEx::OnMsgShowJFResult>(),
};

}  // namespace

int CCMahLogicEx::OnMahLogicMsg(unsigned short type, const char* body, unsigned short length) {
  const MessageRoute<CCMahLogicEx>* route = FindRoute(kRoutes, type);
  return route != nullptr ? route->deliver(*this, body, length)
                          : CCMahLogic::OnMahLogicMsg(type, body, length);
}

int CCMahLogicEx::OnInit() {
  // The three getters cast dynamically, so each passes null if the object behind it is not of this
  // ruleset's class.
  init_mah_cfg(getmdx(), getmrx(), getmfx());
  ResetSound(GetLanFlag());
  static const std::pair<unsigned char, const char*> kAnimations[] = {
      {POWER_CHOW, "ANITYPE_CHOW"},  {POWER_PUNG, "ANITYPE_PUNG"}, {POWER_MKONG, "ANITYPE_KONG"},
      {POWER_CKONG, "ANITYPE_KONG"}, {POWER_TKONG, "ANITYPE_KONG"}, {POWER_HU, "ANITYPE_MJJ"}};
  // All three kinds of kong share one animation, and each action is registered under the same name
  // for both values of the second argument.
  for (const auto& [code, name] : kAnimations) {
    AppendActAni(code, 1, name);
    AppendActAni(code, 0, name);
  }
  return 1;
}

// Game start and end.

int CCMahLogicEx::OnMsgStartGame(const msgStartGame* msg, int size) {
  GCFW::uiFrameworkInterface* frame = getfw();
  if (frame != nullptr) {
    frame->PlayEffect("Game.snd_Start", 0);
    ShowMyScore();
    MovePlayerFace(1);
    // The bound is fixed at four because m_strNickName has four places, whatever the number of
    // seats in play.
    for (short seat = 0; seat < 4; ++seat) GetNickName(seat, m_strNickName[seat]);
  }
  return CCMahLogic::OnMsgStartGame(msg, size);
}

// Three sources in rising priority: the play-type score, the match score in a periodic match if
// the lookup succeeds, and the coins of the seat's record when the game is not online. The frame
// window is used unchecked, so call this only when getfw() is not null, as OnMsgStartGame does.
void CCMahLogicEx::ShowMyScore() {
  GUI* widget = FindGui("", "KW_MY_SCORE");
  GCFW::IPLAYER* player = nullptr;
  const short seat = GetMySeatNo();
  if (widget == nullptr || !getfw()->GetPlayingPlayerBySeat(seat, player) || player == nullptr)
    return;
  long long score = player->getPlayTypeScore();
  IClientServices& services = IClientServices::Get();
  long long match = 0;
  if (services.GetRoomMode() == IClientServices::ROOM_PERIODIC_MATCH &&
      services.GetMatchUserInfo(player->getBrandID(), player->getNumberID(), match))
    score = match;
  if (!getfw()->IsOnlineGame() && seat >= 0 && seat < 4 && m_lpConsoleInfo[seat])
    score = m_lpConsoleInfo[seat]->llCoin;
  SetWidgetText(widget, std::to_string(score));
}

int CCMahLogicEx::OnMsgEndGame(const msgEndGame* msg, int size) {
  MovePlayerFace(0);
  return CCMahLogic::OnMsgEndGame(msg, size);
}

// Turn and actions.

int CCMahLogicEx::OnMsgPower(const msgPower* msg, int size) {
  const int result = CCMahLogic::OnMsgPower(msg, size);
  // The message is read only after the base has accepted it. Guides and tip are for the local
  // player, so another seat's power ends here.
  if (result == 0 || !check() || msg->Seat >= get_max_player() || msg->Seat != GetMySeatNo())
    return result;
  const short seat = msg->Seat;
  if ((msg->Power & CCMahJudge::POWER_HU) != 0) ShowFanTip(seat);
  // Power is a set of bits, so one message can bring both the fan tip and the discard guides. The
  // guides also need the state to be a fresh take: a play power that follows a meld shows none.
  const bool tookJustNow = getmd()->getstate(0) == TACTIONDATA::STATE_TOOK;
  if ((msg->Power & CCMahJudge::POWER_PLAY) != 0 && tookJustNow) ShowDiscardGuides(seat);
  return result;
}

void CCMahLogicEx::ShowFanTip(short seat) {
  CMahData* md = getmd();
  MAHS danfang;
  md->getdanfang(seat, danfang);
  // With no tile recorded as just taken, a lone danfang tile is recorded as such. This must
  // precede count_fan_point, which then counts with it in place, and the change stays in the
  // shared table data.
  if (md->get_just_took() == 0 && danfang.size() == 1) md->set_just_took(danfang.front());
  const auto [tens, ones] = FanTipFrames(getmj()->count_fan_point(seat));
  if (GUI* tip = FindGui("", "KW_FAN_TIP")) tip->SetRender(1);
  if (GUI* digit = FindGui("", "KW_FAN_TIP_NUM_1")) digit->GoAniFrame(tens, FALSE, FALSE);
  if (GUI* digit = FindGui("", "KW_FAN_TIP_NUM_2")) digit->GoAniFrame(ones, FALSE, FALSE);
}

std::pair<int, int> CCMahLogicEx::FanTipFrames(int points) {
  // 7 points give frames 0 and 7, 123 is cut to 99 and gives 9 and 9, and a negative count gives 0
  // and 0.
  const int shown = std::clamp(points, 0, 99);
  return {shown / 10, shown % 10};
}

// The base handler is not called. Both tile lists are stored before the joker groups are set up,
// so the set-up runs with this deal's tiles.
int CCMahLogicEx::OnMsgJoker(const msgJoker* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  getmd()->setjokers(msg->Jokers.to_mahs());
  getmd()->setinstds(msg->Instds.to_mahs());
  getmj()->init_joker_groups();
  return 1;
}

int CCMahLogicEx::OnMsgAction(const msgAction* msg, int size) {
  const int result = CCMahLogic::OnMsgAction(msg, size);
  // The second argument tells a meld (true) from a discard, for which OnMsgPlay passes false.
  if (result != 0) PutAwayDiscardGuides(msg->Seat, true);
  return result;
}

int CCMahLogicEx::OnMsgTake(const msgTake* msg, int size) {
  if (getfw() != nullptr) getfw()->PlayEffect("Game.snd_Take", 0);
  return CCMahLogic::OnMsgTake(msg, size);
}

int CCMahLogicEx::OnMsgPlay(const msgPlay* msg, int size) {
  const int result = CCMahLogic::OnMsgPlay(msg, size);
  if (result != 0) PutAwayDiscardGuides(msg->Seat, false);
  return result;
}

int CCMahLogicEx::OnMsgHu(const msgHu* msg, int size) {
  const int result = CCMahLogic::OnMsgHu(msg, size);
  // Only a result of exactly 1 marks the panel as up; another non-zero result is passed on without
  // touching the flag.
  if (result == 1) isOnEndPanel = 1;
  return result;
}

// The ruleset's messages.

int CCMahLogicEx::OnMsgGameClose(const msgGameClose* msg, int size) {
  if (msg == nullptr || size != static_cast<int>(sizeof *msg)) return 0;
  static const char* const reasons[] = {"你所旁观的玩家已经离开", "你的开心豆不够，不能继续游戏",
                                        "本局游戏解散！"};
  // Reasons 0 to 2 pick a text. Any other reason shows none, but the game client is still closed
  // and the start button still requested.
  if (msg->Reason >= 0 && msg->Reason < 3) PushMovingMsg(reasons[msg->Reason]);
  if (getfw() != nullptr) getfw()->GameClientClose(10);
  SetWillShowBtnStart(true);
  return 1;
}

int CCMahLogicEx::OnMsgGameRuleZhuaDa(const msgGameRuleZhuaDa* msg, int size) {
  if (msg == nullptr || size != static_cast<int>(sizeof *msg)) return 0;
  m_bZhuaDa = msg->ZhuaDa;
  return 1;
}

// The base comes from the last OnMsgShowScore that carried a flag, or is 100 before one. With base
// 100 and -20 points the line reads "比赛底:100，积分:-20".
void CCMahLogicEx::ShowMatchScore(int points) {
  GUI* text = GetCfgGui("KW_GAMESCORE_TEXT");
  if (text == nullptr) return;
  char line[96];
  // Two ints take at most 22 characters, so the line fits the buffer; snprintf would cut a longer
  // one, not overrun.
  std::snprintf(line, sizeof line, "比赛底:%d，积分:%d", m_nMatchBase, points);
  SetWidgetText(text, line);
  text->SetRender(1);
}

int CCMahLogicEx::OnMsgShowScore(const msgShowScore* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  if (msg->Flag == 0) return 1;
  // Both values are stored before the box is looked up, so a later match result has the right base
  // even when the box does not exist.
  m_nMatchBase = msg->BaseScoreJF;
  m_nMatchScore = msg->GameScore;
  GUI* box = GetCfgGui("KW_GAMESCORE_BOX");
  if (box == nullptr) return 1;
  box->SetRender(1);
  ShowMatchScore(m_nMatchScore);
  return 1;
}

int CCMahLogicEx::OnMsgShowJFResult(const msgJFResult* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  // The win or loss takes the place of the score on screen only; m_nMatchScore keeps its value.
  ShowMatchScore(msg->WinLost);
  return 1;
}

int CCMahLogicEx::OnMsgMatchRoom(const msgMatchRoom* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  // A zero flag is accepted but does not clear m_bMatchRoom or bring the change-seat button back.
  if (msg->Flag != 0) {
    SetRender("KW_BTN_CHANGE_SEAT", 0);
    m_bMatchRoom = 1;
  }
  return 1;
}

// The cast of a null widget is null, so a null widget also ends in false and callers may pass a
// failed lookup straight in.
bool CCMahLogicEx::SetWidgetText(GUI* widget, const std::string& text) {
  if (auto* bm = dynamic_cast<uiBMText*>(widget)) {
    bm->SetText(text.c_str(), 0);
    return true;
  }
  if (auto* tt = dynamic_cast<uiTextCtrl*>(widget)) {
    tt->SetText(text.c_str(), 0);
    return true;
  }
  return false;
}

std::string CCMahLogicEx::GetWidgetText(GUI* widget) {
  if (auto* bm = dynamic_cast<uiBMText*>(widget)) return bm->GetText();
  if (auto* tt = dynamic_cast<uiTextCtrl*>(widget)) return tt->GetText();
  return {};
}

// These casts give null, not an error, when the base holds an object of another class.
CMahDataEx* CCMahLogicEx::getmdx() const { return dynamic_cast<CMahDataEx*>(getmd()); }
CMahRuleEx* CCMahLogicEx::getmrx() const { return dynamic_cast<CMahRuleEx*>(getmr()); }
CMahFanEx* CCMahLogicEx::getmfx() const { return dynamic_cast<CMahFanEx*>(getmf()); }
CCMahJudgeEx* CCMahLogicEx::getmjx() const { return dynamic_cast<CCMahJudgeEx*>(getmj()); }
