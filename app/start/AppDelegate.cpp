/*
 * Sets up the director and starts the scene flow at launch, then pauses and resumes frames, music
 * and analytics as the application leaves and returns. On return, the current scene and the login
 * step decide whether the music resumes and whether the flow restarts at the main lobby. The
 * background flag in the game data cache is set on leaving and cleared on return.
 */
#include "app/start/AppDelegate.h"

#include "app/flow/CSceneFlow.h"
#include "app/caches/GameDataCache.h"
#include "app/start/IDataCollect.h"
#include "app/flow/IFlowScreen.h"
#include "app/flow/IFlowStep.h"
#include "app/start/NativeInit.h"
#include "app/flow/SceneIds.h"
#include "app/bridge/SysFunc.h"

#include "platform/engine/core/Director.h"
#include "platform/engine/core/View.h"
#include "platform/engine/media/AudioEngine.h"

namespace {

using namespace sceneid;

// The login-flow steps before the lobby is reached, which a return from
// the background restarts at the main lobby.
constexpr int EARLY_LOGIN_STEPS[] = {1, 2, 3, 10};

// Read by the analytics start-up of the next run: still 2 there means the
// run did not end normally.
constexpr const char* ABNORMAL_EXIT_SETTING = "程序异常退出";
constexpr int ABNORMAL_EXIT_RUNNING = 2;

constexpr double FRAME_INTERVAL = 1.0 / 60;

bool isEarlyLoginStep(int step) {
  for (const int early : EARLY_LOGIN_STEPS)
    if (step == early) return true;
  return false;
}

}  // namespace

bool AppDelegate::didFinishLaunching() {
  engine::Director& director = engine::Director::getInstance();
  // The screen size read below comes from the director's view, through the query that
  // RegisterAppEntry installs, so the view is set first.
  director.setView(NativeInit::view());
  if (engine::View* view = director.getView())
    view->setDesignResolutionSize(static_cast<float>(SysFunc::GetScreenWidth()),
                                  static_cast<float>(SysFunc::GetScreenHeight()),
                                  engine::View::Policy::ShowAll);
  director.setDisplayStats(false);
  director.setAnimationInterval(FRAME_INTERVAL);
  ISceneFlow::init();
  return true;
}

void AppDelegate::didEnterBackground() {
  engine::Director::getInstance().stopAnimation();
  engine::AudioEngine::shared().pauseBackgroundMusic();
  GameDataCache::sharedCache()->setIsAppEnterBackground(true);
  IDataCollect& analytics = IDataCollect::Get();
  analytics.pushSceneFlow("退出");
  analytics.pushSituation("关闭");
  analytics.onAppClose();
}

void AppDelegate::willEnterForeground() {
  GameDataCache::sharedCache()->setIsAppEnterBackground(false);
  SysFunc::SaveIntData(ABNORMAL_EXIT_SETTING, ABNORMAL_EXIT_RUNNING);
  IDataCollect& analytics = IDataCollect::Get();
  if (analytics.sharedData({}, true, {})) analytics.onAppResume();
  engine::Director& director = engine::Director::getInstance();
  director.startAnimation();
  if (director.getRunningScene()) {
    if (IFlowScreen* screen = CSceneFlow::getCurScene()) {
      const int id = screen->GetSceneID();
      // In any other scene the music paused on leaving is not resumed here.
      if (id == ONLINE_TABLE || id == CONSOLE_TABLE) engine::AudioEngine::shared().resumeBackgroundMusic();
      // The single-player table stays open: the login step is not even checked for it.
      if (id == CONSOLE_TABLE) return;
    }
  }
  // Steps 1, 2, 3 and 10 restart at the lobby; step 4, or the 0 of the quiet flow step, leaves the
  // current scene alone.
  if (isEarlyLoginStep(IFlowStep::Get().GetStep()))
    ISceneFlow::goScene(FROM_BACKGROUND, ISceneFlow::isMainGroup() ? MAIN_GROUP : MAIN);
}
