#pragma once
// Every lobby record the client reads (answers) and every one it writes
// (requests), as type lists: the record sweep and the fuzz target of the
// readers walk the same lists, so a new record is added here once.
#include "net/AGProtocol.h"

#include <tuple>

namespace LobbyRecordLists {

using namespace AGProtocol::V10;
namespace Room = AGProtocol::V10::Game::RoomClient;
namespace GameClient = AGProtocol::V10::Game::GameClient;
namespace Tool = AGProtocol::V20::Tool;

using Answers = std::tuple<EncryptVer, ChatMsg, MsgBox, RespCheckClientVer, ReportSRSErr, Encrypt::RespKey,
                           GameClient::RespPlayerConnect, GameClient::ServerToClientMessage, Room::RespRoomInfo,
                           Room::RespJoinRoom, Room::RespLeaveRoom, Room::EnterRoomFinish, Room::PlayerInfo,
                           Room::RoomPlayerCount, Room::RespPlayerAct, Room::UserLeaveRoom, Room::RespPlayerPropsData,
                           Room::RespHZ, Room::RespSR, Room::RespRemit, Room::RespSetBankPwd, Room::BroadMsg,
                           Room::RespCheckTime, Room::RespJoinMatch, Room::MatchPlayerInfo, Room::MatchHint,
                           Room::MatchInfo, Room::MMMatchInfo, Room::MMPlayerMatchInfo, Room::MMAwardPoolState,
                           Room::MMMatchState, Room::MMMatchResult, Match::RespGetMatchList, Match::RespUserMatchInfo,
                           Match::RespSignup, Match::RespCancelSignup, Match::UpdateMatchStatus, Match::SvrTime,
                           Match::RespJoinMatch, Match::RespSignupPlayerInfo, RoomDispatch::RespDispatchRoom,
                           Tool::PlayerData, Tool::PlayerPlusData, Tool::RespPlayerGameData, Tool::RespTempSessionID,
                           Tool::RespFileVer, Tool::RespFile, Tool::RespLobbyPlayerLeave, Tool::RespPlayerCnt>;

using Requests = std::tuple<EncryptVer, CheckAct, ReqCheckClientVer, ChatMsg, Encrypt::ReqKey, GameClient::PlayerConnect,
                            GameClient::PlayerLeave, GameClient::ClientToServerMessage, Room::ReqRoomInfo,
                            Room::ReqJoinRoom, Room::ReqLeaveRoom, Room::CheckAct, Room::ReqPlayerAct,
                            Room::ReqPlayerPropsData, Room::ReqHZ, Room::ReqSR, Room::ReqRemit, Room::ReqSetBankPwd,
                            Room::ReqCheckTime, Room::ReqJoinMatch, Tool::LobbyPlayerConnect, Tool::ReqPlayerGameData,
                            Tool::ReqTempSessionID, Tool::ReqFileVer, Tool::ReqFile, Tool::ReqLobbyPlayerLeave,
                            Tool::ReqPlayerCnt, Match::ReqGetMatchList, Match::ReqUserMatchInfo, Match::ReqSignup,
                            Match::ReqCancelSignup, Match::SvrTime, Match::ReqJoinMatch, Match::ReqSignupPlayerInfo,
                            RoomDispatch::ReqDispatchRoom>;

}  // namespace LobbyRecordLists
