#pragma once
// The field split shared by the point, size and rectangle texts: the
// first count - 1 fields each end at the next comma, after which any run of
// white space is skipped; the last field is the rest of the text. Every
// field is cut at 31 characters (the 32-byte buffers of the layout files'
// readers); missing fields are empty. Each field reads as strtod reads it:
// leading white space skipped, the longest number prefix, 0 when none.

#include <vector>

namespace gui_detail {

std::vector<double> ReadNumberFields(const char* text, int count);

}  // namespace gui_detail
