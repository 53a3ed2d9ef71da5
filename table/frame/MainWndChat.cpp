// MainWnd: table chat, phrases and player faces.
#include "table/frame/MainWnd.h"

#include "table/frame/ChatTexts.h"
#include "table/frame/IChatPanel.h"
#include "table/area/uiGameInterface.h"
#include "table/widgets/uiPlayerFace.h"

#include "server/CFrameworkPlayer.h"

#include "app/http/HttpManager.h"
#include "app/start/IDataCollect.h"
#include "app/bridge/SysFunc.h"

#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/Saturate.h"

#include <cstdio>
#include <set>

namespace {

constexpr const char* HISTORY_PANEL = "KW_CHAT_HISTORY_PANEL";
constexpr const char* COMMON_PANEL = "KW_CHAT_COMMON_PANEL";
constexpr const char* CHAT_TO_TEXT = "KW_CHAT_PANEL_TEXT_CHAT_TO";
constexpr const char* CITY_TEXT = "KW_PINFO_TEXT_CITY";
// The names ending in an underscore are completed by Keyed with a local seat index, so index 2
// gives KW_PLAYER_FACE_2.
constexpr const char* FACE_PREFIX = "KW_PLAYER_FACE_";
constexpr const char* SIGN_PREFIX = "KW_SIGN_MOBILE_";
constexpr const char* BUBBLE_BACK_PREFIX = "KW_CHAT_BUBBLE_BACK_";
constexpr const char* BUBBLE_TEXT_PREFIX = "KW_TEXT_CHAT_BUBBLE_";
constexpr const char* BUBBLE_EMOTION_PREFIX = "KW_EMOTION_CHAT_BUBBLE_";
constexpr const char* TOO_LONG = "【系统提示】您输入的聊天信息太长了!";
constexpr unsigned SYSTEM_RED = 0xFFFF0000;
// Counted in UTF-8 bytes, before the conversion to GB. With three bytes to a common Chinese
// character, 85 of them (255 bytes) pass and 86 (258 bytes) are refused.
constexpr std::size_t CHAT_MAX_BYTES = 256;
constexpr int HISTORY_MAX_LINES = 10;
constexpr unsigned char FLAG_CHAT = 0x04;
constexpr unsigned char FLAG_TALK = 0x20;
constexpr unsigned char KIND_PRIVATE = 0;
constexpr int CLIENT_MOBILE = 2;
constexpr int FACES = 4;
// The bubble: opaque at once, fading after a stay.
constexpr unsigned ACTION_FADE = 241;
constexpr unsigned BUBBLE_FADE_FRAMES = 60;
constexpr unsigned BUBBLE_STAY_FRAMES = 300;
constexpr float BUBBLE_MARGIN = 60;
constexpr short SCORE_COLUMN_MONEY = 2;

std::string Keyed(const char* prefix, int index) { return prefix + std::to_string(index); }

// Ids whose extended information was asked for, in this process.
std::set<int>& RequestedCities() {
  // Lives until the process ends and is shared by all windows, so a number once entered stays
  // known across tables.
  static std::set<int> ids;
  return ids;
}

// Multiplying first keeps the fraction from being lost: 1 of 3 gives 100 / 3, cut to 33. The total
// must not be zero, which the caller has to ensure.
std::string Percent(long long part, long long total) { return std::to_string(part * 100 / total) + "％"; }

}  // namespace

bool MainWnd::SetChatLimit(int windowMs, short count) {
  m_nChatLimitTime = windowMs;
  m_wChatLimitCount = count;
  return true;
}

bool MainWnd::AddChatByKind(CHATKIND kind) {
  // Each kind has its own counter, so phrases do not use up the allowance for typed text. Both
  // share the window and count set by SetChatLimit.
  return m_mapChatCounters[kind].Add(GetTickCount(), m_nChatLimitTime, m_wChatLimitCount);
}

bool MainWnd::GetEmotion(const std::string& text, std::vector<int>& numbers) {
  int number = 0;
  if (!ParseEmotionCode(text, number)) return false;
  // The number is appended, and a text that is no emotion code leaves the list as it was. ShowChat
  // relies on this to choose the kind of bubble.
  numbers.push_back(number);
  return true;
}

