#pragma once
// One node of a layout tree: the generic record of its "GUI" element
// (CLCFG), its child nodes and, for an overlay node, the overlay map
// (widget key -> the attributes to apply, in written order). Per-widget
// records derive from it through CCfgRecord (CfgRecord.h) and read their
// own attributes in OnLoadAttribute and OnUpdateAttribute.
//
//   CCfg* root = CreateGUICfg("Gui");
//   if (root->Load("FrameworkConfig.xml", "KW_MAINMENU")) {
//     CCfg* ok = root->FindCfg("KW_OK");     // pre-order search
//   }
//   ReleaseGUICfg(root);                      // its children go back first
//
// Child nodes come from the record pool (GuiRecyc.h) and go back to it with
// ReleaseChildren or with their parent. Every message goes through
// WriteBinderLog as "[XML_BINDER_LOG]...". The readers (GetAttribute,
// Attribute) convert as CfgValue.h says. A node without a record answers
// false, 0 or an empty value from every operation, and its setters do
// nothing. Main thread only.

#include "config/CLCFG.h"

#include "GUI/Source/GuiAlign.h"
#include "GUI/Source/GuiTypes.h"
#include "GUI/Source/TextLayout.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class TiXmlElement;

class CCfg {
 public:
  struct CfgAttribute {
    std::string name;
    std::string value;
  };
  using CfgAttributes = std::vector<CfgAttribute>;
  using UpdateMap = std::map<std::string, CfgAttributes>;

  CCfg();
  CCfg(const CCfg&) = delete;
  CCfg& operator=(const CCfg&) = delete;

  // Virtual operations, in slot order ------------------------------------

  // Gives the children back to the record pool (deletes those it refuses).
  virtual ~CCfg();
  // The generic attributes of the current element, then OnLoadAttribute.
  virtual bool LoadSelf();
  // One pooled child per "GUI" child element of the current element.
  virtual bool LoadChildren();
  // Hook after LoadSelf for a record's own attributes; true.
  virtual bool OnLoadAttribute() { return true; }
  // The overlay entries of the current "UUI" element into the overlay map.
  virtual bool LoadUpdate();
  // One overlay value of a generic attribute: true; any other name goes to
  // OnUpdateAttribute and answers false.
  virtual bool UpdateAttribute(const std::string& name, const std::string& value);
  // Hook for names the generic record does not know; true.
  virtual bool OnUpdateAttribute(const std::string&, const std::string&) { return true; }
  // This node when its key is the key, else the first match below it in
  // pre-order; null when none.
  virtual CCfg* FindCfg(const std::string& key);
  // FindCfg on the root node; null without a root.
  virtual CCfg* FindGuiFromRoot(const std::string& key);
  // Adds the resource names of this subtree, leaving out every AutoRelease
  // node with everything below it.
  virtual bool FindRes(std::set<std::string>& res);

  // Loading --------------------------------------------------------------

  // Parses the file and loads the screen root with the key into this node.
  bool Load(const std::string& file, const std::string& key);
  // The same from a parsed document's root element. Sets the TV-mode switch
  // from its "TVMode".
  bool Load(const TiXmlElement* root, const std::string& key);
  // Parses the file and reads the one overlay of the screen key for the
  // variant id into the overlay map. An overlay whose "ID" is "TV" matches
  // any id while the TV-mode switch is 1, else only the id "TV". True also
  // when none matches (an empty overlay).
  bool Update(const std::string& file, const std::string& key, const std::string& id);
  // Gives every child back to the pool; false without a record.
  bool ReleaseChildren();

  const std::vector<CCfg*>& GetChildren() const { return m_lstChildren; }
  const UpdateMap& GetUpdateMap() const { return m_mapUpdate; }

  // Lookup (process-wide) --------------------------------------------------

  // A copy of the resource set preloaded for the key; false when none.
  static bool GetResSet(const std::string& key, std::set<std::string>& res);
  static tagSize GetRefSize() { return CLCFG::ms_szRefSize; }

  // Attribute access ---------------------------------------------------------

