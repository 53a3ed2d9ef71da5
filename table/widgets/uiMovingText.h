#pragma once
// Short messages that float across an area of the table: each pushed text
// shows up centred in the widget, moves by a fixed distance (by default 400
// units up) and fades out towards the end of the move, after which it is
// removed. Texts start one after another, at least a delay apart, and a
// text is held back, hidden, while it would overlap the one moving before
// it; it is tried again each time the delay runs out.
//
//   auto* floats = new uiMovingText();
//   floats->Create("floats", 300, 200, owner, nullptr);
//   table->AppendChild(floats, 330, 200);
//   floats->PushOneText("+1200");     // starts at the next frame
//
// The texts are children of the widget ("MovingText") and belong to the
// widget tree; it refers to them by handle. Main thread only.

#include "GUI/Source/CTickTimer.h"
#include "GUI/Source/GUI.h"

#include <deque>
#include <string>
#include <vector>

class uiBMText;

class uiMovingText : public GUI {
  GUI_DECLARE_CLASS(uiMovingText)

 public:
  ~uiMovingText() override;

  // Own virtual operations, in slot order.
  // A bitmap text "MovingText" as wide as the widget (when at least 20),
  // appended at (0, 0); null on failure.
  virtual uiBMText* GetOneTextUI();
  // Starts the held-back text or the oldest queued one; FALSE with none.
  virtual BOOL StartToMoveOneTextUI();
  // Whether the text may start now, measured against the moving one.
  virtual BOOL CheckMovePos(uiBMText* text);
  // Queues a copy of the text; TRUE.
  virtual BOOL PushOneText(LPCSTR text);

  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  // 240 from a text: it is released at the next update.
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  void SetMoveSize(FLOAT x, FLOAT y) {
    m_fMoveX = x;
    m_fMoveY = y;
  }
  void SetLineLimit(UINT limit) { m_nLineLimit = limit; }
  void SetTextColor(DWORD colour) { m_dwTextColor = colour; }
  void SetFontName(const std::string& name) { m_strFontName = name; }
  void SetFontSize(int size) { m_nFontSize = size; }
  void SetDelay(UINT ms) { m_nDelay = ms; }
  void SetMoveFrame(int frames) { m_nMoveFrame = frames; }
  void SetFadeInFrame(int frames) { m_nFadeInFrame = frames; }
  void SetFadeOutFrame(int frames) { m_nFadeOutFrame = frames; }
  void SetDis(FLOAT x, FLOAT y) {
    m_fDisX = x;
    m_fDisY = y;
  }
  void SetDisType(BYTE type) { m_nDisType = type; }
  int GetMoveFrame() const { return m_nMoveFrame; }
  const std::string& GetFontName() const { return m_strFontName; }
  int GetFadeInFrame() const { return m_nFadeInFrame; }
  // The text that started last while it moves, and the held-back one.
  uiBMText* GetMovingText() const;
  uiBMText* GetWaitingText() const;
  std::size_t GetQueueSize() const { return m_lstTexts.size(); }

 private:
  UINT m_nLineLimit = 512;
  DWORD m_dwTextColor = 0xFFFFFFFF;
  std::string m_strFontName = "Thonburi";
  int m_nFontSize = 16;
  UINT m_nDelay = 500;
  FLOAT m_fMoveX = 0;
  FLOAT m_fMoveY = -400;
  int m_nMoveFrame = 400;
  int m_nFadeInFrame = 0;
  int m_nFadeOutFrame = 100;
  FLOAT m_fDisX = 0;
  FLOAT m_fDisY = 0;
  BYTE m_nDisType = 1;
  std::deque<std::string> m_lstTexts;
  std::vector<UINT> m_vctFinished;
  CTickTimer m_timer;
  UINT m_nMoving = 0;
  UINT m_nWaiting = 0;
};
