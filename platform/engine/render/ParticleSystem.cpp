/*
 * Runs an emitter described by a property list, a built-in preset or plain defaults, and draws its
 * particles as textured quads. The init methods end in initWithDescription(), which stores the
 * description and restarts emission. From then on update() creates particles through emit(), moves
 * and ages them and drops the dead, and draw() reads the same list without changing it. emit()
 * makes the random choices at birth and turns end values into per-second steps, so update() has
 * little more to do than add step times dt.
 */
#include "platform/engine/render/ParticleSystem.h"

#include "platform/engine/core/CreateWith.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/NumberText.h"
#include "platform/engine/core/XmlInput.h"
#include "platform/engine/render/ProgramCache.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/render/Vertex.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include <tinyxml.h>

namespace engine {
namespace {

using Description = ParticleSystem::Description;

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// The description's keys in a file, where each goes and the values it may
// take (beyond them a file is refused). "mode" is 0 for gravity and 1 for
// radial; "additive" is a boolean; every other value is a number.
constexpr double kLarge = 1e6;
struct Key {
  const char* name;
  // A function rather than a member pointer, because many targets are nested (life.value,
  // gravity.x) and a pointer to a Description member cannot name those. The returned reference is
  // written through by initWithFile().
  std::function<float&(Description&)> field;
  double low, high;
};

#define FIELD(member) [](Description& d) -> float& { return d.member; }
// The low limit of -1 for duration and endSize admits the special values: a negative duration
// emits without end, a negative endSize keeps the starting size. "totalParticles", "mode" and
// "additive" are not floats, so initWithFile() reads them separately.
const Key kKeys[] = {
    {"duration", FIELD(duration), -1, kLarge},
    {"emissionRate", FIELD(emissionRate), 0, kLarge},
    {"life", FIELD(life.value), 0, kLarge},
    {"lifeVariance", FIELD(life.variance), 0, kLarge},
    {"angle", FIELD(angle.value), -kLarge, kLarge},
    {"angleVariance", FIELD(angle.variance), -kLarge, kLarge},
    {"positionVarianceX", FIELD(positionVariance.x), -kLarge, kLarge},
    {"positionVarianceY", FIELD(positionVariance.y), -kLarge, kLarge},
    {"startSize", FIELD(startSize.value), 0, kLarge},
    {"startSizeVariance", FIELD(startSize.variance), -kLarge, kLarge},
    {"endSize", FIELD(endSize.value), -1, kLarge},
    {"endSizeVariance", FIELD(endSize.variance), -kLarge, kLarge},
    {"startSpin", FIELD(startSpin.value), -kLarge, kLarge},
    {"startSpinVariance", FIELD(startSpin.variance), -kLarge, kLarge},
    {"endSpin", FIELD(endSpin.value), -kLarge, kLarge},
    {"endSpinVariance", FIELD(endSpin.variance), -kLarge, kLarge},
    {"startColorRed", FIELD(startColor.r), 0, 1},
    {"startColorGreen", FIELD(startColor.g), 0, 1},
    {"startColorBlue", FIELD(startColor.b), 0, 1},
    {"startColorAlpha", FIELD(startColor.a), 0, 1},
    {"startColorVarianceRed", FIELD(startColorVariance.r), 0, 1},
    {"startColorVarianceGreen", FIELD(startColorVariance.g), 0, 1},
    {"startColorVarianceBlue", FIELD(startColorVariance.b), 0, 1},
    {"startColorVarianceAlpha", FIELD(startColorVariance.a), 0, 1},
    {"endColorRed", FIELD(endColor.r), 0, 1},
    {"endColorGreen", FIELD(endColor.g), 0, 1},
    {"endColorBlue", FIELD(endColor.b), 0, 1},
    {"endColorAlpha", FIELD(endColor.a), 0, 1},
    {"endColorVarianceRed", FIELD(endColorVariance.r), 0, 1},
    {"endColorVarianceGreen", FIELD(endColorVariance.g), 0, 1},
    {"endColorVarianceBlue", FIELD(endColorVariance.b), 0, 1},
    {"endColorVarianceAlpha", FIELD(endColorVariance.a), 0, 1},
    {"gravityX", FIELD(gravity.x), -kLarge, kLarge},
    {"gravityY", FIELD(gravity.y), -kLarge, kLarge},
    {"speed", FIELD(speed.value), -kLarge, kLarge},
    {"speedVariance", FIELD(speed.variance), -kLarge, kLarge},
    {"radialAcceleration", FIELD(radialAcceleration.value), -kLarge, kLarge},
    {"radialAccelerationVariance", FIELD(radialAcceleration.variance), -kLarge, kLarge},
    {"tangentialAcceleration", FIELD(tangentialAcceleration.value), -kLarge, kLarge},
    {"tangentialAccelerationVariance", FIELD(tangentialAcceleration.variance), -kLarge, kLarge},
    {"startRadius", FIELD(startRadius.value), -kLarge, kLarge},
    {"startRadiusVariance", FIELD(startRadius.variance), -kLarge, kLarge},
    {"endRadius", FIELD(endRadius.value), -kLarge, kLarge},
    {"endRadiusVariance", FIELD(endRadius.variance), -kLarge, kLarge},
    {"rotatePerSecond", FIELD(rotatePerSecond.value), -kLarge, kLarge},
    {"rotatePerSecondVariance", FIELD(rotatePerSecond.variance), -kLarge, kLarge},
};
#undef FIELD

// The key/value pairs of the top dictionary, values as text ("true" and
// "false" for booleans, nested dictionaries and arrays left out). False when
// the text is no XML or holds no dictionary.
bool readDictionary(const std::string& xml, std::map<std::string, std::string>& values) {
  TiXmlDocument document;
  if (!ParseXml(document, xml)) return false;
  const TiXmlElement* root = document.RootElement();
  // Accepts a dictionary that is the root itself as well as one directly under the root, as in a
  // plist element around a dict.
  const TiXmlElement* dict = root && root->ValueStr() == "dict" ? root : root ? root->FirstChildElement("dict") : nullptr;
  if (!dict) return false;
  // Keys and values are siblings in a property list, so each key's value is the element right
  // after it. A key that occurs twice keeps its last value.
  for (const TiXmlElement* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
    const TiXmlElement* value = key->NextSiblingElement();
    // A key followed by another key, or by nothing, has no value; skipping it stops the next key's
    // name from being taken as this one's value. An empty key element gives a null text, which
    // could not become a map key.
    if (!value || value->ValueStr() == "key" || !key->GetText()) continue;
    const std::string kind = value->ValueStr();
    // A property list writes a boolean as an empty element, so the element's name is the value
    // here, not its text.
    if (kind == "true" || kind == "false") values[key->GetText()] = kind;
    else if (kind != "dict" && kind != "array") values[key->GetText()] = value->GetText() ? value->GetText() : "";
  }
  return true;
}

// Fields a case does not set keep the defaults of Description, such as a colour variance of 0.
// Where emissionRate stays 0, update() derives the rate from total and life: Fire gives 250 / 3,
// about 83 particles a second.
Description preset(ParticleSystem::Preset which) {
  Description d;
  d.duration = ParticleSystem::kForever;
  // There is no default case: a value outside the enum leaves a total of 0, a system that holds no
  // particles. createPreset() refuses such numbers before it comes here.
  switch (which) {
    case ParticleSystem::Fire:
      d.totalParticles = 250;
      d.angle = {90, 10};
      d.positionVariance = {40, 20};
      d.life = {3, 0.25f};
      d.speed = {60, 20};
      d.startSize = {54, 10};
      d.endSize = {-1, 0};
      d.startColor = {0.76f, 0.25f, 0.12f, 1};
      d.startColorVariance = {0, 0, 0, 0};
      d.endColor = {0, 0, 0, 1};
      d.additive = true;
      break;
    case ParticleSystem::Fireworks:
      d.totalParticles = 1500;
      d.angle = {90, 20};
      d.gravity = {0, -90};
      d.life = {3.5f, 1};
      d.speed = {180, 50};
      d.startSize = {8, 2};
      d.endSize = {-1, 0};
      d.startColor = {0.5f, 0.5f, 0.5f, 1};
      d.startColorVariance = {0.5f, 0.5f, 0.5f, 0.1f};
      d.endColor = {0.1f, 0.1f, 0.1f, 0.2f};
      d.endColorVariance = {0.1f, 0.1f, 0.1f, 0.2f};
      break;
    case ParticleSystem::Sun:
      d.totalParticles = 350;
      // A variance of 360 around 90 draws from -270 to 450 degrees, two full turns, so every
      // direction is equally likely.
      d.angle = {90, 360};
      d.life = {1, 0.5f};
      d.speed = {20, 5};
      d.startSize = {30, 10};
      d.endSize = {-1, 0};
      d.startColor = {0.76f, 0.25f, 0.12f, 1};
      d.endColor = {0, 0, 0, 1};
      d.additive = true;
      break;
    case ParticleSystem::Galaxy:
      d.totalParticles = 200;
      d.angle = {90, 360};
      d.life = {4, 1};
      d.speed = {60, 10};
      // A negative radial acceleration pulls towards the origin and a positive tangential one
      // pushes counter-clockwise; together they bend the paths into a swirl.
      d.radialAcceleration = {-80, 0};
      d.tangentialAcceleration = {80, 0};
      d.startSize = {37, 10};
      d.endSize = {-1, 0};
      d.startColor = {0.12f, 0.25f, 0.76f, 1};
      d.endColor = {0, 0, 0, 1};
      d.additive = true;
      break;
    case ParticleSystem::Flower:
      d.totalParticles = 250;
      d.angle = {90, 360};
      d.life = {4, 1};
      d.speed = {80, 10};
      d.radialAcceleration = {-60, 0};
      d.tangentialAcceleration = {15, 0};
      d.startSize = {30, 10};
      d.endSize = {-1, 0};
      d.startColor = {0.5f, 0.5f, 0.5f, 1};
      d.startColorVariance = {0.5f, 0.5f, 0.5f, 0.5f};
      d.endColor = {0, 0, 0, 1};
      d.additive = true;
      break;
    case ParticleSystem::Meteor:
      d.totalParticles = 150;
      d.angle = {90, 360};
      d.gravity = {-200, 200};
      d.life = {2, 1};
      d.speed = {15, 5};
      d.startSize = {60, 10};
      d.endSize = {-1, 0};
      d.startColor = {0.2f, 0.4f, 0.7f, 1};
      d.startColorVariance = {0, 0, 0.2f, 0.1f};
      d.endColor = {0, 0, 0, 1};
      d.additive = true;
      break;
    case ParticleSystem::Spiral:
      d.totalParticles = 500;
      d.angle = {90, 0};
      d.life = {12, 0};
      d.speed = {150, 0};
      d.radialAcceleration = {-380, 0};
      d.tangentialAcceleration = {45, 0};
      d.startSize = {20, 0};
      d.endSize = {-1, 0};
      d.startColor = {0.5f, 0.5f, 0.5f, 1};
      d.startColorVariance = {0.5f, 0.5f, 0.5f, 0};
      d.endColor = {0.5f, 0.5f, 0.5f, 1};
      d.endColorVariance = {0.5f, 0.5f, 0.5f, 0};
      break;
    case ParticleSystem::Explosion:
      d.totalParticles = 700;
      d.duration = 0.1f;
      d.angle = {90, 360};
      d.life = {5, 2};
      d.speed = {70, 40};
      d.startSize = {15, 10};
      d.endSize = {-1, 0};
      d.startColor = {0.7f, 0.1f, 0.2f, 1};
      d.startColorVariance = {0.5f, 0.5f, 0.5f, 0};
      d.endColor = {0.5f, 0.5f, 0.5f, 0};
      d.endColorVariance = {0.5f, 0.5f, 0.5f, 0};
      break;
    case ParticleSystem::Smoke:
      d.totalParticles = 200;
      d.angle = {90, 5};
      d.positionVariance = {20, 0};
      d.life = {4, 1};
      d.speed = {25, 10};
      d.startSize = {60, 10};
      d.endSize = {-1, 0};
      d.startColor = {0.8f, 0.8f, 0.8f, 1};
      d.startColorVariance = {0.02f, 0.02f, 0.02f, 0};
      d.endColor = {0, 0, 0, 1};
      break;
    case ParticleSystem::Snow:
      d.totalParticles = 700;
      d.angle = {-90, 5};
      d.gravity = {0, -1};
      d.positionVariance = {480, 0};
      d.life = {45, 15};
      d.speed = {5, 1};
      d.startSize = {10, 5};
      d.endSize = {-1, 0};
      d.startColor = {1, 1, 1, 1};
      d.endColor = {1, 1, 1, 0};
      // With an explicit rate the total is just a ceiling: 10 a second living 45 seconds on
      // average settle near 450 particles, below the 700 allowed.
      d.emissionRate = 10;
      break;
    case ParticleSystem::Rain:
      d.totalParticles = 1000;
      d.angle = {-90, 5};
      d.gravity = {10, -10};
      d.positionVariance = {480, 0};
      d.life = {4.5f, 0};
      d.speed = {130, 30};
      d.startSize = {4, 2};
      d.endSize = {-1, 0};
      d.startColor = {0.7f, 0.8f, 1, 1};
      d.endColor = {0.7f, 0.8f, 1, 0.5f};
      d.emissionRate = 20;
      break;
  }
  return d;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
  return createWith<ParticleSystem>([&](ParticleSystem& s) { return s.initWithFile(file); });
}

ParticleSystem* ParticleSystem::createWithTotalParticles(unsigned total) {
  return createWith<ParticleSystem>([&](ParticleSystem& s) { return s.initWithTotalParticles(total); });
}

// The range check comes before the cast, so kPresetCount has to grow with the enum. A count also
// changes the emission rate of presets that leave emissionRate at 0: Fire with 100 emits about 33
// a second instead of 83, while Snow stays at 10.
ParticleSystem* ParticleSystem::createPreset(int which, unsigned count) {
  if (which < 0 || which >= kPresetCount) return nullptr;
  Description description = presetDescription(static_cast<Preset>(which));
  if (count > 0) description.totalParticles = count;
  return createWith<ParticleSystem>([&](ParticleSystem& s) { return s.initWithDescription(description); });
}

ParticleSystem::Description ParticleSystem::presetDescription(Preset which) { return preset(which); }

// With the default life of 1 second and no explicit rate, the total is also the number emitted per
// second.
bool ParticleSystem::initWithTotalParticles(unsigned total) {
  Description description;
  description.totalParticles = total;
  return initWithDescription(description);
}

// Can be called again on a live system: the old particles go and emission starts from zero, while
// the texture stays as it was.
bool ParticleSystem::initWithDescription(const Description& description) {
  description_ = description;
  if (description_.totalParticles > kMaxParticles) {
    // Logged before the cut, since the message needs the number asked for.
    Log::print("ParticleSystem: %u particles asked for, %u kept", description_.totalParticles, kMaxParticles);
    description_.totalParticles = kMaxParticles;
  }
  particles_.clear();
  particles_.reserve(description.totalParticles);
  resetSystem();
  return true;
}

// Values are gathered in a local description and handed over at the very end, so a refused file
// leaves the system as it was. A file without "totalParticles" loads, but with a total of 0 it
// emits nothing.
bool ParticleSystem::initWithFile(const std::string& file) {
  std::string xml;
  if (!Files::instance().readFile(file, xml)) return false;
  std::map<std::string, std::string> values;
  if (!readDictionary(xml, values)) {
    Log::print("ParticleSystem: %s holds no dictionary", file.c_str());
    return false;
  }
  Description description;
  const char* bad = nullptr;
  for (const Key& key : kKeys) {
    if (const auto found = values.find(key.name); found != values.end()) {
      const auto value = numberIn(found->second, key.low, key.high);
      // The loop goes on after a bad value but remembers just the first, in table order, so a
      // refusal logs a single line.
      if (value) key.field(description) = static_cast<float>(*value);
      else if (!bad) bad = key.name;
    }
  }
  // A total beyond the limit is cut (with its log line) as for any caller.
  if (const auto total = values.find("totalParticles"); total != values.end()) {
    const auto value = wholeNumberIn(total->second, 0, std::numeric_limits<long long>::max());
    // Capped at one above the limit before narrowing: 5000000000 would wrap in a 32-bit unsigned,
    // but becomes 100001, which initWithDescription() still sees as too many, logs and cuts to
    // 100000.
    if (value) description.totalParticles = static_cast<unsigned>(std::min<long long>(*value, kMaxParticles + 1LL));
    else if (!bad) bad = "totalParticles";
  }
  if (const auto mode = values.find("mode"); mode != values.end()) {
    const auto value = wholeNumberIn(mode->second, 0, 1);
    if (value) description.mode = *value == 1 ? Mode::Radial : Mode::Gravity;
    else if (!bad) bad = "mode";
  }
  if (bad) {
    Log::print("ParticleSystem: %s: the \"%s\" value is not a number in its range; refused", file.c_str(), bad);
    return false;
  }
  if (const auto additive = values.find("additive"); additive != values.end())
    description.additive = additive->second == "true";
  // The description goes through the common path so that the limit and the restart apply to files
  // as well.
  return initWithDescription(description);
}

// Only emission ends here: update() goes on moving and ageing the live particles whatever active_
// says. resetSystem() is what starts emission again.
void ParticleSystem::stopSystem() {
  active_ = false;
  elapsed_ = description_.duration;
  emitCounter_ = 0;
}

// The random engine is not reseeded, so a restarted system sends out different particles from its
// first run.
void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
}

void ParticleSystem::onEnter() {
  ColorNode::onEnter();
  scheduleUpdate();
}

// Uniform between -variance and +variance, so the sign of a variance makes no difference to the
// range. Each call advances randomness_, which starts from a fixed seed: in one build, new systems
// with equal descriptions and equal frame times repeat the same particles, and an added or
// reordered draw changes the sequence.
float ParticleSystem::spread(float variance) {
  std::uniform_real_distribution<float> unit(-1, 1);
  return variance * unit(randomness_);
}

// For example {3, 0.25} gives 2.75 to 3.25. The result is not limited, so callers that need a
// non-negative value clamp it themselves.
float ParticleSystem::random(const Range& range) { return range.value + spread(range.variance); }

// Adds one particle without checking for room; update() tests isFull() before each call.
void ParticleSystem::emit() {
  const Description& d = description_;
  Particle p;
  p.life = std::max(0.0f, random(d.life));
  p.position = {spread(d.positionVariance.x), spread(d.positionVariance.y)};
  const auto colour = [this](const Color4F& c, const Color4F& v) {
    return Color4F(std::clamp(c.r + spread(v.r), 0.0f, 1.0f), std::clamp(c.g + spread(v.g), 0.0f, 1.0f),
                   std::clamp(c.b + spread(v.b), 0.0f, 1.0f), std::clamp(c.a + spread(v.a), 0.0f, 1.0f));
  };
  const Color4F start = colour(d.startColor, d.startColorVariance);
  const Color4F end = colour(d.endColor, d.endColorVariance);
  // The steps below divide by the lifetime. A particle born with life 0 uses 1 instead, which
  // avoids infinite steps; its own life stays 0, so update() removes it.
  const float life = p.life > 0 ? p.life : 1;
  p.color = start;
  // Change per second that reaches the end colour as the life runs out: red from 0.76 to 0 over 3
  // seconds gives about -0.25.
  p.colorStep = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                 (end.a - start.a) / life};
  p.size = std::max(0.0f, random(d.startSize));
  // The test looks at the described value, before any variance, so -1 means a constant size for
  // the whole system. Otherwise 16 to 4 over 2 seconds gives -6 a second.
  p.sizeStep = d.endSize.value < 0 ? 0 : (std::max(0.0f, random(d.endSize)) - p.size) / life;
  p.spin = random(d.startSpin);
  p.spinStep = (random(d.endSpin) - p.spin) / life;
  // One draw serves both modes: the direction of flight under gravity, or the starting angle on
  // the circle in radial mode.
  const float angle = radians(random(d.angle));
  if (d.mode == Mode::Gravity) {
    const float speed = random(d.speed);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.radialAcceleration = random(d.radialAcceleration);
    p.tangentialAcceleration = random(d.tangentialAcceleration);
  } else {
    p.radius = random(d.startRadius);
    p.radiusStep = (random(d.endRadius) - p.radius) / life;
    p.angle = angle;
    p.anglePerSecond = radians(random(d.rotatePerSecond));
  }
  particles_.push_back(p);
}

