// The seams towards the folders above: the installed objects and the quiet
// ones that stand in for them until start-up has installed them.
#include "app/IDataCollect.h"
#include "app/IDefend.h"
#include "app/IFlowStep.h"
#include "app/ILobby.h"
#include "app/ITKSwitch.h"

ILobby* g_lpLobby = nullptr;

namespace {

// Overrides each pure virtual of the interface. A new one added there needs an empty body here
// too, or the static object in Get no longer compiles.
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

// Its queries answer false or an empty text, so before installation no time limit counts as
// exceeded and no tip is due.
class QuietDefend final : public IDefend {
 public:
  void OnUpdate(float) override {}
  void OnStartTiming() override {}
  void OnStopTiming() override {}
  bool IsDefendOverTimes() override { return false; }
  bool IsShowDefendTips() override { return false; }
  std::string GetDefendTipsMsg() override { return {}; }
  void SetBDefendTips(bool) override {}
  void ShowDefendFillName(bool) override {}
  void OnRealName(const std::string&, const std::string&) override {}
  void SaveDefendPlayerInfo(long, long, long, long) override {}
  void ParseDefendBackInfo() override {}
  int OnResRealName(bool, const std::string&) override { return 0; }
};

// Reports step 0 whatever GotoStep was given, as it keeps no state.
class QuietFlowStep final : public IFlowStep {
 public:
  int GetStep() override { return 0; }
  void GotoStep(int) override {}
  void LoadTempSession() override {}
  void PayProduct(int) override {}
};

// These start as null constants before any constructor runs, so Get also works during static
// initialisation.
IDataCollect* g_dataCollect = nullptr;
IDefend* g_defend = nullptr;
IFlowStep* g_flowStep = nullptr;
ITKSwitch* g_tkSwitch = nullptr;

}  // namespace

// Only the pointer is stored. The installer keeps the object alive and passes null before
// destroying it, after which Get falls back to the quiet one.
void IDataCollect::Install(IDataCollect* recorder) { g_dataCollect = recorder; }

IDataCollect& IDataCollect::Get() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static QuietDataCollect quiet;
  return g_dataCollect ? *g_dataCollect : quiet;
}

void ITKSwitch::Install(ITKSwitch* channel) { g_tkSwitch = channel; }

ITKSwitch& ITKSwitch::Get() {
  static QuietTKSwitch quiet;
  // The choice is made anew on each call. A reference kept from before Install would go on naming
  // the quiet object, so call Get at the point of use.
  return g_tkSwitch ? *g_tkSwitch : quiet;
}

void IDefend::Install(IDefend* control) { g_defend = control; }

IDefend& IDefend::Get() {
  static QuietDefend quiet;
  // Callers need no null test, because one of the two objects is always there.
  return g_defend ? *g_defend : quiet;
}

void IFlowStep::Install(IFlowStep* flow) { g_flowStep = flow; }

IFlowStep& IFlowStep::Get() {
  static QuietFlowStep quiet;
  // Installing a second flow replaces the first for later calls; the earlier object is not
  // deleted.
  return g_flowStep ? *g_flowStep : quiet;
}
