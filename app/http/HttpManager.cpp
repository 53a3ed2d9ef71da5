// HttpManager: the instance, sending, completion, the answer dispatch, the
// synchronous download and the listeners.
#include "app/http/HttpManager.h"
#include "app/http/PlainFileName.h"

#include "app/caches/GameDataCache.h"
#include "app/sdk/IStoreInvoke.h"
#include "app/http/JsonInput.h"
#include "app/bridge/AndroidLog.h"
#include "app/bridge/MsgBoxInvoke.h"
#include "app/bridge/WebInvoke.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/net/FileFetch.h"
#include "platform/engine/net/HttpClient.h"
#include "platform/engine/net/HttpRequest.h"
#include "platform/engine/net/HttpResponse.h"

#include <json/value.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

constexpr const char* FORM_CONTENT_TYPE = "Content-Type: application/x-www-form-urlencoded; charset=utf-8";
// The synchronous fetch holds the main thread: pictures and codes are
// small, so a peer that is slow or sends too much is given up on soon.
constexpr engine::FetchLimits PICTURE_LIMITS{.connectSeconds = 3, .totalSeconds = 5, .maxBytes = 2u << 20};

HttpManager::Factory g_factory = nullptr;
HttpManager* g_manager = nullptr;

// Lets unique_ptr close the file when its scope ends; unique_ptr does not call the deleter for a
// null pointer.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

// Takes over the store's listener slot, so a manager made later replaces an earlier one there.
HttpManager::HttpManager() : m_pSceneListener(nullptr) { IStoreInvoke::AttachListener(this); }

HttpManager::~HttpManager() {
  MsgBoxInvoke::ReleaseListener(this);
  // The slot is cleared only while it still points here, so that destroying an old manager does
  // not cut off a newer one.
  if (IStoreInvoke::GetListener() == this) IStoreInvoke::AttachListener(nullptr);
}

HttpManager* HttpManager::sharedHttpManager() {
  // Made at the first call and kept from then on. SetFactory therefore has to run before that call
  // to have an effect on the shared instance.
  if (!g_manager) g_manager = CreateHttpManager();
  return g_manager;
}

HttpManager* HttpManager::CreateHttpManager() { return g_factory ? g_factory() : new HttpManager(); }

void HttpManager::SetFactory(Factory factory) { g_factory = factory; }

void HttpManager::RequestGet(HTTPREQTYPES kind, const char* url) {
  auto* request = new engine::HttpRequest();
  request->setUrl(url ? url : "");
  request->setRequestType(engine::HttpRequest::Type::Get);
  request->setResponseCallback(this, [this](engine::HttpResponse* response) {
    onHttpRequestCompleted(this, response);
  });
  // The request kind travels as decimal text in the tag; onHttpRequestCompleted turns it back into
  // a number to choose the parser.
  request->setTag(std::to_string(static_cast<int>(kind)));
  engine::HttpClient::getInstance().send(request);
  // Gives up the reference that new created. The request must not be touched here after this.
  request->release();
}

void HttpManager::RequestPost(HTTPREQTYPES kind, const char* url, const char* body) {
  // The body is copied as a C string, so it ends at the first zero byte, and null becomes an empty
  // body.
  const std::string text = body ? body : "";
  auto* request = new engine::HttpRequest();
  request->setUrl(url ? url : "");
  request->setRequestType(engine::HttpRequest::Type::Post);
  // The length counts bytes, not characters: "a=1&b=2" gives 7, while a Chinese character in UTF-8
  // usually adds 3.
  request->setHeaders({FORM_CONTENT_TYPE, "Content-Length:" + std::to_string(text.size())});
  request->setRequestData(text.data(), text.size());
  request->setResponseCallback(this, [this](engine::HttpResponse* response) {
    onHttpRequestCompleted(this, response);
  });
  request->setTag(std::to_string(static_cast<int>(kind)));
  engine::HttpClient::getInstance().send(request);
  request->release();
}

void HttpManager::onHttpRequestCompleted(engine::Node*, engine::HttpResponse* response) {
  if (!response || !response->getRequest()) return;
  const std::string& tag = response->getRequest()->getTag();
  // Without a tag the kind is unknown, so the answer is dropped and no parser hears of it.
  if (tag.empty()) return;
  const auto kind = static_cast<HTTPREQTYPES>(std::atoi(tag.c_str()));
  // Parsers get 0 with the body, or 1 with the error text in its place. They must look at lResult
  // before they read data as an answer.
  if (response->isSucceed()) {
    OnHttpResult(kind, 0, response->getResponseData().c_str());
  } else {
    OnHttpResult(kind, 1, response->getErrorBuffer().c_str());
  }
}

