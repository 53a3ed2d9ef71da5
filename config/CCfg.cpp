// CCfg: the node itself, its attribute readers, overlay values, lookups
// and logs. Loading from XML is in CCfgLoad.cpp.
#include "config/CCfg.h"

#include "config/CfgValue.h"
#include "config/GuiRecyc.h"

#include "GUI/Source/GuiHelpers.h"

#include <tinyxml.h>

#include <cstdarg>
#include <utility>

namespace {

constexpr cfg_detail::Form kForm = cfg_detail::Form::Cfg;

}  // namespace

CCfg::CCfg() : m_lpCfg(std::make_unique<CLCFG>()) {}

CCfg::~CCfg() { ReleaseChildren(); }

// The list is emptied before the first child goes, so nothing that runs during the release can
// find a half-released child in it. A child the pool does not take is deleted, and its destructor
// releases the next level in turn.
bool CCfg::ReleaseChildren() {
  if (!Check()) return false;
  for (CCfg* child : std::exchange(m_lstChildren, {})) {
    if (!ReleaseGUICfg(child)) delete child;
  }
  return true;
}

// Readers ----------------------------------------------------------------------

const char* CCfg::GetAttribute(const std::string& name) const {
  const TiXmlElement* element = GetElement();
  return element ? element->Attribute(name.c_str()) : nullptr;
}

// Makes two functions per type: a member that reads the node's own XML and a static one that
// converts text from anywhere, such as an overlay. When Check fails the member still writes the
// default, so the output is set either way. Def is a separate parameter so that strings, points
// and sizes can be passed by const reference.
#define CCFG_READERS(Out, Def)                                               \
  bool CCfg::GetAttribute(const std::string& name, Out out, Def def) const { \
    if (!Check()) {                                                          \
      out = def;                                                             \
      return false;                                                          \
    }                                                                        \
    return Attribute(GetAttribute(name), out, def);                          \
  }                                                                          \
  bool CCfg::Attribute(const char* text, Out out, Def def) {                 \
    return cfg_detail::Convert(text, out, def, kForm);                       \
  }

CCFG_READERS(std::string&, const std::string&)
CCFG_READERS(unsigned char&, unsigned char)
CCFG_READERS(signed char&, signed char)
CCFG_READERS(unsigned long&, unsigned long)
CCFG_READERS(float&, float)
CCFG_READERS(long&, long)
CCFG_READERS(tagPoint&, const tagPoint&)
CCFG_READERS(tagSize&, const tagSize&)
CCFG_READERS(HOR_ALIGN&, HOR_ALIGN)
CCFG_READERS(VER_ALIGN&, VER_ALIGN)
CCFG_READERS(SIZE_ALIGN&, SIZE_ALIGN)
CCFG_READERS(unsigned int&, unsigned int)
CCFG_READERS(TextLayout&, TextLayout)
CCFG_READERS(char&, char)

#undef CCFG_READERS

// Overlay values -------------------------------------------------------------------

namespace {

// Whole numbers of the record narrower than the reader's long.
bool AttributeInto(const char* text, LONG& field) {
  // The reader needs a long to write to, so the value goes through a local. The present value also
  // serves as the default, which keeps the field when the conversion falls back to it.
  long value = field;
  const bool present = CCfg::Attribute(text, value, value);
  field = static_cast<LONG>(value);
  return present;
}

// Takes the field types other than LONG; for a LONG the plain overload above wins. Here too the
// field is its own default.
template <class T>
bool AttributeInto(const char* text, T& field) {
  return CCfg::Attribute(text, field, field);
}

}  // namespace

