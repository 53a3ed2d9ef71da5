// CCMahLogicEx: the result of a hand: the scores into the table data and
// the single-player statistics, the task's prize offer, the win animation,
// the ruleset's end panel with its rows and flags, and a seat's tiles on
// it.

#include "client/CCMahLogicEx.h"

#include "app/bridge/SysFunc.h"
#include "client/TableCodes.h"
#include "rules/ActionPower.h"
#include "rules/CMahData.h"
#include "rules/HuType.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace tablecode;

namespace {

constexpr long long kShownScale = 100;  // single-player shows scores x 100
constexpr long long kRobotRefill = 10000;
constexpr float kFlagSmall = 0.72F;
constexpr float kFlagHalf = 0.5F;

std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// The low 32 bits of a seat's 64-bit win or loss, as the client reads it.
int LowScore(long long value) {
  // Going through unsigned types keeps the low bits without a signed overflow: 4294967295 becomes
  // -1, and -5 stays -5.
  return static_cast<int>(static_cast<unsigned int>(static_cast<unsigned long long>(value)));
}

// Scores come from the network: their sums are held at the ends of the
// 64-bit range rather than wrapped.
long long SaturatedSum(long long total, long long score) {
  long long sum = 0;
  if (!__builtin_add_overflow(total, score, &sum)) return sum;
  // A sum can overflow only when both numbers have the same sign, so the sign of score tells which
  // end of the range was passed.
  return score > 0 ? LLONG_MAX : LLONG_MIN;
}

}  // namespace

