/*
 * Turns an integer into a row of picture frames. SetNumberWithBits checks the range, gets the
 * frame offsets from faceOf, hides the existing pictures, shows those it needs and has
 * ArrangeNumber size and place the row. FromAnimate must have made position 0 first, because later
 * positions take their resource name from it. Pictures stay once made and are reused by later
 * numbers.
 */
#include "table/widgets/uiNumber.h"

#include "GUI/Source/Saturate.h"

#include <cstdlib>
#include <vector>

GUI_IMPLEMENT_CLASS(uiNumber, GUI)

namespace {

constexpr int kFramesPerStyle = 12;
constexpr int kPlus = 10;
constexpr int kMinus = 11;
// Eight digits and a sign, or nine unsigned digits, take nine positions at most, so the digits of
// an accepted number fit the ten.
constexpr int kSignedLimit = 99999999;
constexpr int kUnsignedLimit = 999999999;

bool inRange(int number, BOOL sign) {
  return sign ? (number >= -kSignedLimit && number <= kSignedLimit) : (number >= 0 && number <= kUnsignedLimit);
}

// The frame offsets within a style group, left to right.
std::vector<int> faceOf(int number, int digits, BOOL sign) {
  std::vector<int> decimal;
  // Zero leaves this list empty; the padding or the fallback at the end supplies its 0. The range
  // check has run before, so abs cannot meet the lowest int, which it could not negate.
  for (int rest = std::abs(number); rest > 0; rest /= 10) decimal.insert(decimal.begin(), rest % 10);
  std::vector<int> face;
  if (sign && number != 0) {
    face.push_back(number > 0 ? kPlus : kMinus);
  } else if (!sign) {
    const int padding = digits - static_cast<int>(decimal.size());
    if (padding > 0) face.assign(static_cast<std::size_t>(padding), 0);
  }
  face.insert(face.end(), decimal.begin(), decimal.end());
  if (face.empty()) face.push_back(0);
  return face;
}

}  // namespace

uiNumber::~uiNumber() = default;

BOOL uiNumber::SetNumber(int number, BOOL sign) { return SetNumberWithBits(number, 0, sign); }

BOOL uiNumber::SetNumberWithBits(int number, int digits, BOOL sign) {
  if (!inRange(number, sign) || !m_lpNumber[0]) return FALSE;
  const std::vector<int> face = faceOf(number, digits, sign);
  for (HGUI position : m_lpNumber) {
    if (position) position->SetRender(FALSE);
  }
  const std::string resource = m_lpNumber[0]->GetResName();
  const int base = kFramesPerStyle * m_nStyle;
  for (std::size_t i = 0; i < face.size() && i < m_lpNumber.size(); ++i) {
    if (!m_lpNumber[i] && !CreateNumberGui(static_cast<int>(i), resource.c_str())) continue;
    m_lpNumber[i]->SetRender(TRUE);
    // For -7 in style 1 the face is 11, 7 and the base 12, which gives frames 23 and 19.
    m_lpNumber[i]->GoAniFrame(base + face[i], FALSE, FALSE);
  }
  ArrangeNumber();
  return TRUE;
}

void uiNumber::ArrangeNumber() {
  if (!m_lpNumber[0]) return;
  int shown = 0;
  for (HGUI position : m_lpNumber) {
    if (position && position->IsRender()) ++shown;
  }
  SetSize(TruncateToLong(m_lpNumber[0]->GetGuiW() * static_cast<float>(shown)), TruncateToLong(GetGuiH()));
  for (std::size_t i = 0; i < m_lpNumber.size(); ++i) {
    if (HGUI position = m_lpNumber[i]) position->SetStartPos(static_cast<float>(i) * position->GetGuiW(), 0);
  }
}

BOOL uiNumber::FromAnimate(LPCSTR caption, LPCSTR resource, LONG w, LONG h, HGUI owner, void*) {
  if (!Create(caption, w, h, owner, nullptr)) return FALSE;
  if (!CreateNumberGui(0, resource)) return FALSE;
  // CreateNumberGui has refused a null resource by now, so the string can be built from it.
  m_strResName = resource;
  SetSize(m_lpNumber[0]->GetSize());
  return TRUE;
}

BOOL uiNumber::OnCreate(LONG, LONG) { return TRUE; }

UINT uiNumber::OnChildCommand(HGUI, UINT, UINT, DWORD) { return 1; }

BOOL uiNumber::CreateNumberGui(int position, LPCSTR resource) {
  if (position < 0 || position >= kPositions || m_lpNumber[static_cast<std::size_t>(position)] || !resource) {
    return FALSE;
  }
  auto* picture = new GUI();
  if (!picture->FromAnimate("数字", resource, 0, 0, this, nullptr) || !AppendChild(picture, 0, 0)) {
    delete picture;
    return FALSE;
  }
  // Hidden until a number needs it, since ArrangeNumber counts the rendered positions for the
  // width.
  picture->SetRender(FALSE);
  m_lpNumber[static_cast<std::size_t>(position)] = picture;
  return TRUE;
}

HGUI uiNumber::GetPosition(int position) const {
  return position >= 0 && position < kPositions ? m_lpNumber[static_cast<std::size_t>(position)] : nullptr;
}