void HttpManager::OnHttpResult(HTTPREQTYPES kind, long lResult, const char* data) {
  // Both flags cover one answer. While a parser runs, the first picture that fails makes
  // DownLoadURLToLocal refuse the rest; the next answer starts with a clean flag and tries again.
  m_inAnswer = true;
  m_pictureFailed = false;
  Dispatch(kind, lResult, data);
  m_inAnswer = false;
}

void HttpManager::Dispatch(HTTPREQTYPES kind, long lResult, const char* data) {
  // One parser per request kind, run before OnHttpResult returns. A new kind needs a case here, or
  // its answer falls to the default and is dropped without a word.
  switch (kind) {
    case HTTP_REQ_GAME_INFO: return ParseGameInfo(lResult, data);
    case HTTP_REQ_ROOM_COUNT: return ParseRoomCount(lResult, data);
    case HTTP_REQ_PRODUCTS_LIST: return ParseProductsList(lResult, data);
    case HTTP_REQ_PRODUCT_SUBMIT_LOG: return ParseProductSubmitLog(lResult, data);
    case HTTP_REQ_PRODUCT_DEL_LOG: return ParseProductDelLog(lResult, data);
    case HTTP_REQ_PAY_PRODUCT: return ParsePayProduct(lResult, data);
    case HTTP_REQ_FILL_UP: return ParseFillUp(lResult, data);
    case HTTP_REQ_REGISTER_CHECK: return ParseRegisterCheck(lResult, data);
    case HTTP_REQ_REGISTER_DATA: return ParseRegisterData(lResult, data);
    case HTTP_REQ_SIGN_CARD: return ParseSignCard(lResult, data);
    case HTTP_REQ_SIGN_IN: return ParseSignIn(lResult, data);
    case HTTP_REQ_LOG_OPEN_APP: return ParseLogOpenApp(lResult, data);
    case HTTP_REQ_LOG_LOGIN: return ParseLogLogin(lResult, data);
    case HTTP_REQ_LOG_ANNOUNCE: return ParseLogAnnounce(lResult, data);
    case HTTP_REQ_LOG_APP_VERSION: return ParseLogAppVersion(lResult, data);
    case HTTP_REQ_LOG_SUGGESTION: return ParseLogSuggestion(lResult, data);
    case HTTP_REQ_LINE_TIME_BOX: return ParseLineTimeBoxInfo(lResult, data);
    case HTTP_REQ_TELEPHONE_PRIZES: return ParseTelephonePrizesInfo(lResult, data);
    case HTTP_REQ_LINE_TIME_BOX_NEW: return ParseLineTimeBoxInfo_New(lResult, data);
    case HTTP_REQ_QUICK_REGISTER: return ParseQuickRegister(lResult, data);
    case HTTP_REQ_OPEN_QUICK_ACCOUNT: return ParseOppoRegister(lResult, data);
    case HTTP_REQ_360_QUICK_ACCOUNT: return Parse360Register(lResult, data);
    case HTTP_REQ_QUICK_REGISTER_SMS: return ParseQuickRegisterSMG(lResult, data);
    case HTTP_REQ_MORVANTA_REGISTER: return ParseMorvantaRegister(lResult, data);
    case HTTP_REQ_MOBILE_REGISTER: return ParseMobileRegister(lResult, data);
    case HTTP_REQ_EXIST_REGISTER: return ParseExistRegister(lResult, data);
    case HTTP_REQ_SMS_CODE: return ParseReqSmsCode(lResult, data);
    case HTTP_REQ_FILL_UP_EXIST: return ParseFillUpExist(lResult, data);
    case HTTP_REQ_FILL_UP_NICK: return ParseFillUp2(lResult, data);
    case HTTP_REQ_PIC_CODE: return ParsePicCode(lResult, data);
    case HTTP_REQ_RES_DOWNLOAD_LIST: return ParseResDownloadList(lResult, data);
    case HTTP_REQ_RES_DOWNLOAD: return ParseResDownload(lResult, data);
    case HTTP_REQ_USER_INFO_EX: return ParseUserInfoEx(lResult, data);
    case HTTP_REQ_MODIFY_USER_INFO_EX: return ParseModifyUserInfoEx(lResult, data);
    case HTTP_REQ_MODIFY_USER_INFO: return ParseModifyUserInfo(lResult, data);
    case HTTP_REQ_DEFEND_PLAYER_INFO: return ParseDefendPlayerInfo(lResult, data);
    case HTTP_REQ_DEFEND_SEND_INFO: return ParseDefendSendInfo(lResult, data);
    case HTTP_REQ_DEFEND_SUPPLY_INFO: return ParseDefendSupplyPlayerInfo(lResult, data);
    case HTTP_REQ_PUSH_BASE_INFO: return ParsePushBaseInfo(lResult, data);
    case HTTP_REQ_PUSH_ACCOUNT_INFO: return ParsePushAccountInfo(lResult, data);
    case HTTP_REQ_CITY_NAME: return ParseGetCityNameByGoogle(lResult, data);
    case HTTP_REQ_ALIPAY_INFO: return ParseGetALIPayInfo(lResult, data);
    default: return;
  }
}

