/*
 * Runs the engine in an SDL window with a GL ES 2 context and turns the window's events into
 * engine input. create() settles how a frame survives a swap: the back buffer is preserved, a kept
 * offscreen target is copied over, or each frame is drawn whole. That choice, held in path_,
 * steers bindFrameTarget(), present() and readPixels(). pollEvents() feeds touches, keys and text
 * to Input or to the open edit box, and reports whether the window is still open.
 */
#include "platform/engine/backend/WindowView.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/render/EditBoxEditor.h"
#include "platform/engine/render/GLContext.h"
#include "platform/engine/core/Input.h"
#include "platform/engine/core/Layer.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/core/Utf16.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {
namespace {

bool startVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  // A GL ES context on X11 through EGL: Mesa's GLX makes none on some
  // servers (Xvfb), and EGL is what can keep the back buffer over a swap.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // The driver reads the hint while starting, so it has to be set before this call.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  // No display: draw offscreen, unless a driver was asked for by name.
  if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  }
  Log::print("Window: no video: %s", SDL_GetError());
  return false;
}

// Keeps the GL driver that the window's context loaded in memory for the
// process: SDL shuts EGL down with the last window, which would unload the
// driver and reload it for the next window, and would leave what the driver
// keeps unreadable to leak checkers.
void pinDriver() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        // RTLD_NOLOAD finds only a library that is already in memory, and RTLD_NODELETE keeps it
        // there, so the returned handle need not be stored.
        if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
          dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        // Zero lets the walk go on to the next loaded library.
        return 0;
      },
      nullptr);
}

void sendKey(bool down, int key) {
  // androidKeyCode() answers 0 for keys it does not map, and those are dropped here.
  if (key == 0) return;
  if (down)
    Input::keyDown(key, 0);
  else
    Input::keyUp(key, 0);
}

}  // namespace

int WindowView::androidKeyCode(int sdlKey) {
  // Android numbers digits from 7 and letters from 29, both in order: the 5 key gives 12 and the C
  // key gives 31.
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return 7 + (sdlKey - SDLK_0);
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return 29 + (sdlKey - SDLK_a);
  switch (sdlKey) {
    // A desktop keyboard has no Back or Menu button as a phone does, so Escape and F1 stand in for
    // them.
    case SDLK_ESCAPE: return Layer::kKeyBack;
    case SDLK_AC_BACK: return Layer::kKeyBack;
    case SDLK_MENU: return Layer::kKeyMenu;
    case SDLK_F1: return Layer::kKeyMenu;
    case SDLK_UP: return 19;
    case SDLK_DOWN: return 20;
    case SDLK_LEFT: return 21;
    case SDLK_RIGHT: return 22;
    case SDLK_KP_ENTER: return 23;  // the D-pad's centre
    case SDLK_RETURN: return 66;
    case SDLK_BACKSPACE: return 67;
    case SDLK_SPACE: return 62;
    case SDLK_TAB: return 61;
    default: return 0;
  }
}

const char* WindowView::nameOf(FramePath path) {
  switch (path) {
    case FramePath::DrawnWhole: return "drawn whole";
    case FramePath::PreservedSwap: return "preserved swap";
    case FramePath::KeptTarget: return "kept target";
  }
  return "";
}

// Works on the surface that is current on this thread, so the window's context must be current
// first.
bool WindowView::preserveSwaps() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  EGLint behaviour = 0;
  // The setting is read back as well, so success means that the surface really reports preserved
  // swaps.
  return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
         eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
         behaviour == EGL_BUFFER_PRESERVED;
}

WindowView* WindowView::create(const std::string& title, int width, int height, FramePath wanted) {
  if (GLContext::isCurrent()) {
    Log::print("Window: another back end's context is current");
    return nullptr;
  }
  if (width < 1 || height < 1 || !startVideo()) return nullptr;
  // These attributes choose the configuration of the window and its context, so they come before
  // both are created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL);
  if (!window) {
    Log::print("Window: cannot open a window: %s", SDL_GetError());
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    Log::print("Window: no GL ES 2 context: %s", SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_GL_MakeCurrent(window, context);
  // Swaps do not wait for the display's refresh; the pace of frames must come from elsewhere.
  SDL_GL_SetSwapInterval(0);
  // Only now is the driver sure to be loaded, which pinDriver() needs to find it.
  pinDriver();
  auto* view = new WindowView();
  view->window_ = window;
  view->context_ = context;
  view->open_ = true;
  // Must precede target_.prepare(), which fails unless GLContext reports a current context and
  // which records its generation.
  GLContext::contextCreated();
  view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
  view->path_ = wanted;
  // Each choice falls back to the next: a wanted preserved swap that the surface refuses becomes a
  // kept target, and if that cannot be made either, frames are drawn whole.
  if (view->path_ == FramePath::PreservedSwap && !preserveSwaps()) view->path_ = FramePath::KeptTarget;
  if (view->path_ == FramePath::KeptTarget && !view->target_.prepare(width, height))
    view->path_ = FramePath::DrawnWhole;
  view->autorelease();
  return view;
}

WindowView::~WindowView() {
  if (textInput_) SDL_StopTextInput();
  // Released while the context is still current, since release() deletes its GL names only then;
  // the member's own destructor later finds nothing left to delete.
  target_.release();
  GLContext::contextDestroyed();
  SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), nullptr);
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  // SDL's video stays up for the process, as the headless display does:
  // shutting it down unloads the GL driver, which leaves what it keeps
  // unreadable to leak checkers, and the next window needs it again.
}

