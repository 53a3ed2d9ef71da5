#pragma once
// The one entry through which every reader of the program parses an XML
// text with TinyXML. TinyXML trusts its input twice over: it steps over a
// UTF-8 character by the length its first byte announces, past the end of
// a text cut inside one, and it parses nested elements by recursion, so a
// deep enough text overflows the stack. Here the text is parsed from a copy
// with zero bytes behind it, and refused before TinyXML sees it when its
// elements nest deeper than kXmlDepthLimit.
//
//   TiXmlDocument document;
//   if (!engine::ParseXml(document, text)) log(document.ErrorDesc());

#include <tinyxml.h>

#include <string_view>

namespace engine {

// No layout, configuration or list of ours nests past a few dozen levels.
constexpr int kXmlDepthLimit = 256;

// Parses `text` into `document` as TiXmlDocument::Parse does with
// `encoding`. False when the document holds an error: TinyXML's own, or,
// for a text nested too deep, TIXML_ERROR_PARSING_ELEMENT set without
// parsing anything. Logs nothing: the caller names the file in its line.
bool ParseXml(TiXmlDocument& document, std::string_view text, TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);

// Whether no element of `text` lies deeper than `limit` levels, counted as
// TinyXML will open them: comments, character data, declarations and
// quoted attribute values hide what they hold.
bool XmlDepthWithin(std::string_view text, int limit);

}  // namespace engine
