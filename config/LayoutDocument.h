#pragma once
// Reads a layout file through the engine's files and parses it from
// memory with TinyXML's default options.

#include <string>

class TiXmlDocument;

namespace cfg_detail {

// False, with the binder log line "[file] Load XML Failed ! " or
// "[file] RootNode is Null ! ", when the file cannot be read, does not parse
// or has no root element.
bool ReadLayoutDocument(const std::string& file, TiXmlDocument& document);

}  // namespace cfg_detail