  // The raw attribute of the current element; null when absent.
  const char* GetAttribute(const std::string& name) const;

  bool GetAttribute(const std::string& name, std::string& out, const std::string& def) const;
  bool GetAttribute(const std::string& name, unsigned char& out, unsigned char def) const;
  bool GetAttribute(const std::string& name, signed char& out, signed char def) const;
  bool GetAttribute(const std::string& name, unsigned long& out, unsigned long def) const;
  bool GetAttribute(const std::string& name, float& out, float def) const;
  bool GetAttribute(const std::string& name, long& out, long def) const;
  bool GetAttribute(const std::string& name, tagPoint& out, const tagPoint& def) const;
  bool GetAttribute(const std::string& name, tagSize& out, const tagSize& def) const;
  bool GetAttribute(const std::string& name, HOR_ALIGN& out, HOR_ALIGN def) const;
  bool GetAttribute(const std::string& name, VER_ALIGN& out, VER_ALIGN def) const;
  bool GetAttribute(const std::string& name, SIZE_ALIGN& out, SIZE_ALIGN def) const;
  bool GetAttribute(const std::string& name, unsigned int& out, unsigned int def) const;
  bool GetAttribute(const std::string& name, TextLayout& out, TextLayout def) const;
  bool GetAttribute(const std::string& name, char& out, char def) const;

  static bool Attribute(const char* text, std::string& out, const std::string& def);
  static bool Attribute(const char* text, unsigned char& out, unsigned char def);
  static bool Attribute(const char* text, signed char& out, signed char def);
  static bool Attribute(const char* text, unsigned long& out, unsigned long def);
  static bool Attribute(const char* text, float& out, float def);
  static bool Attribute(const char* text, long& out, long def);
  static bool Attribute(const char* text, tagPoint& out, const tagPoint& def);
  static bool Attribute(const char* text, tagSize& out, const tagSize& def);
  static bool Attribute(const char* text, HOR_ALIGN& out, HOR_ALIGN def);
  static bool Attribute(const char* text, VER_ALIGN& out, VER_ALIGN def);
  static bool Attribute(const char* text, SIZE_ALIGN& out, SIZE_ALIGN def);
  static bool Attribute(const char* text, unsigned int& out, unsigned int def);
  static bool Attribute(const char* text, TextLayout& out, TextLayout def);
  static bool Attribute(const char* text, char& out, char def);

  // The record and its fields --------------------------------------------------

  CLCFG* GetLpCfg() const { return m_lpCfg.get(); }
  // The generic record to its defaults.
  void Reset() {
    if (m_lpCfg) m_lpCfg->Reset();
  }
  bool Check() const { return m_lpCfg != nullptr; }

