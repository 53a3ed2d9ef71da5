// Bank: the four requests through the room server and their answers, each
// handed to the screen unchanged. The engine keeps no bank state.
#include "net/engine/GameEngine.h"

#include "app/start/ILobbyListener.h"
#include "net/engine/EngineLog.h"

#include <string>

namespace {

using namespace AGProtocol::V10::Game::RoomClient;

// The longest text of a bank request. A longer one is refused whole: a cut
// password would set one the player never typed.
constexpr std::size_t MAX_BANK_TEXT = 50;

// The limit counts bytes, not characters: a text of exactly 50 bytes passes and one of 51 is
// refused. The log line gives the size alone, because the text may be a password.
bool fits(const std::string& text) {
  if (text.size() <= MAX_BANK_TEXT) return true;
  EngineLog("[Game] bank text of %u bytes refused", static_cast<unsigned>(text.size()));
  return false;
}

}  // namespace

// The request has no fields to fill. The result is 1 whatever becomes of the Send.
int GameEngine::ReqBankInfo() {
  EngineLog("[Game] << 请求财富");
  Send(ReqSR{});
  return 1;
}

void GameEngine::ReqHuaZhang(unsigned char direction, int amount, const std::string& text) {
  EngineLog("[Game] << 请求划账");
  // The log line above is written before this check, so a "<<" line in the log does not prove that
  // a request went out.
  if (!fits(text)) return;
  ReqHZ request;
  request.Direction = direction;
  request.Amount = amount;
  request.Content.assign(text);
  Send(request);
}

void GameEngine::ReqRemit(int a, int b, int c, const std::string& text) {
  EngineLog("[Game] << 请求转账");
  if (!fits(text)) return;
  // The full qualification is needed: inside this method the plain name ReqRemit finds the method
  // itself, which hides the record type of the same name. ReqSetBankPwd has the same clash.
  AGProtocol::V10::Game::RoomClient::ReqRemit request;
  request.Number1 = a;
  request.Number2 = b;
  request.Number3 = c;
  request.Content.assign(text);
  Send(request);
}

void GameEngine::ReqSetBankPwd(const std::string& oldPassword, const std::string& newPassword) {
  EngineLog("[Game] << 请求修改密码");
  // Both texts are checked before the record is built, so a change of password is sent with both
  // or not at all. When the old one is refused, the new one is not looked at and one line is
  // logged.
  if (!fits(oldPassword) || !fits(newPassword)) return;
  AGProtocol::V10::Game::RoomClient::ReqSetBankPwd request;
  request.Password1.assign(oldPassword);
  request.Password2.assign(newPassword);
  Send(request);
}

// True means that the command belongs to the bank, even when there is no screen to take the
// answer: the record is then read, logged and dropped. False leaves the command to the caller.
bool GameEngine::onBankPacket(unsigned short command, const char* body, int length) {
  switch (command) {
    case 11061: {
      RespHZ answer;
      ReadRecord(body, length, answer);
      EngineLog("[Game] >> 返回划账");
      if (ILobbyListener* listener = screen()) listener->OnRespHZ(answer.Amount1, answer.Amount2, answer.Flag);
      return true;
    }
    case 11063: {
      RespSR answer;
      ReadRecord(body, length, answer);
      EngineLog("[Game] >> 返回财富");
      if (ILobbyListener* listener = screen()) listener->OnRespSR(answer.Amount1, answer.Amount2, answer.Extra, answer.Flag);
      return true;
    }
    case 11065: {
      RespRemit answer;
      ReadRecord(body, length, answer);
      EngineLog("[Game] >> 返回转账");
      if (ILobbyListener* listener = screen()) listener->OnRespRemit(answer.Amount, answer.Flag);
      return true;
    }
    case 11067: {
      RespSetBankPwd answer;
      ReadRecord(body, length, answer);
      EngineLog("[Game] >> 返回转账");
      if (ILobbyListener* listener = screen()) listener->OnRespSetBankPwd(answer.Flag);
      return true;
    }
    default: return false;
  }
}