// Emission comes first, so particles born in this call are also moved and aged by the full dt
// below.
void ParticleSystem::update(float dt) {
  const Description& d = description_;
  if (active_) {
    const float lifeMean = d.life.value > 0 ? d.life.value : 1;
    // Total over mean life is the rate at which births balance deaths with the system about full.
    // A mean life of 0 counts as 1 to avoid dividing by zero.
    const float rate = d.emissionRate > 0 ? d.emissionRate : static_cast<float>(d.totalParticles) / lifeMean;
    emitCounter_ += dt;
    const float every = rate > 0 ? 1 / rate : 0;
    // emitCounter_ is time not yet turned into particles, and the remainder carries over, which
    // keeps the average rate independent of the frame rate. At 100 a second, a frame of 0.025
    // emits two and leaves about 0.005. A rate of 0 makes every 0, and the first test then
    // prevents an endless loop.
    while (every > 0 && emitCounter_ > every && !isFull()) {
      emit();
      emitCounter_ -= every;
    }
    // Time spent full is discarded; otherwise it would pile up and come out as a burst once
    // particles die.
    if (isFull()) emitCounter_ = 0;
    elapsed_ += dt;
    // Checked after the emission, so the frame that passes the duration still emits.
    if (d.duration >= 0 && elapsed_ > d.duration) stopSystem();
  }
  for (Particle& p : particles_) {
    p.life -= dt;
    if (d.mode == Mode::Gravity) {
      // A particle exactly at the origin has no outward direction; the test avoids a division by
      // zero there.
      const float length = std::hypot(p.position.x, p.position.y);
      const Vec2 radial = length > 0 ? p.position * (1 / length) : Vec2();
      // The outward direction turned 90 degrees counter-clockwise: (1, 0) becomes (0, 1).
      const Vec2 tangential(-radial.y, radial.x);
      const Vec2 acceleration = d.gravity + radial * p.radialAcceleration + tangential * p.tangentialAcceleration;
      // The velocity changes before it is used, so acceleration already affects this frame's
      // movement.
      p.velocity += acceleration * dt;
      p.position += p.velocity * dt;
    } else {
      p.angle += p.anglePerSecond * dt;
      p.radius += p.radiusStep * dt;
      // Computed anew from angle and radius, replacing the birth position, so positionVariance has
      // no effect in radial mode. The minus signs put a particle on the side opposite its angle:
      // angle 0 with radius 100 lies at (-100, 0).
      p.position = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    p.color = {p.color.r + p.colorStep.r * dt, p.color.g + p.colorStep.g * dt, p.color.b + p.colorStep.b * dt,
               p.color.a + p.colorStep.a * dt};
    // A long last frame can overshoot the end size; the clamp keeps the quad from turning inside
    // out.
    p.size = std::max(0.0f, p.size + p.sizeStep * dt);
    p.spin += p.spinStep * dt;
  }
  // Removal keeps the order of the rest, so older particles are still drawn first. The places
  // freed here are filled from the next update() on.
  std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
}

void ParticleSystem::draw() {
  if (!texture_ || particles_.empty() || !Renderer::isActive()) return;
  auto program = ProgramCache::instance().program(ProgramCache::kPositionTextureColor);
  // Both blend modes add the source colour unscaled, which is why the vertex colours below are
  // multiplied by alpha beforehand.
  const BlendFunc blend = description_.additive ? BlendFunc{1, 1} : BlendFunc::premultiplied();
  const AffineTransform& modelView = Director::getInstance().getTransformStack().top();
  const float opacity = getDisplayedOpacity() / 255.0f;
  Renderer& renderer = Renderer::instance();
  for (const Particle& p : particles_) {
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    // Colours are clamped here and not in update(), because their steps can carry them slightly
    // past 0 or 1. The node's opacity is folded into alpha and so dims the colour too: (1, 0.5, 0)
    // with alpha 0.5 at full opacity becomes the bytes 128, 64, 0, 128.
    const float a = std::clamp(p.color.a, 0.0f, 1.0f) * opacity;
    const Vertex base{0, 0, byte(p.color.r * a), byte(p.color.g * a), byte(p.color.b * a), byte(a), 0, 0};
    const float half = p.size / 2;
    // The negated angle makes a positive spin turn clockwise, opposite to the direction angle.
    const float c = std::cos(-radians(p.spin)), s = std::sin(-radians(p.spin));
    // Turns an offset from the particle's centre by the spin and then moves it to the particle's
    // position, so the quad rotates about its own centre.
    const auto corner = [&](float x, float y, float u, float v) {
      Vertex vertex = base;
      vertex.x = p.position.x + x * c - y * s;
      vertex.y = p.position.y + x * s + y * c;
      vertex.u = u;
      vertex.v = v;
      return vertex;
    };
    // Corners with the smaller y take v = 1, so the texture's v = 0 edge is at the top of an
    // unrotated quad.
    const Quad quad{corner(-half, -half, 0, 1), corner(half, -half, 1, 1), corner(-half, half, 0, 0),
                    corner(half, half, 1, 0)};
    renderer.drawQuad(texture_, program, blend, quad, modelView);
  }
}

}  // namespace engine
