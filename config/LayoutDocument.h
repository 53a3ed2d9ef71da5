#pragma once
// Reads a layout file through the engine's files and parses it from
// memory with TinyXML's default options.

#include <string>

class TiXmlDocument;

namespace cfg_detail {

enum class LayoutRead { Ok, Failed, NoRoot };

// Failed when the file cannot be read or does not parse; NoRoot when it
// parses without a root element.
LayoutRead ReadLayoutDocument(const std::string& file, TiXmlDocument& document);

}  // namespace cfg_detail
