/*
 * Reads typed attributes off a TinyXML element. Each typed reader fetches the raw text with the
 * untyped GetAttribute, which gives null for a missing element or attribute, and hands it to the
 * static Attribute overload of the same type. That overload calls the shared converter with the
 * PXML word form, so both entry points treat the same text alike.
 */
#include "config/CPXML.h"

#include "config/CfgValue.h"

#include <tinyxml.h>

namespace {

constexpr cfg_detail::Form kForm = cfg_detail::Form::PXML;

}  // namespace

const char* CPXML::GetAttribute(const TiXmlElement* element, const std::string& name) const {
  return element ? element->Attribute(name.c_str()) : nullptr;
}

// Out is the reference type to fill and Def the type of its default. Each pair must match
// overloads declared in the class, since the macro defines members.
#define CPXML_READERS(Out, Def)                                                                    \
  bool CPXML::GetAttribute(const TiXmlElement* element, const std::string& name, Out out, Def def) \
      const {                                                                                      \
    return Attribute(GetAttribute(element, name), out, def);                                       \
  }                                                                                                \
  bool CPXML::Attribute(const char* text, Out out, Def def) {                                      \
    return cfg_detail::Convert(text, out, def, kForm);                                             \
  }

CPXML_READERS(std::string&, const std::string&)
CPXML_READERS(unsigned char&, unsigned char)
CPXML_READERS(float&, float)
CPXML_READERS(long&, long)
CPXML_READERS(tagPoint&, const tagPoint&)
CPXML_READERS(tagSize&, const tagSize&)
CPXML_READERS(unsigned int&, unsigned int)
CPXML_READERS(char&, char)
CPXML_READERS(TextLayout&, TextLayout)
CPXML_READERS(SIZE_ALIGN&, SIZE_ALIGN)
CPXML_READERS(VER_ALIGN&, VER_ALIGN)
CPXML_READERS(HOR_ALIGN&, HOR_ALIGN)
CPXML_READERS(unsigned long&, unsigned long)
CPXML_READERS(signed char&, signed char)

#undef CPXML_READERS
