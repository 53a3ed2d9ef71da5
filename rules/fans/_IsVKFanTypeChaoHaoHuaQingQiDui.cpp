/*
 * Scores 1 when the QingQiDui test passes and then the ChaoHaoHuaQiDui test does too.
 */
#include "rules/VKFanTypes.h"

short _IsVKFanTypeChaoHaoHuaQingQiDui::operator()(short seat, bool trial) {
  _IsVKFanTypeQingQiDui qing;
  qing.init(getmf());
  _IsVKFanTypeChaoHaoHuaQiDui luxury;
  luxury.init(getmf());
  return qing(seat, trial) > 0 && luxury(seat, trial) > 0 ? 1 : 0;
}