// Changes the record only; CBinder::UpdateSelf calls this and then brings the widget into line.
// True means the name was known, not that the text could be converted. The text is never null, as
// an empty value arrives as an empty string.
bool CCfg::UpdateAttribute(const std::string& name, const std::string& value) {
  CLCFG* r = m_lpCfg.get();
  if (!r) return false;
  const char* text = value.c_str();
  auto is = [&name](const char* word) { return name == word; };
  if (is("Type"))
    AttributeInto(text, r->m_strType);
  else if (is("ID"))
    AttributeInto(text, r->m_nID);
  else if (is("Key") || is("Keyword"))
    AttributeInto(text, r->m_strKey);
  else if (is("Caption"))
    AttributeInto(text, r->m_strCaption);
  else if (is("Render"))
    AttributeInto(text, r->m_bRender);
  else if (is("Capture"))
    AttributeInto(text, r->m_bCapture);
  else if (is("DragDrop"))
    AttributeInto(text, r->m_bDragDrop);
  else if (is("Filling"))
    AttributeInto(text, r->m_bFilling);
  else if (is("Scale")) {
    // One number serves both directions: "0.5" sets ScaleX and ScaleY to 0.5. Attributes are
    // applied in the order given, so a ScaleY after it changes Y alone, while one before it is
    // overwritten.
    AttributeInto(text, r->m_fScaleX);
    r->m_fScaleY = r->m_fScaleX;
  } else if (is("ScaleX"))
    AttributeInto(text, r->m_fScaleX);
  else if (is("ScaleY"))
    AttributeInto(text, r->m_fScaleY);
  else if (is("FlipX"))
    AttributeInto(text, r->m_bFlipX);
  else if (is("FlipY"))
    AttributeInto(text, r->m_bFlipY);
  else if (is("SkewX"))
    AttributeInto(text, r->m_fSkewX);
  else if (is("SkewY"))
    AttributeInto(text, r->m_fSkewY);
  else if (is("Rotation"))
    AttributeInto(text, r->m_fRotation);
  else if (is("HorAlign"))
    AttributeInto(text, r->m_eHorAlign);
  else if (is("VerAlign"))
    AttributeInto(text, r->m_eVerAlign);
  else if (is("Offset"))
    AttributeInto(text, r->m_ptOffset);
  else if (is("Size"))
    AttributeInto(text, r->m_szSize);
  else if (is("StartSizeAlign"))
    AttributeInto(text, r->m_eStartSizeAlign);
  else if (is("StartOffset"))
    AttributeInto(text, r->m_ptStartOffset);
  else if (is("EndSizeAlign"))
    AttributeInto(text, r->m_eEndSizeAlign);
  else if (is("EndOffset"))
    AttributeInto(text, r->m_ptEndOffset);
  else if (is("Res"))
    AttributeInto(text, r->m_strRes);
  else if (is("Ref"))
    AttributeInto(text, r->m_strRef);
  else if (is("PlayAni"))
    AttributeInto(text, r->m_bPlayAni);
  else if (is("AutoRelease"))
    AttributeInto(text, r->m_bAutoRelease);
  else if (is("TV"))
    AttributeInto(text, r->m_nTV);
  else if (is("InAnimationID"))
    AttributeInto(text, r->m_nInAnimationID);
  else if (is("OutAnimationID"))
    AttributeInto(text, r->m_nOutAnimationID);
  else {
    // Names without a generic field go to the hook. The false that follows only says the name was
    // not generic, whatever the hook did with it.
    OnUpdateAttribute(name, value);
    return false;
  }
  return true;
}

// Lookups ----------------------------------------------------------------------------

CCfg* CCfg::FindCfg(const std::string& key) {
  // Searches depth first, starting with this node. If a key occurs twice, the first in that order
  // wins, so a match deep in the first child comes before the second child itself.
  if (GetKey() == key) return this;
  for (CCfg* child : m_lstChildren) {
    if (CCfg* found = child->FindCfg(key)) return found;
  }
  return nullptr;
}

// Starts at the root, so it also finds nodes outside this subtree.
CCfg* CCfg::FindGuiFromRoot(const std::string& key) {
  CCfg* root = GetRootCfg();
  return root ? root->FindCfg(key) : nullptr;
}

bool CCfg::FindRes(std::set<std::string>& res) {
  // An AutoRelease node leaves out its whole subtree, not just its own resource, in line with
  // CreateChildren, which does not build it with the screen. The set is added to and not cleared,
  // so results of several calls can be gathered in it.
  if (GetAutoRelease()) return true;
  if (const std::string own = GetRes(); !own.empty()) res.insert(own);
  for (CCfg* child : m_lstChildren) child->FindRes(res);
  return true;
}

bool CCfg::GetResSet(const std::string& key, std::set<std::string>& res) {
  const auto found = CLCFG::ms_GlobalResMap.find(key);
  if (found == CLCFG::ms_GlobalResMap.end()) return false;
  // The caller gets a copy that replaces what its set held; when the key is unknown the set stays
  // untouched.
  res = found->second;
  return true;
}

// Logs ------------------------------------------------------------------------------------

std::string CCfg::GetCfgInfo(const CCfg* node) {
  // Null gives an empty string, so a log line can be written without checking the node first.
  // Empty fields keep their commas: key "a", type "Gui" and nothing else gives "a,Gui,,".
  if (!node) return {};
  return node->GetKey() + "," + node->GetType() + "," + node->GetCaption() + "," + node->GetRes();
}

void CCfg::WriteBinderLog(const std::string& text) {
  // The text is passed as an argument and not as the format, so a percent sign in a key or caption
  // is printed as it stands.
  WriteLog(0, "[XML_BINDER_LOG]%s ", text.c_str());
}

// The arguments are C varargs, so strings must be passed with c_str() and sizes cast to the type
// the format names, as the callers do.
void CCfg::BinderLog(const char* format, ...) {
  char buffer[1024];
  std::va_list args;
  va_start(args, format);
  utf8FormatInto(buffer, format, args);
  va_end(args);
  WriteBinderLog(buffer);
}
