#pragma once
// The plain settings of the table data model, in the order of their
// operations: X(type, field, setter, getter, default). CLMD holds one field
// per entry and CMahData one virtual setter and getter per entry, declared
// in this order.

#define CMAHDATA_SETTINGS(X)                                            \
  X(unsigned char, first_count, set_first_count, get_first_count, 14)   \
  X(int, min_fan, set_min_fan, get_min_fan, 1)                          \
  X(bool, have_joker, set_have_joker, get_have_joker, false)            \
  X(bool, have_instd, set_have_instd, get_have_instd, false)            \
  X(bool, can_chow, set_can_chow, get_can_chow, true)                   \
  X(bool, can_pung, set_can_pung, get_can_pung, true)                   \
  X(bool, can_mkong, set_can_mkong, get_can_mkong, true)                \
  X(bool, can_ckong, set_can_ckong, get_can_ckong, true)                \
  X(bool, can_tkong, set_can_tkong, get_can_tkong, true)                \
  X(bool, can_twait, set_can_twait, get_can_twait, false)               \
  X(bool, can_cwait, set_can_cwait, get_can_cwait, false)               \
  X(bool, can_pwait, set_can_pwait, get_can_pwait, false)               \
  X(bool, ckong_after, set_ckong_after, get_ckong_after, false)         \
  X(bool, tkong_after, set_tkong_after, get_tkong_after, false)         \
  X(bool, zi_chow, set_zi_chow, get_zi_chow, false)                     \
  X(bool, auto_replace, set_auto_replace, get_auto_replace, true)       \
  X(short, banker_type, set_banker_type, get_banker_type, 0)            \
  X(short, drawn_cnt, set_drawn_cnt, get_drawn_cnt, 0)                  \
  X(bool, xuezhan, setxuezhan, isxuezhan, false)                        \
  X(bool, duoxiang, setduoxiang, isduoxiang, false)                     \
  X(bool, can_specf, set_can_specf, canspecf, false)                    \
  X(bool, can_discard, set_can_discard, candiscard, true)               \
  X(bool, can_rob_mkong, set_can_rob_mkong, can_rob_mkong, false)       \
  X(bool, can_rob_ckong, set_can_rob_ckong, can_rob_ckong, false)       \
  X(bool, can_rob_tkong, set_can_rob_tkong, can_rob_tkong, true)        \
  X(bool, can_rob_flower, set_can_rob_flower, can_rob_flower, true)     \
  X(short, chengbao, setchengbao, getchengbao, 20)                      \
  X(short, fchengbao, setfchengbao, getfchengbao, 20)                   \
  X(int, fcb_mult, set_fcb_mult, get_fcb_mult, 2)                       \
  X(bool, hu_wait, set_hu_wait, is_hu_wait, false)                      \
  X(int, twait_mult, set_twait_mult, get_twait_mult, 2)                 \
  X(int, cwait_mult, set_cwait_mult, get_cwait_mult, 2)                 \
  X(int, pwait_mult, set_pwait_mult, get_pwait_mult, 2)                 \
  X(bool, chow_joker, set_chow_joker, can_chow_joker, false)            \
  X(bool, joker_chow, set_joker_chow, can_joker_chow, false)            \
  X(bool, joker_pung, set_joker_pung, can_joker_pung, false)            \
  X(bool, joker_mkong, set_joker_mkong, can_joker_mkong, false)         \
  X(bool, joker_ckong, set_joker_ckong, can_joker_ckong, false)         \
  X(bool, joker_tkong, set_joker_tkong, can_joker_tkong, false)         \
  X(short, chip_time, set_chip_time, get_chip_time, 5)                  \
  X(short, first_time, set_first_time, get_first_time, 15)              \
  X(short, play_time, set_play_time, get_play_time, 20)                 \
  X(short, action_time, set_action_time, get_action_time, 10)           \
  X(short, just_wait_time, set_just_wait_time, get_just_wait_time, 20)  \
  X(short, trust_time, set_trust_time, get_trust_time, 3)
