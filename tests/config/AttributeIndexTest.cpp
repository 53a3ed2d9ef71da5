// The widget attribute index: for every type of this folder, each own
// attribute in reading order, its default, and the value a text gives it
// when an element carries it and when an overlay sets it. Names a type does
// not list are ignored. Later folders add their types' rows here.
#include "ConfigTest.h"

#include "config/CBMTextCfg.h"
#include "config/CBufferCfg.h"
#include "config/CClockCfg.h"
#include "config/CCropCfg.h"
#include "config/CEditCtrlCfg.h"
#include "config/CGUICfg.h"
#include "config/CListBoxCfg.h"
#include "config/CLoadBarCfg.h"
#include "config/CMessageBoxCfg.h"
#include "config/CMovingTextCfg.h"
#include "config/CNumberCfg.h"
#include "config/CPlayerFaceCfg.h"
#include "config/CPushButtonCfg.h"
#include "config/CScrollBarCfg.h"
#include "config/CStyleCtrlCfg.h"
#include "config/CTextCtrlCfg.h"
#include "config/CZoumadengCfg.h"

#include <cstdio>
#include <functional>
#include <map>

namespace {

// The type of the kind object that a visitor hands over selects one of these overloads, so
// OwnFields does not compile for a record that uses a kind without a matching Print. The strings
// made here are the exact forms in which the value column of kIndex has to be written.
std::string Print(cfg_kind::Text k) { return k.field; }
std::string Print(cfg_kind::Flag k) { return std::to_string(k.field); }
// std::to_string has no overload for characters, so a character-sized field is promoted to int and
// comes out as digits: a stored 44 gives "44", not a comma.
std::string Print(cfg_kind::Byte k) { return std::to_string(k.field); }
std::string Print(cfg_kind::Integer k) { return std::to_string(k.field); }
std::string Print(cfg_kind::Count k) { return std::to_string(k.field); }
std::string Print(cfg_kind::Layout k) { return std::to_string(k.field); }
// Pads to eight upper-case digits, so 500 becomes 0x000001F4. Values are compared as text, which
// is why a row for such an attribute must spell out all eight digits.
std::string Print(cfg_kind::Hex k) {
  char buffer[16];
  // The cast gives %X the unsigned int it expects. The result is ten characters and a terminating
  // null, which fits the buffer.
  std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(k.field));
  return buffer;
}
// %g drops trailing zeros and keeps up to six significant digits: -400 stays "-400" and 12.5 stays
// "12.5", but a longer fraction would be rounded before it is compared.
std::string Print(cfg_kind::Number k) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", k.field);
  return buffer;
}

// Every own attribute of a record as (name, value), in reading order.
using Fields = std::vector<std::pair<std::string, std::string>>;

// Collects the attributes by letting the record visit itself; the order of the callbacks becomes
// the order of the result, which ReadingOrderOfEachType relies on.
template <class Record>
Fields OwnFields(CCfg& cfg) {
  Fields fields;
  // The cast is not checked at run time, so cfg must really be a Record. Callers ensure this by
  // using one type name both to create the configuration and to choose the printer.
  static_cast<Record&>(cfg).VisitAttributes(
      [&fields](const char* name, auto kind) { fields.emplace_back(name, Print(kind)); });
  return fields;
}

