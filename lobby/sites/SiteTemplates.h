#pragma once
// The templates every site panel binder hands its panel: the room button,
// the texts, logos, lines, load bar, local picture and the extras of ids
// 1 to 9, looked up among the binder's configured children.

#include "lobby/sites/uiSitePanel.h"

class CBinder;

namespace SiteTemplates {

void HandTo(uiSitePanel& panel, CBinder& binder);

}  // namespace SiteTemplates
