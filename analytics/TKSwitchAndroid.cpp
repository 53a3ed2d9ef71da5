// TKSwitch: the calls towards the Android side's bridge class.
#include "analytics/TKSwitch.h"

#include "app/bridge/AndroidLog.h"
#include "app/bridge/UtfText.h"

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The class path callers name; the class called is always the registered
// bridge object's.
constexpr const char* BRIDGE_CLASS = "com/qx/sysfunc/SysFunc";

// JNI descriptors: the parameter types stand in the parentheses, and V means the method returns
// void. A descriptor that differs from the Java method makes the lookup fail.
constexpr const char* TWO_TEXTS = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* ONE_TEXT = "(Ljava/lang/String;)V";

// One wrapper's call: the looked-up method, the Java strings made for it,
// and their release when the call is over.
class BridgeCall {
 public:
  // The lookup fills the record with the environment, class and method that the other members use,
  // so test the object before calling text or call.
  BridgeCall(const char* method, const char* signature) : m_method(method) {
    m_found = getGlobalStaticMethodInfoRI(m_record, BRIDGE_CLASS, method, signature);
  }
  // Local references otherwise last until control returns to Java, and the VM's table for them is
  // limited. After a failed lookup there is nothing to release.
  ~BridgeCall() {
    if (!m_found) return;
    for (const jstring text : m_texts) m_record.env->DeleteLocalRef(text);
    m_record.env->DeleteLocalRef(m_record.classID);
  }
  // A copy would delete the same local references a second time.
  BridgeCall(const BridgeCall&) = delete;
  BridgeCall& operator=(const BridgeCall&) = delete;

  explicit operator bool() const { return m_found; }

  // The text as a Java string, in real UTF-8 so that characters beyond the
  // Basic Multilingual Plane survive; null when the VM could not make it.
  jstring text(const std::string& utf8) {
    // NewString takes UTF-16 units with an explicit length. NewStringUTF would expect the VM's
    // modified UTF-8, which encodes characters beyond the basic plane differently.
    const std::u16string utf16 = UtfText::toUtf16(utf8);
    const jstring text = m_record.env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                                                 static_cast<jsize>(utf16.size()));
    if (text) {
      m_texts.push_back(text);
    } else {
      // A failed NewString leaves a Java exception pending, and most JNI functions must not be
      // called until it is cleared.
      clearJavaException(m_record.env, m_method);
    }
    return text;
  }

  // TalkingData takes no missing or empty text.
  bool filled(jstring text) const { return text && m_record.env->GetStringLength(text) >= 1; }

  // The arguments go through C varargs, so nothing checks them against the signature. Their
  // number, order and JNI types have to match the descriptor given to the constructor.
  template <typename... Args>
  void call(Args... args) {
    m_record.env->CallStaticVoidMethod(m_record.classID, m_record.methodID, args...);
    // An exception thrown by the Java method ends here, so the next JNI call starts with none
    // pending.
    clearJavaException(m_record.env, m_method);
  }

 private:
  const char* m_method;
  JniMethodInfo m_record;
  bool m_found = false;
  std::vector<jstring> m_texts;
};

// A TalkingData call of texts only: dropped unless every text is filled.
template <typename... Texts>
void callTalkingData(const char* method, const char* signature, const Texts&... texts) {
  // Declared before the strings so that they remain valid through the call; its destructor
  // releases them.
  BridgeCall call(method, signature);
  if (!call) return;
  // All the strings are made first and checked together afterwards. One empty text, such as an
  // empty app id, drops the whole call instead of sending the rest.
  const auto strings = std::make_tuple(call.text(texts)...);
  std::apply([&](auto... made) {
    if ((call.filled(made) && ...)) call.call(made...);
  }, strings);
}

}  // namespace

// The same steps, log lines and JNI version (1.4) as the bridge's own
// lookups, which these two hand the call to.
bool getEnvRI(JNIEnv** env) { return getEnv(env); }

bool getGlobalStaticMethodInfoRI(JniMethodInfo& record, const char* classPath, const char* methodName,
                                 const char* signature) {
  return getGlobalStaticMethodInfo(record, classPath, methodName, signature);
}

