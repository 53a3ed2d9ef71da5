/*
 * Keeps one CTestServer as the current server and makes, replaces or deletes it as console clients
 * come and go.
 */
#include "server/IConsoleClient.h"

#include "server/CConsoleClient.h"
#include "server/CTestServer.h"

namespace {

void NewServer() {
  auto* const server = new CTestServer();
  CTestServer::SetCurrent(server);
  server->InitTestServer();
}

void DeleteServer() {
  delete CTestServer::Current();
  CTestServer::SetCurrent(nullptr);
}

}  // namespace

IConsoleClient* IConsoleClient::CreateConsoleClient(IConsoleSender* sender, int seat, bool robot,
                                                    bool join) {
  if (!join) {
    // Consoles are released while their server still exists; DeleteServer then also copes with
    // there being none.
    if (CTestServer* old = CTestServer::Current()) old->ReleaseConsoles();
    DeleteServer();
    NewServer();
  } else if (!CTestServer::Current()) {
    NewServer();
  }
  return CTestServer::Current()->CreateConsole(sender, seat, robot);
}

void IConsoleClient::ReleaseConsoleClient(IConsoleClient* client) {
  CTestServer* const server = CTestServer::Current();
  // With no current server the call does nothing.
  if (!server) return;
  server->ReleaseConsole(client);
  DeleteServer();
}
