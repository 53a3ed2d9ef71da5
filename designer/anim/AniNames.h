#pragma once
// The names the animation pickers show and store: the fourteen easing
// types with the option each proposes, and the nine animated properties
// with the value a new key frame of each starts from.
//
//   EasingName(6);                 // "ELASTICOUT"
//   EasingTypeOf("no such");       // 1, as for any unmatched name
//   ProposedValue("Scale");        // "0.0,0.0"

#include "GUI/Source/EaseingType.h"
#include "GUI/Source/GUISequenceType.h"

#include <string>
#include <vector>

// Null outside 0-13.
const char* EasingName(int type);
// The type of the name; linear for null or a name not in the table.
EASEING_TYPE EasingTypeOf(const char* name);
// "0.0" or "1.0"; "0.0" outside 0-13.
const char* EasingDefaultOption(int type);
// The fourteen names in type order.
std::vector<std::string> EasingNames();

// Null outside Pos..Sound.
const char* PropertyName(GUISequenceType type);
// The property of the name; Pos for null or a name not in the table.
GUISequenceType PropertyTypeOf(const char* name);
// Null for a name not in the table.
const char* ProposedValue(const char* name);