int CCMahLogicEx::OnMsgResult(const msgResult* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  CMahData* md = getmd();
  GCFW::uiFrameworkInterface* frame = getfw();
  const bool online = frame->IsOnlineGame();
  const int animations = IsOpenAniSwitch();
  const short seats = get_max_player();
  int winners = 0;
  short lastWinner = -1;
  for (short i = 0; i < seats && i < 4; ++i) {
    // The scores go into the table data first because the statistics, the total and the end panel
    // read them from there. Whether a seat won is taken from the table data and not from this
    // message, so it must have been stored before. With several winners, lastWinner ends as the
    // highest seat.
    md->set_win_lost(i, LowScore(msg->Scores[i]));
    if (md->get_hu_idx(i) != 0) {
      ++winners;
      lastWinner = i;
    }
  }

  if (!online) {
    for (short i = 0; i < seats && i < 4; ++i) {
      ConsolePlayerInfo* record = m_lpConsoleInfo[i].get();
      if (record == nullptr) continue;
      const long long v = static_cast<long long>(md->get_win_lost(i)) * kShownScale;
      // A score of 12 adds 1200 to the coins, the total and the win score. A score of -12 adds
      // -1200, and llLoseScore collects it with its minus sign.
      record->llCoin += v;
      record->llTotal += v;
      (v > 0 ? record->llWinScore : record->llLoseScore) += v;
      // Seats above 0 get one refill when they run out: 500 coins less 1200 gives -700, which
      // becomes 9300. Seat 0, the user's record, is left at zero or below.
      if (i > 0 && record->llCoin <= 0) record->llCoin += kRobotRefill;
      // Each record gains one draw, win or loss per hand. The choice rests on the winning index
      // and not on the sign of the score.
      if (winners == 0)
        ++record->llDraw;
      else if (md->get_hu_idx(i) != 0)
        ++record->llWin;
      else
        ++record->llLose;
      ConsolePlayerInfo::saveConsoleData(GameKey("KW_DATA_CONSOLE_PINFO", i), record);
    }
    if (const ConsolePlayerInfo* own = m_lpConsoleInfo[0].get()) {
      const long long games = own->Games();
      char text[64];
      std::snprintf(text, sizeof text, "%lld/%d", games, TASK_GAMES);
      if (GUI* count = GetCfgGui("KW_CONSOLETASK_NUM")) SetWidgetText(count, text);
      const std::string key = GameKey("KW_DATA_CONSOLETASK", 0);
      const int state = SysFunc::LoadIntData(key.c_str());
      // TASK_DONE passes as well as TASK_OPEN, so the offer returns after each hand until the
      // state changes to something else. The state is written to both stores because
      // LoadConsoleTaskState turns to the second when the first still says open.
      if ((state == TASK_OPEN || state == TASK_DONE) && games >= TASK_GAMES) {
        SysFunc::SaveIntData(key.c_str(), TASK_DONE);
        SysFunc::SaveStorageData(key.c_str(), std::to_string(TASK_DONE).c_str());
        ShowTaskPrompt("提示：您已经完成了单机任务，是否马上去领奖？");
      }
      if (GUI* score = FindGui("", "KW_MY_SCORE")) SetWidgetText(score, std::to_string(own->llCoin));
    }
  }

  const short mine = GetMySeatNo();
  m_nLastScore = checkseat(mine) ? md->get_win_lost(mine) : 0;
  m_nTotalScore = SaturatedSum(m_nTotalScore, m_nLastScore);
  // The shown score is read as atoi would, past the 64-bit range held at its ends.
  if (GUI* score = FindGui("", "KW_MY_SCORE"); online && score != nullptr)
    SetWidgetText(score, std::to_string(SaturatedSum(std::strtoll(GetWidgetText(score).c_str(), nullptr, 10), m_nLastScore)));

  // A drawn hand, or animations switched off, opens the end panel at once; otherwise the win
  // animation runs and the panel is not opened here. Only the low byte of the setting counts, so
  // 256 would mean off.
  if (winners == 0 || (animations & 0xFF) == 0) {
    ShowEndPanel(1);
    PlayEffect(winners == 0 ? "Game.snd_Drawn" : "Game.snd_Face");
    ShowHistory(1);
    return 0;
  }
  PlayEffect("Game.snd_Face");
  SetHuDanFang(msg->ResultMah);
  ShowHistory(1);
  // With several winners the animation plays at one place, that of the highest winning seat.
  const short local = GetLocalBySeat(lastWinner);
  GCFW::IPLAYER* player = GetPlayerByLocal(local);
  std::string name;
  if (player == nullptr || !GetActAni(POWER_HU, player->IsMale() ? 1 : 0, name)) return 0;
  char caption[260], body[260];
  std::snprintf(caption, sizeof caption, "%s_%d_ZI", name.c_str(), local);
  std::snprintf(body, sizeof body, "%s_%d", name.c_str(), local);
  GUI* captionWidget = FindGui("GV", caption);
  GUI* bodyWidget = FindGui("GV", body);
  // Both widgets must exist before either starts, so the caption and the figure do not appear
  // without each other.
  if (captionWidget == nullptr || bodyWidget == nullptr) return 0;
  bodyWidget->ReStartAni(-1, 1, 0, 0);
  SetRender(body, 1);
  Relayout("", body);
  captionWidget->ReStartAni(1, 1, 0, 0);
  SetRender(caption, 1);
  Relayout("", caption);
  SetWillShowBtnStart(true);
  return 0;
}

// Gives the panel row of a seat when the first winner takes row 0 and the others follow in seat
// order. With winner 2, seats 0, 1 and 3 go to rows 1, 2 and 3. The winner's own seat is not
// mapped to 0 here: winner 1 with seat 1 gives 1.
int CCMahLogicEx::TransToClientSeat(int firstWinner, int seat) {
  if (firstWinner == 0 || firstWinner == -1) return seat;
  if (firstWinner == 1) return seat == 0 ? 1 : seat;
  if (firstWinner == 2) return seat == 3 ? 3 : seat + 1;
  return seat + 1;
}

std::vector<int> CCMahLogicEx::EndPanelRows(bool drawn) {
  CMahData* md = getmd();
  const short seats = get_max_player();
  std::vector<int> rows;
  // In a drawn hand the rows equal the seats. Otherwise row 0 is kept for winners and the rest
  // count up from 1: if seat 2 wins, the seats get rows 1, 2, 0, 3.
  int next = drawn ? 0 : 1;
  for (short n = 0; n < seats; ++n) rows.push_back(md->get_hu_idx(n) != 0 ? 0 : next++);
  return rows;
}

