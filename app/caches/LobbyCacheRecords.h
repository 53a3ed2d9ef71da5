#pragma once
// The records the lobby data cache keeps: a relay server, a room player, a
// match player and the settings of one periodic match. The lobby client
// fills them from its wire messages; screens and the table read them.

#include <string>

// One relay server: address and port, both as texts.
struct srsData {
  std::string ip;
  std::string port;
};

// A player of the current room.
struct PlayerInfoX {
  std::string nickname;
  // The sex character, '1' until the lobby says otherwise.
  char sex = '1';
  long long score = 0;
  unsigned int brandId = 0;
  unsigned int numericId = 0;
  int wins = 0;
  int losses = 0;
  int draws = 0;
  int escapes = 0;
};

// A player of the running match. The four tie values break equal scores
// under the periodic matches' rank rules.
struct matchPlayerInfoX {
  int brandId = 0;
  int numericId = 0;
  long long score = 0;
  // -1 unset; a record with rank 0 asks for the player's removal.
  int rank = -1;
  std::string name;
  std::string text;
  signed char flag = 0;
  short tieValues[4] = {};
  int rankRule = 0;
  // The continuous match's score multiplier of the player's next game.
  float multiple = 0;

  // The user key of the player (see LobbyDataCache::UserID).
  long long key() const;
  int tieSum() const { return tieValues[0] + tieValues[1] + tieValues[2] + tieValues[3]; }
  // The score ranking: higher score first, then the higher user key.
  bool operator<(const matchPlayerInfoX& other) const;
};

// The settings of one periodic match. Times are seconds.
struct ZQMatchInfo {
  int matchId = 0;
  // The run's start as the match list gives it (the match sub id).
  int baseTime = 0;
  std::string name;
  // 1 timed, 2 by players, 3 full or timed.
  int startType = 0;
  // 0 or 5 closed, 1 sign-up open, 2 or 3 running, 4 ended.
  int state = 0;
  int kind = 0;
  int number = 0;
  long long amount = 0;
  // The sign-up type ("bmsr"): 1 none, 2 wealth, 3 item, 4 outside payment.
  int signupType = 1;
  // 1 or 2: the tie-break order of the ranking.
  int rankRule = 0;
  int minPlayers = 0;
  int maxPlayers = 299;
  int leaveTimes = 0;
  // Games per seat rotation.
  int games = 1;
  long long breakTime = 1024;
  long long matchDelay = 1024;
  long long signupDelay = 1024;
  long long startTime = 1024;
  // The sign-up end, kept twice.
  long long signupEnd = 1024;
  long long signupEnd2 = 1024;
  long long matchBegin = 1024;
};
