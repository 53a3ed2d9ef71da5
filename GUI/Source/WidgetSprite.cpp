/*
 * Creates widget sprites and switches them between the engine's standard shader program and a grey
 * one. The create overloads differ only in the initialiser they pass to made, which handles
 * failure and ownership for them. m_bGray mirrors the program in use, so setGray and
 * initWithTexture must keep the two in step.
 */
#include "GUI/Source/WidgetSprite.h"

#include "platform/engine/render/GLProgram.h"
#include "platform/engine/render/ProgramCache.h"

#include <memory>

namespace {

// Init receives the new sprite and returns whether it could be initialised; on false the sprite is
// deleted before the release pool ever holds it.
template <typename Init>
WidgetSprite* made(Init init) {
  auto* sprite = new WidgetSprite();
  if (!init(*sprite)) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

}  // namespace

WidgetSprite* WidgetSprite::create() {
  return made([](WidgetSprite& sprite) { return sprite.init(); });
}

WidgetSprite* WidgetSprite::create(const std::string& file) {
  return made([&](WidgetSprite& sprite) { return sprite.initWithFile(file); });
}

WidgetSprite* WidgetSprite::create(const std::string& file, const engine::Rect& rect) {
  return made([&](WidgetSprite& sprite) { return sprite.initWithFile(file, rect); });
}

WidgetSprite::WidgetSprite() = default;

bool WidgetSprite::initWithTexture(const std::shared_ptr<engine::Texture2D>& texture,
                                   const engine::Rect& rect) {
  // The engine's initialisation resets the program, so a flag left at TRUE would make a later
  // setGray(TRUE) return early with the sprite still in colour.
  m_bGray = FALSE;
  return engine::Sprite::initWithTexture(texture, rect);
}

// The weights sum to 1, so white stays white, while pure red (1, 0, 0) becomes grey 0.299. The
// precision line is needed on GL ES, where fragment shaders have no default float precision.
const char* WidgetSprite::grayFragmentSource() {
  return "#ifdef GL_ES\n"
         "precision mediump float;\n"
         "#endif\n"
         "uniform sampler2D u_texture;\n"
         "varying vec2 v_texCoord;\n"
         "varying vec4 v_fragmentColor;\n"
         "void main() {\n"
         "  vec4 colour = texture2D(u_texture, v_texCoord);\n"
         "  float grey = dot(colour.rgb, vec3(0.299, 0.587, 0.114));\n"
         "  gl_FragColor = vec4(grey, grey, grey, colour.a);\n"
         "}\n";
}

void WidgetSprite::setGray(BOOL gray) {
  // Both sides are reduced to true or false, so a BOOL of 2 counts as on, the same as TRUE.
  if ((gray != FALSE) == (m_bGray != FALSE)) return;
  m_bGray = gray ? TRUE : FALSE;
  if (!m_bGray) {
    setProgram(engine::ProgramCache::instance().program(engine::ProgramCache::kPositionTextureColor));
    return;
  }
  auto program = std::make_shared<engine::GLProgram>();
  if (program->initWithSources(engine::ProgramCache::vertexSource(), grayFragmentSource())) {
    // Attribute locations take effect at link time, so the three bindings must precede link, and
    // uniforms can be looked up only after it.
    program->bindAttribute(engine::GLProgram::kAttributePosition, engine::GLProgram::kPositionIndex);
    program->bindAttribute(engine::GLProgram::kAttributeColor, engine::GLProgram::kColorIndex);
    program->bindAttribute(engine::GLProgram::kAttributeTexCoord, engine::GLProgram::kTexCoordIndex);
    if (program->link()) program->updateUniforms();
  }
  setProgram(std::move(program));
}
