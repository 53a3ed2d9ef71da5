#pragma once
// A single-player game as a mahjong player reads it, from the packets seat 0
// received: a legend of the tile names first, then one line per packet that
// tells something (its name, the seat, the tiles by name with the jokers
// marked, claims and fans by name), the power and timer lines only when they
// change, at the end each seat's hand, the winner's as the winning hand, who
// won and how (on its own draw or from whom; in a drawn hand nobody), and
// the result line explained.
// It stops at the game's score changes; what the table sends after them
// (the next deal) is left out. One list of packets, one transcript.
//
//   GameTranscript printer;
//   for (const std::string& line : printer.Print(game.sender.Received(), seed)) puts(line.c_str());

#include "server/CSMahJudge.h"
#include "tools/harness/ScriptedSender.h"

#include <memory>
#include <string>
#include <vector>

class CMahFanEx;
struct msgComb;

class GameTranscript {
 public:
  // Sets up the ruleset's fan table, for the fans' names and points.
  GameTranscript();

  std::vector<std::string> Print(const std::vector<ScriptedSender::Packet>& packets, long seed) const;

  // A tile as players name it ("一万", "九筒", "东", "白", "春"), "?" hidden.
  static std::string TileName(unsigned char tile);
  // The tiles by name, one space apart, each of the jokers marked
  // "(财神)"; "-" for none.
  static std::string Tiles(const MAHS& tiles, const MAHS& jokers = {});
  // The name of a meld kind ("pung", "concealed kong").
  static std::string KindName(unsigned char kind);
  // The actions a power value allows, by name ("discard, win").
  static std::string PowerNames(unsigned power);

 private:
  struct Shown;
  // A meld by kind and tiles ("pung 五筒 五筒 五筒").
  static std::string Meld(const msgComb& comb, const MAHS& jokers);
  // A fan by name and points ("fan <id>" when the table has no such fan).
  std::string FanName(long id) const;

  std::unique_ptr<CSMahJudge, void (*)(CSMahJudge*)> m_judge;
  CMahFanEx* m_fans = nullptr;
};
