#pragma once
// An engine node that carries a widget in its user data: the one piece the
// widget sprite and the widget draw node share. It deletes the widget when
// the engine destroys the node, and splits drawing into the four steps of
// WidgetRenderHooks, so that the widget's render hooks run around them. A
// hidden node, or one without widget, draws nothing.
//
//   class WidgetSprite : public WidgetNode<engine::Sprite> { ... };
//
// Made for engine::Sprite and engine::DrawNode. Main thread only.

#include "GUI/Source/GuiTypes.h"
#include "GUI/Source/WidgetRenderHooks.h"

#include "platform/engine/render/DrawNode.h"
#include "platform/engine/render/Sprite.h"

template <class Base>
class WidgetNode : public Base, public WidgetRenderHooks {
 public:
  // Detaches the widget's record from this node and deletes the widget.
  ~WidgetNode() override;

  // The widget's drawing with its hooks.
  void visit() override;

  void BeforeRender() override;
  void Render() override;
  void RenderChilds() override;
  void AfterRender() override;

  // The widget this node carries; null when none.
  HGUI GetWidget() const { return static_cast<HGUI>(this->getUserData()); }
};

extern template class WidgetNode<engine::Sprite>;
extern template class WidgetNode<engine::DrawNode>;
