/*
 * Scores 1 when the QingQiDui test passes and then the HaoHuaQiDui test does too.
 */
#include "rules/VKFanTypes.h"

short _IsVKFanTypeHaoHuaQingQiDui::operator()(short seat, bool trial) {
  _IsVKFanTypeQingQiDui qing;
  qing.init(getmf());
  _IsVKFanTypeHaoHuaQiDui luxury;
  luxury.init(getmf());
  return qing(seat, trial) > 0 && luxury(seat, trial) > 0 ? 1 : 0;
}