short CCMahLogicEx::EndSeatToLocal(short seat) {
  const short relative = static_cast<short>(GetLocalBySeat(seat) - 1);
  // Shifts local numbers so that the user's own seat is 0. At a table of four, local 1 gives 0,
  // and local 0 gives -1, which wraps to 3.
  return relative < 0 ? static_cast<short>(relative + get_max_player()) : relative;
}

void CCMahLogicEx::ShowEndPanel(signed char show) {
  if (show == 0) {
    SetRender("KW_END_PANEL", 0);
    return;
  }
  // The hand is over: its tile guides go, or they glide on over the panel.
  ShowHintExist(0, 0, 0);
  ShowHintAlready4(0, 0, 0);
  if (!check()) return;
  CMahData* md = getmd();
  const short seats = get_max_player();
  static const char* const kRowFlags[] = {"KW_END_FLAG_LJ_",  "KW_END_FLAG_LZ_",
                                          "KW_END_FLAG_FQ_",  "KW_END_FLAG_ZM_",
                                          "KW_END_FLAG_CB_",  "KW_END_FLAG_FCB_",
                                          "KW_END_FLAG_HU_",  "KW_END_FLAG_BACK_GREY_"};
  for (short i = 0; i < seats; ++i) {
    // The code below mostly switches flags on, so those left from the last hand have to be cleared
    // here for each row.
    for (const char* flag : kRowFlags) SetRender(Numbered(flag, i), 0);
    SetRender(Numbered("KW_END_PLAYER_BACK_", i), 1);
  }
  short first = -1;
  for (short k = 0; k < seats && first == -1; ++k)
    if (md->get_hu_idx(k) != 0) first = k;
  int winners = 0;
  const std::vector<int> rows = EndPanelRows(first == -1);
  for (short k = 0; k < seats; ++k) {
    const int row = rows[k];
    if (md->get_hu_idx(k) != 0) {
      SetFanInfo(k);
      SetEndInfo(k, 1, first);
      ++winners;
    } else {
      SetEndInfo(k, 0, first);
    }
    SetRender(Numbered("KW_END_PLAYER_", row), 1);
  }
  if (winners != 0) {
    SetRender("KW_END_DRAWN", 0);
  } else {
    SetFanInfo(0);
    SetRender("KW_END_DRAWN", 1);
    SetRender("KW_END_FLAG_LJ_0", 1);
  }
  // SetEndResult works out the rows again through EndPanelRows, so it must get the same drawn
  // state as above or the names and scores would land in other rows.
  SetEndResult(winners == 0 ? 1 : 0);
  SetRender("KW_END_PANEL", 1);
  MoveEndPanelII(0);
}

