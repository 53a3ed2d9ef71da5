#pragma once
// A user with settable ids and state whose other getters answer 0 or "",
// and which counts the times its OnDestroy runs instead of deleting itself.

#include "tests/server/QuietUser.h"

struct FakeUser : QuietUser<> {
  unsigned int brand = 0;
  unsigned int number = 0;
  short state = 1;
  short seat = 0;
  int destroyed = 0;

  void OnDestroy() override { ++destroyed; }

  unsigned int getBrandID() const override { return brand; }
  unsigned int getNumberID() const override { return number; }
  short getState() const override { return state; }
  short getSeat() const override { return seat; }
};
