/*
 * Checks a win on the draw after a kong, then compares the seat's recorded kong run with an exact
 * length. The run belongs to the seat in mf; the seat argument goes to the draw check alone.
 */
#include "rules/fans/VKFanRules.h"

#include "rules/CMahDataEx.h"
#include "rules/CMahFan.h"
#include "rules/FanTypes.h"

#include <iterator>

namespace vkfanrules {

short kong_draw_after_run(CMahFan* mf, short seat, bool trial, int runs) {
  _IsFanTypeGangShangKaiHua kong_draw;
  kong_draw.init(mf);
  if (kong_draw(seat, trial) <= 0) return 0;
  // Only this ruleset's table data counts kong runs.
  const auto* md = dynamic_cast<const CMahDataEx*>(mf->getmd());
  const short at = mf->getseat();
  // Both ends are tested before at indexes kong_runs, and other table data gives 0.
  if (md == nullptr || at < 0 || at >= static_cast<short>(std::size(md->kong_runs))) return 0;
  return md->kong_runs[at] == runs ? 1 : 0;
}

}  // namespace vkfanrules
