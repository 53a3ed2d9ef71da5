#pragma once
// The client side of seat 0 for headless single-player games: it decodes
// every packet the server sends, keeps track of its own hand, and queues
// its answers, which Flush hands to the console once the server call that
// made them has returned:
//   - the ready after each end of a game;
//   - msgEndWait after msgThrowChip and after msgTakeFirst;
//   - for each msgPower a legal request: a win when offered, else a pass
//     when offered, else a discard outside its play limits.
// In trust mode it sends the ready after each end and turns trust on at
// each start, and leaves the rest to the server.
//
// It also checks what it sees: another seat's concealed tiles outside the
// reveals at the end of a hand count as leaks.

#include "rules/MahTile.h"
#include "server/IConsoleSender.h"

#include <deque>
#include <string>
#include <vector>

class ScriptedSender : public IConsoleSender {
 public:
  enum class Mode { Scripted, Trust };

  struct Packet {
    int type;
    std::vector<char> body;
  };

  explicit ScriptedSender(Mode mode = Mode::Scripted, bool keepTranscript = true)
      : m_mode(mode), m_keepTranscript(keepTranscript) {}

  int SendMsg(int type, const char* data, int length) override;
  void SetConsole(IConsoleClient* client) override { m_console = client; }
  IConsoleClient* Console() const { return m_console; }

  // Sends the queued answers (and those they bring) until none are left.
  void Flush();
  // A packet of seat 0 to the server, queued like an answer.
  void Queue(int type, std::vector<char> body);

  // One line per packet received, tiles named by suit and rank.
  const std::vector<std::string>& Transcript() const { return m_transcript; }
  // Every msgResult received: the four score changes.
  const std::vector<std::vector<long long>>& Results() const { return m_results; }
  const std::vector<Packet>& Received() const { return m_received; }
  int Games() const { return static_cast<int>(m_results.size()); }
  int Leaks() const { return m_leaks; }
  int Undecodable() const { return m_undecodable; }
  const MAHS& Hand() const { return m_hand; }

  // The name of a packet type ("Play", "TableData"; "Packet<n>" unknown).
  static std::string PacketName(int type);
  // The name of a tile: rank and suit ("5C", "EW", "Red", "F3"), "??" hidden.
  static std::string TileName(unsigned char tile);

 private:
  void Handle(int type, const std::vector<char>& body);
  template <typename R>
  void Answer(const R& rec);
  unsigned char ChooseDiscard() const;
  void Remove(unsigned char tile);

  Mode m_mode;
  bool m_keepTranscript;
  IConsoleClient* m_console = nullptr;
  std::deque<Packet> m_queue;
  bool m_flushing = false;
  std::vector<std::string> m_transcript;
  std::vector<std::vector<long long>> m_results;
  std::vector<Packet> m_received;
  MAHS m_hand;
  MAHS m_limits;
  unsigned char m_step = 0;
  bool m_revealing = false;
  int m_leaks = 0;
  int m_undecodable = 0;
};
