#pragma once
// The kinds of a widget record's own attributes and the one list per record
// that both its load and its overlay reading use. A record derives from
// CCfgRecord over itself and its base record (CCfg unless named) and lists
// each own attribute once, in reading order, with the field it fills; its
// own attributes are read first, then its base's.
//
//   class CZoumadengCfg : public CCfgRecord<CZoumadengCfg> {
//    public:
//     template <class Visit>
//     void VisitAttributes(Visit&& visit) {
//       visit("FontSize", cfg_kind::Integer{m_nFontSize});
//       visit("MoveSpeed", cfg_kind::Number{m_fMoveSpeed});
//     }
//     ...
//   };
//
// Each kind reads its text with the CCfg reader of its kind, the field's
// current value standing as the default (an absent attribute changes
// nothing): text; flag (false only for "FALSE", "F", "0", "否"); byte
// (atoi cut to 8 bits); integer and count (atoi); hex number ("0x..." hex,
// else decimal; empty keeps the field); number (strtod); point ("x, y");
// text layout (the layout words).

#include "config/CCfg.h"

#include "GUI/Source/GuiTypes.h"
#include "GUI/Source/TextLayout.h"

#include <string>

namespace cfg_kind {

struct Text {
  std::string& field;
};
struct Flag {
  BOOL& field;
};
struct Byte {
  BYTE& field;
};
struct Integer {
  LONG& field;
};
struct Count {
  UINT& field;
};
struct Hex {
  DWORD& field;
};
struct Number {
  FLOAT& field;
};
struct Point {
  tagPoint& field;
};
struct Layout {
  TextLayout& field;
};

void Read(const char* text, Text kind);
void Read(const char* text, Flag kind);
void Read(const char* text, Byte kind);
void Read(const char* text, Integer kind);
void Read(const char* text, Count kind);
void Read(const char* text, Hex kind);
void Read(const char* text, Number kind);
void Read(const char* text, Point kind);
void Read(const char* text, Layout kind);

}  // namespace cfg_kind

template <class Record, class Base = CCfg>
class CCfgRecord : public Base {
 public:
  bool OnLoadAttribute() override {
    static_cast<Record&>(*this).VisitAttributes(
        [this](const char* name, auto kind) { cfg_kind::Read(this->GetAttribute(name), kind); });
    return Base::OnLoadAttribute();
  }
  bool OnUpdateAttribute(const std::string& name, const std::string& value) override {
    static_cast<Record&>(*this).VisitAttributes([&name, &value](const char* attribute, auto kind) {
      if (name == attribute) cfg_kind::Read(value.c_str(), kind);
    });
    return Base::OnUpdateAttribute(name, value);
  }
};
