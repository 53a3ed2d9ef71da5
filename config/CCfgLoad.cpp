// CCfg: loading screen roots, widget nodes and overlays from layout XML.
#include "config/CCfg.h"

#include "config/GuiRecyc.h"
#include "config/GuiTypeTable.h"
#include "config/LayoutDocument.h"
#include "config/uiTVTool.h"

#include <tinyxml.h>

#include <cstring>

namespace {

// The "GUI" or "UUI" child elements of an element, in document order.
template <class Visit>
bool ForEachChild(const TiXmlElement* parent, const char* name, Visit&& visit) {
  // Stops at the first visit that answers false and passes that on, so callers use false either as
  // "found" or as "failed".
  for (const TiXmlElement* child = parent->FirstChildElement(name); child;
       child = child->NextSiblingElement(name)) {
    if (!visit(child)) return false;
  }
  return true;
}

// "Key", else "Keyword"; null with neither.
const char* KeyOf(const TiXmlElement* element) {
  // An empty "Key" still counts as present and hides "Keyword".
  const char* key = element->Attribute("Key");
  return key ? key : element->Attribute("Keyword");
}

}  // namespace

bool CCfg::Load(const std::string& file, const std::string& key) {
  TiXmlDocument document;
  if (!cfg_detail::ReadLayoutDocument(file, document)) return false;
  // The document lives only in this call, so the inner Load must drop its element pointers before
  // returning.
  const bool loaded = Load(document.RootElement(), key);
  if (!loaded) BinderLog("[%s, %s] Can't Find the Key ! ", file.c_str(), key.c_str());
  return loaded;
}

bool CCfg::Load(const TiXmlElement* root, const std::string& key) {
  if (!Check() || !root) return false;
  // The old children go first, so a key that isn't found leaves the node without children.
  ReleaseChildren();
  // Starting from 0 keeps the mode of an earlier document from carrying over when "TVMode" is
  // absent. The switch is set before the key search, so it changes even when the screen isn't
  // found.
  long tvMode = 0;
  Attribute(root->Attribute("TVMode"), tvMode, 0);
  uiTVTool::ms_nTVMode = static_cast<int>(tvMode);
  const TiXmlElement* found = nullptr;
  ForEachChild(root, "GUI", [&](const TiXmlElement* element) {
    const char* own = KeyOf(element);
    // The first matching element wins, since a hit ends the walk.
    if (own && key == own) found = element;
    return found == nullptr;
  });
  if (!found) {
    SetElement(nullptr);
    return false;
  }
  SetElement(found);
  // The screen node is its own root; LoadChild hands this pointer down to every descendant.
  SetRootCfg(this);
  SetParentCfg(nullptr);
  // The current size is also the default, so a screen without "RefSize" keeps the one set before.
  // The full-screen name is cleared first and doesn't carry over.
  GetAttribute("RefSize", CLCFG::ms_szRefSize, CLCFG::ms_szRefSize);
  CLCFG::ms_strFullScreenGUI.clear();
  GetAttribute("FullScreenGUI", CLCFG::ms_strFullScreenGUI, CLCFG::ms_strFullScreenGUI);
  bool loaded = LoadSelf();
  if (!loaded)
    BinderLog("[%s] Load Node Failed ! ", GetSelfInfo().c_str());
  else
    loaded = LoadChildren();
  SetElement(nullptr);
  return loaded;
}

bool CCfg::LoadSelf() {
  CLCFG* r = m_lpCfg.get();
  if (!r) return false;
  // The readers fill a long, so the id goes through a local and is cast back to LONG; "TV" below
  // does the same.
  long number = r->m_nID;
  // Each read passes the field's present value as its default, so an absent attribute leaves the
  // record as it was.
  GetAttribute("Type", r->m_strType, r->m_strType);
  GetAttribute("ID", number, number);
  r->m_nID = static_cast<LONG>(number);
  if (!GetAttribute("Key", r->m_strKey, r->m_strKey))
    GetAttribute("Keyword", r->m_strKey, r->m_strKey);
  GetAttribute("Caption", r->m_strCaption, r->m_strCaption);
  GetAttribute("Render", r->m_bRender, r->m_bRender);
  GetAttribute("Capture", r->m_bCapture, r->m_bCapture);
  GetAttribute("DragDrop", r->m_bDragDrop, r->m_bDragDrop);
  GetAttribute("Filling", r->m_bFilling, r->m_bFilling);
  // "Scale" sets both axes and hides the single ones: Scale="0.5" with ScaleX="2" gives 0.5 and
  // 0.5.
  if (GetAttribute("Scale", r->m_fScaleX, r->m_fScaleX)) {
    r->m_fScaleY = r->m_fScaleX;
  } else {
    GetAttribute("ScaleX", r->m_fScaleX, r->m_fScaleX);
    GetAttribute("ScaleY", r->m_fScaleY, r->m_fScaleY);
  }
  GetAttribute("FlipX", r->m_bFlipX, r->m_bFlipX);
  GetAttribute("FlipY", r->m_bFlipY, r->m_bFlipY);
  GetAttribute("SkewX", r->m_fSkewX, r->m_fSkewX);
  GetAttribute("SkewY", r->m_fSkewY, r->m_fSkewY);
  GetAttribute("Rotation", r->m_fRotation, r->m_fRotation);
  GetAttribute("HorAlign", r->m_eHorAlign, r->m_eHorAlign);
  GetAttribute("VerAlign", r->m_eVerAlign, r->m_eVerAlign);
  GetAttribute("Offset", r->m_ptOffset, r->m_ptOffset);
  // A readable "Size" makes the size fixed; the start and end anchors are read only without it.
  r->m_bFixSize = TRUE;
  if (!GetAttribute("Size", r->m_szSize, r->m_szSize)) {
    r->m_bFixSize = FALSE;
    GetAttribute("StartSizeAlign", r->m_eStartSizeAlign, r->m_eStartSizeAlign);
    GetAttribute("StartOffset", r->m_ptStartOffset, r->m_ptStartOffset);
    GetAttribute("EndSizeAlign", r->m_eEndSizeAlign, r->m_eEndSizeAlign);
    GetAttribute("EndOffset", r->m_ptEndOffset, r->m_ptEndOffset);
  }
  GetAttribute("Res", r->m_strRes, r->m_strRes);
  GetAttribute("Ref", r->m_strRef, r->m_strRef);
  GetAttribute("PlayAni", r->m_bPlayAni, r->m_bPlayAni);
  GetAttribute("AutoRelease", r->m_bAutoRelease, r->m_bAutoRelease);
  number = r->m_nTV;
  GetAttribute("TV", number, number);
  r->m_nTV = static_cast<LONG>(number);
  GetAttribute("InAnimationID", r->m_nInAnimationID, r->m_nInAnimationID);
  GetAttribute("OutAnimationID", r->m_nOutAnimationID, r->m_nOutAnimationID);
  // The hook's answer is ignored, so a record's own attributes can't fail the load.
  OnLoadAttribute();
  return true;
}

