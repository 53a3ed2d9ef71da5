#pragma once
// A configured view that records every UI event it is handed (caller, id
// and bytes) and answers from a small table: an answer per id (0 unless
// set) and, for the get events, a writer that fills the record in place
// as a real receiver does.
//
// It also reads the records the way a screen would: each event becomes a
// line of the ordered log ("render KW_PLAYER_MAH_1 1") and changes the
// table model of its key (visibility, text, tiles, marks). Event 9 is
// answered with the handle of the widget that `widgets` names for the key;
// the frame window of the tests adds its own lines (arranges, sounds) to
// the same log.

#include "GUI/Source/GUI.h"
#include "client/IGameShell.h"
#include "client/IGameView.h"
#include "client/UIEvents.h"

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct RecordedEvent {
  IClientUnknown* caller;
  unsigned id;
  std::vector<unsigned char> bytes;
};

// One tile as a view was given it.
struct ViewTile {
  int mah = 0;
  int disable = 0;
  int joker = 0;
  bool operator==(const ViewTile&) const = default;
};
using ViewTiles = std::vector<ViewTile>;

struct ViewMeld {
  int kind = 0;
  int from = 0;
  ViewTiles mahs;
  ViewTiles outMahs;
};

// What the screen shows under one key.
struct WidgetModel {
  int visible = -1;  // -1 never set
  std::string text;
  int frame = -1;
  int clockSeat = -1;
  int clockSeconds = 0;
  int enableOut = -1;
  int mode = -1;  // of the last player or discard view event
  std::vector<ViewMeld> melds;
  ViewTiles hand, danfang, outs, walls;
  ViewTile showing;
  std::vector<ViewMeld> combList;
  std::map<int, int> exist;                // tile -> show
  std::vector<std::vector<int>> already4;  // tile, position, meld
  std::map<std::string, std::map<std::string, std::string>> cells;  // row -> column -> text
};

// Only the tiles' faces, or only their marks.
inline std::vector<int> Faces(const ViewTiles& tiles) {
  std::vector<int> out;
  for (const ViewTile& t : tiles) out.push_back(t.mah);
  return out;
}
inline std::vector<int> Disabled(const ViewTiles& tiles) {
  std::vector<int> out;
  for (const ViewTile& t : tiles) out.push_back(t.disable);
  return out;
}
inline std::vector<int> Jokers(const ViewTiles& tiles) {
  std::vector<int> out;
  for (const ViewTile& t : tiles) out.push_back(t.joker);
  return out;
}

class RecordingView : public IGameView {
 public:
  int QueryInterface(void** out) override {
    if (out == nullptr) return -4;
    *out = this;
    return 0;
  }
  int Release() override { return 1; }
  int AddRef() override { return 1; }
  int Create(void*) override { return 1; }
  int Invoke(IClientUnknown* caller, unsigned id, const char* record, unsigned size) override {
    events.push_back({caller, id, std::vector<unsigned char>(record, record + size)});
    Read(id, const_cast<char*>(record), size);
    // The sender's record is its own writable block; a get event's answer
    // goes back into it.
    if (const auto it = writers.find(id); it != writers.end())
      it->second(const_cast<char*>(record));
    const auto answer = answers.find(id);
    return answer != answers.end() ? answer->second : 0;
  }

  const RecordedEvent& last() const { return events.back(); }
  void clear() {
    events.clear();
    log.clear();
  }
  // The log lines that begin with the word.
  std::vector<std::string> lines(const std::string& word) const {
    std::vector<std::string> out;
    for (const std::string& line : log)
      if (line.compare(0, word.size() + 1, word + " ") == 0) out.push_back(line);
    return out;
  }

  std::vector<RecordedEvent> events;
  std::map<unsigned, int> answers;
  std::map<unsigned, std::function<void(char*)>> writers;
  std::vector<std::string> log;
  std::map<std::string, WidgetModel> model;
  // The widgets event 9 finds, by key; not owned.
  const std::map<std::string, GUI*>* widgets = nullptr;

 private:
  static ViewTiles Tiles(const EventTMahs* tiles, unsigned count) {
    ViewTiles out;
    for (unsigned i = 0; i < count; ++i)
      out.push_back({tiles[i].mah, tiles[i].disable, tiles[i].joker});
    return out;
  }
  static ViewMeld Meld(const EventSetCombMahs& comb) {
    return {comb.kind, comb.from, Tiles(comb.mahs, comb.count), Tiles(comb.outMahs, comb.outCount)};
  }
  template <class Record>
  static const Record& As(const char* record) {
    return *reinterpret_cast<const Record*>(record);
  }
  void Line(const std::string& line) { log.push_back(line); }

