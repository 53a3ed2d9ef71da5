#pragma once
// The texts of the table chat that carry more than words: emotion codes,
// hints that the lobby's system sends through the chat, and marquee
// entries.
//
//   int number = 0;
//   if (ParseEmotionCode("[/12e]", number)) ShowEmotion(number);   // 12
//   for (const ChatHint& hint : ParseChatHints("SYST|维护||HINT|欢迎")) ...
//   marquee->AddZoumadengMsg(MarqueeEntry(notice));
#include <string>
#include <vector>

// The emotion code of emotion n: "[/" n "e]".
std::string EmotionCode(int number);

// True when the text ends in an emotion code: it holds "[/" and "e]", the
// part from the first "[/" is at most 6 characters and the first "e]" is
// its last two bytes. number is then the code's decimal digits (0 when it
// has none).
bool ParseEmotionCode(const std::string& text, int& number);

struct ChatHint {
  std::string strKind;
  std::string strText;
};

// The parts of a text split at each "||" that hold a "|": the kind before
// their first "|", the text after it.
std::vector<ChatHint> ParseChatHints(const std::string& text);

// A marquee entry of the text, white, shown once ("%s|0xffffffff|1"). The
// entry's own separators in the text become their full-width forms, so an
// outside text stays one plain notice.
std::string MarqueeEntry(const std::string& text);
