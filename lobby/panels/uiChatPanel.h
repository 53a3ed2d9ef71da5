#pragma once
// The growing list of chat lines (the table's chat history and phrases, the
// user screen's province and city lists): each line an item button with a
// text or one emotion picture, separators between rows, and an optional
// maximum past which the oldest line comes back as the newest.
//
//   chat->SetLPPanelBtn(lineButton);
//   chat->SetLPChatText(lineText);          // configured templates, hidden
//   chat->SetChatMaxCount(50);
//   chat->InsertChat("hello");
//
// The table frame reaches it through its chat seam (ChatPanelOf), answered
// by the panel's adapter. Main thread only.

#include "lobby/panels/ChatPanelLines.h"
#include "lobby/panels/uiBrowse.h"

#include <string>
#include <vector>

class CCfgBMText;
class CCfgGUI;

class uiChatPanel : public uiBrowse {
  GUI_DECLARE_CLASS(uiChatPanel)

 public:
  ~uiChatPanel() override;

  BOOL OnCreate(LONG w, LONG h) override;
  bool Arrange() override;

  void SetLPChatText(CCfgBMText* tpl);
  void SetLPEmotion(CCfgGUI* tpl);
  void SetResHorLine(const std::string& res) { m_strResHor = res; }
  void SetResVerLine(const std::string& res) { m_strResVer = res; }
  const std::string& GetResHorLine() const { return m_strResHor; }
  const std::string& GetResVerLine() const { return m_strResVer; }

  // Sets the maximum only while there is none.
  bool SetChatMaxCount(UINT count);
  bool ResetChatMaxCount(UINT count);
  UINT GetChatMaxCount() const { return m_nMaxCount; }
  // Adds a line, or past the maximum brings the oldest back as the newest,
  // and shows the text; false for null or a line that cannot be made.
  bool InsertChat(const char* text);
  bool CreateChat(const char* text);
  GUI* GetTextChat(int i) const;
  GUI* GetGuiEmotion(int i) const;
  bool ArrangeButton(unsigned index);
  bool CreateHorLine(FLOAT x, FLOAT y);
  bool CreateVerLine(FLOAT x, FLOAT y);
  // Releases the lines and the separators it made; the configured
  // templates stay where the layout put them, hidden, for their screen to
  // release (a detached template would outlive its screen).
  void ClearChat();

  IChatPanel& ChatLines() { return m_lines; }

 private:
  std::vector<GUI*> m_vctLines;
  UINT m_nMaxCount = 0;
  CCfgBMText* m_lpTextTpl = nullptr;
  CCfgGUI* m_lpEmotionTpl = nullptr;
  std::string m_strResHor;
  std::string m_strResVer;
  ChatPanelLines m_lines{*this};
};
