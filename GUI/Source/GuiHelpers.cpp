/*
 * Backs the toolkit with free functions over the engine's log and file services, a monotonic clock
 * and plain rectangle and point arithmetic. The tick count shares one clock pointer and one base
 * second, which the first reading sets and a change of clock clears. The path helpers and the
 * animation lookup answer function-local statics, so a later call of the same function changes
 * what an earlier caller still holds. The comparisons and tests take null pointers and give them a
 * defined answer.
 */
#include "GUI/Source/GuiHelpers.h"

#include "GUI/Source/CResMgr.h"
#include "GUI/Source/ResAniInfo.h"

#include "platform/engine/core/Files.h"
#include "platform/engine/core/Log.h"

#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <ctime>

namespace {

// The wall clock jumps when it is set; the count must not.
bool monotonicClock(long long& seconds, long& microseconds) {
  timespec now{};
  if (clock_gettime(CLOCK_MONOTONIC, &now) != 0) return false;
  seconds = now.tv_sec;
  microseconds = now.tv_nsec / 1000;
  return true;
}

TickClock tickClock = monotonicClock;
bool tickStarted = false;
// The whole second of the first reading, valid only while tickStarted is true. Subtracting it
// keeps the count small enough for an int.
long long tickBase = 0;

// An absolute tolerance, not one scaled to the values: for large coordinates it amounts to exact
// equality.
bool near(float a, float b) { return std::fabs(a - b) < FLT_EPSILON; }

}  // namespace

TickClock SetTickClock(TickClock clock) {
  const TickClock previous = tickClock;
  tickClock = clock ? clock : monotonicClock;
  // The base belongs to the old clock. Kept, it would be subtracted from seconds that count from
  // another origin.
  tickStarted = false;
  tickBase = 0;
  return previous;
}

int GetTickCount() {
  long long seconds = 0;
  long microseconds = 0;
  if (!tickClock(seconds, microseconds)) return 0;
  // The first call keeps its milliseconds within the second and does not start at 0. First read at
  // 100 s 250 ms it answers 250; at 102 s 10 ms it answers (102 - 100) * 1000 + 10 = 2010.
  if (!tickStarted) {
    tickStarted = true;
    tickBase = seconds;
    return static_cast<int>(microseconds / 1000);
  }
  return static_cast<int>((seconds - tickBase) * 1000 + microseconds / 1000);
}

void WriteLog(UINT, LPCSTR format, ...) {
  if (!format) return;
  static constexpr std::size_t kSize = 10240;
  char message[kSize] = {};
  va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(message, kSize, format, args);
  va_end(args);
  // The log writer reaches standard error already: a copy on standard
  // output printed every line twice on the desktop.
  engine::Log::write(message);
  // vsnprintf answers the length the whole message would have had, so a result of kSize or more
  // means the text was cut to leave room for the closing zero.
  if (length >= static_cast<int>(kSize))
    engine::Log::print("WriteLog: a message of %d bytes was cut to %zu", length, kSize - 1);
}

namespace {

// Copies the path into the static text the caller gets; the same storage
// every call, so an earlier answer reads as the latest one.
LPCSTR intoStatic(char (&text)[4096], const std::string& path) {
  const int length = std::snprintf(text, sizeof text, "%s", path.c_str());
  if (length >= static_cast<int>(sizeof text))
    engine::Log::print("GUI: a path of %d bytes was cut to %zu", length, sizeof text - 1);
  return text;
}

}  // namespace

LPCSTR GetFullPath(LPCSTR name, LPCSTR, UINT) {
  static char text[4096];
  return intoStatic(text, engine::Files::instance().fullPathFor(name ? name : ""));
}

LPCSTR GetWritablePath(LPCSTR name) {
  static char text[4096];
  return intoStatic(text, engine::Files::instance().getWritableDirectory() + (name ? name : ""));
}

ResAniInfo* AnimateByResname(LPCSTR key) {
  static ResAniInfo* wrapper = nullptr;
  Animate* animate = key ? CResMgr::instance()->getAnimate(key) : nullptr;
  if (!animate) return nullptr;
  // Made on the first key that is found and then kept; later calls only point the same wrapper at
  // another animation.
  if (!wrapper) wrapper = new ResAniInfo();
  wrapper->SetAnimate(animate);
  return wrapper;
}

BOOL EqualRect(const tagRect* a, const tagRect* b) {
  if (!a || !b) return !a && !b ? TRUE : FALSE;
  return near(a->left, b->left) && near(a->top, b->top) && near(a->width(), b->width()) &&
                 near(a->height(), b->height())
             ? TRUE
             : FALSE;
}

BOOL CopyRect(tagRect* dst, const tagRect* src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}

BOOL IntersectRect(tagRect* dst, const tagRect* a, const tagRect* b) {
  if (IsRectEmpty(a) || IsRectEmpty(b)) return FALSE;
  // Strict comparisons let rectangles that share just an edge pass, so the common part can have
  // zero width or height although the answer is TRUE.
  if (a->right < b->left || b->right < a->left || a->bottom < b->top || b->bottom < a->top)
    return FALSE;
  if (dst)
    *dst = {std::fmax(a->left, b->left), std::fmax(a->top, b->top), std::fmin(a->right, b->right),
            std::fmin(a->bottom, b->bottom)};
  return TRUE;
}

BOOL IsRectEmpty(const tagRect* rect) {
  return !rect || rect->left == rect->right || rect->top == rect->bottom ? TRUE : FALSE;
}

BOOL EqualPoint(const tagPoint* a, const tagPoint* b) {
  if (!a || !b) return !a && !b ? TRUE : FALSE;
  return near(a->x, b->x) && near(a->y, b->y) ? TRUE : FALSE;
}

BOOL IsPointZero(const tagPoint* point) {
  return !point || (point->x == 0 && point->y == 0) ? TRUE : FALSE;
}

namespace {

// The bytes that follow a lead byte, counted with the lead itself; 0 for a
// byte that cannot lead.
int sequenceLength(unsigned char lead) {
  if (lead >= 252 && lead <= 253) return 6;
  if (lead >= 248) return 5;
  if (lead >= 240) return 4;
  if (lead >= 224) return 3;
  if (lead >= 192) return 2;
  return 0;
}

}  // namespace

BOOL IsWordsUTF8(LPCSTR text, int length, int count) {
  if (!text) return FALSE;
  // The budget of characters: an ASCII byte or a lead byte takes one, a continuation byte none.
  // For an "a" followed by a two-byte character, a count of 1 is used up by the "a" and the answer
  // is FALSE; with -1 it is TRUE.
  int remaining = count == -1 ? length : count;
  int pending = 0;
  bool plain = true;
  for (int i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (remaining <= 0) return plain ? FALSE : TRUE;
    if (byte < 128)
      --remaining;
    else
      plain = false;
    if (pending == 0 && byte >= 128) {
      --remaining;
      pending = sequenceLength(byte);
      if (pending == 0) return FALSE;
      // What is left in pending is the number of continuation bytes still due, the lead being read
      // already.
      --pending;
    } else if (pending > 0) {
      if ((byte & 0xC0) != 0x80) return FALSE;
      --pending;
    }
  }
  // The bytes ended in the middle of a character.
  if (pending > 0) return FALSE;
  return plain ? FALSE : TRUE;
}

BOOL ToUTF8(std::string&) { return TRUE; }
