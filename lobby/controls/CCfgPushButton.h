#pragma once
// The configured check or radio button ("PushButton"): always made from the
// node's "Res" animation, with its record's enabled state, radio group,
// check state (set mute) and press sound, at creation and live.

#include "lobby/controls/uiPushButton.h"

#include "config/CCfgBinder.h"
#include "config/CPushButtonCfg.h"

class CCfgPushButton : public CCfgBinder<uiPushButton, CPushButtonCfg> {
 public:
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

 protected:
  bool CreateWidget(const CCfg& node, GUI* parent) override;
  void ApplyOwnAttributes(CPushButtonCfg& cfg) override;

 private:
  // The record's group: all bits set is none.
  static int GroupOf(UINT radio) { return static_cast<int>(radio); }
};
