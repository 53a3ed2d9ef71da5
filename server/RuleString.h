#pragma once
// Lookups in a table's rule string, a sequence of key=value pairs each
// followed by ";": "CanChat='1';IsVideoGame='0';" for a table, "startbtn=1"
// for a host command. Every table host answers ITable::getLuaStrValue and
// getLuaIntValue through these, so that all hosts read options alike.
//
//   RuleString::getLuaStrValue("A='1';AB='2';", "A");   // "1"
//   RuleString::getLuaIntValue("startbtn=1", "startbtn");  // 1

#include <string>

class RuleString {
 public:
  // The value of the first pair whose key equals key exactly; the text
  // between its first and second "=", without one enclosing pair of single
  // quotes. Empty when no pair has the key.
  static std::string getLuaStrValue(const std::string& text, const std::string& key);

  // The same pair's value read as a decimal number as it stands: a quoted
  // value reads as 0. 0 when no pair has the key.
  static int getLuaIntValue(const std::string& text, const std::string& key);

 private:
  // The raw value of the first pair with the key; false when there is none.
  static bool find(const std::string& text, const std::string& key, std::string& value);
};
