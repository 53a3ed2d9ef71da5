#pragma once
// The scene base of every screen: an engine layer that owns the root widget
// of one widget tree (covering the window), feeds it keys and the per-frame
// update, holds the key-focus widget, starts resource preloads and times
// scene enter and exit animations. A screen's scene overrides CreateRootGui.
//
//   class MenuScene : public CBaseScene {
//     HGUI CreateRootGui() override { return new MenuRoot(); }
//   };
//   auto* layer = engine::create<MenuScene>();     // null when init fails
//   scene->addChild(layer);
//   layer->SceneAniTiming(TRUE, 300, flow);        // flow told TRUE 0.301 s later
//
// Per frame (priority -10, after the notifier's -11): a pending preload
// listener is told 1.0, the textures nothing uses are dropped once after
// the enter transition, and the root's record walks the tree (CGAtr::
// OnUpdate). The key focus is held by handle: a destroyed widget gets no
// key. Main thread only.

#include "GUI/Source/GuiTypes.h"

#include "platform/engine/core/Layer.h"

#include <list>
#include <set>
#include <string>

class ILoadedTextureAsync;
class ISceneAnimation;

class CBaseScene : public engine::Layer {
 public:
  // The direction inputs of control sequences (CControlManager).
  enum CONTROL_TYPE : int {
    CONTROL_UP = 10000,
    CONTROL_DOWN = 10001,
    CONTROL_LEFT = 10002,
    CONTROL_RIGHT = 10003,
  };

  CBaseScene();
  ~CBaseScene() override;

  // A new scene, initialised and handed to the release pool; null when
  // initialisation fails.
  static CBaseScene* create();

  // The seven steps: the layer, the update at -10, the root widget of the
  // window's size placed over the window, its root scene and OnCreate, and
  // in notify-control mode the hint label. False when the layer, the root
  // or its creation fails.
  [[nodiscard]] bool init() override;

  // Own virtual operations, in slot order ------------------------------------

  // A registered control sequence has been entered; does nothing.
  virtual void controlSuccessCallback(UINT tag);
  // Touches go down the root's tree (GuiBridge); in notify-control mode
  // the start and the end also reach the control-sequence manager.
  void touchesBegan(const engine::Touches& touches) override;
  void touchesMoved(const engine::Touches& touches) override;
  void touchesEnded(const engine::Touches& touches) override;
  void touchesCancelled(const engine::Touches& touches) override;
  // Keys (Android codes): in notify-control mode key-down also reaches the
  // control-sequence manager; then the key-focus widget, when there is one.
  void keyDown(int key, int value) override;
  void keyUp(int key, int value) override;
  void keyChar(int code, int value) override;
  // The root widget; a plain GUI.
  virtual HGUI CreateRootGui();

  // Scene events ---------------------------------------------------------------

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void update(float dt) override;

  // Fields -----------------------------------------------------------------------

  HGUI GetRootGui() const { return m_lpRootGui; }
  void SetKeyFocus(HGUI widget);
  // Null when none, or when that widget has been destroyed.
  HGUI GetKeyFocus() const;
  BOOL IsPurge() const { return m_bPurge; }
  engine::Node* GetHint() const { return m_lpHint; }

  static void setNotifyControl(BOOL on) { ms_bNotifyControl = on; }
  static BOOL isNotifyControl() { return ms_bNotifyControl; }

  // Resources --------------------------------------------------------------------

  // FALSE for null or an empty name; otherwise the resource manager parses
  // the file and TRUE whatever the parse gave.
  [[nodiscard]] static BOOL LoadRes(LPCSTR file);
  // Loads the animations' textures now, then tells the listener 1.0.
  static void PreloadRes(const std::set<std::string>& keys, ILoadedTextureAsync* listener);
  // Loads them in the background; the notifier reports the progress. When
  // nothing needs loading the listener is told 1.0 at the next frame
  // update of any scene.
  static void PreloadResAsync(const std::set<std::string>& keys, ILoadedTextureAsync* listener);

  // Control sequences (notify-control mode only; otherwise 0 and nothing).
  UINT AddControlList(const std::list<CONTROL_TYPE>& sequence);
  void RemoveControlList(UINT tag);

  // Runs on the root's node a delay of (ms + 1) / 1000 s, then tells the
  // listener animationFinishCallback(in). FALSE without root widget.
  BOOL SceneAniTiming(BOOL in, UINT ms, ISceneAnimation* listener);

  // Ends the application (for a close button).
  void menuCloseCallback();

 private:
  UINT m_nKeyFocus = 0;
  HGUI m_lpRootGui = nullptr;
  BOOL m_bPurge = FALSE;
  engine::Node* m_lpHint = nullptr;

  static BOOL ms_bNotifyControl;
};
