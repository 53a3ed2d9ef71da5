#pragma once
// The ruleset's registration root: the agreement and help pages over a
// shade ("KW_REG_FULL_BACK"), and a notice instead of a registration while
// a registration's agreement box is not checked; every other command goes
// to uiRegister.
//
//   SceneFactory::RegisterLayer<SceneRegisterEx>(5);   // builds this root

#include "lobby/register/uiRegister.h"

#include <string>

class uiRegisterEx : public uiRegister {
 public:
  int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) override;

 private:
  // The help page over the shade; false when a widget is missing.
  bool ShowHelpPage(bool second);
  // True when the registration button's agreement box is there unchecked
  // and the notice could show.
  bool RefusedWithoutAgreement(const std::string& key);
};
