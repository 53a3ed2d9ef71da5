#pragma once
// A line list of the table's windows as the table frame fills and reads it:
// the chat history and the phrase panel. The lobby's chat panel implements it on its
// widget; the frame finds it on a configured widget with ChatPanelOf, and a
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

// The chat panel of the widget, or null (also for a null widget).
inline IChatPanel* ChatPanelOf(GUI* widget) { return dynamic_cast<IChatPanel*>(widget); }
