#pragma once
// The one object through which the client talks to the web services. Each
// request has a kind (HTTPREQTYPES); an Obtain... operation builds it and
// sends it as a GET or a form POST through the engine's asynchronous HTTP
// client with the kind as its tag; the answer comes back on the main thread
// to OnHttpResult, which hands the text to the kind's Parse... reader. The
// readers fill the data caches and tell the running screen through
// m_pSceneListener, or act themselves (message boxes, browser, lobby,
// payment bridge).
//
//   HttpManager* http = HttpManager::sharedHttpManager();
//   http->m_pSceneListener = root;          // the running screen, not owned
//   if (!http->ObtainProductsList()) ...;   // false: nothing was sent
//
// Created on first use through CreateHttpManager and kept until the process
// ends. Main thread only. The node base is only the target of the client's
// callbacks; it is never added to a scene.

#include "app/http/HttpReqTypes.h"
#include "app/http/ISceneListener.h"
#include "app/sdk/IStoreListener.h"
#include "app/bridge/MsgBoxListern.h"
#include "platform/engine/core/Node.h"

#include <string>

namespace engine {
class HttpResponse;
}

class HttpManager : public engine::Node, public MsgBoxListern, public IStoreListener {
 public:
  // Builds the manager of the ruleset; the installed factory, else the base.
  using Factory = HttpManager* (*)();

  HttpManager();
  ~HttpManager() override;

  static HttpManager* sharedHttpManager();
  static HttpManager* CreateHttpManager();
  // The ruleset's factory (null: the base manager). Before the first use.
  static void SetFactory(Factory factory);

  // lResult 0: a delivered answer, data the body; 1: a failed request, data
  // the client's error text. Kinds without a reader are ignored.
  virtual void OnHttpResult(HTTPREQTYPES kind, long lResult, const char* data);
  // The update prompt: id 1, first button, opens the update address.
  void OnMessageBoxNotify(int id, int button) override;
  // Payment results, passed on to the running screen.
  void onReqProducts(int count) override;
  void onReqAppleTransaction(int state) override;
  void onReqServerTransaction(bool ok, int amount, int kind) override;

  void RequestGet(HTTPREQTYPES kind, const char* url);
  // body: a form text, already encoded.
  void RequestPost(HTTPREQTYPES kind, const char* url, const char* body);
  void onHttpRequestCompleted(engine::Node* node, engine::HttpResponse* response);

  // Fetches url into the writable folder under name, on the calling thread,
  // giving up after 3 s connecting, 5 s in all or past 2 MiB. The name must
  // be a plain file name; the earlier file stays unless the whole transfer
  // succeeded. Within one answer's reading, a failed fetch makes the later
  // ones of that answer fail at once. True when the file was replaced.
  bool DownLoadURLToLocal(const char* url, const char* name);

  // Account and nickname registration.
  bool ObtainPicCode();
  bool ObtainMorvantaRegister(const char* userName, const char* password, const char* sessionKey,
                              const char* validateCode);
  bool ObtainReqSmsCode(const char* mobile);
  bool ObtainMobileRegister(const char* mobile, const char* password, const char* preRequestId,
                            const char* validateCode);
  bool ObtainExistRegister(bool mobile, const char* name);
  bool ObtainRegisterCheck(const char* userid);
  bool ObtainRegisterData(const char* userid, const char* pwd, int sex);
  bool ObtainFillUpExist(const std::string& name);
  bool ObtainFillUp(const std::string& id, const std::string& pt, const std::string& name, int sex);
  bool ObtainFillUp(const char* nickname, int sex);

  // Quick registration and the user-information service.
  bool ObtainQuickRegister();
  bool ObtainOpenQuickAccount(const std::string& tokenText, const std::string& userId);
  bool Obtain360QuickAccount(const std::string& code);
  bool ObtainQuickRegisterSMG(const char* userid, const char* password, const char* mobile);
  bool ObtainUserInfoEx(const std::string& numid);
  bool ObtainModifyUserInfoEx(const std::string& province, const std::string& city);
  bool ObtainModifyUserInfo(const std::string& nickname, int sex);

  // Logs, game information, announcement and version.
  bool ObtainLogOpenApp();
  bool ObtainLogLogin();
  // Within 29999 ms of the last request the cached announcement answers.
  bool ObtainLogAnnounce();
  bool ObtainLogAppVersion();
  bool ObtainLogSuggestion(const char* text, int type);
  bool ObtainGameInfo();

  // Room counts, sign-in, sign card.
  bool ObtainRoomCount();
  bool ObtainSignCard(short index);
  bool ObtainSignIn();

  // Play-time service, push binding, resource packs, geocoding.
  bool ObtainDefendPlayerInfo();
  bool ObtainDefendSendInfo(int state);
  bool ObtainDefendSupplyPlayerInfo(const char* name, const char* idNumber);
  bool ObtainPushBaseInfo(const std::string& gameId, const std::string& pushAppId, const std::string& pushChannelId,
                          const std::string& pushUserId, double longitude, double latitude,
                          const std::string& deviceType, const std::string& versionId, const std::string& channelId);
  bool ObtainPushAccountInfo(const std::string& gameId, const std::string& pushAppId,
                             const std::string& pushChannelId, const std::string& pushUserId, int brandid,
                             int numberid);
  bool ObtainResDownloadList();
  bool ObtainResDownload(const std::string& rid);
  bool ObtainGetCityNameByGoogle(double latitude, double longitude);

