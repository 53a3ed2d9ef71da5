#include "client/CCMahLogicEx.h"

#include "client/CCMahJudgeEx.h"
#include "rules/CMahDataEx.h"
#include "rules/CMahFanEx.h"
#include "rules/CMahRuleEx.h"
#include "rules/MahConfig.h"

bistream& operator>>(bistream& in, msgMatchRoom& rec) {
  rec = msgMatchRoom{};
  return in >> rec.Flag;
}

CCMahLogicEx::CCMahLogicEx() = default;

CCMahLogicEx::~CCMahLogicEx() = default;

int CCMahLogicEx::OnMahLogicMsg(unsigned short type, const char* body, unsigned short length) {
  switch (type) {
#define CCMAHLOGICEX_DISPATCH(id, record, handler) \
  case id: return Dispatch(body, length, &CCMahLogicEx::handler);
    CCMAHLOGICEX_MESSAGES(CCMAHLOGICEX_DISPATCH)
#undef CCMAHLOGICEX_DISPATCH
    default: return CCMahLogic::OnMahLogicMsg(type, body, length);
  }
}

int CCMahLogicEx::OnInit() {
  init_mah_cfg(getmdx(), getmrx(), getmfx());
  return 1;
}

// What each handler applies belongs to the message handling and the result
// panel; here every handler has its opening only.
#define CCMAHLOGICEX_HANDLER_DEF(id, record, handler)                    \
  int CCMahLogicEx::handler(const record* msg, int size) {               \
    if (!Opening(msg, size, static_cast<int>(sizeof(record)))) return 0; \
    return 0;                                                            \
  }
CCMAHLOGICEX_MESSAGES(CCMAHLOGICEX_HANDLER_DEF)
#undef CCMAHLOGICEX_HANDLER_DEF

CMahDataEx* CCMahLogicEx::getmdx() const { return dynamic_cast<CMahDataEx*>(getmd()); }
CMahRuleEx* CCMahLogicEx::getmrx() const { return dynamic_cast<CMahRuleEx*>(getmr()); }
CMahFanEx* CCMahLogicEx::getmfx() const { return dynamic_cast<CMahFanEx*>(getmf()); }
CCMahJudgeEx* CCMahLogicEx::getmjx() const { return dynamic_cast<CCMahJudgeEx*>(getmj()); }
