/*
 * Asks the Android side about TV mode and carries the login and room data it hands over to one
 * listener. The exports turn Java values into C++ ones and call OnLoginData or OnRoomData, which
 * log the data and then forward it. Data that comes while no listener is attached is logged and
 * dropped, not kept for later.
 */
#include "app/bridge/ITV.h"

#include "app/bridge/AndroidLog.h"
#include "app/bridge/JniCall.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
ITVListener* g_listener = nullptr;
}  // namespace

bool ITV::isTV() {
  JniCall call("isTV", "()Z");
  return call.callBool();
}

void ITV::attachListener(ITVListener* listener) {
  // Stored before EnterTV is called, so that data handed over during that call already finds the
  // listener.
  g_listener = listener;
  JniCall call("EnterTV", "()V");
  call.callVoid();
}

void ITV::OnLoginData(int areaId, const char* userName, const unsigned char* session,
                      int sessionLength) {
  AndroidLog::debug("BundleLoginData areaId=%d,userName=%s", areaId, userName);
  // The session is a secret: only its length is ever logged.
  if (sessionLength != SESSION_SIZE) {
    // A wrong length is only reported; the session still goes on to the listener in its fixed
    // size.
    AndroidLog::debug("BundleLoginData session of %d bytes, %d expected", sessionLength, SESSION_SIZE);
  }
  if (!g_listener) return;
  std::array<unsigned char, SESSION_SIZE> fixed{};
  // The array starts zeroed and min bounds the copy: 20 bytes arrive as their first 16, and 10
  // bytes arrive followed by six zeros.
  if (session && sessionLength > 0) std::copy_n(session, std::min(sessionLength, SESSION_SIZE), fixed.begin());
  // The array lives only until this function returns, so the listener must copy a session it wants
  // to keep.
  g_listener->onLoginData(areaId, userName, fixed.data());
}

void ITV::OnRoomData(const TVRoomData& room) {
  AndroidLog::debug(
      "BundleRoomData  name=%s,ID=%d,IP=%s,Port=%d,maxPlayer=%d,tableCnt=%d,chairCnt=%d,"
      "tableStyle=%d,playType=%d,roomMode=%d,roomRule=%s",
      room.name.c_str(), room.id, room.address.c_str(), room.port, room.maxPlayer, room.tableCnt,
      room.chairCnt, room.tableStyle, room.playType, room.roomMode, room.roomRule.c_str());
  if (g_listener) g_listener->onRoomData(room);
}

extern "C" JNIEXPORT void JNICALL Java_com_qx_sysfunc_SysFunc_BundleLoginData(JNIEnv* env, jclass,
                                                                              jint areaId,
                                                                              jstring userName,
                                                                              jbyteArray session) {
  std::string name;
  jstring2string(name, userName);
  std::vector<unsigned char> bytes;
  // A null Java array leaves the vector empty, which OnLoginData sees as length 0.
  if (session) {
    bytes.resize(static_cast<std::size_t>(env->GetArrayLength(session)));
    env->GetByteArrayRegion(session, 0, static_cast<jsize>(bytes.size()),
                            reinterpret_cast<jbyte*>(bytes.data()));
  }
  ITV::OnLoginData(areaId, name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

extern "C" JNIEXPORT void JNICALL Java_com_qx_sysfunc_SysFunc_BundleRoomData(
    JNIEnv*, jclass, jstring name, jint id, jstring address, jint port, jint maxPlayer,
    jint tableCnt, jint chairCnt, jint tableStyle, jint playType, jint roomMode, jstring roomRule) {
  TVRoomData room;
  jstring2string(room.name, name);
  room.id = id;
  jstring2string(room.address, address);
  room.port = port;
  room.maxPlayer = maxPlayer;
  room.tableCnt = tableCnt;
  room.chairCnt = chairCnt;
  room.tableStyle = tableStyle;
  room.playType = playType;
  room.roomMode = roomMode;
  jstring2string(room.roomRule, roomRule);
  ITV::OnRoomData(room);
}
