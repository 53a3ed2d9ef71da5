#pragma once
// Free helpers of the toolkit: the millisecond clock, the log writer, path
// helpers over the engine's files, rectangle and point helpers, a lookup of
// a resource animation, and two UTF-8 helpers.
//
//   int start = GetTickCount();
//   WriteLog(0, "login of %s", name);           // a % in name is printed as is
//   const char* png = GetWritablePath("shot.png");   // valid until the next call
//
// GetFullPath, GetWritablePath and AnimateByResname answer statics that
// the next call of the same function overwrites: copy what you keep. Main
// thread only.

#include "GUI/Source/GuiTypes.h"

#include <string>

class ResAniInfo;

// The clock GetTickCount reads: seconds and microseconds of a monotonic
// clock; false when it cannot be read.
using TickClock = bool (*)(long long& seconds, long& microseconds);

// Installs the clock GetTickCount reads (null: the monotonic clock) and
// starts its count anew; answers the clock installed before. For tests.
TickClock SetTickClock(TickClock clock);

// Milliseconds since the start of the whole second in which it was first
// called; 0 when the clock cannot be read. Counted in 64 bits and answered
// as 32, so nearby values subtract exactly.
int GetTickCount();

// Formats a printf-style message (cut at 10239 bytes) and writes it, as
// plain text, to the engine's log, the program's one log writer; nothing
// goes to standard output. The first argument is not read.
void WriteLog(UINT area, LPCSTR format, ...) __attribute__((format(printf, 2, 3)));

// The engine's full path of the name; the other arguments are not read.
LPCSTR GetFullPath(LPCSTR name, LPCSTR unused = nullptr, UINT unusedSize = 0);
// The engine's writable directory followed directly by the name.
LPCSTR GetWritablePath(LPCSTR name);

// The shared wrapper set to the resource animation of the key; null when
// the resource manager has no such key.
ResAniInfo* AnimateByResname(LPCSTR key);

// TRUE when both are null; FALSE when one is; otherwise left, top, width
// and height each within 2^-23.
BOOL EqualRect(const tagRect* a, const tagRect* b);
// FALSE when either is null; otherwise copies; TRUE.
BOOL CopyRect(tagRect* dst, const tagRect* src);
// FALSE when a or b is empty or they do not meet (sharing an edge meets);
// otherwise TRUE with dst (may be null) the common part.
BOOL IntersectRect(tagRect* dst, const tagRect* a, const tagRect* b);
// TRUE for null, left == right or top == bottom.
BOOL IsRectEmpty(const tagRect* rect);
BOOL EqualPoint(const tagPoint* a, const tagPoint* b);
// TRUE for null or (0, 0).
BOOL IsPointZero(const tagPoint* point);

// Whether the first length bytes are valid UTF-8 holding at least one
// multi-byte character, looking at no more than count characters (-1: as
// many as length).
BOOL IsWordsUTF8(LPCSTR text, int length, int count);
// TRUE; the system's texts are UTF-8 already.
BOOL ToUTF8(std::string& text);
