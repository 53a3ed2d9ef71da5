#pragma once
// Where the rules and the table server take chance from: the platform's
// 48-bit generator (lrand48 / srand48) unless a test or a benchmark has
// installed a source of its own, scripted or seeded, to make a game
// reproducible. Process-wide, main thread only.
//
//   const long r = MahChance::draw();              // 0 <= r < 2^31
//   MahChance::Source* before = MahChance::install(&scripted);
//   ...
//   MahChance::install(before);

class MahChance {
 public:
  // A replacement for the platform generator.
  class Source {
   public:
    virtual ~Source() = default;
    // The next value, as lrand48 gives it: 0 <= value < 2^31.
    virtual long draw() = 0;
    // Restarts the sequence, as srand48 does.
    virtual void seed(long value) = 0;
  };

  // A fresh value of the installed source, lrand48 when none is installed.
  static long draw();
  // Seeds the installed source, srand48 when none is installed.
  static void seed(long value);
  // Makes draw and seed use the source from now on (not owned: it must
  // outlive its installation); nullptr gives back the platform generator.
  // Returns the source installed before, nullptr for the platform one.
  static Source* install(Source* source);
};
