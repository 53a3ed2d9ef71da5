/*
 * Sets up one table and drives it second by second. Packets from the server queue answers in the
 * sender, and each entry point ends with a Flush that delivers them after the console call has
 * returned.
 */
#include "tools/harness/GameHarness.h"

#include "server/FrameworkRecords.h"
#include "server/bostream.h"

#include <vector>

GameHarness::GameHarness(std::time_t start, ScriptedSender::Mode mode, bool keepTranscript)
    : clock(start), sender(mode, keepTranscript) {
  console = IConsoleClient::CreateConsoleClient(&sender, 0, false, false);
  sender.SetConsole(console);
  if (!console) return;
  console->UserEnter(false);
  std::vector<char> ready(msgPlayerStart::MAX_BODY);
  bostream out(false);
  out.attach(ready.data(), static_cast<long>(ready.size()));
  out << msgPlayerStart{};
  ready.resize(static_cast<std::size_t>(out.length()));
  sender.Queue(msgPlayerStart::TYPE, std::move(ready));
  sender.Flush();
}

GameHarness::~GameHarness() {
  // Released in the body, while the sender the console was given still exists.
  if (console) IConsoleClient::ReleaseConsoleClient(console);
}

void GameHarness::Tick() {
  clock.advance(1);
  if (console) console->OnTimer();
  sender.Flush();
}

int GameHarness::Play(int games, int maxTicks) {
  for (int tick = 0; tick <= maxTicks; ++tick) {
    // Counts results since construction: after Play(1, n), the next game needs Play(2, n).
    if (sender.Games() >= games) return tick;
    Tick();
  }
  return -1;
}

void GameHarness::Send(int type, const char* data, int length) {
  if (console) console->ReceiveMessage(type, data, length);
  sender.Flush();
}
