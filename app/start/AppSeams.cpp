// The seams towards the folders above: the installed objects and the quiet
// ones that stand in for them until start-up has installed them.
#include "app/start/IDataCollect.h"
#include "app/start/IDefend.h"
#include "app/flow/IFlowStep.h"
#include "app/start/ILobby.h"
#include "app/flow/ILobbyScreens.h"
#include "app/flow/ISceneFactory.h"
#include "app/start/ITKSwitch.h"
#include "app/flow/ITableScreen.h"

// Null until CreateLobby has made the lobby. It is read directly, as in Recharge, so its users
// test for null.
ILobby* g_lpLobby = nullptr;

namespace {

class QuietDataCollect final : public IDataCollect {};

// Must override each pure function of the interface, or the object in Get would not compile; a new
// pure function needs an empty body here.
class QuietTKSwitch final : public ITKSwitch {
 public:
  void onCustomTimesEveQX(const std::string&, const std::string&, const TextMap&) override {}
  void onPayShoppingQX(const std::string&, const std::string&, const std::string&,
                       const std::string&) override {}
};

class QuietDefend final : public IDefend {};

class QuietFlowStep final : public IFlowStep {
 public:
  // Step 0 is not one of the early login steps in AppDelegate, so a return to the foreground
  // restarts no scene while this object answers.
  int GetStep() override { return 0; }
  void GotoStep(int) override {}
  void LoadTempSession() override {}
  void PayProduct(int) override {}
};

class QuietLobbyScreens final : public ILobbyScreens {
 public:
  void setFromScene(Screen, int) override {}
  void setGoScene(int) override {}
  void InitResDown() override {}
};

class QuietTableScreen final : public ITableScreen {
 public:
  void setConsole(bool) override {}
  void startOnLine() override {}
};

// Constant-initialised before any code runs, so an Install from another source's static
// initialiser is not overwritten.
IDataCollect* g_dataCollect = nullptr;
IDefend* g_defend = nullptr;
IFlowStep* g_flowStep = nullptr;
ITKSwitch* g_tkSwitch = nullptr;
ILobbyScreens* g_lobbyScreens = nullptr;
ITableScreen* g_tableScreen = nullptr;
ISceneFactory* g_sceneFactory = nullptr;
ILobby* (*g_lobbyCreator)() = nullptr;

}  // namespace

// Keeps the pointer only and does not free the former one; null brings back the quiet object.
void IDataCollect::Install(IDataCollect* recorder) { g_dataCollect = recorder; }

IDataCollect& IDataCollect::Get() {
  static QuietDataCollect quiet;
  // Chosen on each call, so a reference kept from before an Install still points at the former
  // object.
  return g_dataCollect ? *g_dataCollect : quiet;
}

void ITKSwitch::Install(ITKSwitch* channel) { g_tkSwitch = channel; }

ITKSwitch& ITKSwitch::Get() {
  static QuietTKSwitch quiet;
  return g_tkSwitch ? *g_tkSwitch : quiet;
}

void IDefend::Install(IDefend* control) { g_defend = control; }

IDefend& IDefend::Get() {
  static QuietDefend quiet;
  return g_defend ? *g_defend : quiet;
}

void IFlowStep::Install(IFlowStep* flow) { g_flowStep = flow; }

IFlowStep& IFlowStep::Get() {
  static QuietFlowStep quiet;
  return g_flowStep ? *g_flowStep : quiet;
}

ILobby* ILobby::CreateLobby() {
  // The lobby is made once. With no creator, or one that returns null, the result is null and a
  // later call tries again.
  if (!g_lpLobby && g_lobbyCreator) g_lpLobby = g_lobbyCreator();
  return g_lpLobby;
}

void ILobby::SetCreator(ILobby* (*creator)()) { g_lobbyCreator = creator; }

void ILobbyScreens::Install(ILobbyScreens* screens) { g_lobbyScreens = screens; }

ILobbyScreens& ILobbyScreens::Get() {
  static QuietLobbyScreens quiet;
  return g_lobbyScreens ? *g_lobbyScreens : quiet;
}

void ITableScreen::Install(ITableScreen* table) { g_tableScreen = table; }

ITableScreen& ITableScreen::Get() {
  static QuietTableScreen quiet;
  return g_tableScreen ? *g_tableScreen : quiet;
}

void ISceneFactory::Install(ISceneFactory* factory) { g_sceneFactory = factory; }

// There is no quiet object for the factory, so the result may be null and must be tested.
ISceneFactory* ISceneFactory::Get() { return g_sceneFactory; }
