/*
 * Wraps the Android side's system services: stored values, device details, network and battery
 * readings, update packages and sounds, and converts text between code sets with iconv. Most calls
 * follow one path: check the key, build a JniCall, and pass on its answer, which is neutral when
 * the bridge is absent. The screen size and the choice of unique id come instead from functions
 * the application installs. The converters are kept per thread, so conversions need no lock.
 */
#include "app/bridge/SysFunc.h"

#include "app/bridge/AndroidLog.h"
#include "app/bridge/JniCall.h"

#include <iconv.h>

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <cstring>
#include <vector>

namespace {

constexpr const char* STRING_ARG = "(Ljava/lang/String;)V";

bool isEmpty(const char* text) { return !text || !*text; }

// A call taking one text and answering nothing.
void sendText(const char* method, const char* text) {
  JniCall call(method, STRING_ARG);
  call.callVoid(call.text(text));
}

// A key and a byte array of the value, as the store methods take them.
void saveBytes(const char* method, const char* key, const char* value) {
  // An empty value is not sent, so saving one leaves whatever is stored under the key; RemoveData
  // is the way to drop it.
  if (isEmpty(key) || isEmpty(value)) return;
  JniCall call(method, "(Ljava/lang/String;[B)V");
  call.callVoid(call.text(key), call.bytes(value));
}

// Sets the output only for a non-empty answer. A missing key, a missing bridge and a stored empty
// text all answer false and leave the caller's default in place.
bool loadText(const char* method, const char* key, std::string& out) {
  if (isEmpty(key)) return false;
  JniCall call(method, "(Ljava/lang/String;)Ljava/lang/String;");
  std::string value = call.callString(call.text(key));
  if (value.empty()) return false;
  out = std::move(value);
  return true;
}

// Copies the answered integers into the outputs they reach.
void copyInts(const std::vector<int>& values, std::initializer_list<int*> outputs) {
  // Stops at the shorter of the two lists: an answer of two integers for three outputs sets the
  // first two and leaves the third as it was, and an empty answer sets none.
  std::size_t at = 0;
  for (int* output : outputs) {
    if (at == values.size()) return;
    *output = values[at++];
  }
}

// The status bar reads the network and the battery every few seconds: a
// reading is logged when it differs from the last one logged, not each time.
bool changed(std::vector<int>& last, std::vector<int> reading) {
  if (reading == last) return false;
  last = std::move(reading);
  return true;
}

std::vector<int> readInts(const char* method) {
  JniCall call(method, "()[I");
  return call.callIntArray();
}

// Opening a converter reads its code sets' tables, and the table server
// converts texts every game: each thread keeps the converters it opened,
// one per pair of code sets, and puts one back in its initial state before
// each use, so that a conversion starts as it would on a fresh one. The
// pairs are few and named in code; past the room the oldest is closed.
class KeptConverters {
 public:
  KeptConverters() = default;
  KeptConverters(const KeptConverters&) = delete;
  KeptConverters& operator=(const KeptConverters&) = delete;
  // Runs when the owning thread ends, because the only instance is thread_local.
  ~KeptConverters() {
    for (const Entry& entry : m_entries) {
      if (entry.converter != NONE) iconv_close(entry.converter);
    }
  }

  // The thread's converter from `from` to `to`, reset; NONE when the pair
  // cannot be opened.
  iconv_t get(const char* from, const char* to) {
    for (const Entry& entry : m_entries) {
      // Names are compared as plain text, so "utf-8" and "UTF-8" would take two entries.
      if (entry.converter != NONE && entry.from == from && entry.to == to) {
        // With null arguments iconv converts nothing and only returns the converter to its initial
        // state, so a conversion that failed midway cannot affect the next.
        iconv(entry.converter, nullptr, nullptr, nullptr, nullptr);
        return entry.converter;
      }
    }
    // iconv_open takes the target code set first, the reverse of this function's order.
    const iconv_t opened = iconv_open(to, from);
    // Opening comes before a slot is chosen, so a pair that cannot be opened pushes out no kept
    // converter.
    if (opened == NONE) return NONE;
    // The slots are filled in a ring: the first eight pairs take slots 0 to 7, and a ninth goes to
    // slot 0, whose converter is closed first.
    Entry& slot = m_entries[m_next];
    m_next = (m_next + 1) % m_entries.size();
    if (slot.converter != NONE) iconv_close(slot.converter);
    slot = {from, to, opened};
    return opened;
  }

  // iconv_open reports failure as -1, not null, so the same value marks an unused slot.
  static inline const iconv_t NONE = reinterpret_cast<iconv_t>(-1);

