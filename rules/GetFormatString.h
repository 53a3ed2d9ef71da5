#pragma once

// printf-style formatting into the calling thread's formatting area
// (2086 bytes). Returns the area, valid until the next call of
// GetFormatString or CBaseFunc::ntos on the same thread: copy it at once.
// A longer result is cut at the area's end.
const char* GetFormatString(const char* format, ...)
    __attribute__((format(printf, 1, 2)));

// The size of the formatting area, terminator included.
constexpr int FORMAT_STRING_SIZE = 2086;
