#pragma once

// Receives the answer of a system message box (see MsgBoxInvoke).
class MsgBoxListern {
 public:
  // button: the index of the pressed button, 0 for the first.
  virtual void OnMessageBoxNotify(int notifyId, int button) = 0;

 protected:
  ~MsgBoxListern() = default;
};
