#pragma once
// The scrolling marquee: a one-line strip in which queued messages scroll
// from right to left, one after the other, each as many times as it asks,
// with parts of a message in their own colours. With the queue empty the
// marquee hides itself; a message added to a hidden marquee shows it and
// starts scrolling at once.
//
// A message is fields joined by "|": a template in which "%" and the
// character after it is a placeholder, one value field per placeholder
// ("value" or "value,colour"), then optionally the colour of the whole
// text and the number of showings (defaults 0xFFFFFFFF and 1). A single
// field is plain text.
//
//   marquee->AddZoumadengMsg("Table opens soon");              // once, in white
//   marquee->AddZoumadengMsg("%s won %s|Li,0xFFE7E938|500|0xFFFFFFFF|2");
//
// Each placeholder is replaced by its value text as it is: templates come
// from servers, and no text of theirs ever reaches a printf-style format. A
// "%" that ends the template is plain text. Messages with fewer value
// fields than placeholders, or an empty value field, are dropped.
//
// Children, made once: "Text_crop" (a uiCrop 10 narrower than the strip, at
// (5, 0)) holding the scrolling "Text_Info", and the hidden "Text_Conceal"
// that counts characters. Main thread only.

#include "table/widgets/ZoumadengMsgUiRoot.h"

#include "GUI/Source/uiStyleCtrl.h"

#include <deque>

class uiBMText;
class uiCrop;

class uiZoumadeng : public uiStyleCtrl {
  GUI_DECLARE_CLASS(uiZoumadeng)

 public:
  ~uiZoumadeng() override;

  // Own virtual operations, in slot order.
  // Queues the message (see above); a hidden marquee starts it at once.
  // FALSE when it is dropped; when the children cannot be made, all
  // children are removed.
  virtual BOOL AddZoumadengMsg(LPCSTR message);
  // Takes the next showing onto the scrolling text; FALSE with none left.
  virtual BOOL GetZoumadengMsg();
  // Starts scrolling the next showing; FALSE with none left.
  virtual BOOL OnUpdateZoumadengMsg();
  // Makes the three children when the marquee has none; FALSE when one
  // cannot be made or attached.
  virtual BOOL OnCreatChild();

  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  // 240 (the text has left the strip) starts the next showing or hides.
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  void SetFontSize(int size) { m_nFontSize = size; }
  int GetFontSize() const { return m_nFontSize; }
  // Frames per unit travelled; larger is slower.
  void SetMoveSpeed(FLOAT speed) { m_fMoveSpeed = speed; }
  FLOAT GetMoveSpeed() const { return m_fMoveSpeed; }
  int GetCountdown() const { return m_nCountdown; }
  const std::deque<ZoumadengMsgUiRoot>& GetQueue() const { return m_queue; }
  uiBMText* GetScrollText() const { return m_lpText; }
  uiCrop* GetCrop() const { return m_lpCrop; }

 private:
  // The message of a template and its value fields; false when dropped.
  bool Compose(const std::vector<std::string>& fields, ZoumadengMsgUiRoot& message);
  // Characters of the text as the bitmap text counts them.
  int CountChars(const std::string& text);

  int m_nFontSize = 16;
  FLOAT m_fMoveSpeed = 1.0f;
  std::deque<ZoumadengMsgUiRoot> m_queue;
  int m_nCountdown = -1;
  uiCrop* m_lpCrop = nullptr;
  uiBMText* m_lpText = nullptr;
  uiBMText* m_lpConceal = nullptr;
};
