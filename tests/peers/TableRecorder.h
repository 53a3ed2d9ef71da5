#pragma once
// Records the table packets of single-player tables, both ways and in
// order, as the relay peer's replay reads them: while a recorder lives,
// the table host makes its single-player tables with a console between the
// frame window and the in-process server that notes every packet, and
// gives the server long time limits, so that the own seat's moves are the
// player's and never the server's.
//
//   TableRecorder recorder;
//   ISceneFlow::setStartScene(14);       // a single-player table
//   ISceneFlow::init();
//   ... play the hand (TouchPlayer) ...
//   ASSERT_TRUE(recorder.Faults().empty());
//   recorder.WriteScript(path);          // {"brandId": .., "table": [..]}
//
// One recorder at a time; main thread only. The recorder must outlive the
// tables made while it lives.

#include "server/IConsoleClient.h"
#include "server/IConsoleSender.h"

#include <memory>
#include <string>
#include <vector>

class MainWnd;

struct TablePacket {
  bool toClient;  // false: the client's packet to the server
  unsigned short type;
  std::string body;
  bool operator==(const TablePacket&) const = default;
};

class TableRecorder {
 public:
  // Table bytes the relay carries in one packet at most.
  static constexpr std::size_t kMostTableBytes = 3072;
  // The server's time limits while recording, in seconds.
  static constexpr short kLongSeconds = 200;

  TableRecorder();
  ~TableRecorder();
  TableRecorder(const TableRecorder&) = delete;
  TableRecorder& operator=(const TableRecorder&) = delete;

  // Puts a recording console between the single-player window and a new
  // in-process server, as the window's own factory puts the server's.
  bool Attach(MainWnd& window);
  // Notes one packet; one longer than the relay carries is a fault.
  void Note(bool toClient, unsigned short type, const char* body, int length);

  const std::vector<TablePacket>& Packets() const { return m_packets; }
  // One line per fault, empty when the script can be replayed.
  const std::vector<std::string>& Faults() const { return m_faults; }
  // The ids the single-player server gave the own seat.
  unsigned BrandId() const { return m_brandId; }
  unsigned NumberId() const { return m_numberId; }

  // The peer script: the own seat's ids and the packets, each with its
  // direction ("client": to the client), type and hex body. False when the
  // file cannot be written.
  bool WriteScript(const std::string& path) const;
  std::string Script() const;

 private:
  class Console;
  friend class Console;

  std::vector<std::unique_ptr<Console>> m_consoles;
  std::vector<TablePacket> m_packets;
  std::vector<std::string> m_faults;
  unsigned m_brandId = 0;
  unsigned m_numberId = 0;
};
