/*
 * Builds the shader programs for textured and plain coloured quads on first request and keeps them
 * by key. program() hands out a stored one while it belongs to the current GL context generation
 * and rebuilds it otherwise, and add() lets callers store their own.
 */
#include "platform/engine/render/ProgramCache.h"

#include "platform/engine/render/GLContext.h"

namespace engine {
namespace {

// Shared by the three built-in programs. Its varyings must match the fragment shaders by name and
// type, or linking fails.
constexpr const char* kVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_MVPMatrix * a_position;
  v_fragmentColor = a_color;
  v_texCoord = a_texCoord;
}
)";

constexpr const char* kPositionTextureColorFragment = R"(
precision mediump float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

// The tinted program's form for quads whose vertex colours are all opaque
// white: the same pixels, and a shader simple enough for the software
// rasteriser's fast paths for textured rectangles.
constexpr const char* kPositionTextureFragment = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

// Round caps and dots are quads whose texture coordinates run from -1 to 1
// across them; the disc is where the coordinate's length stays within 1.
constexpr const char* kDrawNodeFragment = R"(
precision mediump float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
  float inside = 1.0 - step(1.0, length(v_texCoord));
  gl_FragColor = vec4(v_fragmentColor.rgb * v_fragmentColor.a, v_fragmentColor.a) * inside;
}
)";

// Attribute bindings take effect at linking, so they have to come before link(), and uniform
// locations exist only after it. Null when compiling or linking fails.
std::shared_ptr<GLProgram> build(const char* vertex, const char* fragment) {
  auto program = std::make_shared<GLProgram>();
  if (!program->initWithSources(vertex, fragment)) return nullptr;
  program->bindAttribute(GLProgram::kAttributePosition, GLProgram::kPositionIndex);
  program->bindAttribute(GLProgram::kAttributeColor, GLProgram::kColorIndex);
  program->bindAttribute(GLProgram::kAttributeTexCoord, GLProgram::kTexCoordIndex);
  if (!program->link()) return nullptr;
  program->updateUniforms();
  return program;
}

}  // namespace

ProgramCache& ProgramCache::instance() {
  static ProgramCache cache;
  return cache;
}

// Null without a current context, for an unknown key or after a failed build. Callers should ask
// again when drawing rather than keep the pointer, since the generation may change.
std::shared_ptr<GLProgram> ProgramCache::program(const std::string& key) {
  if (!GLContext::isCurrent()) return nullptr;
  const auto found = programs_.find(key);
  if (found != programs_.end()) {
    if (found->second->generation() == GLContext::generation()) return found->second;
    // This drops added programs too; one under a key not built below is then gone until add() is
    // called again.
    programs_.erase(found);
  }
  std::shared_ptr<GLProgram> made;
  if (key == kPositionTextureColor) {
    made = build(kVertex, kPositionTextureColorFragment);
    // Calls itself once with the other key. The plain form may be null, and the tinted program is
    // cached all the same.
    if (made) made->setWhiteVertexForm(program(kPositionTexture));
  }
  if (key == kPositionTexture) made = build(kVertex, kPositionTextureFragment);
  if (key == kDrawNode) made = build(kVertex, kDrawNodeFragment);
  // Failures are not stored, so the next request tries again.
  if (made) programs_[key] = made;
  return made;
}

// Replaces whatever the key held, a built-in program included; null is ignored.
void ProgramCache::add(const std::string& key, std::shared_ptr<GLProgram> program) {
  if (program) programs_[key] = std::move(program);
}

// Drops the cache's references; a program still held elsewhere lives on.
void ProgramCache::clear() { programs_.clear(); }

const char* ProgramCache::vertexSource() { return kVertex; }
const char* ProgramCache::positionTextureColorFragmentSource() { return kPositionTextureColorFragment; }
const char* ProgramCache::drawNodeFragmentSource() { return kDrawNodeFragment; }

}  // namespace engine
