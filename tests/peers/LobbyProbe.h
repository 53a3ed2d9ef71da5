#pragma once
// The lobby facade on the Java side's real socket, as a screen drives it:
// an embedded VM with the scripted back end on a temporary data folder,
// the relays named in its settings before the caches load (the first one
// is relay 0), the relay's cipher settings from the shipped assets, and a
// screen that writes every answer it hears as one line. Commands drive the
// facade; `wait` drains the Java queue in real time, `step` moves the
// back end's clock (the heart beat's timer runs on it).
//
//   LobbyProbe probe({port});
//   probe.run("login alice secret 1");
//   probe.run("wait 2000 OnRespSRS");   // until a line begins so, 2 s at most
//   for (const std::string& line : probe.heard()) puts(line.c_str());

#include "tests/app/bridge/EmbeddedJvm.h"

#include <memory>
#include <string>
#include <vector>

class ILobby;
class ProbeScreen;

class LobbyProbe {
 public:
  // The relays in order (127.0.0.1 and the port; 0 names a port that
  // nothing listens on).
  explicit LobbyProbe(const std::vector<int>& ports);
  ~LobbyProbe();
  LobbyProbe(const LobbyProbe&) = delete;
  LobbyProbe& operator=(const LobbyProbe&) = delete;

  // One command; false, with a line said, for one it does not know.
  //   login NAME PASSWORD TYPE | logout | cancel | relink [START [ROOM]]
  //   enter ROOM | quick TEXT | start | sit | stand | leave HOW
  //   userinfo | session | counts ROOM...
  //   bank | move DIRECTION AMOUNT | remit A B C TEXT | bankpwd OLD|- NEW
  //   matches ID... | signup ID | cancelsignup ID
  //   wait MS [PREFIX]  drains until a new line begins with PREFIX, or MS
  //   step MS           the back end's clock moves on by MS
  bool run(const std::string& command);
  // Every answer heard so far, "OnRespSRS 0 " and so on.
  const std::vector<std::string>& heard() const;
  ILobby& lobby() const { return *m_lobby; }
  const std::string& dataFolder() const { return m_folder.path(); }

 private:
  TempFolder m_folder;
  std::unique_ptr<ProbeScreen> m_screen;
  ILobby* m_lobby = nullptr;
};
