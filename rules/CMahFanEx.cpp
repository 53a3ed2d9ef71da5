/*
 * Makes the generic engine's factory build this ruleset's fan engine.
 */
#include "rules/CMahFanEx.h"

CMahFanEx::~CMahFanEx() = default;

CMahFan* CMahFan::create_mah_fan() { return (new CMahFanEx)->oncreate(); }
