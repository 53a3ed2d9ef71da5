#pragma once
// The sending side of the UI-event protocol: a mix-in that addresses a
// configured screen's widgets by key and sends them fixed-layout records
// (client/UIEvents.h) through the configured view. It is a base of the
// client table logic and of the screen roots and lobby helpers.
//
//   LCCFunc ui;
//   ui.SetGameView(view);     // neither reference is owned
//   ui.SetGameShell(shell);   // passed as the caller of every Invoke
//   ui.SetRender("KW_PLAYER_MAH_1", 1);
//
// Every sender builds its record, calls IGameView::Invoke with the game
// shell and answers true when the view answered 0; false for any other
// answer or when no view is set (then nothing is sent). The exceptions are
// told at each operation. Input longer than a field is cut, never written
// past it, and each cut is logged: keys to 63 bytes, texts to their field
// less one, tile lists to 22 or 160 tiles, melds to 9, cards to 324, fly
// orders to 8. Virtual operations are declared in slot order.

#include "client/ALREADY4DATA.h"
#include "client/IGameShell.h"
#include "client/IGameView.h"
#include "client/TCOMB_C.h"
#include "client/TFLY.h"
#include "client/TMAH_C.h"
#include "client/TTextListItem.h"
#include "client/UIEvents.h"

#include <cstdint>
#include <string>
#include <vector>

class GUI;

class LCCFunc {
 public:
  LCCFunc() = default;
  virtual ~LCCFunc();

  // Layout events (4 to 17).
  virtual bool CreateCfgGui(const std::string& file, const std::string& key);
  virtual bool UpdateCfgGui(const std::string& file, const std::string& key,
                            const std::string& resolution);
  // The live widget the view names for the key; null for none, a stale
  // handle or no view.
  virtual GUI* GetCfgGui(const std::string& key);
  // The view's answer unchanged; -1 without a view.
  virtual int StartCfgAni(signed char show);
  virtual bool ArrangeCfgAni(unsigned char value);
  virtual bool ArrangeCfgGui(const std::string& key);
  virtual bool ArrangeCfgGuiEx(const std::string& key);

  // Generic widget events.
  virtual bool SetRender(const std::string& key, signed char visible, signed char spare = 0);
  virtual bool ReStartAni(const std::string& key, int count, int step, signed char mute);
  virtual bool SetEnabled(const std::string& key, signed char enabled);
  virtual bool SetText(const std::string& key, const std::string& text, unsigned length = 0);
  virtual bool SetClock(const std::string& key, short seat, unsigned value, unsigned seconds);
  // SetClock(key, 0, value, seconds).
  virtual bool SetClock(const std::string& key, unsigned value, unsigned seconds);
  virtual bool KillClock(const std::string& key, unsigned value = 0);
  virtual bool SetGUIFrame(const std::string& key, int frame);
  virtual bool SetMovingText(const std::string& key, const std::string& text);
  virtual bool SetChipAni(const std::string& key, const std::string& animation, int count);
  virtual bool SetNumberUI(const std::string& key, int number, signed char sign,
                           unsigned char style);

  // Tile events.
  virtual bool SetEndPlaneItem(const std::string& key, const std::string& row,
                               const TTextListItem& item);
  virtual bool SetEndPlaneItemRest(const std::string& key, signed char value);
  virtual bool SetOutMahs(const std::string& key, const TMAHS_C& mahs, unsigned char mode);
  virtual bool SetHandMahs(const std::string& key, const TMAHS_C& mahs);
  virtual bool SetMahWalls(const std::string& key, const TMAHS_C& mahs);
  virtual bool SetShowingMah(const std::string& key, const TMAH_C& mah);
  virtual bool FlyShowingMah(const std::string& key, const std::string& target,
                             unsigned char value);
  virtual bool SetClearCombList(const std::string& key);
  virtual bool SetAddCombListItem(const std::string& key, const TCOMB_C& comb, unsigned value);
  // The area travels in the record's spare byte.
  virtual bool SetHintMahExist(const std::string& key, unsigned char mah, signed char show,
                               unsigned char area);
  // The record carries no show flag.
  virtual bool SetHintMahAlready4(const std::string& key, const ALREADY4DATA& data,
                                  unsigned char show);
  virtual bool SetPlayerMahs(const std::string& key, const TCOMBS_C& combs, const TMAHS_C& hand,
                             const TMAHS_C& danfang, unsigned char mode);
  // Writes the key into the caller's record and sends it in place; the
  // caller reads the result word and the tiles from it.
  virtual bool RequestPlayerMahsData(const std::string& key, EventRequestPlayerMahsData& record);
  // Any non-zero enable is sent as 1.
  virtual bool SetEnableOut(const std::string& key, unsigned char enable);
  virtual bool OutChosenMahs(const std::string& key);

