#pragma once
// A GL ES 2 shader program: a vertex and a fragment shader compiled from
// source, attributes bound to fixed indices by name, linked, and its
// uniforms looked up by name (and remembered).
//
//   auto program = std::make_shared<engine::GLProgram>();
//   if (!program->initWithSources(vertexSource, fragmentSource)) return;   // logged
//   program->bindAttribute(engine::GLProgram::kAttributePosition, engine::GLProgram::kPositionIndex);
//   if (!program->link()) return;                                           // logged
//   program->updateUniforms();
//   program->use();
//   program->setUniformMatrix4(engine::GLProgram::kUniformMVPMatrix, matrix);
//
// Every call needs a current GL context (GLContext) and does nothing (or
// answers false) without one. The program owns its GL objects and deletes
// them when destroyed, unless their context is gone already. Shared between
// the ProgramCache and the nodes that draw with it through shared_ptr.

#include "platform/engine/render/ContentId.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class GLProgram {
 public:
  // The attributes every engine program declares, and the indices they are
  // bound to.
  static constexpr const char* kAttributePosition = "a_position";
  static constexpr const char* kAttributeColor = "a_color";
  static constexpr const char* kAttributeTexCoord = "a_texCoord";
  static constexpr unsigned kPositionIndex = 0;
  static constexpr unsigned kColorIndex = 1;
  static constexpr unsigned kTexCoordIndex = 2;
  // The uniforms updateUniforms() looks for: the model-view-projection
  // matrix and the sampler, which reads texture unit 0.
  static constexpr const char* kUniformMVPMatrix = "u_MVPMatrix";
  static constexpr const char* kUniformTexture = "u_texture";

  GLProgram() = default;
  ~GLProgram();
  GLProgram(const GLProgram&) = delete;
  GLProgram& operator=(const GLProgram&) = delete;

  // Compiles both shaders and attaches them to a new program (a program
  // made before is deleted). False, with the compiler's log in one line,
  // when a shader does not compile or no context is current.
  [[nodiscard]] bool initWithSources(const std::string& vertexSource,
                                     const std::string& fragmentSource);

  // Binds the named attribute to the index; takes effect at link().
  void bindAttribute(const std::string& name, unsigned index);

  // Links the program. False, with the linker's log in one line, on
  // failure; the program is then deleted and isLinked() stays false.
  bool link();

  // Looks up the standard uniforms and points the sampler at texture unit
  // 0. Call once after link().
  void updateUniforms();

  // Makes this the program that draws.
  void use() const;

  // The uniform's location, or -1 when the linked program has none of that
  // name (or is not linked).
  int uniformLocation(const std::string& name);

  // Set a uniform of the program in use (use() first); nothing for an
  // unknown name.
  void setUniformInt(const std::string& name, int value);
  void setUniform4f(const std::string& name, float x, float y, float z, float w);
  // A column-major 4 x 4 matrix, 16 floats.
  void setUniformMatrix4(const std::string& name, const float* matrix);

  // GL's name of the program; 0 before initWithSources or after a failure.
  unsigned id() const { return program_; }
  bool isLinked() const { return linked_; }

  // The GLContext generation the program was made in.
  unsigned generation() const { return generation_; }

  // A program of the same attributes and uniforms that draws what this one
  // draws wherever every vertex colour is opaque white, with less work per
  // pixel; the renderer draws such batches with it. Null when there is none.
  const std::shared_ptr<GLProgram>& whiteVertexForm() const { return whiteVertexForm_; }
  void setWhiteVertexForm(std::shared_ptr<GLProgram> program) { whiteVertexForm_ = std::move(program); }

  // A number that changes whenever what the program draws may change (each
  // link, each uniform but the matrix set), never the same for two
  // programs.
  std::uint64_t contentId() const { return contentId_; }

 private:
  void release();

  unsigned program_ = 0;
  unsigned vertexShader_ = 0;
  unsigned fragmentShader_ = 0;
  unsigned generation_ = 0;
  bool linked_ = false;
  std::map<std::string, int> uniforms_;
  std::shared_ptr<GLProgram> whiteVertexForm_;
  std::uint64_t contentId_ = nextContentId();
};

}  // namespace engine
