#pragma once
// A node that takes input. Each kind of input is behind its own switch,
// off for a new layer: touches (sets of Touch: began, moved, ended,
// cancelled), keys (key down and key up with Android key codes, characters;
// the back key 4 and the menu key 82 go only to keyBackClicked() and
// keyMenuClicked()), and accelerometer samples. Input reaches the enabled
// layers of the running scene (see Input), topmost first; every enabled
// layer receives every event.
//
//   class Board : public engine::Layer {
//    public:
//     bool init() override {
//       if (!Layer::init()) return false;
//       setTouchEnabled(true);
//       setKeypadEnabled(true);
//       return true;
//     }
//     void touchesBegan(const engine::Touches& touches) override { press(touches.front()); }
//     void keyBackClicked() override { askToQuit(); }
//   };
//   scene->addChild(engine::create<Board>());

#include "platform/engine/core/Acceleration.h"
#include "platform/engine/core/Node.h"
#include "platform/engine/core/Touch.h"

namespace engine {

class Layer : public Node {
 public:
  // Android key codes with a route of their own.
  static constexpr int kKeyBack = 4;
  static constexpr int kKeyMenu = 82;

  // Takes the director's window size as content size; true.
  [[nodiscard]] bool init() override;

  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }
  // Key down, key up, characters, back and menu.
  void setKeypadEnabled(bool enabled) { keypadEnabled_ = enabled; }
  bool isKeypadEnabled() const { return keypadEnabled_; }
  void setAccelerometerEnabled(bool enabled) { accelerometerEnabled_ = enabled; }
  bool isAccelerometerEnabled() const { return accelerometerEnabled_; }

  // Touch hooks; each does nothing. Locations are design points.
  virtual void touchesBegan(const Touches& touches);
  virtual void touchesMoved(const Touches& touches);
  virtual void touchesEnded(const Touches& touches);
  virtual void touchesCancelled(const Touches& touches);

  // Key hooks (Android key codes; value is the launcher's second value);
  // each does nothing.
  virtual void keyDown(int key, int value);
  virtual void keyUp(int key, int value);
  virtual void keyChar(int code, int value);
  // The back and menu keys, pressed; each does nothing.
  virtual void keyBackClicked();
  virtual void keyMenuClicked();

  // An accelerometer sample; does nothing.
  virtual void accelerated(const Acceleration& acceleration);

 private:
  bool touchEnabled_ = false;
  bool keypadEnabled_ = false;
  bool accelerometerEnabled_ = false;
};

}  // namespace engine
