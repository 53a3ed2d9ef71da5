/*
 * Runs queued messages from right to left through a cropped strip, one at a time. AddZoumadengMsg
 * builds the children on first use and queues the message, with Compose filling in templates and
 * noting colour runs. OnUpdateZoumadengMsg fetches the next showing through GetZoumadengMsg and
 * starts the move; the move's end reaches OnChildCommand, which asks for the next showing. A
 * message keeps the front of the queue until its showings are used up, so its repeats come before
 * later messages.
 */
#include "table/widgets/uiZoumadeng.h"

#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiCrop.h"

#include "GUI/Source/uiBMText.h"
#include "GUI/Source/Saturate.h"

#include "rules/CBaseFunc.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

GUI_IMPLEMENT_CLASS(uiZoumadeng, uiStyleCtrl)

namespace {

constexpr DWORD kWhite = 0xFFFFFFFF;
constexpr int kCropMargin = 5;
constexpr int kCountdownSlack = 10;

// "0x" and hexadecimal digits, or a decimal number.
DWORD colourOf(const std::string& text) {
  // strtoul gives 0 when it can read no number, so a bad colour field becomes 0 and not an error.
  if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    return static_cast<DWORD>(std::strtoul(text.c_str() + 2, nullptr, 16));
  }
  return static_cast<DWORD>(std::strtoul(text.c_str(), nullptr, 10));
}

// The bytes of the UTF-8 character that starts at the byte (1 for a stray
// byte, so that a broken text still moves on).
std::size_t charBytes(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// A template cut at its placeholders: the text before each placeholder,
// and the tail after the last one.
struct Pieces {
  std::vector<std::string> before;
  std::string tail;
};

Pieces cutTemplate(const std::string& text) {
  Pieces pieces;
  std::size_t from = 0;
  // A placeholder is a percent sign and whatever character follows: "Hi %s, won %d!" gives "Hi "
  // and ", won " with the tail "!". A percent sign at the very end stays as text.
  for (std::size_t at = text.find('%'); at != std::string::npos && at + 1 < text.size(); at = text.find('%', from)) {
    pieces.before.push_back(text.substr(from, at - from));
    // A broken last character may promise more bytes than are left; without the min, substr would
    // throw for a start past the end.
    from = std::min(text.size(), at + 1 + charBytes(static_cast<unsigned char>(text[at + 1])));
  }
  pieces.tail = text.substr(from);
  return pieces;
}

}  // namespace

uiZoumadeng::~uiZoumadeng() = default;

BOOL uiZoumadeng::AddZoumadengMsg(LPCSTR message) {
  if (!OnCreatChild()) {
    // OnCreatChild takes the presence of a child as a finished set, so a half-built one is removed
    // whole and the next call starts afresh.
    RemoveAllChilds(TRUE);
    m_lpCrop = nullptr;
    m_lpText = nullptr;
    m_lpConceal = nullptr;
    return FALSE;
  }
  std::vector<std::string> fields;
  CBaseFunc::stovs(message ? message : "", "|", fields);
  if (fields.empty()) return FALSE;
  ZoumadengMsgUiRoot queued;
  if (fields.size() == 1) {
    queued.strText = fields[0];
  } else if (!Compose(fields, queued)) {
    return FALSE;
  }
  m_queue.push_back(std::move(queued));
  // A hidden strip has to be started here; on a visible one the message waits its turn in the
  // queue.
  if (!IsVisible()) OnUpdateZoumadengMsg();
  return TRUE;
}

// Fields are the template, one "text,colour" per placeholder, then optionally the base colour and
// the number of showings. "You won %s|500,0xFFFF0000|0xFFFFFFFF|2" gives "You won 500" with a
// coloured run from 8 up to but not including 11, shown twice.
bool uiZoumadeng::Compose(const std::vector<std::string>& fields, ZoumadengMsgUiRoot& message) {
  const Pieces pieces = cutTemplate(fields[0]);
  const std::size_t count = pieces.before.size();
  if (fields.size() - 1 < count || !GetChildByIndex(1) || !m_lpConceal) return false;
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    std::vector<std::string> parts;
    CBaseFunc::stovs(fields[i + 1], ",", parts);
    if (parts.empty()) return false;
    text += pieces.before[i];
    TextIndexColorUiRoot run;
    // Counted before the value is appended, so the run starts at the value's first character.
    run.nFirst = CountChars(text);
    run.nEnd = run.nFirst + CountChars(parts[0]);
    if (parts.size() == 2) {
      run.dwColor = colourOf(parts[1]);
      run.bColored = 1;
    }
    text += parts[0];
    message.vctColors.push_back(run);
  }
  text += pieces.tail;
  message.strText = std::move(text);
  message.dwColor = fields.size() > count + 1 ? colourOf(fields[count + 1]) : kWhite;
  message.nTimes = fields.size() > count + 2 ? CBaseFunc::ston(fields[count + 2]) : 1;
  return true;
}