// Turns a type name from the tables into the matching OwnFields instance, so that the tests can
// treat all types through CCfg. Crop has no own attributes and answers an empty list without a
// cast. The map is built on the first call and shared afterwards; a new type needs an entry here
// before rows can name it.
const std::map<std::string, std::function<Fields(CCfg&)>>& Printers() {
  static const std::map<std::string, std::function<Fields(CCfg&)>> printers = {
      {"Gui", OwnFields<CGUICfg>},
      {"StyleCtrl", OwnFields<CStyleCtrlCfg>},
      {"TextCtrl", OwnFields<CTextCtrlCfg>},
      {"EditCtrl", OwnFields<CEditCtrlCfg>},
      {"BMText", OwnFields<CBMTextCfg>},
      {"ListBox", OwnFields<CListBoxCfg>},
      {"Number", OwnFields<CNumberCfg>},
      {"PushButton", OwnFields<CPushButtonCfg>},
      {"MovingText", OwnFields<CMovingTextCfg>},
      {"Clock", OwnFields<CClockCfg>},
      {"Buffer", OwnFields<CBufferCfg>},
      {"MessageBox", OwnFields<CMessageBoxCfg>},
      {"PlayerFace", OwnFields<CPlayerFaceCfg>},
      {"ScrollBar", OwnFields<CScrollBarCfg>},
      {"LoadBar", OwnFields<CLoadBarCfg>},
      {"Crop", [](CCfg&) { return Fields{}; }},
      {"Zoumadeng", OwnFields<CZoumadengCfg>},
  };
  return printers;
}

// at() throws std::out_of_range for a type without a printer, so a misspelt type name fails the
// test instead of reading a record as the wrong class.
Fields FieldsOf(CCfg& cfg, const std::string& type) { return Printers().at(type)(cfg); }

// The value of one own attribute, or "(none)" when the type has no such one.
std::string FieldOf(CCfg& cfg, const std::string& type, const std::string& name) {
  // The comparison is exact, including case: asking a StyleCtrl for "vertical" runs past
  // "Vertical" and ends in "(none)".
  for (const auto& [own, value] : FieldsOf(cfg, type))
    if (own == name) return value;
  return "(none)";
}

// One expectation, used by both the element test and the overlay test. A null text and an empty
// one differ: for EndEllipsis of a TextCtrl, null leaves the default 0, while an empty text that
// is carried gives 1.
struct IndexRow {
  const char* type;
  const char* attribute;
  const char* text;  // null: the element does not carry it (the default)
  // The value in the form Print gives it, or "(none)" for a name that the type does not list.
  const char* value;
};

