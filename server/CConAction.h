#pragma once
// One claim of a seat in a claim window: a candidate the window offers
// (message id 0, no data) or a claim made with a request, whose body the
// claim keeps as its own copy.

#include <vector>

class CConAction {
 public:
  CConAction() = default;
  virtual ~CConAction() = default;
  // Spelled out because the virtual destructor would leave moves to the
  // copy: the claims window moves its entries and keeps their room.
  CConAction(const CConAction&) = default;
  CConAction& operator=(const CConAction&) = default;
  CConAction(CConAction&&) noexcept = default;
  CConAction& operator=(CConAction&&) noexcept = default;

  // An empty claim: every field 0, no data.
  static CConAction* CreateConAction() { return new CConAction; }

  // Stores the fields; the data is copied (nothing when size is 0).
  void SetConAction(int power, short seat, int weight, short msgID, const char* data,
                    unsigned int size);

  int power = 0;
  short seat = 0;
  int weight = 0;
  short msgID = 0;
  std::vector<char> data;
  unsigned int size = 0;
};
