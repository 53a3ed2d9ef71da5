/*
 * Fills one record field from attribute text through the CCfg reader for its type. The field is
 * passed both as output and as default, so text that the reader rejects leaves it as it was.
 */
#include "config/CfgRecord.h"

namespace cfg_kind {

void Read(const char* text, Text kind) { CCfg::Attribute(text, kind.field, kind.field); }

void Read(const char* text, Flag kind) { CCfg::Attribute(text, kind.field, kind.field); }

void Read(const char* text, Byte kind) { CCfg::Attribute(text, kind.field, kind.field); }

// The reader takes a long&, which LONG need not be, so the value goes through a local and back.
void Read(const char* text, Integer kind) {
  long value = kind.field;
  CCfg::Attribute(text, value, value);
  kind.field = static_cast<LONG>(value);
}

void Read(const char* text, Count kind) { CCfg::Attribute(text, kind.field, kind.field); }

void Read(const char* text, Hex kind) {
  unsigned long value = kind.field;
  CCfg::Attribute(text, value, value);
  kind.field = static_cast<DWORD>(value);
}

void Read(const char* text, Number kind) { CCfg::Attribute(text, kind.field, kind.field); }

void Read(const char* text, Point kind) { CCfg::Attribute(text, kind.field, kind.field); }

void Read(const char* text, Layout kind) { CCfg::Attribute(text, kind.field, kind.field); }

}  // namespace cfg_kind
