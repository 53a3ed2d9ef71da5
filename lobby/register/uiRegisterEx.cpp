/*
 * Stands in front of uiRegister's command handling and keeps the shade in step with the help page
 * and the agreement notice. A command that is finished here returns 0 and never reaches the base
 * class; whatever is not, including a record that cannot be read, is passed on to uiRegister.
 * Closing the help page does both: the shade goes here, then the base class gets the same click.
 */
#include "lobby/register/uiRegisterEx.h"

#include "lobby/controls/uiPushButton.h"

#include "app/bridge/WebInvoke.h"

#include "GUI/Source/WidgetCodes.h"
#include "config/EventChildCmd.h"

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;

constexpr const char* FULL_BACK = "KW_REG_FULL_BACK";
constexpr const char* PAGE_BACK = "KW_GUI_REG_BACK_00";
constexpr const char* NOTICE = "KW_GUI_CANNT_RESG";

// Each registration button and the agreement box it needs.
struct Agreement {
  const char* button;
  const char* box;
};
constexpr Agreement AGREEMENTS[] = {
    {"KW_BTN_QUICK_REGISTER", "KW_BTN_CHECK_TURE_3"},
    {"KW_BTN_QX_REGISTER_0", "KW_BTN_CHECK_TURE_1"},
    {"KW_BTN_QX_REGISTER_1", "KW_BTN_CHECK_TURE_2"},
};

}  // namespace

int uiRegisterEx::OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) {
  EventChildCmd cmd;
  if (!EventChildCmd::Read(record, size, cmd)) return uiRegister::OnEventChildCommand(caller, record, size);
  const std::string key = cmd.key;
  if (cmd.command == GUICMD_BUTTON && cmd.wparam == BUTTON_CLICKED &&
      (key == "KW_TEXT_GO_WEB" || key == "KW_TEXT_GO_WEB2")) {
    ShowHelpPage(key == "KW_TEXT_GO_WEB2");
    return 0;
  }
  if (cmd.command != WidgetCodes::kClick) return uiRegister::OnEventChildCommand(caller, record, size);
  if (key == "KW_BUTTON_WEB_OK") {
    GUI* shade = GetCfgGui(FULL_BACK);
    GUI* page = GetCfgGui(PAGE_BACK);
    // Both widgets must be found before either changes, so the shade is not hidden apart from its
    // page.
    if (shade && page) {
      shade->SetVisible(FALSE);
      page->SetVisible(FALSE);
      WebInvoke::cancelWebPage();
    }
  } else if (RefusedWithoutAgreement(key)) {
    // Returning here keeps uiRegister from starting the registration behind the notice.
    return 0;
  } else if (key == "KW_BUTTON_CANNT_OK") {
    GUI* shade = GetCfgGui(FULL_BACK);
    GUI* notice = GetCfgGui(NOTICE);
    if (shade && notice) {
      shade->SetVisible(FALSE);
      notice->SetVisible(FALSE);
      return 0;
    }
  }
  return uiRegister::OnEventChildCommand(caller, record, size);
}

bool uiRegisterEx::ShowHelpPage(bool second) {
  GUI* shown = GetCfgGui(second ? "KW_TEXT_SERVER_TEXT2" : "KW_TEXT_SERVER_TEXT");
  GUI* hidden = GetCfgGui(second ? "KW_TEXT_SERVER_TEXT" : "KW_TEXT_SERVER_TEXT2");
  GUI* shade = GetCfgGui(FULL_BACK);
  GUI* page = GetCfgGui(PAGE_BACK);
  if (!shown || !hidden || !shade || !page || !GetCfgGui("KW_WEB_SIZE_TEXT")) return false;
  shown->SetVisible(TRUE);
  hidden->SetVisible(FALSE);
  shade->SetVisible(TRUE);
  page->SetVisible(TRUE);
  return OpenHelpWeb(second);
}

bool uiRegisterEx::RefusedWithoutAgreement(const std::string& key) {
  for (const Agreement& agreement : AGREEMENTS) {
    if (key != agreement.button) continue;
    const auto* box = dynamic_cast<uiPushButton*>(GetCfgGui(agreement.box));
    // A box that is missing or is no uiPushButton does not refuse here; uiRegister makes its own
    // agreement check on the same key.
    if (!box || box->GetCheck()) return false;
    GUI* shade = GetCfgGui(FULL_BACK);
    GUI* notice = GetCfgGui(NOTICE);
    // With no notice to show, the click is passed on, and uiRegister answers the unchecked box
    // with its own message.
    if (!shade || !notice) return false;
    shade->SetVisible(TRUE);
    notice->SetVisible(TRUE);
    return true;
  }
  return false;
}