  void Read(unsigned id, char* record, unsigned size) {
    if (size < uievent::KEY) return;
    const std::string key(record, strnlen(record, uievent::KEY));
    WidgetModel& w = model[key];
    const auto n = [](long long v) { return std::to_string(v); };
    switch (id) {
      case EventGetCfgGui::ID: {
        Line("get " + key);
        auto& ev = *reinterpret_cast<EventGetCfgGui*>(record);
        if (widgets == nullptr) break;
        if (const auto it = widgets->find(key); it != widgets->end())
          ev.handle = it->second->GetHandle();
        break;
      }
      case uievent::ARRANGE:
        Line("layout " + key);
        break;
      case EventSetRender::ID:
        w.visible = As<EventSetRender>(record).visible;
        Line("render " + key + " " + n(w.visible));
        break;
      case EventReStartAni::ID: {
        const auto& ev = As<EventReStartAni>(record);
        Line("restart " + key + " " + n(ev.count) + " " + n(ev.step) + " " + n(ev.mute));
        break;
      }
      case EventSetEnabled::ID:
        Line("enable " + key + " " + n(As<EventSetEnabled>(record).enabled));
        break;
      case EventSetText::ID:
        w.text = As<EventSetText>(record).text;
        Line("text " + key + " " + w.text);
        break;
      case EventSetClock::ID: {
        const auto& ev = As<EventSetClock>(record);
        w.clockSeat = ev.seat;
        w.clockSeconds = static_cast<int>(ev.seconds);
        Line("clock " + key + " " + n(ev.seat) + " " + n(ev.seconds));
        break;
      }
      case uievent::KILL_CLOCK:
        Line("kill " + key);
        break;
      case uievent::SET_GUI_FRAME:
        w.frame = As<EventKeyValue>(record).value;
        Line("frame " + key + " " + n(w.frame));
        break;
      case EventSetMovingText::ID:
        Line("moving " + key + " " + As<EventSetMovingText>(record).text);
        break;
      case EventSetChipAni::ID: {
        const auto& ev = As<EventSetChipAni>(record);
        Line("chip " + key + " " + ev.animation + " " + n(ev.count));
        break;
      }
      case EventSetNumberUI::ID:
        Line("number " + key + " " + n(As<EventSetNumberUI>(record).number));
        break;
      case uievent::CLEAR_COMB_LIST:
        w.combList.clear();
        Line("combclear " + key);
        break;
      case EventSetAddCombListItem::ID: {
        const auto& ev = As<EventSetAddCombListItem>(record);
        w.combList.push_back(Meld(ev.comb));
        Line("combitem " + key + " " + n(ev.value));
        break;
      }
      case EventSetOutMahs::ID: {
        const auto& ev = As<EventSetOutMahs>(record);
        w.outs = Tiles(ev.mahs, ev.count);
        w.mode = ev.mode;
        Line("outs " + key + " " + n(ev.mode));
        break;
      }
      case EventSetHandMahs::ID: {
        const auto& ev = As<EventSetHandMahs>(record);
        w.hand = Tiles(ev.mahs, ev.count);
        Line("hand " + key);
        break;
      }
      case EventSetPlayerMahs::ID: {
        const auto& ev = As<EventSetPlayerMahs>(record);
        w.melds.clear();
        for (unsigned i = 0; i < ev.count; ++i) w.melds.push_back(Meld(ev.combs[i]));
        w.hand = Tiles(ev.hand.mahs, ev.hand.count);
        w.danfang = Tiles(ev.danfang.mahs, ev.danfang.count);
        w.mode = ev.mode;
        Line("player " + key + " " + n(ev.mode));
        break;
      }
      case EventSetEnableOut::ID:
        w.enableOut = As<EventSetEnableOut>(record).enable;
        Line("enableout " + key + " " + n(w.enableOut));
        break;
      case EventSetMahWalls::ID: {
        const auto& ev = As<EventSetMahWalls>(record);
        w.walls = Tiles(ev.mahs, ev.count);
        Line("walls " + key);
        break;
      }
      case EventSetShowingMah::ID: {
        const EventTMahs& t = As<EventSetShowingMah>(record).mah;
        w.showing = {t.mah, t.disable, t.joker};
        Line("showing " + key + " " + n(t.mah));
        break;
      }
      case EventFlyShowingMah::ID: {
        const auto& ev = As<EventFlyShowingMah>(record);
        Line("fly " + key + " " + ev.target + " " + n(ev.value));
        break;
      }
      case EventSetHintMahsExist::ID: {
        const auto& ev = As<EventSetHintMahsExist>(record);
        w.exist[ev.mah] = ev.show;
        Line("exist " + key + " " + n(ev.mah) + " " + n(ev.show));
        break;
      }
      case EventSetHintMahsAlready4::ID: {
        const auto& ev = As<EventSetHintMahsAlready4>(record);
        w.already4.push_back({ev.mah, ev.position, ev.comb});
        Line("already4 " + key + " " + n(ev.mah) + " " + n(ev.position) + " " + n(ev.comb));
        break;
      }
      case EventSetEndPlaneItem::ID: {
        const auto& ev = As<EventSetEndPlaneItem>(record);
        const std::string row(ev.row, strnlen(ev.row, sizeof ev.row));
        const std::string column(ev.column, strnlen(ev.column, sizeof ev.column));
        w.cells[row][column] = ev.text;
        Line("cell " + key + " " + row + " " + column + " " + ev.text);
        break;
      }
      case uievent::SET_END_PLANE_ITEM_REST:
        w.cells.clear();
        Line("reset " + key + " " + n(As<EventKeyValue>(record).value));
        break;
      default:
        Line("event " + n(id) + " " + key);
        break;
    }
  }
};

class NullShell : public IGameShell {
 public:
  int QueryInterface(void** out) override {
    if (out == nullptr) return -4;
    *out = this;
    return 0;
  }
  int Release() override { return 1; }
  int AddRef() override { return 1; }
  int Invoke(IClientUnknown*, unsigned, const char*, unsigned) override { return 0; }
};
