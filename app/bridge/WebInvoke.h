#pragma once
// The Android side's in-app web view. Every operation is one call of its
// WebInvoke_toJava(a, b, i1..i6, op); the screens pass the web view's
// rectangle as the integers.

class WebInvoke {
 public:
  static void openURL(const char* url);
  // The first two integers go to the Android side swapped (it expects them so).
  static void requestWebPage(const char* url, int p1, int p2, int p3, int p4, int p5, int p6);
  static void cancelWebPage();
  static void refresh();
  // Opens the local page "<base>.<ext>" (cut to 63 bytes, at a whole
  // character) under `name`; the flag is not sent.
  static void requestLocalWebPage(const char* base, const char* ext, const char* name, int p1, int p2,
                                  int p3, int p4, int p5, int p6, bool flag);
};