  // Phone-credit prizes and the treasure box. Kind 18 is sent even with no
  // address (the client then fails it).
  bool ObtainTelephonePrizesInfo(const char* action);
  bool ObtainLogBOxInfo(const char* action);
  bool ObtainLogBOxInfo_New(const char* action);

  // Store and payment.
  bool ObtainProductsList();
  bool ObtainProductSubmitLog(const char* key, bool flag);
  bool ObtainProductDelLog(const char* key);
  bool ObtainPayProduct();
  bool ObtainALIPayInfo(const char* key, bool flag);

  // The running screen (not owned; null: answers for a screen are dropped).
  ISceneListener* m_pSceneListener;

 protected:
  // The platform message box with OK only.
  void ShowNotice(const char* title, const char* text);
  void ParsePicCode(long lResult, const char* data);
  void ParseMorvantaRegister(long lResult, const char* data);
  void ParseMobileRegister(long lResult, const char* data);
  void ParseExistRegister(long lResult, const char* data);
  void ParseReqSmsCode(long lResult, const char* data);
  void ParseRegisterCheck(long lResult, const char* data);
  void ParseRegisterData(long lResult, const char* data);
  void ParseFillUpExist(long lResult, const char* data);
  void ParseFillUp2(long lResult, const char* data);
  void ParseFillUp(long lResult, const char* data);

  void ParseQuickRegister(long lResult, const char* data);
  void ParseOppoRegister(long lResult, const char* data);
  void Parse360Register(long lResult, const char* data);
  void ParseQuickRegisterSMG(long lResult, const char* data);
  void ParseUserInfoEx(long lResult, const char* data);
  void ParseModifyUserInfoEx(long lResult, const char* data);
  void ParseModifyUserInfo(long lResult, const char* data);

  // Kinds 12, 13, 34 and 35 are only acknowledged: their answers change
  // nothing, and one that does not read as an object is logged.
  void ParseLogOpenApp(long lResult, const char* data);
  void ParseLogLogin(long lResult, const char* data);
  void ParsePushBaseInfo(long lResult, const char* data);
  void ParsePushAccountInfo(long lResult, const char* data);
  void ParseLogAnnounce(long lResult, const char* data);
  void ParseLogAppVersion(long lResult, const char* data);
  void ParseLogSuggestion(long lResult, const char* data);
  void ParseGameInfo(long lResult, const char* data);

  void ParseRoomCount(long lResult, const char* data);
  void ParseSignCard(long lResult, const char* data);
  void ParseSignIn(long lResult, const char* data);

  void ParseDefendPlayerInfo(long lResult, const char* data);
  void ParseDefendSendInfo(long lResult, const char* data);
  void ParseDefendSupplyPlayerInfo(long lResult, const char* data);
  void ParseResDownloadList(long lResult, const char* data);
  void ParseResDownload(long lResult, const char* data);
  void ParseGetCityNameByGoogle(long lResult, const char* data);

  void ParseTelephonePrizesInfo(long lResult, const char* data);
  void ParseLineTimeBoxInfo(long lResult, const char* data) { ParseLineTimeBox(false, lResult, data); }
  void ParseLineTimeBoxInfo_New(long lResult, const char* data) { ParseLineTimeBox(true, lResult, data); }

  void ParseProductsList(long lResult, const char* data);
  void ParseProductSubmitLog(long lResult, const char* data);
  void ParseProductDelLog(long lResult, const char* data);
  void ParsePayProduct(long lResult, const char* data);
  void ParseGetALIPayInfo(long lResult, const char* data);

 private:
  bool ObtainProductsLog(const char* key, HTTPREQTYPES kind, bool flag);
  // The signed request of the quick-registration scheme.
  bool RequestSigned(HTTPREQTYPES kind, const std::string& url, const std::string& json,
                     const std::string& secret);
  // The lobby login that kinds 22 and 23 answer; false when the answer asks
  // none (message: the answer's "message").
  bool LoginFromQuickAccount(const char* data, std::string& message);
  // An answer that changes nothing: one that does not read is dropped with
  // one log line naming its reader.
  static void AcknowledgeAnswer(const char* reader, long lResult, const char* data);
  // The box answers of both services (newer: kind 20).
  void ParseLineTimeBox(bool newer, long lResult, const char* data);
  // Saves the picture address under the award id and fetches it, unless
  // the same address is stored already.
  void FetchPictureOnce(const std::string& awardId, const std::string& image);
  void RefuseCharge(const char* title, const char* text);

  // The reader of the answer, as OnHttpResult chose it.
  void Dispatch(HTTPREQTYPES kind, long lResult, const char* data);

  int m_lastSmsTick = 0;
  bool m_smsSent = false;
  int m_lastAnnounceTick = 0;
  bool m_announceSent = false;
  // An answer is being read, and one of its pictures could not be fetched.
  bool m_inAnswer = false;
  bool m_pictureFailed = false;
};
