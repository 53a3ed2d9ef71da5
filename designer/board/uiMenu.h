#pragma once
// The designer's pop-up word lists: a column (or columns of ten after the
// first eleven) of text entries over a dim background. A chosen entry, or
// a touch that begins outside the shown menu, hides it; a choice goes to
// the callback of the row that opened it last. Twelve shared menus are
// built once, by number, under the designer window.
//
//   uiMenu::InitMenuMap(window);
//   uiMenu* flags = uiMenu::GetMenu(uiMenu::MENU_FLAG);   // "T", "F"
//   flags->SetMenuCallBack(row);
//   flags->SetRender(1);
//
// A shared menu that is destroyed leaves the map. Main thread only.

#include "designer/board/BoardCallBacks.h"

#include "GUI/Source/TextLayout.h"
#include "GUI/Source/uiDrawCtrl.h"

#include <map>
#include <string>
#include <vector>

class uiNode;

class uiMenu : public uiDrawCtrl {
  GUI_DECLARE_CLASS(uiMenu)

 public:
  enum MENU_TYPE : int {
    MENU_TYPE_NAME = 0,
    MENU_FLAG = 1,
    MENU_HOR_ALIGN = 2,
    MENU_VER_ALIGN = 3,
    MENU_SIZE_ALIGN = 4,
    MENU_EASING = 5,
    MENU_ANIMATION = 6,
    MENU_ANI_PROPERTY = 7,
    MENU_POSITION = 8,
    MENU_ALPHA = 9,
    MENU_FRAME_COLOR_SOUND = 10,
    MENU_KEYFRAME = 11,
  };

  static constexpr LONG kEntryHeight = 32;
  static constexpr int kRowsPerColumn = 10;

  static std::map<MENU_TYPE, uiMenu*> ms_mapMenu;

  ~uiMenu() override;
  BOOL OnUpdate(FLOAT dt) override;
  void OnCursorDown(UINT id, FLOAT x, FLOAT y) override;
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  // Builds the shared menus under the parent, hidden; nothing when they
  // exist. The first that cannot be made ends the building.
  static void InitMenuMap(GUI* parent);
  // Null for a number without a menu.
  static uiMenu* GetMenu(MENU_TYPE type);

  // FALSE for no entries.
  BOOL Create(LPCSTR caption, LONG w, LONG h, const std::vector<std::string>& entries, TextLayout layout,
              HGUI owner);
  // Replaces the entries and resizes the menu to hold them.
  void CreateMenuNode(const std::vector<std::string>& entries, TextLayout layout);
  void SetMenuCallBack(MenuCallBack* callback) { m_lpCallBack = callback; }
  MenuCallBack* GetMenuCallBack() const { return m_lpCallBack; }
  void ClearFocusState();
  void Refresh();
  const std::vector<uiNode*>& GetNodes() const { return m_vctNodes; }

 private:
  std::vector<uiNode*> m_vctNodes;
  int m_nRowsPerColumn = kRowsPerColumn;
  MenuCallBack* m_lpCallBack = nullptr;
};
