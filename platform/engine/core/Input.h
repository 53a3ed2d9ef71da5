#pragma once
// The entry of input into the engine. The launcher reports touches in
// frame pixels (origin top-left, y down) with the finger's id; Input maps
// them through the view's letterboxing to design points, keeps each
// finger's previous location, and hands one Touch to the enabled layers of
// the running scene. Keys, characters and accelerometer samples go to the
// layers with the matching switch. Layers get events topmost first (the
// reverse of drawing order); nothing happens without a running scene.
//
//   engine::Input::touchBegan(0, 640, 360);    // a finger at frame pixel (640, 360)
//   engine::Input::keyDown(engine::Layer::kKeyBack, 0);   // keyBackClicked() only
//
// Main thread only.

namespace engine {

class Input {
 public:
  static void touchBegan(int id, float x, float y);
  static void touchMoved(int id, float x, float y);
  static void touchEnded(int id, float x, float y);
  static void touchCancelled(int id, float x, float y);

  // Key 4 goes to keyBackClicked() and key 82 to keyMenuClicked() on key
  // down; their key up goes nowhere. Other keys go to keyDown and keyUp.
  static void keyDown(int key, int value);
  static void keyUp(int key, int value);
  static void keyChar(int code, int value);

  static void accelerated(double x, double y, double z, double timestamp);
};

}  // namespace engine
