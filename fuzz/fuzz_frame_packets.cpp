// Any bytes as what a table's frame window receives from its server: the
// first eight are the own player's brand and numeric id (little-endian),
// then packets of a two-byte type, a two-byte length and the body, each
// handed to the window's packet entry (framework packets to the frame, the
// others on to the ruleset's table area). The window is an online table
// (see TableStage.h) under a running scene, with no sender and no host
// scene (what it sends goes nowhere); a new one for each input.
#include "fuzz/PacketStream.h"
#include "fuzz/TableStage.h"
#include "table/frame/MainWnd.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static GUI* const root = TableStage::Root();
  PacketStream stream(data, size);
  const std::uint32_t brand = stream.word();
  const std::uint32_t number = stream.word();
  MainWnd* wnd = MainWnd::MakeTable(960, 640, true);
  if (!wnd) return 0;
  root->AppendChild(wnd, 0, 0);
  wnd->SetSelfUserID(static_cast<int>(brand), static_cast<int>(number));
  for (PacketStream::Packet packet; stream.next(packet);)
    wnd->OnPacketFromServer(packet.type, packet.body.data(), static_cast<unsigned short>(packet.body.size()));
  Stage::Frame();
  root->RemoveChild(wnd, TRUE);
  TableStage::Clear();
  return 0;
}
