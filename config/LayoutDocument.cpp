#include "config/LayoutDocument.h"

#include "platform/engine/Files.h"

#include <tinyxml.h>

namespace cfg_detail {

LayoutRead ReadLayoutDocument(const std::string& file, TiXmlDocument& document) {
  std::string text;
  if (!engine::Files::instance().readFile(file, text)) return LayoutRead::Failed;
  document.Parse(text.c_str());
  if (document.Error()) return LayoutRead::Failed;
  return document.RootElement() ? LayoutRead::Ok : LayoutRead::NoRoot;
}

}  // namespace cfg_detail
