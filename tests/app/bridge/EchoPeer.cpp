/*
 * Runs a small TCP server inside the test process. The constructor binds and listens, then starts
 * one thread that accepts; each accepted connection gets its own thread, which writes the greeting
 * and echoes or closes. The mutex guards the lists of connections and threads, while the counters
 * are atomic so tests can read them at any time. The destructor wakes blocked calls by shutting
 * sockets down and then joins the threads.
 */
#include "tests/app/bridge/EchoPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

sockaddr_in loopback(unsigned short port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

bool writeAll(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    // send may take just part of the data, hence the loop. MSG_NOSIGNAL turns a write to a closed
    // connection into an error return; SIGPIPE would end the whole test process.
    const ssize_t written = send(fd, data, length, MSG_NOSIGNAL);
    if (written <= 0) return false;
    data += written;
    length -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

EchoPeer::EchoPeer(unsigned short port, std::string greeting, bool closeAfterGreeting)
    : greeting_(std::move(greeting)), closeAfterGreeting_(closeAfterGreeting) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  for (int attempt = 0;; ++attempt) {
    // A given port 9000 is tried as 9000, 9001 and so on up to 9200. Port 0 leaves the choice to
    // the system, so a failure there is not retried.
    const unsigned short tried = port == 0 ? 0 : static_cast<unsigned short>(port + attempt);
    sockaddr_in address = loopback(tried);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) break;
    if (port == 0 || attempt == 200) throw std::runtime_error("no free port for the peer");
  }
  sockaddr_in bound{};
  socklen_t size = sizeof bound;
  // Reads back the port really bound, which with port 0 is known only now.
  getsockname(listener_, reinterpret_cast<sockaddr*>(&bound), &size);
  port_ = ntohs(bound.sin_port);
  listen(listener_, 4);
  acceptor_ = std::thread(&EchoPeer::acceptLoop, this);
}

EchoPeer::~EchoPeer() {
  // Set before the sockets are shut down, so that connections ended by this destructor are not
  // counted as closed by the other side.
  stopping_ = true;
  shutdown(listener_, SHUT_RDWR);
  {
    const std::lock_guard lock(mutex_);
    for (const int connection : connections_) shutdown(connection, SHUT_RDWR);
  }
  // The acceptor is joined first because it appends to threads_, which the next loop walks. The
  // mutex is already released here, since each serving thread needs it to finish.
  acceptor_.join();
  for (std::thread& thread : threads_) thread.join();
  close(listener_);
}

unsigned short EchoPeer::closedPort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = loopback(0);
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t size = sizeof address;
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
  close(probe);
  return ntohs(address.sin_port);
}

void EchoPeer::acceptLoop() {
  while (!stopping_) {
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) return;
    ++accepted_;
    const std::lock_guard lock(mutex_);
    connections_.push_back(connection);
    threads_.emplace_back(&EchoPeer::serve, this, connection);
  }
}

void EchoPeer::serve(int connection) {
  const bool greeted = writeAll(connection, greeting_.data(), greeting_.size());
  if (greeted) ++greeted_;
  bool open = greeted && !closeAfterGreeting_;
  char buffer[4096];
  while (open) {
    const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) {
      // A result of 0 means the other side closed in order; a negative one is an error and is not
      // counted.
      if (got == 0 && !stopping_) ++ended_;
      break;
    }
    open = writeAll(connection, buffer, static_cast<std::size_t>(got));
  }
  if (closeAfterGreeting_) shutdown(connection, SHUT_WR);
  const std::lock_guard lock(mutex_);
  // Closing and removing happen under one lock, so the destructor can't shut down a descriptor
  // number that the system has already given to something else.
  close(connection);
  std::erase(connections_, connection);
}
