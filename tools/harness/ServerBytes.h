#pragma once
// A record's body written with the server's writer, as the server sends it
// to a table.
//
//   const std::vector<char> body = ServerBytes(msgStarted{});
//   table->OnPacketFromServer(msgStarted::TYPE, body.data(), static_cast<unsigned short>(body.size()));

#include "server/bostream.h"

#include <vector>

template <class Record>
std::vector<char> ServerBytes(const Record& rec) {
  char body[Record::MAX_BODY];
  bostream out(false);
  out.attach(body, sizeof body);
  out << rec;
  return std::vector<char>(body, body + out.length());
}