void CCMahLogicEx::SetEndInfo(short seat, signed char isWinner, short firstWinner) {
  if (firstWinner == -1 || !check()) return;
  CMahData* md = getmd();
  const unsigned char type = md->get_hu_type(seat);
  // Collects the keys of the flags in the order they are switched on. The grey backs and the
  // holders are not recorded.
  const auto stamp = [](const std::string& key) { EndHuFlagList.push_back(key); };
  if (isWinner != 0) {
    SetRender("EndFlagKe0", 1);
    if (type == HU_SELF_DRAWN) {
      SetRender("KW_END_FLAG_ZM_0", 1);
      stamp("KW_END_FLAG_ZM_0");
    } else {
      SetRender("KW_END_FLAG_HU_0", 1);
      stamp("KW_END_FLAG_HU_0");
      // A win on another seat's tile also marks the seat that gave it. If seat 2 wins on a tile
      // from seat 0, the row is 1 and KW_END_FLAG_FQ_1 lights up.
      const int row = TransToClientSeat(seat, md->getdiscard(seat));
      SetRender(Numbered("EndFlagKe", row), 1);
      SetRender(Numbered("KW_END_FLAG_FQ_", row), 1);
      stamp(Numbered("KW_END_FLAG_FQ_", row));
      SetRender(Numbered("KW_END_FLAG_BACK_GREY_", row), 1);
    }
  }
  SetRender(Numbered("EndFlagKe", TransToClientSeat(firstWinner, seat)), 1);
  if (type != HU_SELF_DRAWN && type != HU_DISCARD && type != HU_ROB_KONG) return;

  std::vector<short> liable, reverse;
  md->getcbseats(seat, liable);
  md->getfcbseats(seat, reverse);
  for (const auto& [seats, prefix] : {std::pair{&liable, "KW_END_FLAG_CB_"},
                                      std::pair{&reverse, "KW_END_FLAG_FCB_"}}) {
    // The table data names seats while the widgets are numbered by row, so each seat is converted
    // before its flag is set.
    for (short s : *seats) {
      const int row = TransToClientSeat(firstWinner, s);
      SetRender(Numbered(prefix, row), 1);
      stamp(Numbered(prefix, row));
      SetRender(Numbered("KW_END_FLAG_BACK_GREY_", row), 1);
    }
  }
  std::vector<short> doubled, single;
  tryFindMutiSigleFlagList(doubled, single, liable, reverse);
  const short discarder = md->getdiscard(firstWinner);
  const auto shrink = [&](short s, float scale, float dx, float dy, int kind) {
    const int row = TransToClientSeat(firstWinner, s);
    GUI* holder = FindGui("", Numbered("EndFlagKe", row));
    if (holder == nullptr) return;
    holder->SetScale(scale);
    holder->SetOffset(dx, dy);
    // emplace does not replace an existing entry, so the first kind recorded for a row stays even
    // if the row is scaled again.
    m_mapScaledFlag.emplace(static_cast<short>(row), kind);
  };
  if (!doubled.empty()) {
    // A seat that also gave the winning tile carries the discard flag as well, so its holder
    // shrinks to 0.5 instead of 0.72 and is moved further.
    if (type == HU_SELF_DRAWN)
      shrink(doubled.front(), kFlagSmall, 30, 7, 2);
    else if (type == HU_DISCARD && discarder == doubled.front())
      shrink(doubled.front(), kFlagHalf, 64, 13, 3);
  }
  for (short s : single)
    if (type == HU_DISCARD && discarder == s) shrink(s, kFlagSmall, 30, 7, 2);
}

void CCMahLogicEx::SetEndResult(signed char drawn) {
  if (!check()) return;
  CMahData* md = getmd();
  const bool online = getfw()->IsOnlineGame();
  // Indexed by the result of EndSeatToLocal: 0 is the user, then the next, the opposite and the
  // previous seat.
  static const char* const kRelative[] = {"自家", "下家", "对家", "上家"};
  const std::vector<int> rows = EndPanelRows(drawn != 0);
  const short seats = get_max_player();
  for (short n = 0; n < seats && n < 4; ++n) {
    const int row = rows[n];
    const long long score = md->get_win_lost(n);
    SetText(Numbered("KW_END_SCORE_", row), std::to_string(online ? score : score * kShownScale));
    const short relative = EndSeatToLocal(n);
    SetText(Numbered("KW_END_NAME_", row),
            std::string(relative >= 0 && relative < 4 ? kRelative[relative] : "") + ":" +
                m_strNickName[n]);
    GCFW::IPLAYER* player = GetPlayerBySeat(n);
    GUI* face = FindGui("", Numbered("KW_END_FACE_", row));
    if (player == nullptr || face == nullptr) continue;
    // The scale is read before the frame change and put back after it, so the portrait keeps its
    // size whatever the frame change does to it.
    const FLOAT scale = face->GetScaleX();
    face->GoAniFrame(player->IsMale() ? 1 : 0, 0, 0);
    face->SetScale(scale);
  }
}

void CCMahLogicEx::SetEndMahs(short seat) {
  if (!check()) return;
  // This row is the seat's position relative to the user, not the winner-first order that
  // EndPanelRows gives.
  const short row = EndSeatToLocal(seat);
  const bool winner = getmd()->get_hu_idx(seat) != 0;
  SetRender(Numbered("KW_END_PLAYER_BACK_", row), winner ? 0 : 1);
  SetRender(Numbered("KW_END_MAH_CIRCLE_", row), winner ? 1 : 0);
  ShowEndMahs(Numbered("KW_END_MAH_", row), seat, winner ? MAHS{m_byHuDanFang} : MAHS{});
}