short MainWnd::LocalIndexOf(const PlayerLibrary& player) const {
  return m_lpGameArea ? m_lpGameArea->GetLocalBySeat(player.getSeat()) : 0;
}

PlayerLibrary* MainWnd::ChatTargetPlayer() const {
  // Target 0 or the player himself means there is no private target. FindPlayer may also come back
  // empty, so callers must handle null.
  return m_llChatTo != 0 && m_llChatTo != SelfID() ? FindPlayer(m_llChatTo) : nullptr;
}

bool MainWnd::InitHistoryPanel() {
  if (IChatPanel* history = ChatPanelOf(GetCfgGui(m_lpFrameWnd, HISTORY_PANEL)))
    history->SetChatMaxCount(HISTORY_MAX_LINES);
  return true;
}

bool MainWnd::InitEmotionPanel() { return true; }

bool MainWnd::InitCommonPanel() {
  IChatPanel* panel = ChatPanelOf(GetCfgGui(m_lpFrameWnd, COMMON_PANEL));
  if (!panel) return true;
  m_vecTalks = Talk::LoadList();
  // The limit is set to the size of the list before the lines go in, so that every phrase fits. A
  // phrase's position in m_vecTalks is the number sent over the network.
  panel->SetChatMaxCount(static_cast<int>(m_vecTalks.size()));
  for (const Talk& talk : m_vecTalks) panel->InsertChat(talk.Label());
  return true;
}

const Talk* MainWnd::FindTalk(short phrase) const {
  // Numbers outside the list, including negative ones from the network, give null. The pointer
  // leads into m_vecTalks and must not be kept across a reload of the list.
  return phrase >= 0 && static_cast<std::size_t>(phrase) < m_vecTalks.size() ? &m_vecTalks[phrase] : nullptr;
}

bool MainWnd::SendChat(unsigned colour, const std::string& text) {
  int taken = 0;
  // The game area sees the text first, even one that is too long. The limit counter advances only
  // when there is a game area, since the call is part of its arguments.
  if (m_lpGameArea) taken = m_lpGameArea->OnSendChat(colour, text, AddChatByKind(CHATKIND_TEXT) ? 1 : 0);
  if (text.size() >= CHAT_MAX_BYTES) {
    // The notice appears only in this player's own window, and nothing is sent.
    ShowChat(SYSTEM_RED, TOO_LONG, SelfID());
    return false;
  }
  // A nonzero answer means the game area has dealt with the text, so it does not go to the server.
  if (taken != 0) return false;
  if (!FindPlayer(SelfID())) return true;
  std::string gb;
  // The server is sent GB text. If the conversion fails, an empty text goes out instead of a
  // partly converted one.
  if (!SysFunc::UTF_8ToGB_18030_2000(text.c_str(), gb)) gb.clear();
  PlayerLibrary* target = ChatTargetPlayer();
  if (IsOnlineGame()) {
    if (target)
      SendChatMsg(false, colour, target->getBrandID(), target->getNumberID(), gb);
    else
      SendChatMsg(true, colour, 0, 0, gb);
    return true;
  }
  msgMessageBox rec{};
  // Without a target the offline record carries the player's own ids, where the online message
  // above carries zeros.
  rec.BrandID = target ? target->getBrandID() : static_cast<unsigned>(m_nSelfBrandID);
  rec.NumberID = target ? target->getNumberID() : static_cast<unsigned>(m_nSelfNumberID);
  rec.Method = FLAG_CHAT;
  rec.Color = colour;
  CFrameworkPlayer::CopyFieldText(rec.Text, sizeof rec.Text, gb.c_str());
  SendPacketToServer(rec);
  return true;
}