  void SetRootCfg(CCfg* v) { Set(&CLCFG::m_lpRootCfg, v); }
  CCfg* GetRootCfg() const { return Get(&CLCFG::m_lpRootCfg); }
  void SetParentCfg(CCfg* v) { Set(&CLCFG::m_lpParentCfg, v); }
  CCfg* GetParentCfg() const { return Get(&CLCFG::m_lpParentCfg); }
  void SetID(LONG v) { Set(&CLCFG::m_nID, v); }
  LONG GetID() const { return Get(&CLCFG::m_nID); }
  void SetType(const std::string& v) { Set(&CLCFG::m_strType, v); }
  std::string GetType() const { return Get(&CLCFG::m_strType); }
  void SetKey(const std::string& v) { Set(&CLCFG::m_strKey, v); }
  std::string GetKey() const { return Get(&CLCFG::m_strKey); }
  void SetCaption(const std::string& v) { Set(&CLCFG::m_strCaption, v); }
  std::string GetCaption() const { return Get(&CLCFG::m_strCaption); }
  void SetRes(const std::string& v) { Set(&CLCFG::m_strRes, v); }
  std::string GetRes() const { return Get(&CLCFG::m_strRes); }
  void SetRender(BOOL v) { Set(&CLCFG::m_bRender, v); }
  BOOL GetRender() const { return Get(&CLCFG::m_bRender); }
  void SetCapture(BOOL v) { Set(&CLCFG::m_bCapture, v); }
  BOOL GetCapture() const { return Get(&CLCFG::m_bCapture); }
  void SetDragDrop(BOOL v) { Set(&CLCFG::m_bDragDrop, v); }
  BOOL GetDragDrop() const { return Get(&CLCFG::m_bDragDrop); }
  void SetFilling(BOOL v) { Set(&CLCFG::m_bFilling, v); }
  BOOL GetFilling() const { return Get(&CLCFG::m_bFilling); }
  void SetHorAlign(HOR_ALIGN v) { Set(&CLCFG::m_eHorAlign, v); }
  HOR_ALIGN GetHorAlign() const { return Get(&CLCFG::m_eHorAlign); }
  void SetVerAlign(VER_ALIGN v) { Set(&CLCFG::m_eVerAlign, v); }
  VER_ALIGN GetVerAlign() const { return Get(&CLCFG::m_eVerAlign); }
  void SetOffset(const tagPoint& v) { Set(&CLCFG::m_ptOffset, v); }
  void SetOffset(FLOAT x, FLOAT y) { SetOffset(tagPoint(x, y)); }
  void SetOffsetX(FLOAT x) { SetOffset(x, GetOffsetY()); }
  void SetOffsetY(FLOAT y) { SetOffset(GetOffsetX(), y); }
  tagPoint GetOffset() const { return Get(&CLCFG::m_ptOffset); }
  FLOAT GetOffsetX() const { return GetOffset().x; }
  FLOAT GetOffsetY() const { return GetOffset().y; }
  void SetFixSize(BOOL v) { Set(&CLCFG::m_bFixSize, v); }
  BOOL GetFixSize() const { return Get(&CLCFG::m_bFixSize); }
  void SetSize(const tagSize& v) { Set(&CLCFG::m_szSize, v); }
  void SetSize(FLOAT cx, FLOAT cy) { SetSize(tagSize(cx, cy)); }
  tagSize GetSize() const { return Get(&CLCFG::m_szSize); }
  FLOAT GetSizeCX() const { return GetSize().cx; }
  FLOAT GetSizeCY() const { return GetSize().cy; }
  void SetStartSizeAlign(SIZE_ALIGN v) { Set(&CLCFG::m_eStartSizeAlign, v); }
  SIZE_ALIGN GetStartSizeAlign() const { return Get(&CLCFG::m_eStartSizeAlign); }
  void SetEndSizeAlign(SIZE_ALIGN v) { Set(&CLCFG::m_eEndSizeAlign, v); }
  SIZE_ALIGN GetEndSizeAlign() const { return Get(&CLCFG::m_eEndSizeAlign); }
  void SetStartOffset(const tagPoint& v) { Set(&CLCFG::m_ptStartOffset, v); }
  void SetStartOffsetX(FLOAT x) { SetStartOffset({x, GetStartOffsetY()}); }
  void SetStartOffsetY(FLOAT y) { SetStartOffset({GetStartOffsetX(), y}); }
  tagPoint GetStartOffset() const { return Get(&CLCFG::m_ptStartOffset); }
  FLOAT GetStartOffsetX() const { return GetStartOffset().x; }
  FLOAT GetStartOffsetY() const { return GetStartOffset().y; }
  void SetEndOffset(const tagPoint& v) { Set(&CLCFG::m_ptEndOffset, v); }
  void SetEndOffsetX(FLOAT x) { SetEndOffset({x, GetEndOffsetY()}); }
  void SetEndOffsetY(FLOAT y) { SetEndOffset({GetEndOffsetX(), y}); }
  tagPoint GetEndOffset() const { return Get(&CLCFG::m_ptEndOffset); }
  FLOAT GetEndOffsetX() const { return GetEndOffset().x; }
  FLOAT GetEndOffsetY() const { return GetEndOffset().y; }
  void SetRef(const std::string& v) { Set(&CLCFG::m_strRef, v); }
  std::string GetRef() const { return Get(&CLCFG::m_strRef); }
  // The reference key into out; false when there is none.
  bool GetRef(std::string& out) const {
    out = GetRef();
    return !out.empty();
  }
  void SetScale(FLOAT x, FLOAT y) {
    SetScaleX(x);
    SetScaleY(y);
  }
  void SetScaleX(FLOAT v) { Set(&CLCFG::m_fScaleX, v); }
  void SetScaleY(FLOAT v) { Set(&CLCFG::m_fScaleY, v); }
  FLOAT GetScaleX() const { return Get(&CLCFG::m_fScaleX); }
  FLOAT GetScaleY() const { return Get(&CLCFG::m_fScaleY); }
  void SetSkew(FLOAT x, FLOAT y) {
    SetSkewX(x);
    SetSkewY(y);
  }
  void SetSkewX(FLOAT v) { Set(&CLCFG::m_fSkewX, v); }
  void SetSkewY(FLOAT v) { Set(&CLCFG::m_fSkewY, v); }
  FLOAT GetSkewX() const { return Get(&CLCFG::m_fSkewX); }
  FLOAT GetSkewY() const { return Get(&CLCFG::m_fSkewY); }
  void SetFlip(BOOL x, BOOL y) {
    SetFlipX(x);
    SetFlipY(y);
  }
  void SetFlipX(BOOL v) { Set(&CLCFG::m_bFlipX, v); }
  void SetFlipY(BOOL v) { Set(&CLCFG::m_bFlipY, v); }
  BOOL GetFlipX() const { return Get(&CLCFG::m_bFlipX); }
  BOOL GetFlipY() const { return Get(&CLCFG::m_bFlipY); }
  void SetRotation(FLOAT v) { Set(&CLCFG::m_fRotation, v); }
  FLOAT GetRotation() const { return Get(&CLCFG::m_fRotation); }
  void SetPlayAni(BOOL v) { Set(&CLCFG::m_bPlayAni, v); }
  BOOL GetPlayAni() const { return Get(&CLCFG::m_bPlayAni); }
  void SetAutoRelease(BOOL v) { Set(&CLCFG::m_bAutoRelease, v); }
  BOOL GetAutoRelease() const { return Get(&CLCFG::m_bAutoRelease); }
  void SetTV(LONG v) { Set(&CLCFG::m_nTV, v); }
  LONG GetTV() const { return Get(&CLCFG::m_nTV); }
  void SetInAnimationID(UINT v) { Set(&CLCFG::m_nInAnimationID, v); }
  UINT GetInAnimationID() const { return Get(&CLCFG::m_nInAnimationID); }
  void SetOutAnimationID(UINT v) { Set(&CLCFG::m_nOutAnimationID, v); }
  UINT GetOutAnimationID() const { return Get(&CLCFG::m_nOutAnimationID); }

