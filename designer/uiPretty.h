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

namespace designer {

class uiPretty : public GUI, public ::uiPretty {
 public:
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
};

}  // namespace designer
