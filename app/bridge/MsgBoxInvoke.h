#pragma once
// System message boxes shown by the Android side. The answer comes back
// through the export ButtonClickReturn(notifyId, button) and goes to the
// listener registered for the notify id. A listener is not owned; release
// it before it goes.
//
//   MsgBoxInvoke::SysMessageBox("提示", "退出游戏?", this, "确定|取消", 7);
//   // later: this->OnMessageBoxNotify(7, 0 or 1)

#include "app/bridge/MsgBoxListern.h"

class MsgBoxInvoke {
 public:
  // Registers the listener (may be null) for the notify id, replacing the
  // last one, then asks the Android side to show the box. `buttons` holds
  // the captions separated by '|'; null or empty sends "确定". Without a
  // bridge the box is never shown and never answers.
  static void SysMessageBox(const char* title, const char* text, MsgBoxListern* listener,
                            const char* buttons, int notifyId);
  // Registers the listener for the notify id without showing anything.
  static void AttachListener(MsgBoxListern* listener, int notifyId);
  // Every notify id held by the listener then holds none.
  static void ReleaseListener(MsgBoxListern* listener);
  // The answer of a box: to the id's listener, if any.
  static void OnButtonClick(int notifyId, int button);
};
