#pragma once
// A line list of the table's windows as the table frame fills and reads it:
// the chat history and the phrase panel. The lobby's chat panel answers it through an
// adapter; the frame finds it on a configured widget with ChatPanelOf, and a
// widget without it takes no lines.
//
//   if (IChatPanel* history = ChatPanelOf(cfgGui)) history->InsertChat("小明说:你好");
#include "GUI/Source/GUI.h"

#include <string>

class IChatPanel {
 public:
  // The most lines kept; the oldest go first.
  virtual void SetChatMaxCount(int count) = 0;
  // Appends a line (UTF-8).
  virtual void InsertChat(const std::string& text) = 0;
  // The widget showing line i (its text or emotion), or null.
  virtual GUI* GetTextChat(int i) = 0;

 protected:
  ~IChatPanel() = default;
};

// A widget class that answers the seam through an adapter of its own
// installs a finder at start-up; the finder answers null for widgets of
// other classes.
using ChatPanelFinder = IChatPanel* (*)(GUI* widget);
inline ChatPanelFinder& InstalledChatPanelFinder() {
  static ChatPanelFinder finder = nullptr;
  return finder;
}

// The chat panel of the widget, or null (also for a null widget).
inline IChatPanel* ChatPanelOf(GUI* widget) {
  if (auto* direct = dynamic_cast<IChatPanel*>(widget)) return direct;
  const ChatPanelFinder finder = InstalledChatPanelFinder();
  return finder && widget ? finder(widget) : nullptr;
}