bool CCfg::LoadChildren() {
  if (!Check()) return false;
  const TiXmlElement* element = GetElement();
  if (!element) {
    BinderLog("[%s] pElem is Null ! ", GetSelfInfo().c_str());
    return false;
  }
  // The first child that fails ends the loop and fails this node, and so every node above it up to
  // Load. Siblings loaded before it stay in the list until ReleaseChildren.
  return ForEachChild(element, "GUI",
                      [this](const TiXmlElement* child) { return LoadChild(child); });
}

bool CCfg::LoadChild(const TiXmlElement* element) {
  const char* type = element->Attribute("Type");
  if (!type) {
    BinderLog("[%s] Child Node With Error Type ! No Type!", GetSelfInfo().c_str());
    return false;
  }
  // A type whose folder is not linked leaves out its widgets, not the screen.
  if (const GuiTypeRow* row = FindGuiType(type); row && !row->makeCfg) {
    BinderLog("[%s] Child Node Type \"%s\" Not Linked, Skipped ! ", GetSelfInfo().c_str(), type);
    // True keeps the sibling loop going; the skipped element's own children are not visited
    // either.
    return true;
  }
  CCfg* child = CreateGUICfg(type);
  if (!child) {
    BinderLog("[%s] Child Node CreateGUICfg Failed ! Error Type = \"%s\" ! ", GetSelfInfo().c_str(),
              type);
    return false;
  }
  // Element, root and parent must be set before loading: LoadSelf reads the element, and
  // LoadChildren passes the root on to the next level.
  child->SetElement(element);
  child->SetRootCfg(GetRootCfg());
  child->SetParentCfg(this);
  bool loaded = child->LoadSelf();
  if (!loaded) {
    BinderLog("[%s] Load Node Failed ! ", child->GetSelfInfo().c_str());
  } else if (!(loaded = child->LoadChildren())) {
    BinderLog("[%s] Load Child Node Failed ! ", child->GetSelfInfo().c_str());
  }
  // The element belongs to the parsed document and must not stay in the node after loading.
  child->SetElement(nullptr);
  if (!loaded) {
    // The child isn't in the list yet, so nothing else would free it; it is deleted when the pool
    // refuses it.
    if (!ReleaseGUICfg(child)) delete child;
    return false;
  }
  m_lstChildren.push_back(child);
  return true;
}

bool CCfg::Update(const std::string& file, const std::string& key, const std::string& id) {
  if (!Check()) return false;
  ReleaseChildren();
  TiXmlDocument document;
  if (!cfg_detail::ReadLayoutDocument(file, document)) return false;
  // A TV overlay serves every resolution of a TV box, and only there.
  const bool tvServesAll = uiTVTool::ms_nTVMode == uiTVTool::TV_MODE_ON;
  const TiXmlElement* found = nullptr;
  ForEachChild(document.RootElement(), "UUI", [&](const TiXmlElement* element) {
    const char* own = KeyOf(element);
    const char* variant = element->Attribute("ID");
    // True here means "keep looking": an overlay without a key or "ID", or for another screen, is
    // passed over.
    if (!own || !variant || key != own) return true;
    // Document order decides: with TV mode on, a "TV" overlay written before the one with the
    // exact id is taken.
    if (id == variant || (tvServesAll && std::strcmp(variant, "TV") == 0)) found = element;
    return found == nullptr;
  });
  if (found) {
    SetElement(found);
    LoadUpdate();
  }
  SetElement(nullptr);
  return true;
}

bool CCfg::LoadUpdate() {
  const TiXmlElement* element = GetElement();
  if (!element) {
    BinderLog("[%s] pElem is Null ! ", GetSelfInfo().c_str());
    return false;
  }
  ForEachChild(element, "UUI", [this](const TiXmlElement* entry) {
    const char* own = KeyOf(entry);
    // An entry without a key is skipped and the rest are still read.
    if (!own) return true;
    // Names and values are copied into strings, the key attribute included, so the map outlives
    // the document.
    CfgAttributes attributes;
    for (const TiXmlAttribute* a = entry->FirstAttribute(); a; a = a->Next())
      attributes.push_back({a->Name(), a->Value()});
    // An existing key is kept: of two entries for "KW_OK" the first one's attributes stay and the
    // second's are dropped.
    m_mapUpdate.try_emplace(own, std::move(attributes));
    return true;
  });
  return true;
}
