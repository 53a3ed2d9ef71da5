/*
 * Lets the base create the children first, then hands the text and background templates among them
 * to the panel, which hides and keeps them.
 */
#include "lobby/lists/CCfgAnnouncePanel.h"

#include "config/CCfgBMText.h"
#include "config/CCfgStyleCtrl.h"

#include "table/widgets/uiButton.h"

#include "rules/GetFormatString.h"

namespace {

constexpr int kBackTemplates = 4;

}  // namespace

bool CCfgAnnouncePanel::CreateChildren() {
  const bool built = CBinder::CreateChildren();
  SetLPPanelBtn(TemplateOf<uiButton>("KW_PANEL_BTN"));
  SetLPAnnounceText_Head(TemplateOf<CCfgBMText>("KW_TEXT_ANNOUNCE_HEAD"));
  SetLPAnnounceText_Info(TemplateOf<CCfgBMText>("KW_TEXT_ANNOUNCE_INFO"));
  SetLPAnnounceText_End(TemplateOf<CCfgBMText>("KW_TEXT_ANNOUNCE_END"));
  // A gap ends the search: with _0, _1 and _3 configured, only _0 and _1 are taken.
  for (int i = 0; i < kBackTemplates; ++i) {
    auto* back = TemplateOf<CCfgStyleCtrl>(GetFormatString("KW_TEXT_ANNOUNCE_BACK_%d", i));
    if (!back) break;
    SetLPAnnounceBack(back);
  }
  return built;
}
