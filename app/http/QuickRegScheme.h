#pragma once
// The helpers of the account service's signed request scheme: the
// arguments are a JSON text scrambled with the application secret and sent
// as Base64, beside a day token.
//
//   std::string args = url_encode(quickReg_encode(json, secret));
//   std::string token = quickReg_Token();   // 32 characters, changes daily

#include <string>

// Byte-wise sum (mod 256) of the text and the key repeated from its start,
// as standard Base64. Every byte is encoded; an empty key adds nothing.
std::string quickReg_encode(std::string text, std::string key);

// The day code of the current time (three characters of A-Z0-9) followed by
// the first 29 hex digits of the MD5 of the seed text (the token prefix, the
// first 6 characters of the device's unique identifier, the seconds), with
// the case of every letter swapped.
std::string quickReg_Token();

// Every ASCII letter with its case swapped; other bytes unchanged.
std::string toUpperCase(std::string s);

// The clock quickReg_Token reads: seconds since 1970. Null: the system
// clock. Answers the clock installed before. For tests.
using SecondsClock = long long (*)();
SecondsClock SetSecondsClock(SecondsClock clock);
