#pragma once
// The scene flow: the single object behind ISceneFlow. It keeps the pending
// change of screen (target, kind and the two flags it waits for: the
// target's textures loaded and the running screen's exit animation ended),
// the preload started ahead by preScene, and the statics of the flow: the
// last target, the single-player first-entry flag and the scene data
// record read from "SceneData.xml". It is made on first use and never
// freed; when the engine ends (quit or window close) it stores the setting
// "KW_DATA_TEMP_EXIT" = 1.
//
//   CSceneFlow::sharedSceneFlow()->initGoScene(4, CSceneFlow::PUSH);
//   // ... the textures load, the exit animation ends, then the push
//
// The texture loader and the animation timer call back on the main thread;
// main thread only.

#include "app/flow/ISceneFlow.h"

#include "GUI/Source/ILoadedTextureAsync.h"
#include "GUI/Source/ISceneAnimation.h"

#include <list>
#include <string>

class IFlowScreen;
class uiRoot;

class CSceneFlow : public ISceneFlow, public ILoadedTextureAsync, public ISceneAnimation {
 public:
  // The stack operation of a change.
  enum GoSceneType : unsigned char { REPLACE = 0, PUSH = 1, POP = 2 };

  // The record of "SceneData.xml".
  struct SceneData {
    bool mutiConsole = false;
    bool mainGroup = false;
    int bankMinimum = 0;
    int bankFineTuneNumber = 0;
    std::list<std::string> hideSigns;
    std::list<std::string> helpTexts;
    std::list<std::string> tipTexts;
    std::list<std::string> resNames;
    std::list<SFGroupInfo> groups;
    std::list<ExtraAreaInfo> extraAreas;
  };

  // The flow, made on first use.
  static CSceneFlow* sharedSceneFlow();

  // The start-up sequence of ISceneFlow::init.
  void init();
  // The change of ISceneFlow::goScene.
  void goScene(int from, int to);
  // The preload of ISceneFlow::preScene.
  void preScene(int from, int to);

  // Makes the change to `id` pending: loads its textures (none for a pop),
  // starts the running screen's exit animation, then checkANDgoScene.
  void initGoScene(int id, GoSceneType kind);
  // Loads the textures of `id`'s layout node ahead and remembers the id.
  void initPreScene(int id);
  // Performs the pending change once both flags are set.
  void checkANDgoScene();

  // Reads the scene data file into the record; false (the record unchanged)
  // when the file cannot be read.
  static bool loadSceneData(const std::string& file);

  // The running engine scene's first child as a screen, or null.
  static IFlowScreen* getCurScene();
  // That screen's root widget, or null.
  static uiRoot* getCurRoot();

  // The report of the pending change's own load; the preload started ahead
  // reports apart, so that the two may run at once.
  void textureLoadedCallback(float progress) override;
  void animationFinishCallback(signed char kind) override;

  // The pending change, for the frames that wait on it.
  int getPreloadingID() const { return m_nPreloadingID; }
  int getTargetID() const { return m_nTargetID; }
  GoSceneType getGoSceneType() const { return m_eGoSceneType; }
  bool isTexturesReady() const { return m_bTexturesReady; }
  bool isExitDone() const { return m_bExitDone; }

  // Statics of the flow.
  // The `to` of the latest goScene (0 at start).
  static int ms_nLastTarget;
  // Set until the first single-player entry has gone through the loading
  // screen.
  static bool ms_bFirstConsole;
  static SceneData ms_sceneData;

 private:
  CSceneFlow();
  ~CSceneFlow() = delete;

  class PreloadReport : public ILoadedTextureAsync {
   public:
    explicit PreloadReport(CSceneFlow& flow) : m_flow(flow) {}
    void textureLoadedCallback(float progress) override;

   private:
    CSceneFlow& m_flow;
  };

  // Loads the textures of the id's layout node, reported to the listener.
  void preloadNode(int id, ILoadedTextureAsync& listener);
  // The preload is over; a change to its screen waited for it.
  void preloadLoaded();
  void runStartScene();

  PreloadReport m_preloadReport{*this};

  int m_nPreloadingID = 0;
  int m_nTargetID = 0;
  GoSceneType m_eGoSceneType = REPLACE;
  bool m_bTexturesReady = false;
  bool m_bExitDone = false;
};
