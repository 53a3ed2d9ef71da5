// Any bytes as a web service's answer: the first byte picks the kind of
// request it answers, the second whether it came as a delivered answer or
// as a failed request's error text; the rest is the text, handed to the
// HTTP manager's answer entry as the engine's client hands it over (up to
// its first zero byte). A running screen listens. Whatever a reader fetches
// or sends next goes to the fuzz build's stand-in HTTP, which answers
// nothing; its record is emptied after each input.
#include "app/http/HttpManager.h"
#include "app/http/HttpReqTypes.h"
#include "app/http/ISceneListener.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/QuietLog.h"
#include "fuzz/StandInHttp.h"
#include "platform/engine/core/ReleasePool.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Kinds up to the last one, and one past it.
constexpr int kKinds = HTTP_REQ_ALIPAY_INFO + 2;

HttpManager& Manager() {
  static HttpManager* const manager = [] {
    QuietLog();
    // The readers that store pictures and settings write here.
    static const FuzzFolder folder("fuzz_web_answers", true);
    static ISceneListener screen;
    HttpManager* made = HttpManager::sharedHttpManager();
    made->m_pSceneListener = &screen;
    return made;
  }();
  return *manager;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  HttpManager& manager = Manager();
  const auto kind = static_cast<HTTPREQTYPES>(data[0] % kKinds);
  const long result = data[1] % 2;
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  manager.OnHttpResult(kind, result, text.c_str());
  engine::ReleasePool::instance().drain();
  StandInHttp::clear();
  return 0;
}
