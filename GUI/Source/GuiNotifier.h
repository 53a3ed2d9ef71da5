#pragma once
// The toolkit's per-frame service, stepped by the engine's scheduler at
// priority -11, before the scenes (-10): it steps the tick timers, delivers
// the queued widget commands, turns the end callbacks of the toolkit's
// action sequences into finish commands, and counts the textures of each
// asynchronous preload and tells that preload's listener its progress.
// Preloads may run at once (a screen loaded ahead while another is asked
// for): each keeps its own count and listener.
//
//   notifier->pushNotfiyMsg(widget, 240, widget->GetHandle(), 0);
//   // at the next step: widget->SendChildCommand(240, handle, 0)
//
//   GuiNotifier* notifier = GuiNotifier::sharedGuiNotifier();
//   const UINT load = notifier->StartTextureLoad(3, listener);
//   ... each finished load calls notifier->TextureLoaded(load, texture) ...
//
// Made at first use and kept until the process ends. Main thread only.

#include "GUI/Source/GuiTypes.h"
#include "GUI/Source/ILoadedTextureAsync.h"

#include "platform/engine/core/Ref.h"

#include <list>
#include <memory>
#include <vector>

namespace engine {
class Action;
class Node;
class Texture2D;
}  // namespace engine

class CTickTimer;
class ISceneAnimation;

// One queued command. The widget is held by its handle: a widget destroyed
// before the delivery gets nothing.
struct _NotifyMsg {
  UINT widget = 0;
  UINT cmd = 0;
  UINT w = 0;
  DWORD l = 0;
};

class GuiNotifier : public engine::Ref {
 public:
  // The notifier; made and scheduled on the first call.
  static GuiNotifier* sharedGuiNotifier();

  // The step of every frame: every listed timer (on a copy of the list),
  // then the queue until it is empty, including commands queued meanwhile.
  void Step(float dt);

  // Lists the timer (a second time when it is listed already).
  void pushTickTimer(CTickTimer* timer);
  // Removes the first entry of the timer, if any.
  void eraseTickTimer(CTickTimer* timer);
  // Removes every entry of the timer (a timer that dies).
  void forgetTickTimer(CTickTimer* timer);
  const std::vector<CTickTimer*>& GetTickTimers() const { return m_vctTickTimers; }

  // Queues the widget's SendChildCommand(cmd, w, l) for the next step.
  void pushNotfiyMsg(HGUI widget, UINT cmd, UINT w, DWORD l);
  std::size_t GetQueuedCount() const { return m_listNotifyMsgs.size(); }

  // A preload of count textures whose progress goes to the listener (not
  // owned; it outlives the load); the handle its texture ends carry.
  UINT StartTextureLoad(int count, ILoadedTextureAsync* listener);
  // The end of one background load of the preload (a failed load, null,
  // counts too): one more loaded; its listener hears loaded / to load;
  // after the last one the preload is forgotten. An unknown handle does
  // nothing.
  void TextureLoaded(UINT load, const std::shared_ptr<engine::Texture2D>& texture);
  // The preloads still waiting for textures.
  std::size_t GetPendingLoadCount() const { return m_listTextureLoads.size(); }

  // End callbacks of the automatic operations' action sequences. Each does
  // nothing for a null node or a node without widget; the effect and the
  // clearing of the widget's action entry happen at once, the command
  // (w the widget's handle) is queued.
  void SpriteMoveFinished(engine::Node* node);                   // 240, l 0
  void SpriteFadeInFinished(engine::Node* node);                 // 241, l 1
  void SpriteFadeOutFinished(engine::Node* node);                // hides; 241, l 0
  void SpriteFadeOutFinishedNoChangeRender(engine::Node* node);  // 241, l 0
  void SpriteScaleFinished(engine::Node* node);                  // 242, l 0
  void SpriteTwiceScaleFinished(engine::Node* node);             // 242, l 1
  void SpriteRotateFinished(engine::Node* node);                 // 243, l 0
  void SpriteTintFinished(engine::Node* node);                   // 244, l 0
  void SpriteSizeFinished(engine::Node* node);                   // 245, l 0
  void SpriteBlinkFinished(engine::Node* node);                  // 246, l 0

  // The end step of a counted frame animation (data the widget) or of a
  // keyframe animation (data the GUIAnimation); ended is the action that
  // ends. A frame animation empties the widget's animation slot, hides the
  // widget, calls OnAniPlayFinish and queues 224 (l 0); a keyframe
  // animation hides the widget when it is its out-animation, forgets the
  // in- or out-action, empties the slot when it holds the ended action and
  // queues 247 (l the animation's handle).
  void SpriteActionFinished(engine::Node* node, void* data, engine::Action* ended);

  // The end of a scene's enter or exit animation time (SceneAniTiming):
  // the listener's animationFinishCallback(TRUE) or (FALSE); nothing for
  // a null listener.
  static void SceneInFinished(ISceneAnimation* listener);
  static void SceneOutFinished(ISceneAnimation* listener);

 private:
  GuiNotifier() = default;
  // The common end of the callbacks above: clears the entry, queues the
  // command; the widget, or null when there is none.
  HGUI Finish(engine::Node* node, UINT cmd, DWORD l);

  struct TextureLoad {
    UINT handle;
    int toLoad;
    int loaded;
    ILoadedTextureAsync* listener;
  };
  std::list<TextureLoad> m_listTextureLoads;
  UINT m_nLastTextureLoad = 0;
  std::vector<CTickTimer*> m_vctTickTimers;
  std::list<_NotifyMsg> m_listNotifyMsgs;
};
