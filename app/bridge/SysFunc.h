#pragma once
// The plain platform services of the Android side, reached through its bridge
// class over JNI: the persistent settings store, small files on external
// storage, device information, the loading view, vibration, the sound choice,
// update packages, the Android log and the UTF-8 / GB text conversions.
//
// Every operation is static and may be called from any layer. Before the
// Android side has registered its bridge object (and on a thread the Java VM
// does not know) each call does nothing and answers neutral: 0, false, an
// empty text or the default named below.
//
//   SysFunc::SaveIntData("KW_SOUND", 1);
//   std::string name;
//   if (SysFunc::LoadStringData("KW_NAME", name)) use(name);

#include <cstddef>
#include <string>

class SysFunc {
 public:
  // Settings store. An empty key does nothing (loads answer 0 / false).
  static void SaveIntData(const char* key, int value);
  // 0 as well for a key that was never stored.
  static int LoadIntData(const char* key);
  // An empty value stores nothing and keeps the old one (RemoveData clears).
  static void SaveStringData(const char* key, const char* value);
  // True and `out` set when a non-empty text is stored; else `out` unchanged.
  [[nodiscard]] static bool LoadStringData(const char* key, std::string& out);
  static void RemoveData(const char* key);

  // Small files on external storage, by plain name; the same contract as
  // SaveStringData / LoadStringData.
  static void SaveStorageData(const char* name, const char* text);
  [[nodiscard]] static bool LoadStorageData(const char* name, std::string& out);

  // Device information by the Android side's code (0 old unique id, 1 package
  // name, 2 version, 3 system version, 6 MAC address, 7 new unique id,
  // 8 screen diagonal in inches, 9 IP address); empty when unavailable.
  static std::string GetInfoFormJava(int code);
  // The device identifier: the new unique id (code 7) while the unique-id
  // switch is on, else the old one (code 0). Always true.
  static bool GetUniqueIdentifier(std::string& out);
  // Answers the unique-id switch; the layer that keeps the switch installs
  // it and gets the one installed before. With none installed (or null)
  // the switch reads as on.
  using UniqueIdSwitch = bool (*)();
  static UniqueIdSwitch SetUniqueIdSwitch(UniqueIdSwitch query);
  // The frame size of the engine's view, truncated to whole pixels; 0
  // without a view. The layer that owns the view installs the query at
  // start-up and gets the one installed before; with none installed (or
  // null) both answer 0.
  using ScreenSizeQuery = bool (*)(float& width, float& height);
  static ScreenSizeQuery SetScreenSizeQuery(ScreenSizeQuery query);
  static int GetScreenWidth();
  static int GetScreenHeight();
  // Each sets `out` to GetInfoFormJava of its code and answers true.
  static bool GetBundleIdentifierKey(std::string& out);
  static bool GetBundleVersion(std::string& out);
  static bool GetSystemVersion(std::string& out);
  static bool MacAddress(std::string& out);
  static bool GetScreenInch(std::string& out);
  static bool GetIPAddress(std::string& out);
  // A phone rather than a tablet: a screen diagonal below 6 inches (an
  // unknown diagonal reads as 0).
  static bool IsIPhone();
  // The device model; "Android Phone" when the Android side gives none.
  // Always true.
  static bool GetDeviceMode(std::string& out);
  // Answers false and leaves `out` unchanged (the model is GetDeviceMode's).
  static bool GetDeviceName(std::string& out);

  // Readings of the Android side; outputs the answer does not reach (no
  // bridge, a short array) are left unchanged. Month is 1-12.
  static void GetCurNet(int& type, int& level, int& maxLevel);
  static void GetCurBattery(int& level, int& scale, int& status, int& plugged);
  static void GetCurCalendar(int& year, int& month, int& day, int& hour, int& minute,
                             int& second);

  // The Android side's busy indicator centred on (x, y), style 0 or 1.
  static void AddLoadingView(int x, int y, int style);
  static void RemoveLoadingView();
  // Vibrates 500 ms when the text setting "KW_DATA_QUAKE_ALARM" reads as a
  // non-zero number.
  static void QuakeOneTime();
  // Hands a sound choice to the Android side; nothing when `a` is empty.
  static void SetSound(const char* a, const char* b, int n);
  // Hands the payment configuration the server sends at run time (private
  // key, partner, notify address) to the Android side; never stored or logged.
  static void AddALIPayInfo(const char* privateKey, const char* partner, const char* notifyUrl);
  static void InstallUpdateAPK(const char* path);
  static void DeleteUpdateAPK(const char* path);

  // One Android log line, priority debug, tag "debug".
  static void PrintLog(const char* text);

  // GB2312 to UTF-8 and back. True with the converted text in `out` when it
  // fits in 255 bytes; false with `out` empty on a conversion error or a
  // longer result.
  static bool GB_18030_2000ToUTF_8(const char* text, std::string& out);
  static bool UTF_8ToGB_18030_2000(const char* text, std::string& out);

  // Converts `length` bytes of `input` from code set `from` to `to` in one
  // call into `output`, zero-filled first and left with at least one
  // terminating zero: the result may take capacity - 1 bytes. True when the
  // whole input converted. Each conversion starts from the code sets'
  // initial state, as on a converter opened for it (each thread keeps the
  // converters it opened). A null code set, or a null input with a length,
  // fails.
  static bool IConvConvert(const char* from, const char* to, const char* input, std::size_t length,
                           char* output, std::size_t capacity);
};
