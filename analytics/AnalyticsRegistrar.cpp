/*
 * Connects the application's two analytics interfaces to the one shared CDataCollect. Static
 * initialisation runs RegisterAnalytics, which installs two forwarders without state of their own;
 * each interface call then goes on to the collector, with strings turned into C strings where it
 * takes those. The interface's sharedData has to come first, because any other call creates a
 * missing collector with empty ids, and ids given later are ignored.
 */
#include "analytics/AnalyticsRegistrar.h"

#include "analytics/CDataCollect.h"

#include "app/start/IDataCollect.h"
#include "app/start/ITKSwitch.h"

#include <string>

namespace {

// The collector as every caller but the start reaches it.
CDataCollect& collector() { return *CDataCollect::sharedData("", false, ""); }

// The C strings passed on point into the caller's arguments and hold only for the call, so the
// collector has to copy what it keeps.
class DataCollectForwarder final : public IDataCollect {
 public:
  bool sharedData(const std::string& talkingDataId, bool onlyGet, const std::string& qxId) override {
    // False only when onlyGet is set and no collector exists yet; without the flag one is created
    // on demand.
    return CDataCollect::sharedData(talkingDataId.c_str(), onlyGet, qxId.c_str()) != nullptr;
  }
  void onAppStart(const std::string& talkingDataId, const std::string& qxId, const std::string& qxGroupId,
                  const std::string& channelType, const std::string& keyword) override {
    // These ids reach onAppStart but not the constructor, which has already seen those from
    // sharedData, or empty ones.
    collector().onAppStart(talkingDataId.c_str(), qxId.c_str(), qxGroupId.c_str(), channelType.c_str(),
                           keyword.c_str());
  }
  void onAppResume() override { collector().onAppResume(); }
  void onAppClose() override { collector().onAppClose(); }
  void onUpdate() override { collector().onUpdate(); }
  void pushSceneFlow(const std::string& scene) override { collector().pushSceneFlow(scene.c_str()); }
  void pushSituation(const std::string& situation) override {
    collector().pushSituation(situation.c_str());
  }
  void pushTimePoint1(const std::string& point) override { collector().pushTimePoint1(point.c_str()); }
  void pushTimePoint2(const std::string& point) override { collector().pushTimePoint2(point.c_str()); }
  void pushTimes(const std::string& event, const std::string& label, bool send,
                 const std::string& category) override {
    collector().pushTimes(event.c_str(), label.c_str(), send, category.c_str());
  }
  void pushTimes_music(const std::string& event, int value, bool send) override {
    // The number travels as text, 12 as "12", and the collector formats it into the label it
    // pushes.
    collector().pushTimes_music(event.c_str(), std::to_string(value).c_str(), send);
  }
  void pushFirstAct(const std::string& scene, const std::string& action) override {
    collector().pushFirstAct(scene.c_str(), action.c_str());
  }
  void TalKingDataNewPlayer(const std::string& action, const std::string& suffix) override {
    collector().TalKingDataNewPlayer(action.c_str(), suffix.c_str());
  }
  void onPlayerInfo(const std::string& nickname, char sex, int brandId, int numericId,
                    int gamesPlayed) override {
    collector().onPlayerInfo(nickname.c_str(), sex, brandId, numericId, gamesPlayed);
  }
  void AddGameTimes() override { collector().AddGameTimes(); }
  void SetInterface_Type(const std::string& type) override { collector().SetInterface_Type(type.c_str()); }
  std::string GetInterface_Type() override { return collector().GetInterface_Type(); }
};

class TKSwitchForwarder final : public ITKSwitch {
 public:
  void onCustomTimesEveQX(const std::string& eventId, const std::string& name,
                          const TextMap& values) override {
    // Builds a map of the collector's own type, so the caller's values stay untouched.
    TKSwitch::EventMap map(values);
    collector().onCustomTimesEveQX(eventId, name, map);
  }
  void onPayShoppingQX(const std::string& channel, const std::string& price, const std::string& propId,
                       const std::string& name) override {
    // All four arguments are strings, so a swapped pair would still compile; keep the order
    // channel, price, propId, name.
    collector().onPayShoppingQX(channel, price, propId, name);
  }
  void onRegisterQX(const std::string& userName, const std::string& userType) override {
    collector().onRegisterQX(userName, userType);
  }
};

}  // namespace

bool RegisterAnalytics() {
  // Static because the interfaces are given their addresses: both objects must outlive this call.
  // A repeated call installs the same two objects again.
  static DataCollectForwarder dataCollect;
  static TKSwitchForwarder channel;
  IDataCollect::Install(&dataCollect);
  ITKSwitch::Install(&channel);
  // The constant answer lets a namespace-scope constant be initialised by this call, which is what
  // runs it at load time.
  return true;
}

namespace {

// The shared library links this source whole, so the forwarders are in
// place before the scene flow starts the collector.
const bool registered = RegisterAnalytics();

}  // namespace
