#pragma once
// The declared types of the widget toolkit's signatures. Every toolkit
// header includes this one.
//
//   BOOL GUI::SetVisible(BOOL visible);   // TRUE 1, FALSE 0
//   HGUI child = parent->GetChildByCaption("ok");

#include "GUI/Source/tagPoint.h"
#include "GUI/Source/tagRect.h"
#include "GUI/Source/tagSize.h"

#include <cstdint>

using BOOL = std::int8_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
using DWORD = std::uint32_t;
using BYTE = std::uint8_t;
using FLOAT = float;
using LPCSTR = const char*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

class GUI;
using HGUI = GUI*;

using Point = tagPoint;
using Size = tagSize;
using Rect = tagRect;
using LPRect = tagRect*;

// The file format of a widget snapshot (GUI::ShootToLocal).
enum IMAGE_TYPE : int {
  IMAGE_TYPE_JPEG = 0,
  IMAGE_TYPE_PNG = 1,
};
