#pragma once
// A particle system drawn as textured quads: an emitter that sends out up
// to a total number of particles, each living for a while, moving under
// gravity (gravity mode: a start direction and speed, gravity, radial and
// tangential acceleration) or circling its origin (radial mode: a radius
// going from a start to an end value while the angle turns), and changing
// size, colour and spin from start to end values. Every value may carry a
// variance (± a random share).
//
//   engine::ParticleSystem* snow = engine::ParticleSystem::createPreset(engine::ParticleSystem::Snow);
//   snow->setTexture(engine::TextureCache::instance().addImage("flake.png"));
//   snow->setPosition({480, 640});
//   scene->addChild(snow);                 // runs while in a running scene
//   ...
//   snow->stopSystem();                    // no new particles; the live ones finish
//
//   engine::ParticleSystem* sparks = engine::ParticleSystem::create("sparks.plist");
//
// Description files are property lists (XML) of one dictionary with the
// keys listed in ParticleSystem.cpp (kKeys); a key left out keeps its
// default. Files carry no picture: the caller sets the texture, which the
// system shares. Particles live in the node's own space. Main thread only.

#include "platform/engine/render/BlendFunc.h"
#include "platform/engine/core/ColorNode.h"
#include "platform/engine/render/Color4F.h"

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

class ParticleSystem : public ColorNode {
 public:
  enum Preset { Fire, Fireworks, Sun, Galaxy, Flower, Meteor, Spiral, Explosion, Smoke, Snow, Rain };
  static constexpr int kPresetCount = 11;
  enum class Mode { Gravity, Radial };
  // The most particles a system holds; larger totals are cut to it.
  static constexpr unsigned kMaxParticles = 100000;
  // A duration that never ends.
  static constexpr float kForever = -1;

  // A value and its variance (the value drawn is value ± variance).
  struct Range {
    float value = 0;
    float variance = 0;
  };

  // Everything that describes a system. A system that was never described
  // (or whose file could not be read) holds no particles.
  struct Description {
    unsigned totalParticles = 0;
    float duration = kForever;      // seconds of emission
    float emissionRate = 0;         // particles a second; 0: total / life
    Mode mode = Mode::Gravity;
    Range life{1, 0};               // seconds
    Range angle{90, 0};             // degrees, counter-clockwise from +x
    Vec2 positionVariance;          // of the birth place around the origin
    Range startSize{16, 0}, endSize{16, 0};  // points; endSize -1: as at start
    Range startSpin, endSpin;       // degrees
    Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
    // Gravity mode.
    Vec2 gravity;
    Range speed{100, 0};
    Range radialAcceleration, tangentialAcceleration;
    // Radial mode.
    Range startRadius{100, 0}, endRadius{0, 0};
    Range rotatePerSecond;          // degrees
    bool additive = false;          // (ONE, ONE) instead of (ONE, ONE_MINUS_SRC_ALPHA)
  };

  // A system described by the file, handed to the release pool; null, with
  // one log line, when the file cannot be read, holds no dictionary or
  // gives a number outside its range (or not finite).
  static ParticleSystem* create(const std::string& file);
  // A system of the given total with the default description.
  static ParticleSystem* createWithTotalParticles(unsigned total);
  // One of the built-in systems, with count particles (0: its default).
  // Null for a preset outside 0-10.
  static ParticleSystem* createPreset(int preset, unsigned count = 0);
  // The preset's description (its default count as total) .
  static Description presetDescription(Preset preset);

  [[nodiscard]] bool initWithFile(const std::string& file);
  [[nodiscard]] bool initWithDescription(const Description& description);
  [[nodiscard]] bool initWithTotalParticles(unsigned total);

  const Description& getDescription() const { return description_; }

  // The picture of every particle (null draws nothing).
  void setTexture(const std::shared_ptr<Texture2D>& texture) { texture_ = texture; }
  const std::shared_ptr<Texture2D>& getTexture() const { return texture_; }

  // Stops emitting; live particles finish their lives.
  void stopSystem();
  // Removes every particle and emits again from the start.
  void resetSystem();
  // Whether it is emitting.
  bool isActive() const { return active_; }
  // Whether it holds as many particles as it can.
  bool isFull() const { return particles_.size() >= description_.totalParticles; }
  std::size_t getParticleCount() const { return particles_.size(); }
  unsigned getTotalParticles() const { return description_.totalParticles; }

  // Emits, moves and ages the particles by dt seconds (runs each frame while
  // in a running scene).
  void update(float dt) override;
  void onEnter() override;
  void draw() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color4F color, colorStep;
    float size = 0, sizeStep = 0;
    float spin = 0, spinStep = 0;
    float life = 0;
    float radialAcceleration = 0, tangentialAcceleration = 0;
    float angle = 0, anglePerSecond = 0, radius = 0, radiusStep = 0;
  };

  float random(const Range& range);
  float spread(float variance);
  void emit();

  Description description_;
  std::vector<Particle> particles_;
  std::shared_ptr<Texture2D> texture_;
  std::minstd_rand randomness_{20240601};
  float emitCounter_ = 0;
  float elapsed_ = 0;
  bool active_ = true;
};

}  // namespace engine
