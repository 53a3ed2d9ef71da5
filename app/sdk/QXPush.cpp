/*
 * Registers the push ids in two steps that share the one object's fields. The ids arrive from
 * Java, the base data is gathered, and the position answer then sends the registration.
 * ObtainPushAccountInfo reuses the game id gathered in the first step, so it sends nothing before
 * that step has run.
 */
#include "app/sdk/QXPush.h"

#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "app/caches/LobbyDataCache.h"
#include "app/bridge/CLLocationManagerInvoke.h"
#include "app/bridge/JniMethodInfo.h"
#include "app/bridge/SysFunc.h"
#include "GUI/Source/GuiHelpers.h"

#include <jni.h>

namespace {

constexpr int POSITION_VALID = 0;

}  // namespace

QXPush* QXPush::sharedQXPush() {
  static QXPush* const push = new QXPush();
  return push;
}

void QXPush::initPushIds(const char* id1, const char* id2, const char* id3) {
  m_pushId1 = id1 ? id1 : "";
  m_pushId2 = id2 ? id2 : "";
  m_pushId3 = id3 ? id3 : "";
  // Marks that the ids were handed over, even when one of them was null and is stored empty.
  m_noIds = false;
}

void QXPush::setLatitudeAndLongitude(double latitude, double longitude) {
  m_latitude = latitude;
  m_longitude = longitude;
}

bool QXPush::ObtainPushBaseInfo() {
  if (m_noIds) return false;
  m_gameId = LobbyDataCache::sharedCache()->getGameID();
  // Cleared so that a version not filled in stays empty and stops the request below. An empty
  // device model does not stop it.
  m_deviceModel.clear();
  m_appVersion.clear();
  SysFunc::GetDeviceMode(m_deviceModel);
  SysFunc::GetBundleVersion(m_appVersion);
  m_channelType = GameDataCache::sharedCache()->getChannelType();
  if (m_gameId.empty() || m_appVersion.empty() || m_channelType.empty()) return false;
  // The fields above must be filled before this call, because the answer reads them.
  CLLocationManagerInvoke::CLLocationManagerAction(this);
  return true;
}

void QXPush::OnCLLocationListernNotify(int status, double latitude, double longitude) {
  const bool valid = status == POSITION_VALID;
  // These overwrite the position given by the initPushIds export, so the request carries the
  // answer's position.
  m_latitude = valid ? latitude : 0;
  m_longitude = valid ? longitude : 0;
  // The request takes the longitude first.
  HttpManager::sharedHttpManager()->ObtainPushBaseInfo(m_gameId, m_pushId1, m_pushId2, m_pushId3, m_longitude,
                                                       m_latitude, m_deviceModel, m_appVersion, m_channelType);
}

void QXPush::ObtainPushAccountInfo() {
  const LobbyDataCache& lobby = *LobbyDataCache::sharedCache();
  if (m_noIds || m_gameId.empty() || lobby.getBrandID() == 0 || lobby.getNumericID() == 0) return;
  HttpManager::sharedHttpManager()->ObtainPushAccountInfo(m_gameId, m_pushId1, m_pushId2, m_pushId3,
                                                          static_cast<int>(lobby.getBrandID()),
                                                          static_cast<int>(lobby.getNumericID()));
}

extern "C" JNIEXPORT void JNICALL Java_com_qx_sysfunc_SysFunc_initPushIds(JNIEnv*, jclass, jstring id1, jstring id2,
                                                                          jstring id3, jdouble latitude,
                                                                          jdouble longitude) {
  // These strings must outlive the initPushIds call, which copies them from the c_str pointers.
  std::string ids[3];
  jstring2string(ids[0], id1);
  jstring2string(ids[1], id2);
  jstring2string(ids[2], id3);
  QXPush& push = *QXPush::sharedQXPush();
  push.initPushIds(ids[0].c_str(), ids[1].c_str(), ids[2].c_str());
  push.setLatitudeAndLongitude(latitude, longitude);
  push.ObtainPushBaseInfo();
}
