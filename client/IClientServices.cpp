/*
 * Keeps a process-wide pointer to the application's services and falls back to a silent stand-by
 * object while none is installed, so callers need no null test.
 */
#include "client/IClientServices.h"

namespace {

class NoServices final : public IClientServices {
 public:
  std::string GetGameKeyword() override { return {}; }
  std::string GetChannelType() override { return {}; }
  int GetRoomMode() override { return 0; }
  bool GetMatchUserInfo(int, int, long long&) override { return false; }
  void PushTimes(const std::string&) override {}
  void PushTimePoint(const std::string&) override {}
  void CustomEvent(const std::string&, const std::string&,
                   const std::map<std::string, std::string>&) override {}
};

NoServices g_none;
IClientServices* g_pServices = nullptr;

}  // namespace

void IClientServices::Install(IClientServices* services) { g_pServices = services; }

// The choice is made on each call, so a reference kept from before Install still points at the
// earlier object.
IClientServices& IClientServices::Get() { return g_pServices != nullptr ? *g_pServices : g_none; }
