#pragma once
// Installs the lobby's maker (ILobby::SetCreator with CLobby::create,
// which reads the relay's cipher settings when it makes the lobby). The
// shared library runs it from a static registrar; tests call it. Calling
// it again changes nothing.
bool RegisterNetLobby();
