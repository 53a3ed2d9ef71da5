#pragma once
// A packet buffer of the table host: a command id and a body. The game logic
// does not use it; the single-player host's packets implement it.

class IPacket {
 public:
  virtual int getCommandID() = 0;
  virtual void setCommandID(int) = 0;
  virtual unsigned int getLength() = 0;
  virtual void setLength(unsigned int) = 0;
  virtual char* getBuffer() = 0;
  virtual unsigned int getFreeLength() = 0;
  virtual char* getFreeBuffer() = 0;
  virtual void reset() = 0;
  virtual ~IPacket() = default;
};
