#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/CMahFan.h"
#include "rules/TACTIONDATA.h"

#include <algorithm>

namespace {

bool concealed_kind(const TCOMB& comb) {
  return comb.kind == TCOMB::KIND_CKONG || comb.kind == TCOMB::KIND_SEP_PUNG ||
         comb.kind == TCOMB::KIND_PAIR;
}

}  // namespace

short _IsFanTypeSiAnKe::operator()(short, bool trial) {
  CMahFan& mf = *getmf();
  if (mf.countcombs() != 5) return 0;
  const COMBS& fixes = mf.getfixes();
  if (!std::all_of(fixes.begin(), fixes.end(), concealed_kind)) return 0;
  COMBS unfixes;
  mf.getunfixes(unfixes);
  for (TCOMB& comb : unfixes) {
    // Three jokers standing together are a concealed pung.
    if (comb.kind == TCOMB::KIND_JOKER3) comb.kind = TCOMB::KIND_SEP_PUNG;
    if (!concealed_kind(comb)) return 0;
  }
  CMahData& md = *getmd();
  if (md.getstate(0) != TACTIONDATA::STATE_TOOK) {
    // Won on another's tile: the pair must be the wait, so that every pung
    // stays concealed.
    MAHS winning;
    md.get_hu_danfang(mf.getseat(), winning);
    const auto holds_win = [&](const TCOMB& comb) {
      return comb.kind != TCOMB::KIND_PAIR || is_sub_mahs(comb.mahs, winning);
    };
    if (!std::all_of(fixes.begin(), fixes.end(), holds_win) ||
        !std::all_of(unfixes.begin(), unfixes.end(), holds_win)) {
      return 0;
    }
  }
  if (!trial) mf.setunfixes(unfixes);
  return 1;
}
