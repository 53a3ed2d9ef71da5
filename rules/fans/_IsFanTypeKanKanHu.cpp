#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeKanKanHu::operator()(short seat, bool trial) {
  // All pungs rewrites the joker groups; only a concealed hand may have it
  // do so.
  return fanrules::all_apply<_IsFanTypeMenQianQing, _IsFanTypePengPengHu>(*getmf(), seat, trial)
             ? 1
             : 0;
}