int uiZoumadeng::CountChars(const std::string& text) {
  // The hidden text does the counting, because colours are set by character index and UTF-8 byte
  // lengths would put the runs in the wrong place.
  m_lpConceal->SetText(text.c_str(), 0);
  return static_cast<int>(m_lpConceal->GetTextLength());
}

BOOL uiZoumadeng::GetZoumadengMsg() {
  while (!m_queue.empty() && m_queue.front().nTimes < 1) m_queue.pop_front();
  if (m_queue.empty() || !m_lpText) return FALSE;
  ZoumadengMsgUiRoot& message = m_queue.front();
  --message.nTimes;
  m_lpText->SetText(message.strText.c_str(), 0);
  const int length = static_cast<int>(m_lpText->GetTextLength());
  // The base colour covers the whole text first, which also wipes the runs of the previous
  // message; this message's runs then go on top.
  for (int i = 0; i < length; ++i) m_lpText->SetCharColor(static_cast<UINT>(i), message.dwColor);
  for (const TextIndexColorUiRoot& run : message.vctColors) {
    if (!run.bColored) continue;
    // A run may reach past what the text shows (its line limit).
    for (int i = std::max(run.nFirst, 0); i < std::min(run.nEnd, length); ++i) {
      m_lpText->SetCharColor(static_cast<UINT>(i), run.dwColor);
    }
  }
  return TRUE;
}

BOOL uiZoumadeng::OnUpdateZoumadengMsg() {
  if (!GetZoumadengMsg()) return FALSE;
  if (!IsVisible()) SetRender(TRUE);
  const FLOAT cropWidth = m_lpCrop->GetGuiW();
  const FLOAT textWidth = m_lpText->GetGuiW();
  const FLOAT y = m_lpText->GetStartPosY();
  m_lpText->SetStartPos(cropWidth, y);
  // The speed is a factor on the distance, so a larger value moves more slowly: 2 with a crop of
  // 300 and a text of 100 gives a move length of 800.
  const FLOAT travel = m_fMoveSpeed * (cropWidth + textWidth);
  m_lpText->AutoMoveTo(-textWidth, y, static_cast<UINT>(travel), 0);
  m_nCountdown = static_cast<int>(travel + kCountdownSlack);
  return TRUE;
}

BOOL uiZoumadeng::OnCreatChild() {
  if (GetChildTotal() > 0) return TRUE;
  const LONG width = TruncateToLong(GetGuiW());
  const LONG height = TruncateToLong(GetGuiH());
  auto* crop = new uiCrop();
  if (!crop->Create("Text_crop", width - 2 * kCropMargin, height, this, nullptr) ||
      !AppendChild(crop, kCropMargin, 0)) {
    delete crop;
    return FALSE;
  }
  m_lpCrop = crop;
  auto* text = new uiBMText();
  if (!text->Create("Text_Info", 0, 0, this, nullptr)) {
    delete text;
    return FALSE;
  }
  text->SetFontSize(m_nFontSize);
  // A sample text, set after the font size, gives the widget a height to centre by; the first
  // message replaces it.
  text->SetText("测试", 0);
  if (!crop->AppendChild(text, 0, (static_cast<FLOAT>(height) - text->GetGuiH()) / 2)) {
    delete text;
    return FALSE;
  }
  m_lpText = text;
  auto* conceal = new uiBMText();
  if (!conceal->Create("Text_Conceal", 0, 0, this, nullptr) || !AppendChild(conceal, 0, 0)) {
    delete conceal;
    return FALSE;
  }
  conceal->SetVisible(FALSE);
  m_lpConceal = conceal;
  return TRUE;
}

BOOL uiZoumadeng::OnCreate(LONG, LONG) { return TRUE; }

BOOL uiZoumadeng::OnUpdate(FLOAT dt) {
  if (m_nCountdown > 0) --m_nCountdown;
  if (IsVisible() && m_nCountdown < 0 && !OnUpdateZoumadengMsg()) SetRender(FALSE);
  return uiStyleCtrl::OnUpdate(dt);
}

UINT uiZoumadeng::OnChildCommand(HGUI, UINT cmd, UINT, DWORD) {
  // Once hidden here, the strip is started again by the next AddZoumadengMsg.
  if (cmd == GUICMD_MOVE_END && !OnUpdateZoumadengMsg()) SetRender(FALSE);
  return 0;
}
