// The seams towards the folders above: the installed objects and the quiet
// ones that stand in for them until start-up has installed them.
#include "app/IDataCollect.h"
#include "app/ILobby.h"
#include "app/ITKSwitch.h"

ILobby* g_lpLobby = nullptr;

namespace {

class QuietDataCollect final : public IDataCollect {
 public:
  void onAppStart(const std::string&, const std::string&, const std::string&, const std::string&,
                  const std::string&) override {}
  void onAppResume() override {}
  void onAppClose() override {}
  void onUpdate() override {}
  void pushSceneFlow(const std::string&) override {}
  void pushSituation(const std::string&) override {}
  void pushTimePoint1(const std::string&) override {}
  void pushTimePoint2(const std::string&) override {}
  void pushTimes(const std::string&, const std::string&, bool, const std::string&) override {}
  void pushTimes_music(const std::string&, int, bool) override {}
  void pushFirstAct(const std::string&, const std::string&) override {}
  void TalKingDataNewPlayer(int, int) override {}
  void AddGameTimes() override {}
  void SetInterface_Type(const std::string&) override {}
  std::string GetInterface_Type() override { return {}; }
};

class QuietTKSwitch final : public ITKSwitch {
 public:
  void onCustomTimesEveQX(const std::string&, const std::string&, const TextMap&) override {}
  void onPayShoppingQX(const std::string&, const std::string&, const std::string&,
                       const std::string&) override {}
};

IDataCollect* g_dataCollect = nullptr;
ITKSwitch* g_tkSwitch = nullptr;

}  // namespace

void IDataCollect::Install(IDataCollect* recorder) { g_dataCollect = recorder; }

IDataCollect& IDataCollect::Get() {
  static QuietDataCollect quiet;
  return g_dataCollect ? *g_dataCollect : quiet;
}

void ITKSwitch::Install(ITKSwitch* channel) { g_tkSwitch = channel; }

ITKSwitch& ITKSwitch::Get() {
  static QuietTKSwitch quiet;
  return g_tkSwitch ? *g_tkSwitch : quiet;
}
