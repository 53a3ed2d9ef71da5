/*
 * Gives the engine a GL ES 2 context with no window, drawing into a texture whose pixels can be
 * read back as an image. A single EGL display is shared by the whole process, while each surface
 * owns its context, texture and framebuffer. create makes the context current and builds the
 * framebuffer, bind aims drawing at it, readPixels and snapshot take the result, and destroy
 * undoes it all. These calls work on the thread's current context, so keep them on the thread that
 * called create.
 */
#include "platform/engine/backend/HeadlessSurface.h"

#include "platform/engine/render/GLContext.h"
#include "platform/engine/core/Log.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>
#include <vector>

namespace engine {
namespace {

// Matches whole names in a space-separated list, since one extension's name can begin another's:
// EGL_KHR_image is also found inside EGL_KHR_image_base, where the next character is an
// underscore, so that hit is passed over and the search goes on. A null list, as EGL gives without
// client extensions, has none.
bool hasExtension(const char* list, const char* name) {
  if (list == nullptr) return false;
  const std::size_t length = std::strlen(name);
  for (const char* at = std::strstr(list, name); at != nullptr; at = std::strstr(at + 1, name)) {
    const bool starts = at == list || at[-1] == ' ';
    const bool ends = at[length] == '\0' || at[length] == ' ';
    if (starts && ends) return true;
  }
  return false;
}

// The surfaceless display, opened on first use and kept for the life of the
// process: Mesa keeps one per platform anyway, terminating it while a
// surface lives would pull the context away from under it, and unloading
// the driver at exit would only make its allocations unreadable to leak
// checkers.
class Display {
 public:
  static Display& instance() {
    static Display display;
    return display;
  }

  EGLDisplay get() const { return display_; }
  EGLConfig config() const { return config_; }

 private:
  Display() {
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
      Log::print("GL: EGL has no surfaceless platform");
      return;
    }
    const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = getPlatformDisplay == nullptr
                             ? EGL_NO_DISPLAY
                             : getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
      Log::print("GL: cannot open the surfaceless EGL display (0x%x)", eglGetError());
      return;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
      Log::print("GL: EGL offers no GL ES");
      eglTerminate(display);
      return;
    }
    display_ = display;
    // Rendering goes to our own framebuffer, so any ES 2 config serves;
    // without one, a context with no config at all.
    const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                             EGL_NONE};
    EGLint count = 0;
    // The call can succeed with a count of 0, so both are checked.
    if (!eglChooseConfig(display_, wanted, &config_, 1, &count) || count < 1) config_ = EGL_NO_CONFIG_KHR;
    // A context without a config needs this extension; without it the display is closed and get()
    // reports none, which makes createContext fail.
    if (config_ == EGL_NO_CONFIG_KHR &&
        !hasExtension(eglQueryString(display_, EGL_EXTENSIONS), "EGL_KHR_no_config_context")) {
      Log::print("GL: no EGL config for GL ES 2");
      eglTerminate(display_);
      display_ = EGL_NO_DISPLAY;
    }
  }

  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLConfig config_ = EGL_NO_CONFIG_KHR;
};

EGLContext createContext() {
  const Display& display = Display::instance();
  if (display.get() == EGL_NO_DISPLAY) return EGL_NO_CONTEXT;
  const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  return eglCreateContext(display.get(), display.config(), EGL_NO_CONTEXT, attributes);
}

}  // namespace

HeadlessSurface::~HeadlessSurface() { destroy(); }

bool HeadlessSurface::isAvailable() {
  // Tried once per process and remembered. The trial context is never made current, so the
  // thread's own context stays as it is.
  static const bool available = [] {
    const EGLContext context = createContext();
    if (context == EGL_NO_CONTEXT) return false;
    eglDestroyContext(Display::instance().get(), context);
    return true;
  }();
  return available;
}

bool HeadlessSurface::create(int width, int height) {
  // An earlier surface goes first, even when the new size is then refused.
  destroy();
  if (width < 1 || height < 1) {
    Log::print("GL: no surface of %d x %d", width, height);
    return false;
  }
  // Taking the thread's context from another back end would leave that one
  // freeing its objects in ours.
  if (GLContext::isCurrent()) {
    Log::print("GL: another back end's context is current");
    return false;
  }
  const EGLContext context = createContext();
  const EGLDisplay display = Display::instance().get();
  // No EGL surface is bound, as drawing goes to the framebuffer made below.
  if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    Log::print("GL: cannot make a headless GL ES 2 context (0x%x)", eglGetError());
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    return false;
  }
  // Set before the framebuffer is built, because destroy on the failure path returns at once
  // without a context.
  context_ = context;
  width_ = width;
  height_ = height;
  GLContext::contextCreated();

  glGenTextures(1, &colour_);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter reads mipmaps, and this texture has a single level.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::print("GL: the offscreen framebuffer of %d x %d is incomplete", width, height);
    destroy();
    return false;
  }
  bind();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  return true;
}

void HeadlessSurface::destroy() {
  if (context_ == nullptr) return;
  GLContext::contextDestroyed();
  // The GL objects go while their context is still current; after the release below these calls
  // would have none to act on.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &colour_);
  const EGLDisplay display = Display::instance().get();
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display, static_cast<EGLContext>(context_));
  context_ = nullptr;
  framebuffer_ = colour_ = 0;
  width_ = height_ = 0;
}

void HeadlessSurface::bind() const {
  if (context_ == nullptr) return;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

Image HeadlessSurface::readPixels() const {
  if (context_ == nullptr) return {};
  GLint previous = 0;
  // The caller's framebuffer is put back after reading, so a snapshot in mid-frame leaves later
  // drawing where it was.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // Four bytes per pixel, widened before multiplying so that a large size does not overflow int;
  // 640 x 480 takes 1,228,800 bytes.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  Image image(width_, height_, std::move(rgba), true);
  // glReadPixels gives the bottom row first.
  image.flipVertically();
  return image;
}

bool HeadlessSurface::snapshot(const std::string& path) const {
  if (context_ == nullptr) {
    Log::print("GL: no headless surface to snapshot into \"%s\"", path.c_str());
    return false;
  }
  return readPixels().saveToFile(path);
}

}  // namespace engine
