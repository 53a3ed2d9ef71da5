#pragma once
// One fixed phrase of the table chat, read from "TalkList.xml": the label
// offered in the phrase panel, the text sent and shown in the bubble, and
// a recorded voice for each sex. Packets and commands address a phrase by
// its position in the list sorted by "indexid", not by "indexid" itself.
//
//   std::vector<Talk> phrases = Talk::LoadList();
//   panel->InsertLine(phrases[0].Label());
//   area->PlayEffectFromPath(phrases[0].Voice(player->IsMale()));
#include <string>
#include <vector>

struct Talk {
  int nIndex = 0;
  std::string strShortText;
  std::string strText;
  std::string strTalkM;
  std::string strTalkW;

  // The short text, or the text when there is no short text.
  const std::string& Label() const;
  // The voice for the speaker's sex. Packs can replace the phrase file, so
  // a path that is absolute or climbs with ".." plays nothing (empty).
  std::string Voice(bool male) const;

  // The phrases of a phrase file's text, sorted by ascending index; empty
  // when the text does not parse. An element without "Text", "talkm" or
  // "talkw" is skipped with a log line.
  static std::vector<Talk> ParseList(const std::string& xml);
  // ParseList of the asset file; empty when it cannot be read.
  static std::vector<Talk> LoadList(const std::string& file = "TalkList.xml");
};
