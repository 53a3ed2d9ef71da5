#pragma once
// A widget whose node is one of the engine's particle systems: described
// by a particle file, or one of the engine's eleven presets. The picture
// always comes from the resource manager by texture resource name, which
// becomes the widget's resource name.
//
//   uiParticle* stars = new uiParticle();
//   stars->FromStyle("stars", "Fx.Spark", uiParticle::STYLE_GALAXY, 0);   // default count
//   panel->AppendChild(stars, 100, 50);
//   stars->StopSystem();
//
// Unlike the other widget nodes, the particle node does not delete its
// widget: whoever made the widget deletes it. When the node dies first it
// clears the widget's record, so the widget then simply has no node. The
// owner is never set by these creations. Main thread only.

#include "GUI/Source/GUI.h"

namespace engine {
class ParticleSystem;
}

class uiParticle : public GUI {
  GUI_DECLARE_CLASS(uiParticle)

 public:
  enum StyleParticle : int {
    STYLE_FIRE = 0,
    STYLE_FIREWORKS = 1,
    STYLE_SUN = 2,
    STYLE_GALAXY = 3,
    STYLE_FLOWER = 4,
    STYLE_METEOR = 5,
    STYLE_SPIRAL = 6,
    STYLE_EXPLOSION = 7,
    STYLE_SMOKE = 8,
    STYLE_SNOW = 9,
    STYLE_RAIN = 10,
  };

  // A system described by the file (an unreadable file gives an empty
  // system, still TRUE) with the resource's texture; a particle node held
  // already is dropped with the whole attribute record, which starts
  // afresh (new handle, no caption, parent or children). FALSE, nothing
  // changed, for an unknown texture or a node of another kind.
  virtual BOOL FromFile(LPCSTR caption, LPCSTR texture, LPCSTR file);
  // The preset with count particles (0: its own default). FALSE for a
  // widget that has a node, an unknown texture or a style outside 0-10.
  virtual BOOL FromStyle(LPCSTR caption, LPCSTR texture, StyleParticle style, UINT count);
  // Stops emitting; the live particles finish.
  virtual void StopSystem();
  // Emits again from the start.
  virtual void ResetSystem();
  // The system holds as many particles as it can; FALSE without a system.
  virtual BOOL IsFull();

 private:
  engine::ParticleSystem* System(const char* operation) const;
  void Bind(LPCSTR caption, LPCSTR texture, engine::Node* node);
};
