#pragma once
// The scene base of every screen: an engine layer that owns the root widget
// of one widget tree and feeds it touches, keys and the per-frame update.

#include "GUI/Source/GuiTypes.h"

#include "platform/engine/Layer.h"

class CBaseScene : public engine::Layer {
 public:
  // The direction inputs of control sequences (CControlManager).
  enum CONTROL_TYPE : int {
    CONTROL_UP = 10000,
    CONTROL_DOWN = 10001,
    CONTROL_LEFT = 10002,
    CONTROL_RIGHT = 10003,
  };

  // A registered control sequence has been entered; does nothing.
  virtual void controlSuccessCallback(UINT tag);
};
