/*
 * Hands jobs from posting threads to one loop through a deque guarded by mutex_; wake_ signals
 * work or shutdown, idle_ signals an empty queue.
 */
#include "platform/engine/core/SerialWorker.h"

namespace engine {

SerialWorker::~SerialWorker() { end(); }

void SerialWorker::end() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  std::lock_guard<std::mutex> lock(mutex_);
  // Without this reset a thread started by a later post would exit as soon as its queue ran empty.
  stopping_ = false;
}

void SerialWorker::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.clear();
  }
  idle_.notify_all();
  end();
}

void SerialWorker::post(Job job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { loop(); });
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void SerialWorker::loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
    if (jobs_.empty()) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Set under the same lock as the pop, so waitForIdle cannot see an empty queue and return
    // while this job has yet to run.
    busy_ = true;
    lock.unlock();
    job();
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

void SerialWorker::waitForIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

}  // namespace engine
