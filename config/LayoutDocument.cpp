/*
 * Gets a layout file's text into a TinyXML document and reports failures through the binder log.
 */
#include "config/LayoutDocument.h"

#include "config/CCfg.h"

#include "platform/engine/core/Files.h"
#include "platform/engine/core/XmlInput.h"

#include <tinyxml.h>

namespace cfg_detail {

bool ReadLayoutDocument(const std::string& file, TiXmlDocument& document) {
  std::string text;
  bool parsed = engine::Files::instance().readFile(file, text);
  // An unreadable file skips the parser and shares the log line of a failed parse.
  if (parsed) {
    parsed = engine::ParseXml(document, text);
  }
  if (!parsed) {
    CCfg::WriteBinderLog("[" + file + "] Load XML Failed ! ");
    return false;
  }
  if (!document.RootElement()) {
    CCfg::WriteBinderLog("[" + file + "] RootNode is Null ! ");
    return false;
  }
  return true;
}

}  // namespace cfg_detail
