#pragma once
// The templates the site panel binders hand their panel: the room button,
// the texts, logos, lines, local picture and the extra buttons, texts and
// pictures of ids 1 to 9, looked up among the binder's configured
// children; the lobby's panel also takes a load bar and extra numbers,
// which the ruleset's panel does not build.

#include "lobby/sites/uiSitePanel.h"

class CBinder;

namespace SiteTemplates {

enum class Kind { Lobby, Ruleset };

void HandTo(uiSitePanel& panel, CBinder& binder, Kind kind);

}  // namespace SiteTemplates
