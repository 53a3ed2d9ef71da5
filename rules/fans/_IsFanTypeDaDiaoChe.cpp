/*
 * Pays 1 when the table counts exactly one hand tile for the seat.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"

short _IsFanTypeDaDiaoChe::operator()(short, bool) {
  return getmd()->counthands(getseat()) == 1 ? 1 : 0;
}
