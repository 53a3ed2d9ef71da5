#pragma once
// Rules that several of this ruleset's fan evaluators share.

class CMahFan;

namespace vkfanrules {

// The seat won on the draw after a kong (fan 39, with trial) and its
// current run holds exactly runs kongs; 1 or 0.
short kong_draw_after_run(CMahFan* mf, short seat, bool trial, int runs);

}  // namespace vkfanrules
