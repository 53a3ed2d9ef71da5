#pragma once
// The easing picker: the easing type of one key frame from a menu of the
// fourteen names, and its option in a text field. Every change goes at once
// to the callback (the segment that opened it); a touch outside it while
// its menu is closed hides it.
//
//   uiEasingBoard::InitEasingBoard(window);          // once, hidden
//   auto* picker = uiEasingBoard::GetEasingBoard();
//   picker->SetEasingCallBack(segment);
//   picker->InitWithKeyframe(keyframe);
//   picker->SetRender(1);
//
// One instance, owned by its parent; destroying it forgets it. Main thread
// only.

#include "designer/anim/AniCallBacks.h"

#include "GUI/Source/uiDrawCtrl.h"

class GUIKeyframe;
class uiCfgItem;

class uiEasingBoard : public uiDrawCtrl {
  GUI_DECLARE_CLASS(uiEasingBoard)

 public:
  ~uiEasingBoard() override;

  // Makes the picker under the parent, hidden; nothing when it exists.
  static void InitEasingBoard(GUI* parent);
  // Null before InitEasingBoard.
  static uiEasingBoard* GetEasingBoard();

  // The drawing widget, its background and rows; FALSE when the drawing
  // widget or a row cannot be made.
  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) override;
  BOOL OnUpdate(FLOAT dt) override;
  void OnCursorDown(UINT id, FLOAT x, FLOAT y) override;
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  // Makes the missing rows; false at the first that fails.
  bool CreateAllItem();
  void SetEasingCallBack(EasingCallBack* callback) { m_lpCallBack = callback; }
  EasingCallBack* GetEasingCallBack() const { return m_lpCallBack; }
  // Shows the key frame's easing (a type without a name as its number) and
  // option, telling no one; null changes nothing.
  void InitWithKeyframe(GUIKeyframe* keyframe);
  uiCfgItem* GetTypeItem() const { return m_lpType; }
  uiCfgItem* GetOptionItem() const { return m_lpOption; }

 private:
  uiCfgItem* m_lpType = nullptr;
  uiCfgItem* m_lpOption = nullptr;
  EasingCallBack* m_lpCallBack = nullptr;
};
