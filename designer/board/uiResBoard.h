#pragma once
// The shared resource picker: every resource name the resource manager
// knows, listed by group (the text before the first ".") on the right, the
// names of the chosen group beside them and a preview of the chosen name
// on the left, with "确认" (choose) and "清除" (clear). Closing with a
// choice calls the callback of the row that opened it last; a press on the
// board's own background closes it without one.
//
//   uiResBoard::InitResBoard(window);               // once, hidden
//   uiResBoard* board = uiResBoard::shareResBoard();
//   board->SetResBoardCallBack(row);
//   board->ShowBoard("ui.button_ok");
//
// The shared board is null until made and again once destroyed. Main
// thread only.

#include "designer/board/BoardCallBacks.h"

#include "GUI/Source/uiDrawCtrl.h"

#include <map>
#include <set>
#include <string>

class uiDrawCrop;
class uiNode;
class uiTree;

class uiResBoard : public uiDrawCtrl {
  GUI_DECLARE_CLASS(uiResBoard)

 public:
  static constexpr LONG kListWidth = 200;
  static constexpr UINT kSlideFrames = 15;

  ~uiResBoard() override;
  BOOL OnUpdate(FLOAT dt) override;
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  // Makes the shared board as large as the parent, hidden; nothing when it
  // exists or when no resource name is known.
  static void InitResBoard(GUI* parent);
  static uiResBoard* shareResBoard();

  // FALSE for no names.
  BOOL Create(LPCSTR caption, LONG w, LONG h, const std::set<std::string>& names, HGUI owner);
  void ShowBoard(const std::string& name);
  void ShowSufTree(const std::string& group, const std::string& name);
  void ShowResView(const std::string& name);
  void SetResBoardCallBack(ResBoardCallBack* callback) { m_lpCallBack = callback; }
  ResBoardCallBack* GetResBoardCallBack() const { return m_lpCallBack; }
  void Refresh();

  const std::string& GetChosen() const { return m_strChosen; }
  uiTree* GetGroupTree() const { return m_lpPreTree; }
  uiTree* GetNameTree() const { return m_lpSufTree; }
  GUI* GetResView() const { return m_lpResView; }
  uiNode* GetOKNode() const { return m_lpNodeOK; }
  uiNode* GetClearNode() const { return m_lpNodeClear; }

 private:
  void CreateResList(const std::set<std::string>& names);
  // Shows a hidden widget at the start and slides it to its place.
  static void SlideIn(GUI* widget, FLOAT fromX, FLOAT fromY, FLOAT toX, FLOAT toY);
  void Close(const std::string& name);

  ResBoardCallBack* m_lpCallBack = nullptr;
  std::map<std::string, int> m_mapGroups;
  uiDrawCrop* m_lpViewBack = nullptr;
  GUI* m_lpResView = nullptr;
  uiTree* m_lpPreTree = nullptr;
  uiTree* m_lpSufTree = nullptr;
  uiNode* m_lpNodeOK = nullptr;
  uiNode* m_lpNodeClear = nullptr;
  std::string m_strChosen;
};
