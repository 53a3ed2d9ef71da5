/*
 * Extends the base judge's play and mahjong with one side effect each: a valid seat's kong run is
 * cleared before the base play, and haveSomeOneHu is set only after a win that answered RES_OK.
 */
#include "client/CCMahJudgeEx.h"

#include "rules/CMahDataEx.h"
#include "rules/CMahFanEx.h"
#include "rules/CMahRuleEx.h"

int haveSomeOneHu = -1;

CCMahJudgeEx::~CCMahJudgeEx() = default;

int CCMahJudgeEx::play(short seat, unsigned char mah) {
  // The run of kongs ends with any play, also one that then fails.
  if (CMahDataEx* mdx = getmdx(); mdx != nullptr && seat >= 0 && seat < 4) mdx->kong_runs[seat] = 0;
  return CCMahJudge::play(seat, mah);
}

int CCMahJudgeEx::mahjong(short seat) {
  const int r = CCMahJudge::mahjong(seat);
  if (r == RES_OK) haveSomeOneHu = seat;
  return r;
}

// Null when the judge holds no object or one of another type, so test the result as play does.
CMahDataEx* CCMahJudgeEx::getmdx() const { return dynamic_cast<CMahDataEx*>(getmd()); }
CMahRuleEx* CCMahJudgeEx::getmrx() const { return dynamic_cast<CMahRuleEx*>(getmr()); }
CMahFanEx* CCMahJudgeEx::getmfx() const { return dynamic_cast<CMahFanEx*>(getmf()); }
