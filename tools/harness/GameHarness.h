#pragma once
// One headless single-player table: the scripted seat-0 sender on a console
// of the in-process server, three robots, and the fake clock moved one
// second for each OnTimer. The start time decides the whole game.
//
//   GameHarness game(1700000000);
//   game.Play(1, 5000);                  // until one game has a result
//   game.sender.Transcript();

#include "server/IConsoleClient.h"
#include "server/ServerClock.h"
#include "tools/harness/ScriptedSender.h"

#include <ctime>

class GameHarness {
 public:
  explicit GameHarness(std::time_t start, ScriptedSender::Mode mode = ScriptedSender::Mode::Scripted,
                       bool keepTranscript = true);
  // Releases the console, and with it the server.
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // One second passes and the console ticks; the answers follow.
  void Tick();
  // Ticks until `games` results have arrived in all; the ticks taken, or
  // -1 when maxTicks passed first.
  int Play(int games, int maxTicks);
  // A packet of seat 0 to the server, handed in now.
  void Send(int type, const char* data, int length);

  FakeClock clock;
  ScriptedSender sender;
  IConsoleClient* console = nullptr;
};
