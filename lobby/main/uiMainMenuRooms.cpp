// uiMainMenu: the answer to a room entry, which the reduced root shares
// with the main lobby's: its own table scene, its own box titles, no
// retry.
#include "lobby/main/uiMainMenu.h"

#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"

namespace {

constexpr int ROOM_ENTERED = 0;
constexpr int ROOM_REFUSED_FIRST = 1;
constexpr int ROOM_IGNORED = 2;
constexpr int ROOM_REFUSED_LAST = 7;
// A refusal the lobby sends as a plain message.
constexpr int ROOM_MESSAGE = 8;

}  // namespace

int uiMainMenu::OnRespRoom(int code, const std::string& text) {
  if (code == ROOM_ENTERED) {
    ISceneFlow::goScene(sceneid::MAIN, sceneid::ONLINE_TABLE);
    return 1;
  }
  const bool refused = code >= ROOM_REFUSED_FIRST && code <= ROOM_REFUSED_LAST && code != ROOM_IGNORED;
  if ((!refused && code != ROOM_MESSAGE) || text.empty()) return 0;
  ShowMessageBox(code == ROOM_MESSAGE ? "消息" : "进入房间失败", text, 1, 0);
  return 1;
}
