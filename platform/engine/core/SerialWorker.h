#pragma once
// One background thread that runs jobs one after another in the order they
// were posted (the texture loader, the HTTP client). The thread starts
// with the first job; a worker that still has jobs or runs one at its
// destruction finishes them first.
//
//   engine::SerialWorker worker;
//   worker.post([] { decode(); });     // any thread
//   worker.waitForIdle();              // every job posted so far has run
//
// Jobs must not post to their own worker and wait for it.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class SerialWorker {
 public:
  using Job = std::function<void()>;

  SerialWorker() = default;
  ~SerialWorker();
  SerialWorker(const SerialWorker&) = delete;
  SerialWorker& operator=(const SerialWorker&) = delete;

  // Queues the job; thread-safe.
  void post(Job job);

  // Blocks until every job posted so far has run.
  void waitForIdle();

  // Drops the jobs not yet started, waits for the one running and ends the
  // thread; a later post starts it again. For shutdown: what the jobs use
  // may be about to go.
  void stop();

 private:
  void loop();
  // Lets the thread finish the jobs it has and joins it.
  void end();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
