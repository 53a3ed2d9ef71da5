#pragma once
// A player at the table as the table frame window keeps it. The window
// owns its players; callers hold the pointers only while the window
// answers them.

#include <string>

namespace GCFW {

class IPLAYER {
 public:
  enum : int { STATE_LOOKER = 5 };
  enum : int { PLAY_STATE_READY = 2 };

  virtual int getState() const = 0;       // 5 a looker
  virtual int getSeat() const = 0;        // read as an unsigned byte
  virtual int getNumberID() const = 0;
  virtual int getBrandID() const = 0;
  virtual std::string getNickName() const = 0;
  virtual long long getPlayTypeScore() const = 0;  // of the current play type
  virtual int GetPlayState() const = 0;   // 2 has pressed start
  virtual bool IsMale() const = 0;

 protected:
  ~IPLAYER() = default;
};

}  // namespace GCFW
