/*
 * Turns raw touches, keys and sensor samples into hook calls on the layers of the running scene.
 * Each entry point passes a switch getter and a hook to dispatch(), which first gathers the
 * enabled layers and then calls them one by one. Touches take a detour through touch(), which
 * converts coordinates and remembers where each finger was; that map is the state kept between
 * events.
 */
#include "platform/engine/core/Input.h"

#include "platform/engine/core/Director.h"
#include "platform/engine/core/Layer.h"
#include "platform/engine/core/RefArray.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

#include <functional>
#include <map>

namespace engine {

namespace {

enum class Phase { Began, Moved, Ended, Cancelled };

// Walks parents before children in sorted order and inserts each match at the front, so the list
// comes out reversed. Sibling layers A (z 0) and B (z 1) are met as A, B and stored as B, A.
// Sorting first matters because input may arrive before the next visit() has sorted new children.
void collect(Node* node, bool (Layer::*enabled)() const, RefArray<Layer>& out) {
  node->sortAllChildren();
  if (auto* layer = dynamic_cast<Layer*>(node); layer && (layer->*enabled)()) out.insert(0, layer);
  for (Node* child : node->getChildren()) collect(child, enabled, out);
}

// Calls the hook on every enabled layer of the running scene, topmost first.
// The layers are retained, so a hook may remove any of them.
void dispatch(bool (Layer::*enabled)() const, const std::function<void(Layer&)>& hook) {
  Scene* scene = Director::getInstance().getRunningScene();
  if (!scene) return;
  RefArray<Layer> layers;
  collect(scene, enabled, layers);
  // An earlier hook may have taken a later layer out of the scene; isRunning() then skips it. The
  // enabled switch is not asked again, so a layer switched off by such a hook still gets this
  // event.
  for (Layer* layer : layers)
    if (layer->isRunning()) hook(*layer);
}

// The view location of each finger down, for the previous location.
std::map<int, Vec2>& fingers() {
  static std::map<int, Vec2> last;
  return last;
}

void touch(Phase phase, int id, float x, float y) {
  const View* view = Director::getInstance().getView();
  const Vec2 at = view ? view->frameToDesign({x, y}) : Vec2(x, y);
  auto it = fingers().find(id);
  // A new finger, or one with no stored location, starts with previous equal to at. After a touch
  // at (10, 10), a move to (15, 10) reports (10, 10) as previous. The value is copied before the
  // map entry is erased or overwritten below.
  const Vec2 previous = phase != Phase::Began && it != fingers().end() ? it->second : at;
  if (phase == Phase::Ended || phase == Phase::Cancelled)
    fingers().erase(id);
  else
    fingers()[id] = at;
  // Without a view, points pass through unchanged, both here and for at above.
  const auto gl = [view](const Vec2& p) { return view ? view->designToGL(p) : p; };
  const Touches touches{Touch(id, at, previous, gl(at), gl(previous))};
  dispatch(&Layer::isTouchEnabled, [&](Layer& layer) {
    switch (phase) {
      case Phase::Began: layer.touchesBegan(touches); break;
      case Phase::Moved: layer.touchesMoved(touches); break;
      case Phase::Ended: layer.touchesEnded(touches); break;
      case Phase::Cancelled: layer.touchesCancelled(touches); break;
    }
  });
}

}  // namespace

void Input::touchBegan(int id, float x, float y) { touch(Phase::Began, id, x, y); }
void Input::touchMoved(int id, float x, float y) { touch(Phase::Moved, id, x, y); }
void Input::touchEnded(int id, float x, float y) { touch(Phase::Ended, id, x, y); }
void Input::touchCancelled(int id, float x, float y) { touch(Phase::Cancelled, id, x, y); }

void Input::keyDown(int key, int value) {
  dispatch(&Layer::isKeypadEnabled, [&](Layer& layer) {
    if (key == Layer::kKeyBack)
      layer.keyBackClicked();
    else if (key == Layer::kKeyMenu)
      layer.keyMenuClicked();
    else
      layer.keyDown(key, value);
  });
}

void Input::keyUp(int key, int value) {
  // Both keys were handled completely on key down, so their release is dropped.
  if (key == Layer::kKeyBack || key == Layer::kKeyMenu) return;
  dispatch(&Layer::isKeypadEnabled, [&](Layer& layer) { layer.keyUp(key, value); });
}

void Input::keyChar(int code, int value) {
  dispatch(&Layer::isKeypadEnabled, [&](Layer& layer) { layer.keyChar(code, value); });
}

void Input::accelerated(double x, double y, double z, double timestamp) {
  const Acceleration sample{x, y, z, timestamp};
  dispatch(&Layer::isAccelerometerEnabled, [&](Layer& layer) { layer.accelerated(sample); });
}

}  // namespace engine
