#pragma once
// The conversions behind every layout attribute reader (CCfg and CPXML).
// Each one first sets the output to the default; a null text leaves it and
// answers false; a present text is converted and answers true, except an
// alignment or layout word that its table lacks (the default stays, false)
// and an empty unsigned long text, which counts as absent.
//
// The element readers of the tile-face configuration (CPXML) know fewer
// words in two tables: Form::PXML leaves out "CENTER", "C" and "中" as
// vertical alignments and "-1", "0", "1" as text layouts.
//
// Numbers read as the layout files' 32-bit readers read them (atoi, "%lx",
// "%ld", strtod) while they are in range, and saturate outside it rather
// than wrap: whole numbers to the 32-bit bounds, floats to the largest
// finite float (a NaN reads as 0).
//
//   HOR_ALIGN hor;
//   cfg_detail::Convert("居左", hor, HOR_ALIGN::LEFT_LEFT, cfg_detail::Form::Cfg);   // LEFT_RIGHT

#include "GUI/Source/GuiAlign.h"
#include "GUI/Source/GuiTypes.h"
#include "GUI/Source/TextLayout.h"

#include <string>

namespace cfg_detail {

enum class Form { Cfg, PXML };

bool Convert(const char* text, std::string& out, const std::string& def, Form form);
bool Convert(const char* text, unsigned char& out, unsigned char def, Form form);
bool Convert(const char* text, signed char& out, signed char def, Form form);
bool Convert(const char* text, unsigned long& out, unsigned long def, Form form);
bool Convert(const char* text, float& out, float def, Form form);
bool Convert(const char* text, long& out, long def, Form form);
bool Convert(const char* text, tagPoint& out, const tagPoint& def, Form form);
bool Convert(const char* text, tagSize& out, const tagSize& def, Form form);
bool Convert(const char* text, HOR_ALIGN& out, HOR_ALIGN def, Form form);
bool Convert(const char* text, VER_ALIGN& out, VER_ALIGN def, Form form);
bool Convert(const char* text, SIZE_ALIGN& out, SIZE_ALIGN def, Form form);
bool Convert(const char* text, unsigned int& out, unsigned int def, Form form);
bool Convert(const char* text, TextLayout& out, TextLayout def, Form form);
bool Convert(const char* text, char& out, char def, Form form);

}  // namespace cfg_detail
