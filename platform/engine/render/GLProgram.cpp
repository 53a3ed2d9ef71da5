/*
 * Builds a shader program in steps and sets its uniforms. initWithSources() compiles and attaches,
 * bindAttribute() has to come before link(), and uniform lookups answer -1 until link() has
 * succeeded. generation_ ties the GL names to the context they were made in, and the methods
 * compare it with the current generation before using them. A compile or link failure ends in
 * release(), which empties the object so that it can be initialised again.
 */
#include "platform/engine/render/GLProgram.h"

#include "platform/engine/render/GLContext.h"
#include "platform/engine/core/Log.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// A GL info log as one log line: line breaks become spaces, the end trimmed.
std::string oneLine(std::vector<char> text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::string line(text.data());
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::string shaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zero byte is kept even when GL reports no log, because oneLine() reads the buffer
  // as a terminated string.
  std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
  return oneLine(std::move(text));
}

std::string programLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
  return oneLine(std::move(text));
}

GLuint compile(GLenum type, const std::string& source) {
  const GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  Log::print("GL: the %s shader does not compile: %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment",
           shaderLog(shader).c_str());
  // The log belongs to the shader, so it has to be read before this call.
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GLProgram::~GLProgram() { release(); }

void GLProgram::release() {
  // Objects of a context that is gone went with it; a newer context may
  // reuse their names for objects of its own.
  if (generation_ != 0 && generation_ == GLContext::generation()) {
    // A shader that is still attached is only marked for deletion here; GL frees it once the
    // program is deleted too.
    if (vertexShader_ != 0) glDeleteShader(vertexShader_);
    if (fragmentShader_ != 0) glDeleteShader(fragmentShader_);
    if (program_ != 0) glDeleteProgram(program_);
  }
  program_ = vertexShader_ = fragmentShader_ = 0;
  generation_ = 0;
  linked_ = false;
  uniforms_.clear();
}

bool GLProgram::initWithSources(const std::string& vertexSource, const std::string& fragmentSource) {
  release();
  if (!GLContext::isCurrent()) {
    Log::print("GL: no context for a shader program");
    return false;
  }
  // Set before compiling, because release() deletes names only when the generation matches: if the
  // fragment shader fails, the vertex shader is still freed.
  generation_ = GLContext::generation();
  vertexShader_ = compile(GL_VERTEX_SHADER, vertexSource);
  // A failed vertex shader leaves 0 here as well, so the single check below covers both shaders.
  fragmentShader_ = vertexShader_ == 0 ? 0 : compile(GL_FRAGMENT_SHADER, fragmentSource);
  if (fragmentShader_ == 0) {
    release();
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertexShader_);
  glAttachShader(program_, fragmentShader_);
  return true;
}

void GLProgram::bindAttribute(const std::string& name, unsigned index) {
  if (program_ == 0 || generation_ != GLContext::generation()) return;
  glBindAttribLocation(program_, index, name.c_str());
}

bool GLProgram::link() {
  if (program_ == 0 || generation_ != GLContext::generation()) {
    Log::print("GL: no shader program to link");
    return false;
  }
  glLinkProgram(program_);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    Log::print("GL: the shader program does not link: %s", programLog(program_).c_str());
    release();
    return false;
  }
  // The linked program keeps what it needs; the shaders can go now.
  glDetachShader(program_, vertexShader_);
  glDetachShader(program_, fragmentShader_);
  glDeleteShader(vertexShader_);
  glDeleteShader(fragmentShader_);
  // Zeroed so that a later release() does not delete these names a second time.
  vertexShader_ = fragmentShader_ = 0;
  linked_ = true;
  contentId_ = nextContentId();
  return true;
}

void GLProgram::updateUniforms() {
  if (!linked_) return;
  // Called for its side effect: the location is remembered before the first draw asks for it.
  uniformLocation(kUniformMVPMatrix);
  const int sampler = uniformLocation(kUniformTexture);
  if (sampler < 0) return;
  // glUniform1i acts on the program in use, so this program is made current for the call and the
  // previous one is put back afterwards.
  GLint previous = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
  glUseProgram(program_);
  glUniform1i(sampler, 0);
  glUseProgram(static_cast<GLuint>(previous));
}

void GLProgram::use() const {
  if (linked_ && generation_ == GLContext::generation()) glUseProgram(program_);
}

int GLProgram::uniformLocation(const std::string& name) {
  // The setters rely on this -1 to skip their GL call when the program's context is gone.
  if (!linked_ || generation_ != GLContext::generation()) return -1;
  const auto found = uniforms_.find(name);
  if (found != uniforms_.end()) return found->second;
  const int location = glGetUniformLocation(program_, name.c_str());
  // A -1 is remembered too, so a name the program lacks is asked of GL only once.
  uniforms_.emplace(name, location);
  return location;
}

void GLProgram::setUniformInt(const std::string& name, int value) {
  const int location = uniformLocation(name);
  if (location >= 0) glUniform1i(location, value);
  // The id changes even when the name is unknown or the value is the same as before; a new id
  // means that drawing may differ, not that it does.
  contentId_ = nextContentId();
}

void GLProgram::setUniform4f(const std::string& name, float x, float y, float z, float w) {
  const int location = uniformLocation(name);
  if (location >= 0) glUniform4f(location, x, y, z, w);
  contentId_ = nextContentId();
}

void GLProgram::setUniformMatrix4(const std::string& name, const float* matrix) {
  const int location = uniformLocation(name);
  // GL ES 2 requires GL_FALSE for the transpose argument, so the caller's matrix must already be
  // in column order.
  if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, matrix);
  // The renderer sets the matrix for every draw; any other uniform is what
  // the program draws with.
  if (name != kUniformMVPMatrix) contentId_ = nextContentId();
}

}  // namespace engine
