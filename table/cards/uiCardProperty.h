#pragma once
// One card-face group of "CardConfig.xml": the resource keys (group name,
// a dot, resource name) of the five images stacked on a card. An empty key
// means no image for that layer.
//
//   uiCardProperty faces;
//   faces.ResSurface = "Card.Faces";   // frames 0-53 faces, 54 the back

#include <string>

struct uiCardProperty {
  std::string ResShadows;  // the shadow image
  std::string ResSurface;  // the faces and the back; its frame size is the card size
  std::string ResChecked;  // shown while the card is checked
  std::string ResOverlay;  // shown while a selection rectangle covers the card
  std::string ResGlowBox;  // shown while the pointer is on the card

  void Reset() { *this = uiCardProperty{}; }
};