bool MainWnd::SendTalk(unsigned colour, short phrase) {
  if (IsOnlineGame() && phrase == 0) IDataCollect::Get().pushTimePoint1("俏皮");
  const Talk* talk = FindTalk(phrase);
  // An unknown phrase still reaches the game area, with an empty text. As in SendChat, the limit
  // counter runs only if there is a game area, and a nonzero answer stops the sending.
  if (m_lpGameArea &&
      m_lpGameArea->OnSendTalk(colour, phrase, talk ? talk->strText : std::string(),
                               AddChatByKind(CHATKIND_TALK) ? 1 : 0) != 0)
    return false;
  if (!FindPlayer(SelfID())) return true;
  PlayerLibrary* target = ChatTargetPlayer();
  const unsigned brand = target ? target->getBrandID() : static_cast<unsigned>(m_nSelfBrandID);
  const unsigned number = target ? target->getNumberID() : static_cast<unsigned>(m_nSelfNumberID);
  if (IsOnlineGame()) {
    msgTalkMsg rec{};
    rec.TalkKind = 0;
    // PhraseNo carries the colour here, and the phrase number travels in TalkValue.
    rec.PhraseNo = colour;
    rec.BrandID = brand;
    rec.NumberID = number;
    rec.TalkValue = phrase;
    SendPacketToServer(rec);
    return true;
  }
  msgMessageBox rec{};
  rec.BrandID = brand;
  rec.NumberID = number;
  // Offline, phrases share the record type of typed chat, and Method tells them apart. The phrase
  // number is sent as decimal text, so 12 becomes "12".
  rec.Method = FLAG_TALK;
  rec.Color = colour;
  CFrameworkPlayer::CopyFieldText(rec.Text, sizeof rec.Text, std::to_string(phrase).c_str());
  SendPacketToServer(rec);
  return true;
}

void MainWnd::ShowBubble(short local, const std::string& text, const std::vector<int>& emotion) {
  const std::string back = Keyed(BUBBLE_BACK_PREFIX, local);
  const std::string textKey = Keyed(BUBBLE_TEXT_PREFIX, local);
  const std::string emotionKey = Keyed(BUBBLE_EMOTION_PREFIX, local);
  const bool isEmotion = !emotion.empty();
  GUI* shown = GetCfgGui(m_lpFrameWnd, isEmotion ? emotionKey : textKey);
  // Text and emotion share one background, so the one not in use is hidden, or it would remain
  // from an earlier bubble.
  if (GUI* hidden = GetCfgGui(m_lpFrameWnd, isEmotion ? textKey : emotionKey)) hidden->SetVisible(FALSE);
  GUI* backGui = GetCfgGui(m_lpFrameWnd, back);
  for (GUI* gui : {shown, backGui}) {
    if (!gui) continue;
    // A fade from the previous bubble may still be running. It is stopped before the alpha is
    // reset, otherwise it would go on dimming the new bubble.
    gui->StopAction(ACTION_FADE);
    gui->SetAlpha(255, TRUE);
    gui->SetVisible(TRUE);
  }
  m_lpUI->SetGameView(m_lpFrameWnd);
  if (isEmotion)
    m_lpUI->SetGUIFrame(emotionKey, emotion.front());
  else
    m_lpUI->SetText(textKey, text);
  // The background is sized only after the content is set, because it follows the content's size.
  // The margin covers both sides together: a text 200 wide gets a background 260 wide.
  if (shown && backGui) {
    const Size size = shown->GetSize();
    backGui->SetSize(TruncateToLong(size.cx + BUBBLE_MARGIN), TruncateToLong(size.cy + BUBBLE_MARGIN));
  }
  for (GUI* gui : {shown, backGui})
    if (gui) gui->AutoFaceOut(BUBBLE_FADE_FRAMES, BUBBLE_STAY_FRAMES, TRUE, TRUE);
  // Placed last, since the background may have a new size by now.
  ArrangeCfgGui(m_lpFrameWnd, back);
}

void MainWnd::AddHistoryLine(const std::string& line) {
  if (IChatPanel* history = ChatPanelOf(GetCfgGui(m_lpFrameWnd, HISTORY_PANEL))) history->InsertChat(line);
}

void MainWnd::ShowChat(unsigned colour, const std::string& text, long long id) {
  // The game area can take over the display with a nonzero answer, and then neither history nor
  // bubble appears.
  if (m_lpGameArea && m_lpGameArea->OnShowChat(id, colour, text) != 0) return;
  // User id 0 is the system: a history line without speaker or bubble.
  if (id == 0) {
    AddHistoryLine(text);
    return;
  }
  PlayerLibrary* speaker = FindPlayer(id);
  // A speaker who cannot be found is dropped entirely, without a history line.
  if (!speaker) return;
  std::vector<int> emotion;
  // Emotion codes go only to the bubble. Any other text also enters the history, with the
  // speaker's name in front.
  if (!GetEmotion(text, emotion)) AddHistoryLine(std::string(speaker->getNickName()) + "说:" + text);
  ShowBubble(LocalIndexOf(*speaker), text, emotion);
}

