#pragma once
// The key-frame picker: adds a key frame of one animated property at the
// board's current frame, or removes one there. The action row chooses
// adding or removing, the property row offers the properties free or
// taken at that frame, the value row (adding only) proposes the new value,
// and the confirm button hands the choice to the callback (the animation
// board). A touch outside it while its menus are closed hides it.
//
//   uiAniPropBoard::InitAniPropBoard(window);        // once, hidden
//   auto* picker = uiAniPropBoard::GetAniPropBoard();
//   picker->SetAniPropCallBack(board);
//   picker->ShowWithProps({"Scale"}, {GUISequenceType::Alpha});
//
// One instance, owned by its parent; destroying it forgets it. Main thread
// only.

#include "designer/anim/AniCallBacks.h"

#include "GUI/Source/uiDrawCtrl.h"

#include <string>
#include <vector>

class uiCfgItem;
class uiNode;

class uiAniPropBoard : public uiDrawCtrl {
  GUI_DECLARE_CLASS(uiAniPropBoard)

 public:
  static constexpr const char* kAdd = "添加桢";
  static constexpr const char* kDelete = "删除桢";

  ~uiAniPropBoard() override;

  // Makes the picker under the parent, hidden; nothing when it exists.
  static void InitAniPropBoard(GUI* parent);
  // Null before InitAniPropBoard.
  static uiAniPropBoard* GetAniPropBoard();

  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) override;
  BOOL OnUpdate(FLOAT dt) override;
  void OnCursorDown(UINT id, FLOAT x, FLOAT y) override;
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  // Makes the missing rows and button, then Reset; false at the first that
  // fails.
  bool CreateAllItem();
  // Shows the picker with the names of the free properties and the types
  // of those with a key frame at the frame (appended; outside Pos..Sound
  // skipped).
  void ShowWithProps(const std::vector<std::string>& free, const std::vector<GUISequenceType>& existing);
  // Empties both lists and the rows; only the action row stays shown.
  void Reset();
  void SetAniPropCallBack(AniPropCallBack* callback) { m_lpCallBack = callback; }
  AniPropCallBack* GetAniPropCallBack() const { return m_lpCallBack; }

  uiCfgItem* GetActionItem() const { return m_lpAction; }
  uiCfgItem* GetPropItem() const { return m_lpProp; }
  uiCfgItem* GetValueItem() const { return m_lpValue; }
  uiNode* GetConfirmButton() const { return m_lpConfirm; }
  const std::vector<std::string>& GetExistProps() const { return m_vctExist; }
  const std::vector<std::string>& GetFreeProps() const { return m_vctFree; }

 private:
  void OnActionPicked();
  void OnPropPicked();
  void OnConfirm();

  uiCfgItem* m_lpAction = nullptr;
  uiCfgItem* m_lpProp = nullptr;
  uiCfgItem* m_lpValue = nullptr;
  uiNode* m_lpConfirm = nullptr;
  AniPropCallBack* m_lpCallBack = nullptr;
  std::vector<std::string> m_vctExist;
  std::vector<std::string> m_vctFree;
};