void WindowView::bindFrameTarget() {
  if (path_ == FramePath::KeptTarget) {
    const int width = static_cast<int>(getFrameSize().width);
    const int height = static_cast<int>(getFrameSize().height);
    // Asked before prepare(), which would make the size match and hide that the old pixels are
    // gone.
    const bool kept = target_.isReady() && target_.width() == width && target_.height() == height;
    if (target_.prepare(width, height)) {
      // A new target holds nothing of the last frame.
      if (!kept) Renderer::instance().repaintAll();
      target_.bind();
      return;
    }
    // Without a target the view draws straight to the window from here on; nothing in this
    // function switches back.
    path_ = FramePath::DrawnWhole;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WindowView::present() {
  // The copy has to come before the swap, as the frame so far exists only in the offscreen target.
  if (path_ == FramePath::KeptTarget) target_.copyToBackBuffer();
  SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

Image WindowView::readPixels() const {
  // With a kept target the frame is read from there, so it can be read before present() has copied
  // it.
  const unsigned framebuffer = path_ == FramePath::KeptTarget ? target_.framebuffer() : 0;
  return Renderer::readFramebuffer(framebuffer, static_cast<int>(getFrameSize().width),
                                   static_cast<int>(getFrameSize().height));
}

Image WindowView::readBackBuffer() const {
  return Renderer::readFramebuffer(0, static_cast<int>(getFrameSize().width), static_cast<int>(getFrameSize().height));
}

// Drains the queue once per call. Edit box state is compared with textInput_ first, so SDL's text
// input is switched only when an editor has opened or closed since the last call.
bool WindowView::pollEvents() {
  // Text input runs while a box's editor is open.
  EditBoxEditor* editor = EditBoxEditor::current();
  if (editor && !textInput_) SDL_StartTextInput();
  if (!editor && textInput_) SDL_StopTextInput();
  textInput_ = editor != nullptr;

  SDL_Event event;
  // open_ is tested before every event, so those queued behind a close are not handled.
  while (open_ && SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        open_ = false;
        Director::getInstance().end();
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
          open_ = false;
          Director::getInstance().end();
          break;
        }
        // What the window showed may be lost: the next frame is drawn whole.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
            event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          Renderer::instance().repaintAll();
        // A restored window gets both: the repaint above and the return to the foreground here.
        if (Application* app = Application::getInstance()) {
          if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) app->didEnterBackground();
          if (event.window.event == SDL_WINDOWEVENT_RESTORED) app->willEnterForeground();
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // The left button acts as a single finger, with touch id 0 throughout.
        if (event.button.button == SDL_BUTTON_LEFT)
          Input::touchBegan(0, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        break;
      case SDL_MOUSEMOTION:
        // Motion counts only while the button is held; a finger that is not down sends no moves
        // either.
        if (event.motion.state & SDL_BUTTON_LMASK)
          Input::touchMoved(0, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
          Input::touchEnded(0, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        // The editor is asked for anew at each event, because an earlier one may have closed it.
        // While it is open it takes every key press, so Escape closes the box without also acting
        // as Back; releases still go on to Input.
        if (EditBoxEditor* open = EditBoxEditor::current(); open && down) {
          if (event.key.keysym.sym == SDLK_BACKSPACE) open->deleteBackward();
          if (event.key.keysym.sym == SDLK_RETURN) open->pressReturn();
          if (event.key.keysym.sym == SDLK_ESCAPE) open->close();
          break;
        }
        if (!event.key.repeat || down) sendKey(down, androidKeyCode(event.key.keysym.sym));
        break;
      }
      case SDL_TEXTINPUT:
        if (EditBoxEditor* open = EditBoxEditor::current()) open->insertText(event.text.text);
        // Input gets UTF-16 units, so a character beyond U+FFFF arrives as two calls: U+1F600 as
        // D83D, then DE00.
        for (const char16_t c : utf8ToUtf16(event.text.text)) Input::keyChar(c, 0);
        break;
      default:
        break;
    }
  }
  return open_;
}

}  // namespace engine
