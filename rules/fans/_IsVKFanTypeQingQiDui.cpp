/*
 * Scores 1 when the QiDui test passes and then the LingCaiShen test does too.
 */
#include "rules/VKFanTypes.h"

short _IsVKFanTypeQingQiDui::operator()(short seat, bool trial) {
  _IsFanTypeQiDui qidui;
  qidui.init(getmf());
  _IsFanTypeLingCaiShen no_joker;
  no_joker.init(getmf());
  return qidui(seat, trial) > 0 && no_joker(seat, trial) > 0 ? 1 : 0;
}