bool HttpManager::DownLoadURLToLocal(const char* url, const char* name) {
  // The name is joined straight onto the writable directory, so it is checked before any path is
  // built.
  if (!url || !name || !IsPlainFileName(name)) {
    AndroidLog::debug("DownLoadURLToLocal: refused file name");
    return false;
  }
  // A list whose first pictures cannot be fetched would hold the main
  // thread once for each of them.
  if (m_inAnswer && m_pictureFailed) return false;
  const std::string path = engine::Files::instance().getWritableDirectory() + name;
  // The data goes to a side file first, so a broken fetch leaves an earlier picture of the same
  // name untouched.
  const std::string partial = path + ".part";
  bool complete = false;
  {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(partial.c_str(), "wb"));
    if (!file) return false;
    complete = engine::fetchToFile(url, file.get(), PICTURE_LIMITS) == engine::FetchOutcome::Done;
    // Buffered bytes may fail to reach the file only now, as on a full disk. The flush stands
    // first in the condition so that it runs even after a failed fetch.
    complete = std::fflush(file.get()) == 0 && complete;
  }
  std::error_code error;
  // The block above has closed the file by now. The rename puts the finished picture in place of
  // any older one in a single step, and the error code is filled instead of an exception being
  // thrown.
  if (complete) std::filesystem::rename(partial, path, error);
  // Worked out before the cleanup, because remove writes its own result into the same error
  // variable.
  const bool replaced = complete && !error;
  if (!replaced) std::filesystem::remove(partial, error);
  // One failure stays marked until the next answer begins; a later success does not clear it. The
  // early returns above leave the mark as it is.
  m_pictureFailed = m_pictureFailed || !replaced;
  return replaced;
}

void HttpManager::OnMessageBoxNotify(int id, int button) {
  // Only button 0 of the update box opens the page. Other boxes, such as the one from ShowNotice,
  // and other buttons do nothing here.
  if (id != HTTP_BOX_UPDATE || button != 0) return;
  WebInvoke::openURL(GameDataCache::sharedCache()->getUpdateURL().c_str());
}

void HttpManager::onReqProducts(int count) {
  // The store's events are passed on to the scene listener. It is null after construction, and an
  // event that comes while none is set is lost, not kept for later.
  if (m_pSceneListener) m_pSceneListener->OnRespProducts(count);
}

void HttpManager::onReqAppleTransaction(int state) {
  if (m_pSceneListener) m_pSceneListener->OnReqTransaction(state);
}

void HttpManager::onReqServerTransaction(bool ok, int amount, int kind) {
  if (m_pSceneListener) m_pSceneListener->OnReqServerTransaction(ok, amount, kind);
}

void HttpManager::ShowNotice(const char* title, const char* text) {
  // The box carries its own id, so its answer is not mistaken for consent to an update in
  // OnMessageBoxNotify.
  MsgBoxInvoke::SysMessageBox(title, text, nullptr, nullptr, HTTP_BOX_NOTICE);
}

void HttpManager::AcknowledgeAnswer(const char* reader, long lResult, const char* data) {
  // The entry logs a refused answer once, under the reader's name.
  Json::Value root;
  // The parsed object is thrown away; the read is done for its check alone. A failed request skips
  // it, because data then holds the error text and not JSON. Null data is read as empty text.
  if (lResult == 0) ReadJsonObject(data ? data : "", root, reader, true);
}