bool MainWnd::ShowTalk(unsigned colour, short phrase, long long id) {
  const Talk* talk = FindTalk(phrase);
  const std::string text = talk ? talk->strText : std::string();
  const int taken = m_lpGameArea ? m_lpGameArea->OnShowTalk(id, colour, phrase, text) : 0;
  // The game area has been told by now, even of a phrase missing from the list. Only here do an
  // unknown phrase and a taken one end.
  if (!talk || taken != 0) return false;
  PlayerLibrary* speaker = FindPlayer(id);
  if (!speaker || !GetCfgGui(m_lpFrameWnd, COMMON_PANEL)) return false;
  if (m_lpGameArea) {
    // The recording depends on the speaker's sex, and an empty path means the phrase stays silent.
    const std::string voice = talk->Voice(speaker->IsMale());
    if (!voice.empty()) m_lpGameArea->PlayEffectFromPath(voice.c_str(), FALSE);
  }
  // The empty emotion list selects the text bubble. Phrases leave no line in the history.
  ShowBubble(LocalIndexOf(*speaker), text, {});
  return true;
}

void MainWnd::OnPacketChatMsg(unsigned char kind, unsigned int colour, unsigned int brandId,
                              unsigned int numberId, const std::string& gbText) {
  std::string text;
  // A text that cannot be converted is handled as empty, and the message still goes through the
  // steps below.
  if (!SysFunc::GB_18030_2000ToUTF_8(gbText.c_str(), text)) text.clear();
  const long long id = MakeUserID(brandId, numberId);
  // The game area gets the plain text before hints are looked for or a name is put in front.
  if (m_lpGameArea && m_lpGameArea->OnChatMsg(id, kind, colour, text) != 0) return;
  // Only the system's texts carry hints; a player's "|" is plain chat.
  if (id == 0 && ParseChatMsgToHint(text)) return;
  std::string line = text;
  if (kind == KIND_PRIVATE)
    if (PlayerLibrary* sender = FindPlayer(id)) line = std::string(sender->getNickName()) + "对你说:" + text;
  // ShowChat asks the game area again, this time through OnShowChat, so an area that let the
  // message pass above can still take over its display.
  ShowChat(colour, line, id);
}

bool MainWnd::ParseChatMsgToHint(const std::string& text) {
  const std::vector<ChatHint> hints = ParseChatHints(text);
  for (const ChatHint& hint : hints) ShowDialogHint(true, hint.strKind, hint.strText);
  // One text may hold several hints, each shown in turn. False means there was none, and the
  // caller then shows the text as chat.
  return !hints.empty();
}

bool MainWnd::ResetChatTo(long long id) {
  GUI* widget = GetCfgGui(m_lpFrameWnd, CHAT_TO_TEXT);
  if (!widget) return true;
  // Must be set before ChatTargetPlayer is called below, which reads it. Without the text widget
  // the old target stays in force.
  m_llChatTo = id;
  m_lpUI->SetGameView(m_lpFrameWnd);
  // Emptied first, so that target 0, the player himself or someone not found leaves no old name
  // behind.
  m_lpUI->SetText(CHAT_TO_TEXT, "");
  if (PlayerLibrary* target = ChatTargetPlayer())
    m_lpUI->SetText(CHAT_TO_TEXT, std::string("To:") + target->getNickName());
  return true;
}