 private:
  struct Entry {
    std::string from;
    std::string to;
    iconv_t converter = NONE;
  };
  std::array<Entry, 8> m_entries;
  std::size_t m_next = 0;
};

thread_local KeptConverters keptConverters;

// Converts a zero-terminated text through a fixed buffer, so a result of more than 255 bytes
// counts as a failure. On failure the output is emptied rather than left with the part already
// converted.
bool convertText(const char* from, const char* to, const char* text, std::string& out) {
  char buffer[256];
  const bool converted =
      text && SysFunc::IConvConvert(from, to, text, std::strlen(text), buffer, sizeof buffer);
  out = converted ? buffer : "";
  return converted;
}

}  // namespace

void SysFunc::SaveIntData(const char* key, int value) {
  if (isEmpty(key)) return;
  JniCall call("SaveIntData", "(Ljava/lang/String;I)V");
  call.callVoid(call.text(key), static_cast<jint>(value));
}

int SysFunc::LoadIntData(const char* key) {
  // Zero also stands for a failed call, so a caller cannot tell a stored 0 from no value.
  if (isEmpty(key)) return 0;
  JniCall call("LoadIntData", "(Ljava/lang/String;)I");
  return call.callInt(call.text(key));
}

void SysFunc::SaveStringData(const char* key, const char* value) { saveBytes("SaveStringData", key, value); }

bool SysFunc::LoadStringData(const char* key, std::string& out) { return loadText("LoadStringData", key, out); }

void SysFunc::RemoveData(const char* key) {
  if (!isEmpty(key)) sendText("RemoveData", key);
}

void SysFunc::SaveStorageData(const char* name, const char* text) { saveBytes("SaveSDData", name, text); }

bool SysFunc::LoadStorageData(const char* name, std::string& out) { return loadText("LoadSDData", name, out); }

std::string SysFunc::GetInfoFormJava(int code) {
  JniCall call("GetInfoFormJava", "(I)Ljava/lang/String;");
  return call.callString(static_cast<jint>(code));
}

namespace {

SysFunc::UniqueIdSwitch uniqueIdSwitch = nullptr;

constexpr int INFO_OLD_UNIQUE_ID = 0;
constexpr int INFO_NEW_UNIQUE_ID = 7;

}  // namespace

// Answers the previous function, so a caller can put it back later; null restores the default
// choice.
SysFunc::UniqueIdSwitch SysFunc::SetUniqueIdSwitch(UniqueIdSwitch query) {
  return std::exchange(uniqueIdSwitch, query);
}

bool SysFunc::GetUniqueIdentifier(std::string& out) {
  // With no switch installed the new identifier is used; only a switch that answers false selects
  // the old one.
  const bool newUnique = !uniqueIdSwitch || uniqueIdSwitch();
  out = GetInfoFormJava(newUnique ? INFO_NEW_UNIQUE_ID : INFO_OLD_UNIQUE_ID);
  // True even when the Android side gave nothing, so callers have to check the text itself; the
  // other queries built on GetInfoFormJava do the same.
  return true;
}

namespace {

SysFunc::ScreenSizeQuery screenSizeQuery = nullptr;

// The view's frame size, or (0, 0) without a view or a query.
std::pair<float, float> screenSize() {
  float width = 0, height = 0;
  // The query is asked anew each time, so a changed view size shows up at the next call.
  if (!screenSizeQuery || !screenSizeQuery(width, height)) return {0.0f, 0.0f};
  return {width, height};
}

}  // namespace

SysFunc::ScreenSizeQuery SysFunc::SetScreenSizeQuery(ScreenSizeQuery query) {
  return std::exchange(screenSizeQuery, query);
}

// The cast drops the fraction: 1079.6 becomes 1079.
int SysFunc::GetScreenWidth() { return static_cast<int>(screenSize().first); }

int SysFunc::GetScreenHeight() { return static_cast<int>(screenSize().second); }

bool SysFunc::GetBundleIdentifierKey(std::string& out) {
  out = GetInfoFormJava(1);
  return true;
}

bool SysFunc::GetBundleVersion(std::string& out) {
  out = GetInfoFormJava(2);
  return true;
}

bool SysFunc::GetSystemVersion(std::string& out) {
  out = GetInfoFormJava(3);
  return true;
}

bool SysFunc::MacAddress(std::string& out) {
  out = GetInfoFormJava(6);
  return true;
}

bool SysFunc::GetScreenInch(std::string& out) {
  out = GetInfoFormJava(8);
  return true;
}

bool SysFunc::GetIPAddress(std::string& out) {
  out = GetInfoFormJava(9);
  return true;
}

bool SysFunc::IsIPhone() {
  std::string inches;
  GetScreenInch(inches);
  // Decides by screen size alone: "5.5" answers true and "6.0" false. An empty or unreadable
  // answer parses as 0 and so answers true.
  return std::strtod(inches.c_str(), nullptr) < 6.0;
}

bool SysFunc::GetDeviceMode(std::string& out) {
  JniCall call("GetDeviceName", "()Ljava/lang/String;");
  out = call.callString();
  // Covers a missing bridge and a Java exception as well as an empty name, so the output is never
  // empty here.
  if (out.empty()) out = "Android Phone";
  return true;
}

