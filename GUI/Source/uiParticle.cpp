/*
 * Builds a particle widget from a file or from an engine preset and passes stop, reset and
 * fullness calls on to its system. Both creators find the texture before they change anything,
 * make a ParticleNode and give it to Bind, which fills the widget's record and sets the node's
 * back pointer. The node's destructor follows that pointer to clear the record.
 */
#include "GUI/Source/uiParticle.h"

#include "GUI/Source/CResMgr.h"
#include "GUI/Source/RenewRecord.h"

#include "platform/engine/render/ParticleSystem.h"

GUI_IMPLEMENT_CLASS(uiParticle, GUI)

namespace {

// The particle node of a widget. It does not own the widget, but must not
// leave the widget's record naming a freed node.
class ParticleNode : public engine::ParticleSystem {
 public:
  // Bind stores a uiParticle pointer and it is read back here as HGUI, so GUI has to stay the
  // first base. Null user data means there is no record to clear.
  ~ParticleNode() override {
    if (auto* widget = static_cast<HGUI>(getUserData())) widget->GetAtr()->RemoveGui();
  }
};

}  // namespace

void uiParticle::Bind(LPCSTR caption, LPCSTR texture, engine::Node* node) {
  GetAtr()->SetResName(texture);
  GetAtr()->SetCaption(caption);
  GetAtr()->SetNode(node);
  node->setUserData(this);
}

BOOL uiParticle::FromFile(LPCSTR caption, LPCSTR texture, LPCSTR file) {
  const auto picture = texture ? CResMgr::instance()->getTexture(texture) : nullptr;
  if (!picture) return FALSE;
  if (engine::Node* node = GetNode()) {
    if (!dynamic_cast<engine::ParticleSystem*>(node)) return FALSE;
    RenewRecord(this);
  }
  auto* system = new ParticleNode();
  // The file's answer is not looked at: a file that cannot be read leaves
  // the empty system of the first initialisation.
  static_cast<void>(system->initWithTotalParticles(0));
  system->setTexture(picture);
  static_cast<void>(system->initWithFile(file ? file : ""));
  // Set again so that the resource's picture is the final one, whatever reading the file did to
  // the texture.
  system->setTexture(picture);
  // Hands the creating reference to the autorelease pool, so nothing here has to release the
  // system.
  system->autorelease();
  Bind(caption, texture, system);
  return TRUE;
}

BOOL uiParticle::FromStyle(LPCSTR caption, LPCSTR texture, StyleParticle style, UINT count) {
  if (GetNode()) return FALSE;
  const auto picture = texture ? CResMgr::instance()->getTexture(texture) : nullptr;
  if (!picture) return FALSE;
  // The style number is used as the engine's preset number unchanged, so the range test must come
  // before the cast and both enumerations must keep the same order.
  if (style < STYLE_FIRE || style > STYLE_RAIN) return FALSE;
  auto description =
      engine::ParticleSystem::presetDescription(static_cast<engine::ParticleSystem::Preset>(style));
  // Replaces the particle total alone; the other values of the preset's description stay.
  if (count > 0) description.totalParticles = count;
  auto* system = new ParticleNode();
  static_cast<void>(system->initWithDescription(description));
  system->autorelease();
  Bind(caption, texture, system);
  system->setTexture(picture);
  return TRUE;
}

engine::ParticleSystem* uiParticle::System(const char* operation) const {
  if (!HasNode(operation)) return nullptr;
  return dynamic_cast<engine::ParticleSystem*>(GetNode());
}

void uiParticle::StopSystem() {
  if (auto* system = System("StopSystem")) system->stopSystem();
}

void uiParticle::ResetSystem() {
  if (auto* system = System("ResetSystem")) system->resetSystem();
}

BOOL uiParticle::IsFull() {
  auto* system = System("IsFull");
  return system && system->isFull() ? TRUE : FALSE;
}
