#pragma once
// The layout designer's window over a live configured screen, and the
// designer's shared state: the edits recorded per layout node, the ids of
// edited animations, and the saves that write them into writable copies of
// the layout and animation files.
//
//   uiPretty::ms_mapNodeAttrs[uiPretty::NodeKey(cfg)] = {{"ScaleX", "2"}};
//   uiPretty::SaveXMLToGUI();   // <writable>Resource/<ms_XMLFile>
//
// The file, screen key and overlay id the saves use are those of the
// configured screen built or updated last (::uiPretty in config/), read as
// they stand when a save runs. Each save loads the writable copy (or, the
// first time, the resource file), applies every recorded edit, and replaces
// the copy whole through a temporary file: a failed write keeps the copy as
// it was. Main thread only.

#include "config/uiPretty.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/GUISequenceType.h"
#include "GUI/Source/GuiTypes.h"

#include <map>
#include <string>
#include <vector>

class CBinder;
class CCfg;
class GUIAnimation;
class GUIKeyframe;
class TiXmlElement;
class TiXmlNode;
class uiAniBoard;
class uiCfgBoard;
class uiFocus;
class uiNode;
class uiToolBar;
class uiTree;

namespace designer {

class uiPretty : public GUI, public ::uiPretty {
 public:
  static constexpr UINT kMoveFrames = 15;

  // Attribute name -> value text, in name order.
  using AttrMap = std::map<std::string, std::string>;
  // Node key -> the attributes recorded for that node.
  using NodeAttrsMap = std::map<std::string, AttrMap>;

  // The root binder the designer was opened on last.
  static CBinder* ms_pRootBinder;
  // Recorded edits; emptied whenever the designer closes.
  static NodeAttrsMap ms_mapNodeAttrs;
  // Ids of recorded animation edits, in order, repeats kept.
  static std::vector<UINT> ms_vAniID;

  ~uiPretty() override;

  // The window ---------------------------------------------------------------

  // Opens the designer over the screen of the root binder; nothing for a
  // root without a widget or a widget without parent. Made on the first
  // opening and kept for the process.
  static void StartPretty(CBinder* root);
  // Closes the designer when the screen going away is the one it edits.
  static void ReleasePretty(CBinder* root);
  // The window, null before the first opening.
  static uiPretty* GetPretty();

  // The window's parts (with a binder to edit); FALSE at the first part
  // that cannot be made, keeping those made before it.
  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* binder) override;
  // The command hub; 0.
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;
  // Opens (shrinking the screen into the top right corner) or closes it.
  void ShowPretty(signed char show);
  // The animation board's preview started (true) or stopped: the tree's
  // page and slider make way while it plays; the animation board shows.
  void ShowAni(signed char playing);
  // The live binder of a layout node, building an on-demand screen for it.
  CBinder* FindBinder(CCfg* cfg) const;
  void SetRoot(CBinder* root) { m_lpRootBinder = root; }
  CBinder* GetRoot() const { return m_lpRootBinder; }

  uiTree* GetTree() const { return m_lpTree; }
  uiCfgBoard* GetCfgBoard() const { return m_lpCfgBoard; }
  uiFocus* GetFocusFrame() const { return m_lpFocus; }
  uiToolBar* GetToolBar() const { return m_lpToolBar; }
  uiNode* GetSaveChangeButton() const { return m_lpBtnSaveChange; }
  uiNode* GetLayoutTab() const { return m_lpBtnCfgBoard; }
  uiAniBoard* GetAniBoard() const { return m_lpAniBoard; }
  uiNode* GetAniTab() const { return m_lpBtnAniBoard; }

  // The key naming a layout node in ms_mapNodeAttrs: its key, its parent's
  // key and its index among the parent's children ("%s%s%d"; the list
  // length when it is not among them); a node without parent, its key alone.
  // Empty for null.
  static std::string NodeKey(const CCfg* cfg);

  // Saves ------------------------------------------------------------------

  // Writes the edits into the screen's base block. False, writing nothing,
  // with no edits, no readable layout or no block of the screen.
  static bool SaveXMLToGUI();
  // Writes the edits into the screen's overlay block of the id (made when
  // missing). False, writing nothing, with no edits or no readable layout.
  static bool SaveXMLToUUI(const std::string& id);
  // Rebuilds the file entry of every recorded animation id from the live
  // animation. False, writing nothing, with no ids or no readable file.
  static bool SaveXMLToANI();
  // Replaces the keyframe children of an animation entry by the
  // animation's sequences; false when either is null.
  static bool SaveXMLNodeFromAni(TiXmlElement* animation, GUIAnimation* source);
  // Merges one keyframe into an animation entry: into the element of its
  // frame with the same easing, else a new "KeyFrame" in time order.
  // Nothing when either is null.
  static void SaveXMLNodeWithKeyframe(TiXmlElement* animation, GUISequenceType type, GUIKeyframe* keyframe);

  // The attributes to record for a node from the property board's edited
  // rows (row name -> text): the offset and size groups are taken from the
  // live node, the rest copied. False, out untouched, for a null node.
  static bool TransCfgBoardAttsMap(AttrMap& out, const AttrMap& edits, CCfg* node);
  // The Offset that puts the widget where it now stands against its parent
  // under its alignments. False for null or an alignment outside 0-8 (a bad
  // vertical one after offset.x is written).
  static bool GetAttOffset(GUI* widget, tagPoint& offset);
  // The attribute's text, empty when absent; false for a null element.
  static bool GetAttribute(TiXmlElement* element, const std::string& name, std::string& value);
  // The first element, from the given one through its nested "GUI"
  // elements depth first, whose node key is the key; the given element is
  // a screen root, named by its key alone. Null when none.
  static TiXmlElement* FindSubGUIElem(TiXmlNode* element, const std::string& key);
  // True when the directory exists afterwards (made 0755 when missing).
  static bool CreateDirectory(const char* path);

 private:
  // Each part of the window in order; false at the first that fails.
  bool CreateParts(FLOAT w, FLOAT h);
  void OnNodePicked(UINT row);
  void OnSaveChange();
  void OnSaveAniChange();
  // The layout tab (true) or the animation tab picked.
  void ShowBoard(bool layout);
  // Both boards and the frame let go of the binders they show.
  void ReleaseBinders();
  void OnFrameMoved(UINT widget);
  void OnOpened();

  uiTree* m_lpTree = nullptr;
  uiCfgBoard* m_lpCfgBoard = nullptr;
  uiAniBoard* m_lpAniBoard = nullptr;
  uiFocus* m_lpFocus = nullptr;
  uiToolBar* m_lpToolBar = nullptr;
  uiNode* m_lpBtnSaveChange = nullptr;
  uiNode* m_lpBtnCfgBoard = nullptr;
  uiNode* m_lpBtnAniBoard = nullptr;
  CBinder* m_lpRootBinder = nullptr;
};

}  // namespace designer
