#pragma once
// The single-player table as the client side reaches it: a console client
// hands the client's packets to the in-process server, takes the server's
// packets to its IConsoleSender and ticks the server.
//
//   IConsoleClient* console = IConsoleClient::CreateConsoleClient(&sender, 0, false, false);
//   console->UserEnter(false);           // three robots and the player sit down
//   console->ReceiveMessage(type, data, length);
//   console->OnTimer();                  // at most once a second
//   IConsoleClient::ReleaseConsoleClient(console);
//
// Main thread only.

class IConsoleSender;

class IConsoleClient {
 public:
  virtual ~IConsoleClient() = default;

  // Seats the robots (unless relink) and enters the console's player.
  virtual int UserEnter(bool relink) = 0;
  virtual unsigned int GetMyBrandID() = 0;
  virtual unsigned int GetMyNumID() = 0;
  // One packet of the client to the server; 0.
  virtual int ReceiveMessage(int type, const char* data, int length) = 0;
  // Only the console of seat 0 drives the server.
  virtual int OnTimer() = 0;

  // join false: a new server replaces any existing one; join true: the
  // existing server, made when there is none. The console, or null when
  // no player could be made for it.
  static IConsoleClient* CreateConsoleClient(IConsoleSender* sender, int seat, bool robot,
                                             bool join);
  // Releases the console and, with it, the server and its other consoles.
  static void ReleaseConsoleClient(IConsoleClient* client);
};
