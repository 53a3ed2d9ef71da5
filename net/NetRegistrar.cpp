#include "net/NetRegistrar.h"

#include "app/start/ILobby.h"
#include "net/lobby/CLobby.h"

bool RegisterNetLobby() {
  ILobby::SetCreator(&CLobby::create);
  return true;
}

namespace {

// The shared library links this source whole, so the maker is there before
// the first screen asks for the lobby.
const bool registered = RegisterNetLobby();

}  // namespace