// The result is a local reference that the caller has to delete. The helper objects made on the
// way are released here.
jstring str2jstringRI(JNIEnv* env, const char* text, const char* charset) {
  const jclass stringClass = env->FindClass("java/lang/String");
  if (!stringClass) {
    env->ExceptionClear();
    return nullptr;
  }
  const jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
  // Null text counts as length 0, so no byte is copied from it and the result is an empty Java
  // string.
  const jsize length = static_cast<jsize>(text ? std::strlen(text) : 0);
  const jbyteArray bytes = env->NewByteArray(length);
  const jstring charsetName = env->NewStringUTF(charset ? charset : "");
  jstring made = nullptr;
  if (constructor && bytes && charsetName) {
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text));
    made = static_cast<jstring>(env->NewObject(stringClass, constructor, bytes, charsetName));
  }
  // An unknown charset name makes the String constructor throw; the exception is cleared and the
  // caller gets null.
  if (clearJavaException(env, "String")) made = nullptr;
  if (charsetName) env->DeleteLocalRef(charsetName);
  if (bytes) env->DeleteLocalRef(bytes);
  env->DeleteLocalRef(stringClass);
  return made;
}

std::string jstring2stringRI(jstring text) {
  JNIEnv* env = nullptr;
  if (!text || !getEnvRI(&env)) return {};
  // The length is in UTF-16 units and is needed for the conversion, because the characters from
  // GetStringChars need not end in a zero.
  const jsize length = env->GetStringLength(text);
  const jchar* chars = env->GetStringChars(text, nullptr);
  if (!chars) {
    clearJavaException(env, "GetStringChars");
    return {};
  }
  std::string utf8 = UtfText::toUtf8(reinterpret_cast<const char16_t*>(chars), static_cast<std::size_t>(length));
  // The characters belong to the VM and may be used only up to this point, so the UTF-8 copy is
  // made first.
  env->ReleaseStringChars(text, chars);
  return utf8;
}

void onInit_android(const std::string& appId, const std::string& channel) {
  callTalkingData("onInitTalkingData", TWO_TEXTS, appId, channel);
}

void onEvent_android(const std::string& eventId, const std::string& pairs) {
  callTalkingData("onEventTalkingData", TWO_TEXTS, eventId, pairs);
}

void onPlayerAccount_android(const std::string& account) {
  callTalkingData("onPlayerAccountTalkingData", ONE_TEXT, account);
}

// One int and six texts, matching the descriptor. Unlike the TalkingData calls, the channel calls
// do not test their texts: an empty one is passed as an empty string, and one that could not be
// made as null.
void onInitQX_android(int firstGame, const std::string& brandId, const std::string& unknown1,
                      const std::string& unknown2, const std::string& unknown3,
                      const std::string& channelType, const std::string& digest) {
  BridgeCall call("onInitQXData",
                  "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                  "Ljava/lang/String;Ljava/lang/String;)V");
  if (!call) return;
  call.call(static_cast<jint>(firstGame), call.text(brandId), call.text(unknown1), call.text(unknown2),
            call.text(unknown3), call.text(channelType), call.text(digest));
}

// Two ints and ten texts in the order of the descriptor. As ten parameters share one type,
// swapping two of them would go unnoticed by both the compiler and the lookup.
void onPlayerAccountQX_android(int zero, int firstLogin, const std::string& userName,
                               const std::string& userId, const std::string& unknown1,
                               const std::string& userType, const std::string& unknown2,
                               const std::string& unknown3, const std::string& unknown4,
                               const std::string& unknown5, const std::string& channelType,
                               const std::string& unknown6) {
  BridgeCall call("onPlayerAccountQXData",
                  "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                  "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                  "Ljava/lang/String;Ljava/lang/String;)V");
  if (!call) return;
  call.call(static_cast<jint>(zero), static_cast<jint>(firstLogin), call.text(userName),
            call.text(userId), call.text(unknown1), call.text(userType), call.text(unknown2),
            call.text(unknown3), call.text(unknown4), call.text(unknown5), call.text(channelType),
            call.text(unknown6));
}

void onLoginOutQX_android() {
  BridgeCall call("onLoginOutQXData", "()V");
  // The wrapper still tests the lookup first, since without a method there is no valid environment
  // or class to call with.
  if (call) call.call();
}

void onEventSingleQX_android(const std::string& eventId) {
  BridgeCall call("onEventSingleQXData", ONE_TEXT);
  // The string is made while the argument is evaluated, before the Java call, and lives until the
  // BridgeCall goes out of scope.
  if (call) call.call(call.text(eventId));
}

void onEventDoubleQX_android(const std::string& eventId, const std::string& name) {
  BridgeCall call("onEventDoubleQXData", TWO_TEXTS);
  if (call) call.call(call.text(eventId), call.text(name));
}

void onEventMapQX_android(const std::string& eventId, const std::string& name,
                          const std::string& pairs) {
  BridgeCall call("onEventMapQXData", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
  // The pairs arrive already joined as "key,value;key,value", so the Java side receives a single
  // text instead of a map.
  if (call) call.call(call.text(eventId), call.text(name), call.text(pairs));
}
