#pragma once
// The program's side of the launch: the program derives one application,
// the launcher runs it once, and tells it when it goes to the background
// and comes back. One application exists at a time.
//
//   class Game : public engine::Application {
//     bool didFinishLaunching() override { startScenes(); return true; }
//     void didEnterBackground() override { director.stopAnimation(); }
//     void willEnterForeground() override { director.startAnimation(); }
//   };
//   Game* game = new Game();     // lives until the process ends
//   game->run();

namespace engine {

class Application {
 public:
  // The application made last and not yet destroyed, or null.
  static Application* getInstance();

  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The launch has finished: the program sets up its view and first scene.
  virtual bool didFinishLaunching() = 0;
  // The program leaves the screen (the launcher's pause).
  virtual void didEnterBackground() = 0;
  // The program comes back (the launcher's resume).
  virtual void willEnterForeground() = 0;

  // Runs the launch: didFinishLaunching(); 0 when it answered true, else 1.
  // Frames are then driven by the launcher (Director::mainLoop).
  int run();
};

}  // namespace engine
