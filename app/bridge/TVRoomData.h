#pragma once

#include <string>

// A room that a TV box's own launcher hands over for the lobby to enter.
struct TVRoomData {
  std::string name;
  int id = 0;
  std::string address;
  int port = 0;
  int maxPlayer = 0;
  int tableCnt = 0;
  int chairCnt = 0;
  int tableStyle = 0;
  int playType = 0;
  int roomMode = 0;
  std::string roomRule;
};
