// Any bytes as what the lobby hands the table scene's host: the first
// eight are the logged-in player's brand and numeric id (little-endian),
// then packets of a two-byte type, a two-byte length and the body. The
// type's top four bits pick the host's entry: 1 a chat message (kind,
// colour, brand and numeric id in the body's first 13 bytes, then the
// text), 2 to 6 the lobby's match answers (the low bits as the code, rank
// or count, the body as the text), anything else the table's bytes (Recv,
// the low twelve bits as the type). Each input runs a new online table
// scene (its windows as TableStage.h makes them), started as the scene flow
// starts one, with a lobby that answers nothing.
#include "app/caches/LobbyDataCache.h"
#include "app/start/ILobby.h"
#include "fuzz/PacketStream.h"
#include "fuzz/TableStage.h"
#include "platform/engine/core/Scene.h"
#include "table/scene/SceneMainView.h"
#include "table/scene/uiMainView.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class QuietLobby : public ILobby {};

// The body's bytes from `at` read as a little-endian number of `bytes`.
std::uint32_t Field(const std::vector<char>& body, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int n = 0; n < bytes && at + n < body.size(); ++n)
    value |= std::uint32_t{static_cast<unsigned char>(body[at + n])} << (8 * n);
  return value;
}

std::string TextFrom(const std::vector<char>& body, std::size_t at) {
  return at < body.size() ? std::string(body.begin() + static_cast<std::ptrdiff_t>(at), body.end()) : std::string();
}

void Hand(uiMainView& host, PacketStream::Packet& packet) {
  const int low = packet.type & 0x0FFF;
  std::vector<char>& body = packet.body;
  switch (packet.type >> 12) {
    case 1: {
      const std::string text = TextFrom(body, 13);
      host.OnPacketChatMsg(static_cast<unsigned char>(Field(body, 0, 1)), Field(body, 1, 4), Field(body, 5, 4),
                           Field(body, 9, 4), text.c_str());
      break;
    }
    case 2: host.OnRespCXMatchInfo(low, TextFrom(body, 0)); break;
    case 3: host.OnRespZQMatchInfo(low, TextFrom(body, 0)); break;
    case 4: host.OnRespZQMatchResult(low, TextFrom(body, 0)); break;
    case 5: host.OnRespZQMatchWaitResult(low); break;
    case 6: host.OnRespMatchResult(low, static_cast<int>(Field(body, 0, 4))); break;
    default: host.Recv(low, body.data(), static_cast<int>(body.size())); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static GUI* const stage = TableStage::Root();
  (void)stage;
  static QuietLobby lobby;
  g_lpLobby = &lobby;
  PacketStream stream(data, size);
  LobbyDataCache::sharedCache()->setBrandID(static_cast<long>(stream.word()));
  LobbyDataCache::sharedCache()->setNumericID(stream.word());
  SceneMainView::setConsole(false);
  SceneMainView::startOnLine();
  engine::Scene* scene = SceneMainView::scene();
  if (!scene) return 0;
  Stage::director().pushScene(scene);
  Stage::Frame();
  auto* layer = scene->getChildrenCount() > 0 ? dynamic_cast<SceneMainView*>(scene->getChildren().front()) : nullptr;
  if (layer) {
    if (uiMainView* host = layer->GetMainRoot()) {
      for (PacketStream::Packet packet; stream.next(packet);) Hand(*host, packet);
    }
  }
  Stage::Frame();
  Stage::director().popScene();
  Stage::Frame();
  TableStage::Clear();
  return 0;
}
