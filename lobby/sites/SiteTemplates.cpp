/*
 * Looks up a site panel's templates by fixed keys among a binder's configured children and hands
 * each to its setter. HandTo is the one entry, and the children must be built before it is called,
 * because it searches them and creates nothing itself.
 */
#include "lobby/sites/SiteTemplates.h"

#include "lobby/CCfgButton.h"

#include "config/CBinder.h"
#include "config/CCfgBMText.h"
#include "config/CCfgGUI.h"
#include "config/CCfgLoadBar.h"
#include "config/CCfgNumber.h"

#include "table/widgets/uiButton.h"

#include "rules/GetFormatString.h"

#include <string>

namespace SiteTemplates {

namespace {

// The highest extra id the layouts may key.
constexpr unsigned kLastExtra = 9;

// Null both when the key is absent and when its widget is of another type, so a wrong element type
// counts as no template.
template <class Binder>
Binder* find(CBinder& binder, const std::string& key) {
  return dynamic_cast<Binder*>(binder.FindGuiFromChild(key));
}

// Takes the setter as a member pointer, so one loop serves the buttons, texts, pictures and
// numbers. Ids without a template are skipped, while HandTo passes the single templates on even
// when null.
template <class Binder, class Setter>
void handExtras(uiSitePanel& panel, CBinder& binder, const char* prefix, Setter set) {
  for (unsigned id = 1; id <= kLastExtra; ++id) {
    if (Binder* tpl = find<Binder>(binder, GetFormatString("%s%d", prefix, id))) (panel.*set)(id, tpl);
  }
}

}  // namespace

void HandTo(uiSitePanel& panel, CBinder& binder, Kind kind) {
  auto* button = find<uiButton>(binder, "KW_PANEL_BTN");
  panel.SetLPPanelBtn(button);
  // The button serves as a template, so it is not drawn itself.
  if (button) button->SetRender(FALSE);
  panel.SetLPCaptionText(find<CCfgBMText>(binder, "KW_SITE_CAPTION_TEXT"));
  panel.SetLPNameText(find<CCfgBMText>(binder, "KW_SITE_NAME_TEXT"));
  panel.SetLPInfoText(find<CCfgBMText>(binder, "KW_SITE_INFO_TEXT"));
  panel.SetLPMatchStateText(find<CCfgBMText>(binder, "KW_SITE_MATCH_STATE_TEXT"));
  panel.SetLPMatchInfoText(find<CCfgBMText>(binder, "KW_SITE_MATCH_INFO_TEXT"));
  panel.SetLPMaxLogo(find<CCfgGUI>(binder, "KW_SITE_MAX_LOGO"));
  panel.SetLPDisLine(find<CCfgGUI>(binder, "KW_SITE_DIS_LINE"));
  if (kind == Kind::Lobby) panel.SetLPLoadBar(find<CCfgLoadBar>(binder, "KW_SITE_LOAD_BAR"));
  panel.SetLPLocalPic(find<CCfgGUI>(binder, "KW_SITE_LOCAL_PIC"));
  handExtras<CCfgButton>(panel, binder, "KW_SITE_BTN_EX_", &uiSitePanel::SetLPBtnEx);
  handExtras<CCfgBMText>(panel, binder, "KW_SITE_TEXT_EX_", &uiSitePanel::SetLPTextEx);
  handExtras<CCfgGUI>(panel, binder, "KW_SITE_GUI_EX_", &uiSitePanel::SetLPGuiEx);
  if (kind == Kind::Lobby) handExtras<CCfgNumber>(panel, binder, "KW_SITE_NUM_EX_", &uiSitePanel::SetLPNumEx);
}

}  // namespace SiteTemplates