bool MainWnd::ShowFaceInfo(long long id, bool show) {
  PlayerLibrary* player = FindPlayer(id);
  if (!player) return false;
  auto* face = dynamic_cast<uiPlayerFace*>(GetCfgGui(m_lpFrameWnd, Keyed(FACE_PREFIX, LocalIndexOf(*player))));
  if (!face) return true;
  face->SetVisible(show ? TRUE : FALSE);
  if (!show) return true;
  const std::string name = player->getNickName();
  long long shownScore = player->getPlayTypeScore();
  // The player's own score is the starting value and stands when there is no game area.
  // GetShownScore can put another in its place.
  if (m_lpGameArea) m_lpGameArea->GetShownScore(player->getSeat(), shownScore);
  const std::string score = std::to_string(shownScore);
  face->SetNameText(name.c_str());
  face->SetScoreText(score.c_str());
  const std::string title = m_TableData.PlayType == SCORE_COLUMN_MONEY ? player->GetTitleMoney()
                                                                        : player->GetTitleScore();
  face->SetRankText(title.c_str());
  const long long wins = player->getWin(), losses = player->getLose(), draws = player->getDraw(),
                  escapes = player->getEscape();
  long long total = wins + losses + draws + escapes;
  // A player without games would cause a division by zero in Percent. With 1 as the total, both
  // rates come out as 0. Draws count too: 3 wins, 1 loss, no draw and 1 escape make 5, so 60 and
  // 20 percent.
  if (total == 0) total = 1;
  face->SetWinlostText(Percent(wins, total).c_str());
  face->SetEscapeText(Percent(escapes, total).c_str());
  const std::string results = "胜" + std::to_string(wins) + " 负" + std::to_string(losses) + " 逃" +
                              std::to_string(escapes);
  face->SetAllRoundText(results.c_str());
  face->SetSex(player->IsMale() ? 1 : 0);
  const std::string idText = std::to_string(player->getBrandID()) + "." + std::to_string(player->getNumberID());
  face->SetIDText(idText.c_str());
  std::string city;
  const std::string cityKey = "USERINFOEX_PRO_CITY_" + std::to_string(static_cast<int>(player->getNumberID()));
  // The city comes from local storage alone. Until one is stored, the face shows a text saying
  // that it is being looked up.
  if (!SysFunc::LoadStringData(cityKey.c_str(), city) || city.empty()) city = "查询中";
  face->SetCity(city.c_str());
  face->SetPlayerInfo(player->IsMale(), name.c_str(), idText.c_str(), score.c_str(), player->getWin(),
                      player->getLose(), player->getDraw(), player->getEscape(), city.c_str());
  return true;
}

bool MainWnd::ShowSignMobile(long long id, bool show) {
  PlayerLibrary* player = FindPlayer(id);
  if (!player) return false;
  // The sign is also switched off explicitly for other clients, so it does not linger from a
  // previous player in that seat.
  const bool mobile = show && player->getClientType() == CLIENT_MOBILE;
  SetRender(Keyed(SIGN_PREFIX, LocalIndexOf(*player)), mobile ? 1 : 0, 0);
  return true;
}

bool MainWnd::OnTryReqUserInfoEx(const std::string& faceKey) {
  if (!GetCfgGui(m_lpFrameWnd, CITY_TEXT)) return false;
  int local = -1;
  for (int i = 0; i < FACES; ++i)
    if (faceKey == Keyed(FACE_PREFIX, i)) local = i;
  // A key that matches none of the four face names ends here without a request.
  if (local < 0) return false;
  // For local seat 1 a city stored under the player's own number is enough, and no request is
  // made. This key differs from the one ShowFaceInfo reads.
  if (local == 1) {
    char key[64];
    std::snprintf(key, sizeof key, "%s_%d", "KW_DATA_CUR_CITY", m_nSelfNumberID);
    std::string city;
    if (SysFunc::LoadStringData(key, city)) return true;
  }
  GCFW::IPLAYER* player = nullptr;
  // An empty seat has nobody to ask about.
  if (!GetPlayingPlayerBySeat(GetSeatByLocal(static_cast<short>(local)), player) || !player) return false;
  const int number = static_cast<int>(player->getNumberID());
  // The check also records the number, so a second try for the same player sends nothing, whatever
  // became of the first request.
  if (!OnCheckLocalUserInfoEx(number))
    if (HttpManager* http = HttpManager::sharedHttpManager()) http->ObtainUserInfoEx(std::to_string(number));
  return true;
}

// The insert both tests and records: the first call for 1001 adds it and returns false, later ones
// find it and return true. Calling this just to look would suppress the request.
bool MainWnd::OnCheckLocalUserInfoEx(int numberId) { return !RequestedCities().insert(numberId).second; }