// Beside the defaults, the rows pin down how odd texts are read: "20px" gives 20, "false" gives 1
// while "否" gives 0, "0x2" gives 2 while "0X2" gives 0, and 300 for DisType wraps to 300 - 256 =
// 44. Defaults belong to the type and not to the name: LineLimit is 512 for a TextCtrl but 18 for
// an EditCtrl. The default of Radio, 4294967295, is the largest 32-bit unsigned value.
const IndexRow kIndex[] = {
    {"Gui", "Effect", nullptr, ""},
    {"Gui", "Effect", "click.ogg", "click.ogg"},
    {"StyleCtrl", "Vertical", nullptr, "0"},
    {"StyleCtrl", "Vertical", "1", "1"},
    {"StyleCtrl", "Vertical", "false", "1"},
    {"StyleCtrl", "Vertical", "否", "0"},
    {"TextCtrl", "LineLimit", nullptr, "512"},
    {"TextCtrl", "LineLimit", "7", "7"},
    {"TextCtrl", "Text", nullptr, ""},
    {"TextCtrl", "Text", "你好", "你好"},
    {"TextCtrl", "EndEllipsis", nullptr, "0"},
    {"TextCtrl", "EndEllipsis", "", "1"},
    {"TextCtrl", "TextColor", nullptr, "0xFFFFFFFF"},
    {"TextCtrl", "TextColor", "0xff00ff00", "0xFF00FF00"},
    {"TextCtrl", "TextColor", "255", "0x000000FF"},
    {"TextCtrl", "TextColor", "", "0xFFFFFFFF"},
    {"TextCtrl", "FontName", nullptr, "Thonburi"},
    {"TextCtrl", "FontName", "Arial", "Arial"},
    {"TextCtrl", "FontSize", nullptr, "16"},
    {"TextCtrl", "FontSize", "20px", "20"},
    {"TextCtrl", "HorLayout", nullptr, "-1"},
    {"TextCtrl", "HorLayout", "C", "0"},
    {"TextCtrl", "HorLayout", "1", "1"},
    {"TextCtrl", "HorLayout", "right", "-1"},
    {"TextCtrl", "VerLayout", nullptr, "-1"},
    {"TextCtrl", "VerLayout", "B", "1"},
    {"EditCtrl", "Text", nullptr, ""},
    {"EditCtrl", "HolderText", nullptr, ""},
    {"EditCtrl", "HolderText", "账号", "账号"},
    {"EditCtrl", "LineLimit", nullptr, "18"},
    {"EditCtrl", "Encrypt", nullptr, "0"},
    {"EditCtrl", "Encrypt", "1", "1"},
    {"EditCtrl", "TextColor", nullptr, "0xFF000000"},
    {"EditCtrl", "HolderColor", nullptr, "0xFF888888"},
    {"EditCtrl", "FontName", nullptr, "Thonburi"},
    {"EditCtrl", "FontSize", nullptr, "16"},
    {"EditCtrl", "Next", nullptr, ""},
    {"EditCtrl", "Next", "KW_PASSWORD", "KW_PASSWORD"},
    {"BMText", "LineLimit", nullptr, "512"},
    {"BMText", "Text", nullptr, ""},
    {"BMText", "EndEllipsis", nullptr, "0"},
    {"BMText", "TextColor", nullptr, "0xFFFFFFFF"},
    {"BMText", "BorderColor", nullptr, "0xFF000000"},
    {"BMText", "BorderColor", "0x80112233", "0x80112233"},
    {"BMText", "FontSize", nullptr, "24"},
    {"BMText", "Style", nullptr, "0x00000000"},
    {"BMText", "Style", "0x2", "0x00000002"},
    {"BMText", "Style", "0X2", "0x00000000"},
    {"BMText", "HorLayout", nullptr, "-1"},
    {"BMText", "HorLayout", "R", "1"},
    {"ListBox", "ResTop", nullptr, ""},
    {"ListBox", "ResCenter", "ui.item", "ui.item"},
    {"ListBox", "ResBottom", nullptr, ""},
    {"ListBox", "DisX", nullptr, "0"},
    {"ListBox", "DisX", "12.5", "12.5"},
    {"ListBox", "DisY", "-3", "-3"},
    {"Number", "Text", nullptr, ""},
    {"Number", "Text", "12abc", "12abc"},
    {"PushButton", "Radio", nullptr, "4294967295"},
    {"PushButton", "Radio", "3", "3"},
    {"PushButton", "Enable", nullptr, "1"},
    {"PushButton", "Enable", "0", "0"},
    {"PushButton", "Check", nullptr, "0"},
    {"PushButton", "Check", "1", "1"},
    {"PushButton", "Effect", nullptr, ""},
    {"MovingText", "LineLimit", nullptr, "512"},
    {"MovingText", "TextColor", nullptr, "0xFF0000FF"},
    {"MovingText", "FontName", nullptr, "宋体"},
    {"MovingText", "FontSize", nullptr, "16"},
    {"MovingText", "Delay", nullptr, "0x000001F4"},
    {"MovingText", "Delay", "0x10", "0x00000010"},
    {"MovingText", "MoveWidth", nullptr, "0"},
    {"MovingText", "MoveHeight", nullptr, "-400"},
    {"MovingText", "MoveHeight", "-120.5", "-120.5"},
    {"MovingText", "MoveFrame", nullptr, "400"},
    {"MovingText", "FadeInFrame", nullptr, "0"},
    {"MovingText", "FadeOutFrame", nullptr, "100"},
    {"MovingText", "DisX", nullptr, "0"},
    {"MovingText", "DisY", nullptr, "0"},
    {"MovingText", "DisType", nullptr, "1"},
    {"MovingText", "DisType", "0", "0"},
    {"MovingText", "DisType", "300", "44"},
    {"Clock", "EffectTime", nullptr, "5"},
    {"Clock", "EffectTime", "3", "3"},
    {"Clock", "Effect", nullptr, ""},
    {"Clock", "Effect", "tick.ogg", "tick.ogg"},
    {"Buffer", "DisX", nullptr, "0"},
    {"Buffer", "DisX", "4", "4"},
    {"Buffer", "DisY", nullptr, "0"},
    {"MessageBox", "ReverseCenter", nullptr, "0"},
    {"MessageBox", "ReverseCenter", "1", "1"},
    {"MessageBox", "OutTime", nullptr, "0"},
    {"MessageBox", "OutTime", "10", "10"},
    {"PlayerFace", "ElapseTime", nullptr, "0x000005DC"},
    {"PlayerFace", "ElapseTime", "0x10", "0x00000010"},
    {"PlayerFace", "ElapseTime", "3000", "0x00000BB8"},
    {"PlayerFace", "ElapseTime", "", "0x000005DC"},
    {"ScrollBar", "ScrollLine", nullptr, "1"},
    {"ScrollBar", "ScrollLine", "200", "200"},
    {"ScrollBar", "ScrollPage", nullptr, "10"},
    {"ScrollBar", "ScrollPage", "0", "0"},
    {"ScrollBar", "Vertical", nullptr, "0"},
    {"ScrollBar", "Vertical", "1", "1"},
    {"LoadBar", "LoadPercent", nullptr, "0"},
    {"LoadBar", "LoadPercent", "50", "50"},
    {"LoadBar", "Vertical", nullptr, "0"},
    {"Zoumadeng", "FontSize", nullptr, "16"},
    {"Zoumadeng", "FontSize", "18", "18"},
    {"Zoumadeng", "MoveSpeed", nullptr, "1"},
    {"Zoumadeng", "MoveSpeed", "2.5", "2.5"},
    // Names a type does not list are ignored.
    {"Crop", "Vertical", "1", "(none)"},
    {"Gui", "Vertical", "1", "(none)"},
    {"StyleCtrl", "vertical", "1", "(none)"},
    {"TextCtrl", "Style", "0x2", "(none)"},
    {"BMText", "FontName", "Arial", "(none)"},
    {"Number", "Effect", "x", "(none)"},
};

