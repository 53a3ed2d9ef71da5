#pragma once
// The engine node of a plain widget: a sprite that carries its widget and
// runs the widget's render hooks around its drawing (WidgetNode). The sprite can
// draw its texture in grey (setGray): a program of its own, made each time
// grey is switched on, that ignores the tint and opacity and keeps the
// texture's alpha.
//
//   WidgetSprite* node = WidgetSprite::create("Res/table.png", {0, 0, 64, 32});
//   node->setUserData(widget);                    // GUI's creations do this
//   node->setGray(TRUE);
//
// Like every sprite it shares its texture with the texture cache. Main
// thread only.

#include "GUI/Source/GuiTypes.h"
#include "GUI/Source/WidgetNode.h"

#include "platform/engine/render/Sprite.h"

#include <string>

class WidgetSprite : public WidgetNode<engine::Sprite> {
 public:
  // An empty sprite, a whole image file, or a rectangle of it (texture
  // pixels, origin top-left); handed to the release pool, null when the
  // engine cannot initialise it (a file that cannot be loaded).
  static WidgetSprite* create();
  static WidgetSprite* create(const std::string& file);
  static WidgetSprite* create(const std::string& file, const engine::Rect& rect);

  WidgetSprite();

  // Clears grey, then the engine's initialisation (which resets the
  // program).
  [[nodiscard]] bool initWithTexture(const std::shared_ptr<engine::Texture2D>& texture,
                                     const engine::Rect& rect) override;

  // Grey on: a new grey program for this sprite; off: the engine's
  // standard program. Nothing when the value is the current one.
  void setGray(BOOL gray);
  BOOL isGray() const { return m_bGray; }

  // The grey fragment shader (over the engine's standard vertex shader).
  static const char* grayFragmentSource();

 private:
  BOOL m_bGray = FALSE;
};
