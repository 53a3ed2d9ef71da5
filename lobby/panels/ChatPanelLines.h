#pragma once
// The chat panel as the table frame's chat seam sees it; the panel keeps
// its own operations (their flags and results differ), and the frame finds
// this adapter through ChatPanelOf once the registrar has installed the
// finder.

#include "table/frame/IChatPanel.h"

class uiChatPanel;

class ChatPanelLines final : public IChatPanel {
 public:
  explicit ChatPanelLines(uiChatPanel& panel) : m_panel(panel) {}
  ChatPanelLines(const ChatPanelLines&) = delete;
  ChatPanelLines& operator=(const ChatPanelLines&) = delete;

  // A negative count sets none.
  void SetChatMaxCount(int count) override;
  void InsertChat(const std::string& text) override;
  GUI* GetTextChat(int i) override;

  // The finder the registrar installs: the adapter of a chat panel.
  static IChatPanel* Find(GUI* widget);

 private:
  uiChatPanel& m_panel;
};