// Wraps one widget with key "w" in a parent with key "root", the two keys the element test looks
// up. The text goes in unescaped, so a row must not contain a double quote, an ampersand or a
// less-than sign.
std::string Element(const IndexRow& row) {
  std::string element = std::string(R"(<GUI Type=")") + row.type + R"(" Key="w")";
  // Tests the pointer and not the length, so an empty text still writes the attribute, with an
  // empty value.
  if (row.text) element += std::string(" ") + row.attribute + "=\"" + row.text + "\"";
  return "<L><GUI Key=\"root\">" + element + "/></GUI></L>";
}

using AttributeIndexTest = ConfigTest;

// Loads a small document per row, so no value can carry over from one row to the next.
TEST_F(AttributeIndexTest, EachAttributeFromAnElement) {
  for (const IndexRow& row : kIndex) {
    SCOPED_TRACE(Element(row));
    const Node root(LoadText(Element(row), "root"));
    CCfg* w = root->FindCfg("w");
    // The pointer is dereferenced below, so a missing widget ends the whole test here and the
    // remaining rows are not tried.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(FieldOf(*w, row.type, row.attribute), row.value);
    // For an ignored name it is not enough that the name is absent from the list. Comparing all
    // own fields with those of a newly created record also shows that the text did not end up in
    // another attribute.
    if (std::string(row.value) == "(none)") {
      const Node fresh(CreateGUICfg(row.type));
      EXPECT_EQ(FieldsOf(*w, row.type), FieldsOf(*fresh, row.type));
    }
  }
}

// Sets the same texts through UpdateAttribute on a newly created record, so both ways in must read
// a text alike.
TEST_F(AttributeIndexTest, EachAttributeFromAnOverlay) {
  for (const IndexRow& row : kIndex) {
    // A null text means the element lacks the attribute, and an overlay has no counterpart to
    // that.
    if (!row.text) continue;
    SCOPED_TRACE(std::string(row.type) + " " + row.attribute + "=" + row.text);
    const Node cfg(CreateGUICfg(row.type));
    // Taken before the update, so that an ignored name can be shown to change nothing.
    const Fields before = FieldsOf(*cfg, row.type);
    // The answer is false even when an own attribute has just taken the value, so it cannot tell a
    // listed name from an ignored one; only the fields read afterwards can.
    EXPECT_FALSE(cfg->UpdateAttribute(row.attribute, row.text));  // not a generic name
    EXPECT_EQ(FieldOf(*cfg, row.type, row.attribute), row.value);
    if (std::string(row.value) == "(none)") {
      EXPECT_EQ(FieldsOf(*cfg, row.type), before);
    }
  }
}

// A text that cannot be read leaves the value the element gave, and does not fall back to the
// default of the type.
TEST_F(AttributeIndexTest, AnOverlayValueStartsFromTheLoadedOne) {
  const Node root(LoadText(
      R"(<L><GUI Key="root"><GUI Type="TextCtrl" Key="w" HorLayout="R"/></GUI></L>)", "root"));
  CCfg* w = root->FindCfg("w");
  // HorLayout "R" was loaded as 1. The unreadable text keeps that 1; a return to the default would
  // show -1.
  w->UpdateAttribute("HorLayout", "nonsense");
  EXPECT_EQ(FieldOf(*w, "TextCtrl", "HorLayout"), "1");
  // The element carries no TextColor, so the value in place is the default 0xFFFFFFFF, and the
  // empty text leaves it there.
  w->UpdateAttribute("TextColor", "");
  EXPECT_EQ(FieldOf(*w, "TextCtrl", "TextColor"), "0xFFFFFFFF");
}

// Compares complete name lists, so an attribute that is added, dropped or moved within a type
// fails here even if kIndex has no row for it.
TEST_F(AttributeIndexTest, ReadingOrderOfEachType) {
  // The keys serve both CreateGUICfg and the printer look-up, so a type added here must be known
  // to both.
  const std::map<std::string, std::vector<std::string>> orders = {
      {"Gui", {"Effect"}},
      {"StyleCtrl", {"Vertical"}},
      {"TextCtrl",
       {"LineLimit", "Text", "EndEllipsis", "TextColor", "FontName", "FontSize", "HorLayout",
        "VerLayout"}},
      {"EditCtrl",
       {"Text", "HolderText", "LineLimit", "Encrypt", "TextColor", "HolderColor", "FontName",
        "FontSize", "Next"}},
      {"BMText",
       {"LineLimit", "Text", "EndEllipsis", "TextColor", "BorderColor", "FontSize", "Style",
        "HorLayout"}},
      {"ListBox", {"ResTop", "ResCenter", "ResBottom", "DisX", "DisY"}},
      {"Number", {"Text"}},
      {"PushButton", {"Radio", "Enable", "Check", "Effect"}},
      {"MovingText",
       {"LineLimit", "TextColor", "FontName", "FontSize", "Delay", "MoveWidth", "MoveHeight",
        "MoveFrame", "FadeInFrame", "FadeOutFrame", "DisX", "DisY", "DisType"}},
      {"Clock", {"EffectTime", "Effect"}},
      {"Buffer", {"DisX", "DisY"}},
      {"MessageBox", {"ReverseCenter", "OutTime"}},
      {"PlayerFace", {"ElapseTime"}},
      {"ScrollBar", {"ScrollLine", "ScrollPage", "Vertical"}},
      {"LoadBar", {"LoadPercent", "Vertical"}},
      {"Crop", {}},
      {"Zoumadeng", {"FontSize", "MoveSpeed"}},
  };
  for (const auto& [type, expected] : orders) {
    SCOPED_TRACE(type);
    const Node cfg(CreateGUICfg(type));
    ASSERT_NE(cfg, nullptr);
    std::vector<std::string> names;
    // Only the names are kept; the values are the concern of the two tests over kIndex.
    for (const auto& [name, value] : FieldsOf(*cfg, type)) names.push_back(name);
    EXPECT_EQ(names, expected);
  }
}

}  // namespace
