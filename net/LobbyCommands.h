#pragma once
// The lobby protocol's command numbers as the receive dispatch names them,
// and which answer each request gets. The records, senders and app id
// families of the numbers live with the records (AGProtocol.h).
//
//   engine.OnPrintProtocol(LobbyCommands::LogName(12002), ...);
//   // "[TRY]AGProtocol::V20::Tool::CMDT_PLAYERDATA"
//   LobbyCommands::AnswerOf(12013);   // 12002

namespace LobbyCommands {

// The log name of a command the client receives: "[TRY]AGProtocol::", the
// namespace path of its family, "::" and its name. Null for a number the
// client only sends or does not know.
const char* LogName(unsigned short command);

// The answer a request is given: its number plus one, but for the lobby
// login (12002), the game-server connect (11103), the numbers used both
// ways (themselves), the table's game data (11200); 0 for the leave
// message 11101 and for a number that is no request.
unsigned short AnswerOf(unsigned short request);

}  // namespace LobbyCommands
