#pragma once
// The one clock of the table server: every reading of the time of day by the
// server logic goes through ServerClock::Now(). The program runs on the
// system clock. Tests and benchmarks install a FakeClock, whose whole
// seconds only move when they say so, and so run whole games at once and
// reproducibly. Nothing in the server sleeps.
//
//   FakeClock clock(1000);    // installed until it goes out of scope
//   logic.OnTimer();          // sees 1000
//   clock.advance(20);
//   logic.OnTimer();          // sees 1020: the turn clock ran out
//
// The installed clock is process-wide and is read on the main thread only.

#include <ctime>

class ServerClock {
 public:
  virtual ~ServerClock() = default;

  // Seconds since the epoch, as time() counts them.
  virtual std::time_t now() const = 0;

  // The reading of the installed clock, or of the system clock when none is.
  static std::time_t Now();

  // Makes clock the server's clock; nullptr restores the system clock. The
  // clock is not owned and must outlive its installation. Returns the clock
  // installed before (nullptr for the system clock).
  static ServerClock* Install(ServerClock* clock);
};

// A clock that stands still until it is moved. Installs itself on
// construction and puts back the previous clock on destruction, so fakes
// nest like scopes.
class FakeClock : public ServerClock {
 public:
  explicit FakeClock(std::time_t start) : m_now(start), m_previous(Install(this)) {}
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;
  ~FakeClock() override { Install(m_previous); }

  std::time_t now() const override { return m_now; }

  void set(std::time_t seconds) { m_now = seconds; }
  void advance(std::time_t seconds) { m_now += seconds; }

 private:
  std::time_t m_now;
  ServerClock* m_previous;
};
