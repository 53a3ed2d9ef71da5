#pragma once
// A TCP peer on the loopback interface for socket tests. Each accepted
// connection first gets the greeting (if any), then is closed when
// closeAfterGreeting is set, else every byte it sends comes back.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class EchoPeer {
 public:
  // port 0 takes any free port; a given port is tried and the next ones after it.
  explicit EchoPeer(unsigned short port = 0, std::string greeting = "",
                    bool closeAfterGreeting = false);
  ~EchoPeer();
  EchoPeer(const EchoPeer&) = delete;
  EchoPeer& operator=(const EchoPeer&) = delete;

  unsigned short port() const { return port_; }
  int accepted() const { return accepted_; }
  // How many accepted connections the other side has closed.
  int endedByPeer() const { return ended_; }
  // Whether some connection has had the whole greeting written.
  bool sentAll() const { return greeted_ > 0; }

  // A loopback port where nothing listens.
  static unsigned short closedPort();

 private:
  void acceptLoop();
  void serve(int connection);

  int listener_ = -1;
  unsigned short port_ = 0;
  std::string greeting_;
  bool closeAfterGreeting_;
  std::atomic<int> accepted_{0};
  std::atomic<int> ended_{0};
  std::atomic<int> greeted_{0};
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::vector<int> connections_;
  std::vector<std::thread> threads_;
  std::thread acceptor_;
};
