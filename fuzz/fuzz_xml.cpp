// Any bytes as a layout, scene, resource, tile, card, talk or particle file:
// the XML entry refuses them or hands TinyXML a document it parses within
// the bound, which is then walked as the readers walk it.
#include "platform/engine/core/XmlInput.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void walk(const TiXmlNode* node, int depth) {
  if (depth > engine::kXmlDepthLimit + 1) __builtin_trap();
  for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
    if (const TiXmlElement* element = child->ToElement()) {
      for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) (void)a->ValueStr();
      (void)element->GetText();
    }
    walk(child, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const TiXmlEncoding encoding : {TIXML_DEFAULT_ENCODING, TIXML_ENCODING_LEGACY}) {
    TiXmlDocument document;
    if (engine::ParseXml(document, text, encoding)) walk(&document, 0);
  }
  return 0;
}
