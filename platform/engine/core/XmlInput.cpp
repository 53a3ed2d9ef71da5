#include "platform/engine/core/XmlInput.h"

#include <string>

namespace engine {

namespace {

// The longest step TinyXML takes from a UTF-8 lead byte without looking at
// what it steps over.
constexpr std::size_t kUtf8Longest = 4;

// The position just past `end` found from `from`, or the text's size.
std::size_t skipPast(std::string_view text, std::size_t from, std::string_view end) {
  const std::size_t found = text.find(end, from);
  return found == std::string_view::npos ? text.size() : found + end.size();
}

bool startsWith(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.substr(at, prefix.size()) == prefix;
}

// TinyXML takes a name's first byte as a letter when it is one, an
// underscore or any byte past ASCII.
bool opensElement(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x7F;
}

// The end of the start tag opened at `from`, past its '>', and whether it
// closes itself ("/>"). A quote opens a value only after '=', as in TinyXML,
// which stops at a quote anywhere else.
std::size_t endOfStartTag(std::string_view text, std::size_t from, bool& selfClosing) {
  bool afterEquals = false;
  char previous = '\0';
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '>') {
      selfClosing = previous == '/';
      return i + 1;
    }
    if ((c == '"' || c == '\'') && afterEquals) {
      i = text.find(c, i + 1);
      if (i == std::string_view::npos) break;
      afterEquals = false;
      previous = c;
      continue;
    }
    if (c == '=') {
      afterEquals = true;
    } else if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
      afterEquals = false;
    }
    previous = c;
  }
  selfClosing = false;
  return text.size();
}

}  // namespace

bool XmlDepthWithin(std::string_view text, int limit) {
  int depth = 0;
  std::size_t i = text.find('<');
  while (i < text.size()) {
    if (startsWith(text, i, "<!--")) {
      i = skipPast(text, i + 4, "-->");
    } else if (startsWith(text, i, "<![CDATA[")) {
      i = skipPast(text, i + 9, "]]>");
    } else if (startsWith(text, i, "</")) {
      if (depth > 0) --depth;
      i = skipPast(text, i + 2, ">");
    } else if (i + 1 < text.size() && opensElement(static_cast<unsigned char>(text[i + 1]))) {
      bool selfClosing = false;
      i = endOfStartTag(text, i + 1, selfClosing);
      if (!selfClosing && ++depth > limit) return false;
    } else {
      // Declarations, processing instructions and anything unknown end at
      // their first '>'.
      i = skipPast(text, i + 1, ">");
    }
    i = text.find('<', i);
  }
  return true;
}

bool ParseXml(TiXmlDocument& document, std::string_view text, TiXmlEncoding encoding) {
  if (!XmlDepthWithin(text, kXmlDepthLimit)) {
    document.SetError(TiXmlBase::TIXML_ERROR_PARSING_ELEMENT, nullptr, nullptr, encoding);
    return false;
  }
  std::string padded;
  padded.reserve(text.size() + kUtf8Longest);
  padded.append(text);
  padded.append(kUtf8Longest, '\0');
  document.Parse(padded.c_str(), nullptr, encoding);
  return !document.Error();
}

}  // namespace engine