// Answers false without touching the output; the device's name comes from GetDeviceMode.
bool SysFunc::GetDeviceName(std::string& /*out*/) { return false; }

void SysFunc::GetCurNet(int& type, int& level, int& maxLevel) {
  // Outputs the answer does not reach keep the caller's values, so callers should initialise them
  // before the call.
  copyInts(readInts("GetCurNet"), {&type, &level, &maxLevel});
  // Starts empty, so the first reading differs from it and is logged.
  static std::vector<int> logged;
  if (changed(logged, {type, level, maxLevel}))
    AndroidLog::debug("jqxdebug GetCurNB type:%d-level:%d-alllevel:%d", type, level, maxLevel);
}

void SysFunc::GetCurBattery(int& level, int& scale, int& status, int& plugged) {
  copyInts(readInts("GetCurBattery"), {&level, &scale, &status, &plugged});
  // Separate from the network's record; a shared one would make the two readings look changed each
  // time they alternate.
  static std::vector<int> logged;
  if (changed(logged, {level, scale, status, plugged}))
    AndroidLog::debug("jqxdebug GetCurNB level:%d-scale:%d-status:%d-plugged:%d", level, scale,
                      status, plugged);
}

void SysFunc::GetCurCalendar(int& year, int& month, int& day, int& hour, int& minute,
                             int& second) {
  // Without an answer all six outputs stay as the caller set them.
  copyInts(readInts("GetCurCalendar"), {&year, &month, &day, &hour, &minute, &second});
}

void SysFunc::AddLoadingView(int x, int y, int style) {
  JniCall call("AddLoadingView", "(III)V");
  call.callVoid(static_cast<jint>(x), static_cast<jint>(y), static_cast<jint>(style));
}

void SysFunc::RemoveLoadingView() {
  JniCall call("RemoveLoadingView", "()V");
  call.callVoid();
}

void SysFunc::QuakeOneTime() {
  std::string alarm;
  // The setting is stored as text and read with atoi: "1" lets the call through, while a missing
  // value, "0" or a word such as "on" stops it.
  if (!LoadStringData("KW_DATA_QUAKE_ALARM", alarm) || std::atoi(alarm.c_str()) == 0) return;
  JniCall call("QuakeTimes", "(I)V");
  call.callVoid(static_cast<jint>(500));
}

void SysFunc::SetSound(const char* a, const char* b, int n) {
  // Only the first text is required; an empty or null second one is still sent, as an empty Java
  // string.
  if (isEmpty(a)) return;
  JniCall call("SetSound", "(Ljava/lang/String;Ljava/lang/String;I)V");
  call.callVoid(call.text(a), call.text(b), static_cast<jint>(n));
}

void SysFunc::InstallUpdateAPK(const char* path) { sendText("InstallLocalAPK", path); }

void SysFunc::DeleteUpdateAPK(const char* path) { sendText("DeleteUpdateAPK", path); }

void SysFunc::AddALIPayInfo(const char* privateKey, const char* partner, const char* notifyUrl) {
  JniCall call("AddALIPayInfo", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
  call.callVoid(call.text(privateKey), call.text(partner), call.text(notifyUrl));
}

// The text goes in as an argument of "%s", so a percent sign in it is not taken as a format.
void SysFunc::PrintLog(const char* text) { AndroidLog::print(AndroidLog::DEBUG, "debug", "%s", text ? text : ""); }

bool SysFunc::GB_18030_2000ToUTF_8(const char* text, std::string& out) {
  // The code set opened is gb2312, so input that is not valid in it makes the conversion fail and
  // leaves the output empty.
  return convertText("gb2312", "utf-8", text, out);
}

bool SysFunc::UTF_8ToGB_18030_2000(const char* text, std::string& out) {
  // A character that gb2312 lacks makes iconv stop with an error, and the whole text is then
  // dropped.
  return convertText("utf-8", "gb2312", text, out);
}

bool SysFunc::IConvConvert(const char* from, const char* to, const char* input, std::size_t length,
                           char* output, std::size_t capacity) {
  if (!output || capacity == 0) return false;
  // Clearing the whole buffer terminates whatever iconv writes, and leaves an empty text when a
  // check below fails.
  std::memset(output, 0, capacity);
  if (!from || !to || (!input && length != 0)) return false;
  const iconv_t converter = keptConverters.get(from, to);
  if (converter == KeptConverters::NONE) return false;
  // iconv's interface wants a non-const pointer, though it only reads the input.
  char* in = const_cast<char*>(input);
  std::size_t inLeft = length;
  char* out = output;
  // One byte is held back for the terminating zero: a 256-byte buffer takes at most 255 converted
  // bytes.
  std::size_t outLeft = capacity - 1;
  // The result -1 covers invalid input, a character cut off at the end and a full buffer. After
  // such a failure the output may hold the part converted so far.
  return iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
}