  // Card events. The get forms replace the caller's cards only when the
  // view answered 0. The fly forms answer true when the view answered 1
  // (it acted).
  virtual bool SetCards(const std::string& key, const std::vector<unsigned char>& cards);
  virtual bool GetCards(const std::string& key, std::vector<unsigned char>& cards);
  virtual bool SetCheckedCards(const std::string& key, const std::vector<unsigned char>& cards);
  virtual bool GetCheckedCards(const std::string& key, std::vector<unsigned char>& cards);
  virtual bool GetCheckedCardsEx(const std::string& key, std::vector<unsigned char>& cards);
  virtual bool FlyCards(const std::string& key, const std::string& target,
                        const std::vector<unsigned char>& cards, int value);
  virtual bool FlyCards(const std::string& key, const std::vector<TFLY>& orders);
  // Also copies the cards' count of bytes of second into the second list.
  virtual bool FlyCards(const std::string& key, const std::string& target,
                        const std::vector<unsigned char>& cards, int value,
                        const unsigned char* second, unsigned char flag);
  virtual bool FlyDragCards(const std::string& key, unsigned char mode);
  virtual bool CardsListClearItem(const std::string& key);
  virtual bool CardsListAppendItem(const std::string& key, const std::vector<unsigned char>& cards,
                                   const std::string& text, int value);

  // Scroll bars: the get forms answer what the view wrote, 0 when it did
  // not answer 0 or without a view.
  virtual bool SetScrollBarRange(const std::string& key, int range, int page, int line);
  virtual int GetScrollBarRange(const std::string& key);
  virtual int GetScrollBarPage(const std::string& key);
  virtual int GetScrollBarLine(const std::string& key);
  virtual bool SetScrollBarPos(const std::string& key, int pos);
  virtual int GetScrollBarPos(const std::string& key);

  // Geometry: the get forms set both outputs to 0 first and copy what the
  // view wrote only when it answered 0.
  virtual bool SetSize(const std::string& key, float width, float height);
  virtual bool GetSize(const std::string& key, float& width, float& height);
  virtual bool SetStartPos(const std::string& key, float x, float y);
  virtual bool GetStartPos(const std::string& key, float& x, float& y);
  virtual bool Arrange(const std::string& key);
  virtual bool ArrangeEx(const std::string& key);
  virtual bool SetTVKeyFocus(const std::string& key);

  // Sends a caller-built record as event 341; the raw answer, -1 without
  // a view.
  int Invoke(EventGetScrollRange& record);

  void SetGameView(IGameView* view) { m_pGameView = view; }
  void SetGameShell(IGameShell* shell) { m_pGameShell = shell; }
  IGameView* GetGameView() const { return m_pGameView; }
  IGameShell* GetGameShell() const { return m_pGameShell; }

  // Conversions of the senders and the receivers.

  // False, nothing written, for an empty list; otherwise count := 0 and
  // the tiles are copied one by one, at most capacity of them (a cut is
  // logged).
  static bool MahsToEventTMahs(const TMAHS_C& mahs, EventTMahs* out, std::uint8_t& count,
                               std::size_t capacity = uievent::HAND_TILES);
  // The same copy, the count always reset first.
  static void ParseMahsTEvent(const TMAHS_C& mahs, EventTMahs* out, std::uint8_t& count,
                              std::size_t capacity = uievent::HAND_TILES);
  // Append count tiles to the list, each with an empty extra.
  static void EventTMahsToMahs(const EventTMahs* in, const std::uint8_t& count, TMAHS_C& mahs);
  static void ParseEventTMahs(const EventTMahs* in, std::uint8_t count, TMAHS_C& mahs);
  // False for an empty list; otherwise each meld into the next record
  // (key zeroed, kind, from, outMahs, then mahs, each list cut at 22
  // tiles), at most capacity melds (a cut is logged), counted.
  static bool CombCSToEventTCombMahs(const TCOMBS_C& combs, EventSetCombMahs* out,
                                     std::uint8_t& count,
                                     std::size_t capacity = uievent::PLAYER_MELDS);
  // Cards into a record's list, at most 324 (a cut is logged).
  static void cards_cards(const std::vector<unsigned char>& cards, std::uint8_t* out,
                          std::int16_t& count);
  // False, count unset, for 256 cards or more.
  static bool cards_cards(const std::vector<unsigned char>& cards, std::uint8_t* out,
                          std::uint8_t& count);
  // Replaces the cards by count bytes of the list (a negative count gives
  // none, a count above 324 is cut).
  static void cards_cards(const std::uint8_t* in, std::int16_t count,
                          std::vector<unsigned char>& cards);
  static void cards_cards(const std::uint8_t* in, std::uint8_t count,
                          std::vector<unsigned char>& cards);

 protected:
  // The view's answer, -1 without a view.
  int Send(unsigned id, const char* record, unsigned size);
  template <class Record>
  int Send(unsigned id, const Record& record) {
    return Send(id, record.data(), sizeof record);
  }
  template <class Record>
  bool SendOk(unsigned id, const Record& record) {
    return Send(id, record) == 0;
  }
  // Copies the text into a field of `size` bytes, NUL-terminated; a text
  // that does not fit is cut and logged.
  static void PutText(char* field, std::size_t size, const std::string& text);
  template <std::size_t N>
  static void PutText(char (&field)[N], const std::string& text) {
    PutText(field, N, text);
  }
  // A record with only the key.
  template <class Record>
  static Record Keyed(const std::string& key) {
    Record record;
    PutText(record.key, key);
    return record;
  }
  bool SendKey(unsigned id, const std::string& key);
  bool SendCards(unsigned id, const std::string& key, const std::vector<unsigned char>& cards);
  bool GetCardsOf(unsigned id, const std::string& key, std::vector<unsigned char>& cards);
  // Sends event 341 and answers range (0), page (1) or line (2).
  int GetScrollField(const std::string& key, int which);

 private:
  IGameView* m_pGameView = nullptr;
  IGameShell* m_pGameShell = nullptr;
};
