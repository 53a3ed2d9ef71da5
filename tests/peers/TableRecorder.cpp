/*
 * Slips a recording console between a single-player table window and its in-process server. A
 * living recorder replaces the window maker of uiMainView; when a console table is requested, the
 * replacement builds the window and attaches a Console, which forwards calls both ways. Packets in
 * either direction go through Note() before they move on, into one list that Script() writes out
 * as JSON. The file-level pointers connect the maker, a plain function, to the recorder and to the
 * maker it replaced.
 */
#include "tests/peers/TableRecorder.h"

#include "server/CSMahLogic.h"
#include "server/CSMahLogicSwitch.h"
#include "server/CTestServer.h"
#include "table/frame/MainWnd.h"
#include "table/scene/uiMainView.h"

#include <cstdio>
#include <fstream>

namespace {

// A window maker is a plain function pointer with no room for an object, so MakeRecordedTable
// finds its recorder here. Null while no recorder lives.
TableRecorder* g_recorder = nullptr;
uiMainView::WindowMaker g_previousMaker = nullptr;

// Two lowercase digits a byte, high half first: 0xA5 gives 10 and 5, hence "a5". The loop variable
// is unsigned because a negative char would index before the digit table.
std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const unsigned char byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

// The server's clocks for the own seat's moves and answers: the player
// moves long before they run out, so the server never moves for it.
void LongTimeLimits() {
  CTestServer* server = CTestServer::Current();
  if (!server) return;
  // The table's logic is a switch around the logic that holds the limits. While any link is absent
  // this does nothing, and a later call tries again.
  auto* logics = dynamic_cast<CSMahLogicSwitch*>(server->GetTable().GetGameLogic());
  CSMahLogic* logic = logics ? logics->GetLpLogic() : nullptr;
  if (!logic) return;
  logic->set_time_play_mah(TableRecorder::kLongSeconds);
  logic->set_time_wait_action(TableRecorder::kLongSeconds);
  logic->set_time_just_wait(TableRecorder::kLongSeconds);
}

}  // namespace

// Between the frame window and the server's console: notes each packet on
// its way, then hands it on.
class TableRecorder::Console : public IConsoleClient, public IConsoleSender {
 public:
  Console(TableRecorder& recorder, MainWnd& window) : m_recorder(recorder), m_window(window) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Kept apart from the constructor because creating the server's console can fail. This object is
  // passed as the sender, so the server's packets arrive at SendMsg().
  bool Open() {
    m_server = IConsoleClient::CreateConsoleClient(this, 0, false, false);
    return m_server != nullptr;
  }

  int UserEnter(bool relink) override {
    // The limits are set again before calls into the server, not once, since the logic may not
    // exist yet at an earlier call.
    LongTimeLimits();
    return m_server ? m_server->UserEnter(relink) : 0;
  }
  unsigned int GetMyBrandID() override { return m_server ? m_server->GetMyBrandID() : 0; }
  unsigned int GetMyNumID() override { return m_server ? m_server->GetMyNumID() : 0; }
  int ReceiveMessage(int type, const char* data, int length) override {
    // Noted before it is forwarded: if the server answers from inside the call, its packets must
    // stand after the one that caused them. Only the noted type is cut to 16 bits; the server gets
    // the original.
    m_recorder.Note(false, static_cast<unsigned short>(type), data, length);
    LongTimeLimits();
    return m_server ? m_server->ReceiveMessage(type, data, length) : 0;
  }
  int OnTimer() override {
    LongTimeLimits();
    return m_server ? m_server->OnTimer() : 0;
  }

  int SendMsg(int type, const char* data, int length) override {
    m_recorder.Note(true, static_cast<unsigned short>(type), data, length);
    return m_window.SendMsg(type, data, length);
  }
  // The server's console comes from the return value in Open(), so nothing is taken from here.
  void SetConsole(IConsoleClient*) override {}

 private:
  TableRecorder& m_recorder;
  MainWnd& m_window;
  // Released with the server when the window lets its console go.
  IConsoleClient* m_server = nullptr;
};

namespace {

IMainView* MakeRecordedTable(uiMainView::WindowKind kind, int width, int height, int index);

}  // namespace

TableRecorder::TableRecorder() {
  // The pointer is set before the maker is installed, and the destructor undoes both in reverse. A
  // second recorder alive at once would save MakeRecordedTable as its own predecessor, which would
  // then call itself for other tables.
  g_recorder = this;
  g_previousMaker = uiMainView::SetWindowMaker(&MakeRecordedTable);
}

TableRecorder::~TableRecorder() {
  uiMainView::SetWindowMaker(g_previousMaker);
  g_recorder = nullptr;
}

bool TableRecorder::Attach(MainWnd& window) {
  auto console = std::make_unique<Console>(*this, window);
  // On failure the window has not been touched and the console is freed on return.
  if (!console->Open()) return false;
  window.SetConsole(console.get());
  // The ids are overwritten by each attached table while the packets of all tables go on in one
  // list, so a script carries the ids of the last one.
  m_brandId = console->GetMyBrandID();
  m_numberId = console->GetMyNumID();
  window.SetSelfUserID(static_cast<int>(m_brandId), static_cast<int>(m_numberId));
  window.SetMainSender(nullptr);
  window.SetMainScene(nullptr);
  // The window holds a plain pointer, so the recorder keeps the console alive. Moving the
  // unique_ptr leaves the console at the same address.
  m_consoles.push_back(std::move(console));
  return true;
}

void TableRecorder::Note(bool toClient, unsigned short type, const char* body, int length) {
  const auto size = static_cast<std::size_t>(length > 0 ? length : 0);
  // 3072 bytes pass and 3073 are a fault. The packet is still recorded in full, so the transcript
  // stays complete.
  if (size > kMostTableBytes) {
    m_faults.push_back("packet " + std::to_string(type) + " of " + std::to_string(size) +
                       " bytes, over " + std::to_string(kMostTableBytes));
  }
  // The body is built by length, so zero bytes within it are kept. A null body is recorded as
  // empty whatever its length.
  m_packets.push_back({toClient, type, body ? std::string(body, size) : std::string()});
}

std::string TableRecorder::Script() const {
  std::string script = "{\"brandId\": " + std::to_string(m_brandId) +
                       ", \"numericId\": " + std::to_string(m_numberId) + ", \"table\": [";
  // The first packet follows a bare line break and later ones a comma, so an empty list is still
  // valid JSON. Nothing needs escaping, as the values are numbers, fixed words and hex digits.
  const char* separator = "\n  ";
  for (const TablePacket& packet : m_packets) {
    script += separator;
    script += std::string("{\"to\": \"") + (packet.toClient ? "client" : "server") +
              "\", \"type\": " + std::to_string(packet.type) + ", \"body\": \"" + Hex(packet.body) +
              "\"}";
    separator = ",\n  ";
  }
  return script + "\n]}\n";
}

bool TableRecorder::WriteScript(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << Script();
  // Buffered bytes may fail only when they are flushed, so the flush comes before the test. A file
  // that did not open also answers false here.
  return static_cast<bool>(out.flush());
}

namespace {

// A single-player table as the frame's own factory makes it, on a
// recording console; other tables as before.
IMainView* MakeRecordedTable(uiMainView::WindowKind kind, int width, int height, int index) {
  if (kind != uiMainView::WindowKind::CONSOLE || !g_recorder) {
    return g_previousMaker ? g_previousMaker(kind, width, height, index) : nullptr;
  }
  MainWnd* window = MainWnd::MakeTable(width, height, false);
  if (window) g_recorder->Attach(*window);
  return window;
}

}  // namespace
