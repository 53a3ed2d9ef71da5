/*
 * Keeps a pointer to the application constructed last, and turns the launch's answer into an exit
 * code.
 */
#include "platform/engine/core/Application.h"

namespace engine {

namespace {

Application* current = nullptr;

}  // namespace

Application* Application::getInstance() { return current; }

Application::Application() { current = this; }

Application::~Application() {
  if (current == this) current = nullptr;
}

int Application::run() { return didFinishLaunching() ? 0 : 1; }

}  // namespace engine
