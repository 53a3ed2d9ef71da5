#pragma once
// The shader programs of the engine, shared by key. The built-in programs
// are made the first time they are asked for in a GL context:
//
// - kPositionTextureColor: textured drawing tinted by the vertex colour
//   (attributes "a_position" 0, "a_color" 1, "a_texCoord" 2; uniforms
//   "u_MVPMatrix" and the sampler "u_texture"; varyings "v_fragmentColor"
//   and "v_texCoord"), for premultiplied textures and colours. Its white
//   vertex form (GLProgram::whiteVertexForm) is kPositionTexture.
// - kPositionTexture: the texture as it is, vertex colours unread (the same
//   attributes, uniforms and vertex shader).
// - kDrawNode: the draw node's vector shapes (the same three attributes and
//   matrix). Vertex colours are straight; the shader premultiplies them. A
//   texture coordinate of length above 1 is outside a round cap or dot and
//   draws nothing; (0, 0) draws the plain colour.
//
//   engine::ProgramCache& cache = engine::ProgramCache::instance();
//   std::shared_ptr<engine::GLProgram> program =
//       cache.program(engine::ProgramCache::kPositionTextureColor);
//   if (program) program->use();
//
// The cache holds one reference to each program; callers that keep a
// program hold another. Programs made in a GL context that is gone are
// forgotten when asked for. Main thread only.

#include "platform/engine/render/GLProgram.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class ProgramCache {
 public:
  static constexpr const char* kPositionTextureColor = "PositionTextureColor";
  static constexpr const char* kPositionTexture = "PositionTexture";
  static constexpr const char* kDrawNode = "DrawNode";

  // The process's cache.
  static ProgramCache& instance();

  // The program stored under the key for the current GL context; a
  // built-in key makes its program when needed. Null when no context is
  // current, for a key nothing was added under, or when a built-in program
  // fails to build (logged).
  std::shared_ptr<GLProgram> program(const std::string& key);

  // Stores a linked program under the key, replacing what was there.
  void add(const std::string& key, std::shared_ptr<GLProgram> program);

  // Drops every program (those still held elsewhere live on).
  void clear();

  // The built-in programs' sources, for programs that reuse one half (a
  // grey fragment shader over the standard vertex shader, say). Both
  // built-ins share the vertex shader.
  static const char* vertexSource();
  static const char* positionTextureColorFragmentSource();
  static const char* drawNodeFragmentSource();

 private:
  ProgramCache() = default;

  std::map<std::string, std::shared_ptr<GLProgram>> programs_;
};

}  // namespace engine
