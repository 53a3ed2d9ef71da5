/*
 * Turns each web view operation into a single Java call with a fixed argument list, where the last
 * integer tells the operations apart. Operations with no use for a text or integer send filler
 * values in its place.
 */
#include "app/bridge/WebInvoke.h"

#include "app/bridge/JniCall.h"
#include "app/bridge/UtfText.h"
#include "app/bridge/WebOperation.h"

#include <string>

namespace {

constexpr std::size_t LOCAL_NAME_LIMIT = 63;

void toJava(const char* a, const char* b, int i1, int i2, int i3, int i4, int i5, int i6, int op) {
  JniCall call("WebInvoke_toJava", "(Ljava/lang/String;Ljava/lang/String;IIIIIII)V");
  call.callVoid(call.text(a), call.text(b), static_cast<jint>(i1), static_cast<jint>(i2),
                static_cast<jint>(i3), static_cast<jint>(i4), static_cast<jint>(i5),
                static_cast<jint>(i6), static_cast<jint>(op));
}

}  // namespace

void WebInvoke::openURL(const char* url) { toJava(url, "name", 0, 0, 0, -1, 0, 0, WEB_OPEN_URL); }

void WebInvoke::requestWebPage(const char* url, int p1, int p2, int p3, int p4, int p5, int p6) {
  toJava(url, "name", p2, p1, p3, p4, p5, p6, WEB_REQUEST_PAGE);
}

void WebInvoke::cancelWebPage() { toJava("url", "name", 0, 0, 0, -1, 0, 0, WEB_CANCEL_PAGE); }

void WebInvoke::refresh() { toJava("url", "name", 0, 0, 0, -1, 0, 0, WEB_REFRESH); }

void WebInvoke::requestLocalWebPage(const char* base, const char* ext, const char* name, int p1,
                                    int p2, int p3, int p4, int p5, int p6, bool /*flag*/) {
  // A null part counts as empty, since building a std::string from a null pointer is undefined.
  const std::string whole = std::string(base ? base : "") + "." + (ext ? ext : "");
  // The cut falls on the joined name: a base of 61 bytes with "html" makes 66, and 63 keeps just
  // ".h" of the ending.
  const std::string local = whole.substr(0, UtfText::wholePrefixBytes(whole, LOCAL_NAME_LIMIT));
  toJava(local.c_str(), name, p1, p2, p3, p4, p5, p6, WEB_REQUEST_LOCAL_PAGE);
}
