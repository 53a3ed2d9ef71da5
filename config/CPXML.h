#pragma once
// The stateless attribute reader of configuration files: the caller names
// the element. Each reader first sets the output to the default; it answers
// false, leaving the default, for a null element, an absent attribute or a
// word its table lacks (CfgValue.h has the conversions). CPXML knows fewer
// vertical alignment and text layout words than the layout reader CCfg:
// "CENTER", "C" and "中" are no vertical alignment here, and "-1", "0" and
// "1" no text layout.
//
//   CPXML xml;
//   unsigned char group = 0;
//   xml.GetAttribute(element, "GroupID", group, 0);

#include "GUI/Source/GuiAlign.h"
#include "GUI/Source/GuiTypes.h"
#include "GUI/Source/TextLayout.h"

#include <string>

class TiXmlElement;

class CPXML {
 public:
  virtual ~CPXML() = default;

  // The attribute's text; null for a null element or an absent attribute.
  const char* GetAttribute(const TiXmlElement* element, const std::string& name) const;

  bool GetAttribute(const TiXmlElement* element, const std::string& name, std::string& out,
                    const std::string& def) const;
  bool GetAttribute(const TiXmlElement* element, const std::string& name, unsigned char& out,
                    unsigned char def) const;
  bool GetAttribute(const TiXmlElement* element, const std::string& name, float& out,
                    float def) const;
  bool GetAttribute(const TiXmlElement* element, const std::string& name, long& out,
                    long def) const;
  bool GetAttribute(const TiXmlElement* element, const std::string& name, tagPoint& out,
                    const tagPoint& def) const;
  bool GetAttribute(const TiXmlElement* element, const std::string& name, tagSize& out,
                    const tagSize& def) const;
  bool GetAttribute(const TiXmlElement* element, const std::string& name, unsigned int& out,
                    unsigned int def) const;
  bool GetAttribute(const TiXmlElement* element, const std::string& name, char& out,
                    char def) const;
  bool GetAttribute(const TiXmlElement* element, const std::string& name, TextLayout& out,
                    TextLayout def) const;
  bool GetAttribute(const TiXmlElement* element, const std::string& name, SIZE_ALIGN& out,
                    SIZE_ALIGN def) const;
  bool GetAttribute(const TiXmlElement* element, const std::string& name, VER_ALIGN& out,
                    VER_ALIGN def) const;
  bool GetAttribute(const TiXmlElement* element, const std::string& name, HOR_ALIGN& out,
                    HOR_ALIGN def) const;
  bool GetAttribute(const TiXmlElement* element, const std::string& name, unsigned long& out,
                    unsigned long def) const;
  bool GetAttribute(const TiXmlElement* element, const std::string& name, signed char& out,
                    signed char def) const;

  // The conversion alone, on a text that may be null.
  static bool Attribute(const char* text, std::string& out, const std::string& def);
  static bool Attribute(const char* text, unsigned char& out, unsigned char def);
  static bool Attribute(const char* text, float& out, float def);
  static bool Attribute(const char* text, long& out, long def);
  static bool Attribute(const char* text, tagPoint& out, const tagPoint& def);
  static bool Attribute(const char* text, tagSize& out, const tagSize& def);
  static bool Attribute(const char* text, unsigned int& out, unsigned int def);
  static bool Attribute(const char* text, char& out, char def);
  static bool Attribute(const char* text, TextLayout& out, TextLayout def);
  static bool Attribute(const char* text, SIZE_ALIGN& out, SIZE_ALIGN def);
  static bool Attribute(const char* text, VER_ALIGN& out, VER_ALIGN def);
  static bool Attribute(const char* text, HOR_ALIGN& out, HOR_ALIGN def);
  static bool Attribute(const char* text, unsigned long& out, unsigned long def);
  static bool Attribute(const char* text, signed char& out, signed char def);
};
