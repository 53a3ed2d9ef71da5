#pragma once
// The designer's property board: the layout attributes of the picked
// widget as labelled rows and four nine-cell anchor pickers. Every edit is
// written into the node's record and applied to the live widget at once;
// the board remembers each attribute's text before its first unsaved edit
// (m_mapOrgAttrs, put back when another binder is shown) and its latest
// edited text (m_mapNewAttrs, which the window records on "保存修改").
//
//   auto* board = new uiCfgBoard();
//   board->Create("uiCfgBoard", 960, 213, window, nullptr);
//   board->SetBoardWithBinder(picked);
//   board->SaveChange("ScaleX", "2.0", 0);   // widget scaled, owner told
//
// The owner hears 1027 after a change the user made (the handle of the
// board's last change: GetChange) and 1028 (0, 0) when the focus frame
// must follow the widget. Rows and pickers are child widgets. Main thread
// only.

#include "designer/board/uiAlign.h"

#include "GUI/Source/uiDrawCtrl.h"

#include <array>
#include <map>
#include <optional>
#include <string>

class CBinder;
class CCfg;
class uiCfgItem;

class uiCfgBoard : public uiDrawCtrl {
  GUI_DECLARE_CLASS(uiCfgBoard)

 public:
  // The rows, in the order they are made.
  enum Row : int {
    ROW_TYPE, ROW_KEY, ROW_CAPTION, ROW_TV, ROW_ROTATION, ROW_RES, ROW_FILLING, ROW_FLIPX, ROW_FLIPY,
    ROW_SKEWX, ROW_SKEWY, ROW_SCALEX, ROW_SCALEY, ROW_CAPTURE, ROW_RENDER, ROW_DRAGDROP, ROW_AUTORELEASE,
    ROW_HORALIGN, ROW_VERALIGN, ROW_OFFSETX, ROW_OFFSETY, ROW_FIXSIZE, ROW_STARTSIZEALIGN, ROW_ENDSIZEALIGN,
    ROW_STARTOFFSETX, ROW_STARTOFFSETY, ROW_ENDOFFSETX, ROW_ENDOFFSETY, ROW_SIZEW, ROW_SIZEH, ROW_COUNT
  };
  enum Picker : int { PICK_REFERENCE, PICK_OWN, PICK_START, PICK_END, PICK_COUNT };

  // The last change the user made, which 1027 names by its handle.
  struct Change {
    std::string name;
    std::string text;
  };

  uiCfgBoard();
  ~uiCfgBoard() override;

  // The drawing widget, every row and picker, the background. FALSE when
  // any of them cannot be made.
  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) override;
  BOOL OnUpdate(FLOAT dt) override;
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  // Makes the missing rows and pickers; false at the first that fails.
  bool CreateAllItem();
  // Puts back the unsaved edits of the binder shown, then shows b.
  void SetBoardWithBinder(CBinder* b);
  CBinder* GetCurBinder() const { return m_lpCurBinder; }
  uiCfgItem* GetOffsetXItem() const { return m_rows[ROW_OFFSETX]; }
  uiCfgItem* GetOffsetYItem() const { return m_rows[ROW_OFFSETY]; }
  uiCfgItem* GetItem(Row row) const { return m_rows[row]; }
  uiAlign* GetPicker(Picker picker) const { return m_pickers[picker]; }

  // The attribute's text form in the node's record; none for another name.
  static std::optional<std::string> GetStringFromCfg(const char* name, CCfg* cfg);
  // Writes one attribute into the record and the widget (algorithm of the
  // board's header); revert 0 remembers the old text and tells the owner.
  void SaveChange(const char* name, const char* text, signed char revert);
  void SetPosAlignItemText(uiAlign::ALIGN_TYPE cell, uiAlign* picker);
  void SetSizeAlignItemText(uiAlign::ALIGN_TYPE cell, uiCfgItem* row);
  void CheckRes();
  void CheckSize();
  // Rewrites a number row with 0 to 6 decimals.
  static void CheckNumber(uiCfgItem* row, unsigned decimals);

  // The change a 1027 handle names; null for another handle.
  static const Change* GetChange(UINT handle);

  std::map<std::string, std::string> m_mapOrgAttrs;
  std::map<std::string, std::string> m_mapNewAttrs;

 private:
  void ShowRow(Row row);
  void Notify(UINT cmd);

  std::array<uiCfgItem*, ROW_COUNT> m_rows{};
  std::array<uiAlign*, PICK_COUNT> m_pickers{};
  CBinder* m_lpCurBinder = nullptr;
  Change m_change;
  UINT m_nChangeHandle = 0;
};
