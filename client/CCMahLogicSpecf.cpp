// CCMahLogic: the tile-specifying tool: the server's power, pool and end,
// the pool and chosen views and the moves between them; its five requests
// are beside the others.

#include "client/CCMahLogic.h"

#include "client/TableCodes.h"
#include "server/GameSteps.h"

#include "rules/CMahData.h"
#include "rules/CMahRule.h"

#include <algorithm>

using namespace tablecode;

namespace {

// These are bits of msgSpecfPower::Power and may be combined: 5 grants the hand and the wall
// together.
enum : unsigned char {
  SPECF_HAND = 1,
  SPECF_DANFANG = 2,
  SPECF_WALL = 4,
  SPECF_ASK = 8,
};

constexpr unsigned kSpecfChatColour = 0xFFFF00FF;

// One tile of the value out of the list; false when it holds none.
bool Take(std::vector<unsigned char>& list, unsigned char mah) {
  // Only the first match is erased, so with two equal tiles in the list one remains after a call.
  const auto it = std::find(list.begin(), list.end(), mah);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

int CCMahLogic::OnMsgSpecfPower(const msgSpecfPower* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  const unsigned char bits = msg->Power;
  // Zero withdraws the tool: all its views are hidden and the lists are left as they are.
  if (bits == 0) {
    HideToSpecfUIs();
    HideSpecfUIs();
    HideSpecfWallUIs();
    return 1;
  }
  // The pool is copied afresh from the game data and the chosen list emptied, so each non-zero
  // power discards a selection in progress. OnMsgSpecfData must have stored the pool before this
  // for the views to show it.
  MAHS pool;
  getmd()->get_to_specfs(pool);
  getgld()->toSpecfMahs = pool;
  getgld()->specfMahs.clear();
  const auto views = [this] {
    ShowToSpecfMahs();
    ShowSpecfMahs();
  };
  if (bits & SPECF_HAND) {
    views();
    SetRender("KW_BTN_SPECF_HAND", 1);
    SetRender("KW_BTN_SPECF_END", 1);
  }
  if (bits & SPECF_DANFANG) {
    views();
    SetRender("KW_BTN_SPECF_DF", 1);
    SetRender("KW_BTN_SPECF_END", 1);
  }
  if (bits & SPECF_WALL) {
    views();
    SetRender("KW_BTN_SPECF_REQ", 0);
    SetRender("KW_BTN_SPECF_WALL", 1);
    SetRender("KW_BTN_SPECF_END", 1);
  }
  // This test has to stay last, because it reverses buttons set above. With bits 12 the wall
  // branch shows the wall and end buttons, then this one hides both and shows the request button
  // instead.
  if (bits & SPECF_ASK) {
    SetRender("KW_BTN_SPECF_REQ", 1);
    SetRender("KW_BTN_SPECF_WALL", 0);
    SetRender("KW_BTN_SPECF_END", 0);
  }
  SetEnableOut("KW_TO_SPECF_MAH", 1);
  PushMovingMsg("您可以开始做牌了......");
  return 1;
}

int CCMahLogic::OnMsgSpecfData(const msgSpecfData* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  getfw()->ShowChat(kSpecfChatColour, "做牌中。。。", 0);
  // The tiles are only stored here; nothing is drawn until a power message copies them into the
  // pool.
  getmd()->set_to_specfs(msg->Mahs.to_mahs());
  return 1;
}

int CCMahLogic::OnMsgSpecfEnd(const msgSpecfEnd* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  HideToSpecfUIs();
  HideSpecfUIs();
  HideSpecfWallUIs();
  // The request button returns only during the tile-playing step, the same condition OnBtnSpecfEnd
  // uses.
  if (getmd()->get_game_step_id() == STEP_PLAY_MAH) SetRender("KW_BTN_SPECF_REQ", 1);
  SetEnableOut("KW_TO_SPECF_MAH", 0);
  return 1;
}

void CCMahLogic::ShowToSpecfMahs() {
  if (!check()) return;
  MAHS distinct;
  // The view is built in a local list with one tile per value, while clicks take single copies
  // from the pool. A value therefore stays on view until its last copy is taken.
  somes_ones(getgld()->toSpecfMahs, distinct);
  std::sort(distinct.begin(), distinct.end());
  TJOKERDATA jokers;
  getmd()->get_joker_data(jokers);
  getmr()->ordermahs(distinct, jokers);
  TMAHS_C view;
  MAHS_MAHCS(distinct, view);
  SetOutMahs("KW_TO_SPECF_MAH", view, OUTS_SET);
  SetRender("KW_TO_SPECF_MAH", 1);
  SetRender("KW_TO_SPECF_PANEL", 1);
  Relayout("", "KW_TO_SPECF_PANEL");
  Relayout("", "KW_TO_SPECF_MAH");
}

void CCMahLogic::ShowSpecfMahs() {
  if (!check()) return;
  TMAHS_C view;
  MAHS_MAHCS(getgld()->specfMahs, view);
  SetHandMahs("KW_SPECF_MAH", view);
  SetRender("KW_SPECF_MAH", 1);
  Relayout("", "KW_SPECF_MAH");
}

void CCMahLogic::OnToSpecfMahClick(unsigned char mah) {
  if (!check()) return;
  CCLML& lml = *getgld();
  // The chosen hand must stay below the first count: with a count of 14 the limit is 13, and a
  // click with 13 tiles chosen is refused. OnBtnSpecfHand checks the same bound.
  const int limit = getmd()->get_first_count() - 1;
  if (static_cast<int>(lml.specfMahs.size()) >= limit) {
    PushMovingMsg("您选的手牌太多啦....");
    return;
  }
  // A tile is added only if the pool really gave one up, so the two lists together keep the same
  // tiles.
  if (!Take(lml.toSpecfMahs, mah)) return;
  lml.specfMahs.push_back(mah);
  ShowToSpecfMahs();
  ShowSpecfMahs();
}

void CCMahLogic::OnSpecfMahClick(unsigned char mah) {
  CCLML& lml = *getgld();
  if (!Take(lml.specfMahs, mah)) return;
  // The tile goes to the end of the pool; its place does not matter, since ShowToSpecfMahs sorts
  // what it shows.
  lml.toSpecfMahs.push_back(mah);
  ShowToSpecfMahs();
  ShowSpecfMahs();
}

void CCMahLogic::OnBtnSpecfHand() {
  if (!check()) return;
  CCLML& lml = *getgld();
  if (lml.specfMahs.empty()) {
    PushMovingMsg("请选择要做的手牌....");
  } else if (static_cast<int>(lml.specfMahs.size()) < getmd()->get_first_count()) {
    SetRender("KW_BTN_SPECF_HAND", 0);
    // The request takes no arguments, so it is sent before the chosen list is cleared. The tiles
    // sent do not go back to the pool, and the button stays hidden until a power message grants
    // the hand again.
    SendSpecfHand();
    lml.specfMahs.clear();
    ShowSpecfMahs();
  } else {
    PushMovingMsg("您选的手牌太多啦....");
  }
}

void CCMahLogic::OnBtnSpecfDF() {
  CCLML& lml = *getgld();
  if (lml.specfMahs.empty()) {
    PushMovingMsg("请选择要做的单放牌....");
  } else if (lml.specfMahs.size() == 1) {
    SetRender("KW_BTN_SPECF_DF", 0);
    SendSpecfDf();
    lml.specfMahs.clear();
    ShowSpecfMahs();
  } else {
    PushMovingMsg("有且只有选择一张麻将子时才能做单放....");
  }
}

// Unlike the hand and single-tile buttons, this one stays visible after sending, so further wall
// tiles can be chosen and sent in turn.
void CCMahLogic::OnBtnSpecfWall() {
  CCLML& lml = *getgld();
  if (lml.specfMahs.empty()) {
    PushMovingMsg("请选择要做的牌墙....");
    return;
  }
  SendSpecfWall();
  lml.specfMahs.clear();
  ShowSpecfMahs();
}

void CCMahLogic::OnBtnSpecfReq() {
  // Both lists are emptied without a redraw; the next non-zero power message refills the pool and
  // draws the views.
  getgld()->toSpecfMahs.clear();
  getgld()->specfMahs.clear();
  SendSpecfReq();
}

void CCMahLogic::OnBtnSpecfEnd() {
  HideToSpecfUIs();
  HideSpecfUIs();
  HideSpecfWallUIs();
  if (check() && getmd()->get_game_step_id() == STEP_PLAY_MAH) SetRender("KW_BTN_SPECF_REQ", 1);
  SendSpecfEnd();
}
