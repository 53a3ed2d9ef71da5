#pragma once
// The record of a "Crop" element, the container that clips its children: the
// generic attributes only.

#include "config/CCfg.h"

class CCropCfg : public CCfg {};