  // Logs ---------------------------------------------------------------------

  // "key,type,caption,res" of the node; empty for null.
  static std::string GetCfgInfo(const CCfg* node);
  std::string GetSelfInfo() const { return GetCfgInfo(this); }
  // GetCfgInfo of the parent node; empty without one.
  std::string GetParentInfo() const { return GetCfgInfo(GetParentCfg()); }
  // Writes "[XML_BINDER_LOG]<text> " through WriteLog.
  static void WriteBinderLog(const std::string& text);

 private:
  template <class T>
  void Set(T CLCFG::*field, const T& value) {
    if (m_lpCfg) m_lpCfg.get()->*field = value;
  }
  template <class T>
  T Get(T CLCFG::*field) const {
    return m_lpCfg ? m_lpCfg.get()->*field : T{};
  }
  void SetElement(const TiXmlElement* element) { Set(&CLCFG::m_lpElement, element); }
  const TiXmlElement* GetElement() const { return Get(&CLCFG::m_lpElement); }
  // printf-style WriteBinderLog, cut at 1023 bytes.
  static void BinderLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
  bool LoadChild(const TiXmlElement* element);

  std::unique_ptr<CLCFG> m_lpCfg;
  std::vector<CCfg*> m_lstChildren;
  UpdateMap m_mapUpdate;
};
