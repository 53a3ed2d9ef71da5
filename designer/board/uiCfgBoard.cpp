/*
 * Shows the layout attributes of one binder as editable rows and pickers, and writes edits back to
 * its record. Two tables drive it: kRowPlans says where each row stands and how it is edited,
 * kRules how an attribute is read and written as text. SetBoardWithBinder fills the rows from the
 * record. An edit comes back through OnChildCommand, which tidies the row's text and passes it to
 * SaveChange; that writes the record, remembers the old text, updates the binder and tells the
 * owner. Edits still remembered when another binder is shown are put back first.
 */
#include "designer/board/uiCfgBoard.h"

#include "designer/DesignerCodes.h"
#include "designer/tree/DrawRect.h"
#include "designer/board/BoardEdits.h"
#include "designer/board/uiCfgItem.h"
#include "designer/board/uiMenu.h"
#include "designer/board/uiResBoard.h"

#include "config/CBinder.h"
#include "config/CCfg.h"
#include "config/CLCFG.h"

#include "GUI/Source/HandleRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

GUI_IMPLEMENT_CLASS(uiCfgBoard, uiDrawCtrl)

namespace {

constexpr LONG kRowHeight = 24;
// As wide as a half-width row, so each picker of a pair stands exactly over its own alignment row.
constexpr LONG kPickerSize = 56;

// Indexed by the alignment's numeric value. The first letter belongs to the reference picker and
// the second to the widget's own picker, as SetBoardWithBinder splits them.
constexpr const char* kHorWords[] = {"LL", "LC", "LR", "CL", "CC", "CR", "RL", "RC", "RR"};
constexpr const char* kVerWords[] = {"TT", "TC", "TB", "CT", "CC", "CB", "BT", "BC", "BB"};
// Runs down the columns while the picker runs along the rows: index 1 is "LC" here, but the
// picker's cell 1 is "CT". An enum value must therefore not be used as a cell number; the two meet
// through the word.
constexpr const char* kSizeWords[] = {"LT", "LC", "LB", "CT", "CC", "CB", "RT", "RC", "RB"};
// A picker cell (3 x row + column) as a size-anchor word.
constexpr const char* kCellWords[] = {"LT", "CT", "RT", "LC", "CC", "RC", "LB", "CB", "RB"};

// The array is taken by reference with its size, so a table with other than nine words does not
// compile. A value outside the table gives an empty text.
template <typename Align>
std::string Word(const char* const (&words)[9], Align value) {
  const int v = static_cast<int>(value);
  return v >= 0 && v < 9 ? words[v] : "";
}

std::string Flag(BOOL on) { return on ? "T" : "F"; }
std::string Whole(long value) {
  char text[32];
  std::snprintf(text, sizeof text, "%ld", value);
  return text;
}
// Text that does not fit is cut by snprintf. The largest float with six decimals needs 39 digits,
// a sign, a point and 6 digits, 47 characters in all.
std::string Fixed(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// One attribute of a node's record: its text form and how a text is
// parsed into it (the field's value the default).
struct AttrRule {
  // Matched exactly, including case. The same name is the key of the edit maps and is what the
  // binder is told to update.
  const char* name;
  std::string (*read)(const CLCFG&);
  void (*write)(CLCFG&, const char*);
};

template <typename T>
void Parse(const char* text, T& field) {
  CCfg::Attribute(text, field, field);
}

// Looked up by name, so the order is free. The number format sets what counts as a change, because
// SaveChange compares texts: a scale stored as 1.04 reads "1.0", and entering 1.0 is then no edit.
// TV goes through atoi, so a text without a leading number stores 0.
const AttrRule kRules[] = {
    {"Type", [](const CLCFG& r) { return r.m_strType; }, [](CLCFG& r, const char* t) { r.m_strType = t; }},
    {"Key", [](const CLCFG& r) { return r.m_strKey; }, [](CLCFG& r, const char* t) { r.m_strKey = t; }},
    {"Caption", [](const CLCFG& r) { return r.m_strCaption; }, [](CLCFG& r, const char* t) { r.m_strCaption = t; }},
    {"Res", [](const CLCFG& r) { return r.m_strRes; }, [](CLCFG& r, const char* t) { r.m_strRes = t; }},
    {"Render", [](const CLCFG& r) { return Flag(r.m_bRender); }, [](CLCFG& r, const char* t) { Parse(t, r.m_bRender); }},
    {"Capture", [](const CLCFG& r) { return Flag(r.m_bCapture); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_bCapture); }},
    {"Filling", [](const CLCFG& r) { return Flag(r.m_bFilling); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_bFilling); }},
    {"FlipX", [](const CLCFG& r) { return Flag(r.m_bFlipX); }, [](CLCFG& r, const char* t) { Parse(t, r.m_bFlipX); }},
    {"FlipY", [](const CLCFG& r) { return Flag(r.m_bFlipY); }, [](CLCFG& r, const char* t) { Parse(t, r.m_bFlipY); }},
    {"DragDrop", [](const CLCFG& r) { return Flag(r.m_bDragDrop); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_bDragDrop); }},
    {"AutoRelease", [](const CLCFG& r) { return Flag(r.m_bAutoRelease); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_bAutoRelease); }},
    {"FixSize", [](const CLCFG& r) { return Flag(r.m_bFixSize); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_bFixSize); }},
    {"SkewX", [](const CLCFG& r) { return Fixed("%0.1f", r.m_fSkewX); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_fSkewX); }},
    {"SkewY", [](const CLCFG& r) { return Fixed("%0.1f", r.m_fSkewY); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_fSkewY); }},
    {"ScaleX", [](const CLCFG& r) { return Fixed("%0.1f", r.m_fScaleX); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_fScaleX); }},
    {"ScaleY", [](const CLCFG& r) { return Fixed("%0.1f", r.m_fScaleY); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_fScaleY); }},
    {"Rotation", [](const CLCFG& r) { return Fixed("%0.1f", r.m_fRotation); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_fRotation); }},
    {"OffsetX", [](const CLCFG& r) { return Fixed("%0.0f", r.m_ptOffset.x); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_ptOffset.x); }},
    {"OffsetY", [](const CLCFG& r) { return Fixed("%0.0f", r.m_ptOffset.y); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_ptOffset.y); }},
    {"StartOffsetX", [](const CLCFG& r) { return Fixed("%0.0f", r.m_ptStartOffset.x); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_ptStartOffset.x); }},
    {"StartOffsetY", [](const CLCFG& r) { return Fixed("%0.0f", r.m_ptStartOffset.y); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_ptStartOffset.y); }},
    {"EndOffsetX", [](const CLCFG& r) { return Fixed("%0.0f", r.m_ptEndOffset.x); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_ptEndOffset.x); }},
    {"EndOffsetY", [](const CLCFG& r) { return Fixed("%0.0f", r.m_ptEndOffset.y); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_ptEndOffset.y); }},
    {"SizeW", [](const CLCFG& r) { return Fixed("%0.0f", r.m_szSize.cx); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_szSize.cx); }},
    {"SizeH", [](const CLCFG& r) { return Fixed("%0.0f", r.m_szSize.cy); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_szSize.cy); }},
    {"TV", [](const CLCFG& r) { return Whole(r.m_nTV); },
     [](CLCFG& r, const char* t) { r.m_nTV = static_cast<LONG>(std::atoi(t)); }},
    {"HorAlign", [](const CLCFG& r) { return Word(kHorWords, r.m_eHorAlign); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_eHorAlign); }},
    {"VerAlign", [](const CLCFG& r) { return Word(kVerWords, r.m_eVerAlign); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_eVerAlign); }},
    {"StartSizeAlign", [](const CLCFG& r) { return Word(kSizeWords, r.m_eStartSizeAlign); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_eStartSizeAlign); }},
    {"EndSizeAlign", [](const CLCFG& r) { return Word(kSizeWords, r.m_eEndSizeAlign); },
     [](CLCFG& r, const char* t) { Parse(t, r.m_eEndSizeAlign); }},
};

// Null for an unknown name; the name itself must not be null, which both callers check first.
const AttrRule* RuleOf(const char* name) {
  for (const AttrRule& rule : kRules)
    if (std::strcmp(rule.name, name) == 0) return &rule;
  return nullptr;
}

enum class Input { Menu, Edit, Res };

// How each row is made: attribute, caption, width, place (y from the
// board's y0), and its input (menu number or input mode).
struct RowPlan {
  uiCfgBoard::Row row;
  const char* name;
  // Empty for the second row of a pair, which shares the caption of the first.
  const char* caption;
  LONG width;
  FLOAT x;
  FLOAT y;
  Input input;
  // Read as a menu type for Menu and as an input mode for Edit; not used for Res.
  int param;
};

constexpr int kWord = uiCfgItem::kWordInput;
constexpr int kNumber = uiCfgItem::kNumberInput;

// Columns are packed so the whole board fits a 960-wide screen: each
// starts a 10-unit gap after the previous one's right edge plus the
// width of its own right-aligned captions (18 units a character, 4 apart).
constexpr FLOAT kColumnGap = 10;
// Two half-width rows with a gap of 8 span 56 + 8 + 56 = 120, the width of a full row.
constexpr FLOAT kPairStep = 56 + 8;
constexpr FLOAT kColumn1 = 95;
constexpr FLOAT kColumn2 = kColumn1 + 120 + kColumnGap + 2 * 18 + 4;
constexpr FLOAT kColumn3 = kColumn2 + 120 + kColumnGap + 4 * 18 + 4;
constexpr FLOAT kColumn4 = kColumn3 + 55 + kColumnGap + 4 * 18 + 4;
// The columns come out at 95, 265, 471, 612 and 818, so the last pair ends at 818 + 120 = 938,
// inside the 960.
constexpr FLOAT kColumn5 = kColumn4 + 120 + kColumnGap + 4 * 18 + 4;

// The entries must stand in the order of the Row enum, because PlanOf indexes the table by row
// number. The size pair and the end-offset pair have the same place on purpose: CheckSize shows
// one pair and hides the other.
constexpr RowPlan kRowPlans[] = {
    {uiCfgBoard::ROW_TYPE, "Type", "类型", 120, kColumn1, 0, Input::Menu, uiMenu::MENU_TYPE_NAME},
    {uiCfgBoard::ROW_KEY, "Key", "关键字", 120, kColumn1, 36, Input::Edit, kWord},
    {uiCfgBoard::ROW_CAPTION, "Caption", "标题", 120, kColumn1, 72, Input::Edit, kWord},
    {uiCfgBoard::ROW_TV, "TV", "TV值", 120, kColumn1, 108, Input::Edit, kNumber},
    {uiCfgBoard::ROW_ROTATION, "Rotation", "旋转", 120, kColumn1, 144, Input::Edit, kNumber},
    {uiCfgBoard::ROW_RES, "Res", "资源", 120, kColumn2, 0, Input::Res, 0},
    {uiCfgBoard::ROW_FILLING, "Filling", "填充", 120, kColumn2, 36, Input::Menu, uiMenu::MENU_FLAG},
    {uiCfgBoard::ROW_FLIPX, "FlipX", "翻转", 56, kColumn2, 72, Input::Menu, uiMenu::MENU_FLAG},
    {uiCfgBoard::ROW_FLIPY, "FlipY", "", 56, kColumn2 + kPairStep, 72, Input::Menu, uiMenu::MENU_FLAG},
    {uiCfgBoard::ROW_SKEWX, "SkewX", "变形", 56, kColumn2, 108, Input::Edit, kNumber},
    {uiCfgBoard::ROW_SKEWY, "SkewY", "", 56, kColumn2 + kPairStep, 108, Input::Edit, kNumber},
    {uiCfgBoard::ROW_SCALEX, "ScaleX", "缩放", 56, kColumn2, 144, Input::Edit, kNumber},
    {uiCfgBoard::ROW_SCALEY, "ScaleY", "", 56, kColumn2 + kPairStep, 144, Input::Edit, kNumber},
    {uiCfgBoard::ROW_CAPTURE, "Capture", "触碰接收", 55, kColumn3, 0, Input::Menu, uiMenu::MENU_FLAG},
    {uiCfgBoard::ROW_RENDER, "Render", "显示", 55, kColumn3, 36, Input::Menu, uiMenu::MENU_FLAG},
    {uiCfgBoard::ROW_DRAGDROP, "DragDrop", "可拖动", 55, kColumn3, 72, Input::Menu, uiMenu::MENU_FLAG},
    {uiCfgBoard::ROW_AUTORELEASE, "AutoRelease", "动态创建", 55, kColumn3, 108, Input::Menu, uiMenu::MENU_FLAG},
    {uiCfgBoard::ROW_HORALIGN, "HorAlign", "位置对齐", 56, kColumn4, 72, Input::Menu, uiMenu::MENU_HOR_ALIGN},
    {uiCfgBoard::ROW_VERALIGN, "VerAlign", "", 56, kColumn4 + kPairStep, 72, Input::Menu, uiMenu::MENU_VER_ALIGN},
    {uiCfgBoard::ROW_OFFSETX, "OffsetX", "位置偏移", 56, kColumn4, 108, Input::Edit, kNumber},
    {uiCfgBoard::ROW_OFFSETY, "OffsetY", "", 56, kColumn4 + kPairStep, 108, Input::Edit, kNumber},
    {uiCfgBoard::ROW_FIXSIZE, "FixSize", "固定尺寸", 120, kColumn4, 144, Input::Menu, uiMenu::MENU_FLAG},
    {uiCfgBoard::ROW_STARTSIZEALIGN, "StartSizeAlign", "尺寸对齐", 56, kColumn5, 72, Input::Menu, uiMenu::MENU_SIZE_ALIGN},
    {uiCfgBoard::ROW_ENDSIZEALIGN, "EndSizeAlign", "", 56, kColumn5 + kPairStep, 72, Input::Menu, uiMenu::MENU_SIZE_ALIGN},
    {uiCfgBoard::ROW_STARTOFFSETX, "StartOffsetX", "起点偏移", 56, kColumn5, 108, Input::Edit, kNumber},
    {uiCfgBoard::ROW_STARTOFFSETY, "StartOffsetY", "", 56, kColumn5 + kPairStep, 108, Input::Edit, kNumber},
    {uiCfgBoard::ROW_ENDOFFSETX, "EndOffsetX", "终点偏移", 56, kColumn5, 144, Input::Edit, kNumber},
    {uiCfgBoard::ROW_ENDOFFSETY, "EndOffsetY", "", 56, kColumn5 + kPairStep, 144, Input::Edit, kNumber},
    {uiCfgBoard::ROW_SIZEW, "SizeW", "尺寸", 56, kColumn5, 144, Input::Edit, kNumber},
    {uiCfgBoard::ROW_SIZEH, "SizeH", "", 56, kColumn5 + kPairStep, 144, Input::Edit, kNumber},
};

const RowPlan& PlanOf(uiCfgBoard::Row row) { return kRowPlans[row]; }

// What a row's edit needs before it is saved, and whether the frame must
// follow the widget afterwards.
enum class Before { Nothing, Number1, Number0, Res, Size, Whole };

// The decimals must match the row's format in kRules. Rotation reads back as "5.0", so an entered
// "5" has to become "5.0" first, or SaveChange would take it for a change.
Before BeforeOf(uiCfgBoard::Row row) {
  switch (row) {
    case uiCfgBoard::ROW_SKEWX: case uiCfgBoard::ROW_SKEWY: case uiCfgBoard::ROW_SCALEX:
    case uiCfgBoard::ROW_SCALEY: case uiCfgBoard::ROW_ROTATION:
      return Before::Number1;
    case uiCfgBoard::ROW_OFFSETX: case uiCfgBoard::ROW_OFFSETY: case uiCfgBoard::ROW_SIZEW:
    case uiCfgBoard::ROW_SIZEH: case uiCfgBoard::ROW_STARTOFFSETX: case uiCfgBoard::ROW_STARTOFFSETY:
    case uiCfgBoard::ROW_ENDOFFSETX: case uiCfgBoard::ROW_ENDOFFSETY:
      return Before::Number0;
    case uiCfgBoard::ROW_RES: return Before::Res;
    case uiCfgBoard::ROW_FIXSIZE: return Before::Size;
    case uiCfgBoard::ROW_TV: return Before::Whole;
    default: return Before::Nothing;
  }
}

bool FollowsWidget(uiCfgBoard::Row row) {
  switch (row) {
    case uiCfgBoard::ROW_RES: case uiCfgBoard::ROW_HORALIGN: case uiCfgBoard::ROW_VERALIGN:
    case uiCfgBoard::ROW_STARTSIZEALIGN: case uiCfgBoard::ROW_ENDSIZEALIGN: case uiCfgBoard::ROW_FIXSIZE:
      return true;
    default:
      // Takes in the offset and size rows, which are exactly those tidied to whole numbers. Skew,
      // scale and rotation fall through to false.
      return BeforeOf(row) == Before::Number0;
  }
}

// A row that was not made and a row without text both read as empty, so callers need no null
// checks.
std::string TextOf(const uiCfgItem* row) {
  const char* text = row ? row->GetText() : nullptr;
  return text ? text : "";
}

}  // namespace

// A command carries only integers, so the edit travels as a handle to m_change, which the receiver
// resolves with GetChange. The handle lives as long as the board.
uiCfgBoard::uiCfgBoard() : m_nChangeHandle(HandleRegistry::Register(&m_change)) {}

// The handle must not outlive m_change, which is a member of this object.
uiCfgBoard::~uiCfgBoard() { HandleRegistry::Unregister(m_nChangeHandle); }

// The result points into the board's single m_change, which the next edit overwrites, so it should
// be read while the command is being handled.
const uiCfgBoard::Change* uiCfgBoard::GetChange(UINT handle) { return HandleRegistry::Find<Change>(handle); }

BOOL uiCfgBoard::OnUpdate(FLOAT) { return TRUE; }

BOOL uiCfgBoard::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) {
  if (!uiDrawCtrl::Create(caption, w, h, owner, extra)) return FALSE;
  // A failure leaves the rows made so far in their slots; CreateAllItem skips filled slots when it
  // is called again.
  if (!CreateAllItem()) return FALSE;
  DrawRect(*this, {0, 0, GetGuiW(), 2}, 0xFF000000, 0, 0xFF000000);
  DrawRect(*this, {0, 2, GetGuiW(), GetGuiH()}, 0xFF181818, 0, 0xFF000000);
  return TRUE;
}

bool uiCfgBoard::CreateAllItem() {
  // Centres the block of rows: the lowest starts at 144 and is 24 high, which makes 168. A board
  // 200 high starts its rows at 16.
  const FLOAT y0 = (GetGuiH() - 168) / 2;
  const auto makePicker = [&](Picker picker, FLOAT x) {
    if (m_pickers[picker]) return true;
    auto* align = new uiAlign();
    // Until AppendChild succeeds nothing else holds the picker, so it is deleted here on failure.
    // The rows below follow the same rule.
    if (!align->Create("uiAlign", kPickerSize, kPickerSize, this, nullptr) || !AppendChild(align, x, y0 + 4)) {
      delete align;
      return false;
    }
    m_pickers[picker] = align;
    return true;
  };
  for (const RowPlan& plan : kRowPlans) {
    // Each pair of pickers stands above the alignment rows of its column.
    if (plan.row == ROW_HORALIGN &&
        !(makePicker(PICK_REFERENCE, kColumn4) && makePicker(PICK_OWN, kColumn4 + kPairStep)))
      return false;
    if (plan.row == ROW_STARTSIZEALIGN && !(makePicker(PICK_START, kColumn5) && makePicker(PICK_END, kColumn5 + kPairStep))) return false;
    if (m_rows[plan.row]) continue;
    auto* row = new uiCfgItem();
    if (!row->Create(plan.caption, plan.width, kRowHeight, this, nullptr) || !AppendChild(row, plan.x, y0 + plan.y)) {
      delete row;
      return false;
    }
    m_rows[plan.row] = row;
    if (plan.input == Input::Menu)
      row->InitWithMenu(uiMenu::GetMenu(static_cast<uiMenu::MENU_TYPE>(plan.param)));
    else if (plan.input == Input::Edit)
      row->InitWithEdit(plan.param);
    else
      row->InitWithResBoard(uiResBoard::shareResBoard());
  }
  // The size rows lie on top of the end-offset rows, so they start hidden; CheckSize decides
  // between them once a binder is set.
  m_rows[ROW_SIZEW]->SetRender(FALSE);
  m_rows[ROW_SIZEH]->SetRender(FALSE);
  return true;
}

// No value means an unknown name or no record, which differs from an attribute whose text is
// empty. ShowRow relies on this and leaves the row's text alone when there is no value.
std::optional<std::string> uiCfgBoard::GetStringFromCfg(const char* name, CCfg* cfg) {
  const AttrRule* rule = name ? RuleOf(name) : nullptr;
  const CLCFG* record = cfg ? cfg->GetLpCfg() : nullptr;
  if (!rule || !record) return std::nullopt;
  return rule->read(*record);
}

void uiCfgBoard::SaveChange(const char* name, const char* text, signed char revert) {
  if (!name || !text || !m_lpCurBinder) return;
  CCfg* cfg = m_lpCurBinder->GetCfg();
  CLCFG* record = cfg ? cfg->GetLpCfg() : nullptr;
  const AttrRule* rule = RuleOf(name);
  if (!record || !rule) return;
  const std::string now = rule->read(*record);
  // An unchanged text ends here, with no edit remembered and no command sent. Rows and pickers can
  // therefore report a value that was merely shown again.
  if (now == text) return;
  // Keeps the first text only: a caption going from "a" to "b" to "c" remembers "a" as the
  // original and "c" as the latest. Writing back does not enter anything here.
  if (!revert) m_mapOrgAttrs.try_emplace(name, now);
  // The record is written before the binder is told, since UpdateAttribute receives the name and
  // not the new text.
  rule->write(*record, text);
  m_mapNewAttrs[name] = text;
  m_lpCurBinder->UpdateAttribute(name, 1);
  if (!revert) {
    // Filled before the command is sent, because the receiver gets nothing but the handle.
    m_change = {name, text};
    SendChildCommand(DesignerCodes::kEditMade, m_nChangeHandle, 0);
  }
}

// Needs a current binder; SetBoardWithBinder calls it only after checking that there is one.
void uiCfgBoard::ShowRow(Row row) {
  if (uiCfgItem* item = m_rows[row])
    if (const auto text = GetStringFromCfg(PlanOf(row).name, m_lpCurBinder->GetCfg())) item->SetText(text->c_str());
}

void uiCfgBoard::SetBoardWithBinder(CBinder* b) {
  // Showing the same binder again keeps its unsaved edits and does not reread the rows.
  if (b == m_lpCurBinder) return;
  // Has to come before the switch, because SaveChange writes to m_lpCurBinder. The previous binder
  // must still exist if it has unsaved edits.
  PutBackEdits(*this);
  m_lpCurBinder = b;
  if (!b || !b->GetCfg()) {
    for (uiCfgItem* row : m_rows)
      if (row) row->SetText("");
  } else {
    for (Row row : {ROW_TYPE, ROW_KEY, ROW_CAPTION, ROW_RENDER, ROW_CAPTURE, ROW_RES, ROW_FILLING, ROW_FLIPX,
                    ROW_FLIPY, ROW_SKEWX, ROW_SKEWY, ROW_DRAGDROP, ROW_SCALEX, ROW_SCALEY, ROW_ROTATION, ROW_TV,
                    ROW_AUTORELEASE})
      ShowRow(row);
    CCfg* cfg = b->GetCfg();
    const std::string h = GetStringFromCfg("HorAlign", cfg).value_or("");
    const std::string v = GetStringFromCfg("VerAlign", cfg).value_or("");
    // The row texts are set before the pickers. A picker that changes cell sends kAlignChosen,
    // whose handler edits the row's text and saves it; with the new text already there, the result
    // equals the record and no edit is made.
    if (h.size() > 1 && m_rows[ROW_HORALIGN]) m_rows[ROW_HORALIGN]->SetText(h.c_str());
    if (v.size() > 1 && m_rows[ROW_VERALIGN]) m_rows[ROW_VERALIGN]->SetText(v.c_str());
    if (h.size() > 1 && v.size() > 1) {
      // Each picker takes one letter from both words: "LR" and "TB" give the reference picker
      // "LT", cell 0, and the own picker "RB", cell 8.
      if (m_pickers[PICK_REFERENCE]) m_pickers[PICK_REFERENCE]->SetAlignTypeWithString({h[0], v[0]});
      if (m_pickers[PICK_OWN]) m_pickers[PICK_OWN]->SetAlignTypeWithString({h[1], v[1]});
    }
    for (Row row : {ROW_OFFSETX, ROW_OFFSETY, ROW_FIXSIZE, ROW_SIZEW, ROW_SIZEH}) ShowRow(row);
    // An empty or unknown word matches no cell, so the picker then keeps the dot it had.
    if (m_pickers[PICK_START])
      m_pickers[PICK_START]->SetAlignTypeWithString(GetStringFromCfg("StartSizeAlign", cfg).value_or(""));
    if (m_pickers[PICK_END])
      m_pickers[PICK_END]->SetAlignTypeWithString(GetStringFromCfg("EndSizeAlign", cfg).value_or(""));
    for (Row row : {ROW_STARTSIZEALIGN, ROW_ENDSIZEALIGN, ROW_STARTOFFSETX, ROW_STARTOFFSETY, ROW_ENDOFFSETX,
                    ROW_ENDOFFSETY})
      ShowRow(row);
  }
  // Both checks read the row texts, so they follow the filling. With blank rows, the resource rows
  // and stretch rows are hidden and the size rows are shown.
  CheckRes();
  CheckSize();
}

// Replaces one letter in each word and leaves the other picker's letter alone. With "LL" and "TT",
// cell 5 from the own picker is column 2 and row 1, which gives "LR" and "TC". Words shorter than
// two letters are left as they are, since there is no letter to replace.
void uiCfgBoard::SetPosAlignItemText(uiAlign::ALIGN_TYPE cell, uiAlign* picker) {
  uiCfgItem* horRow = m_rows[ROW_HORALIGN];
  uiCfgItem* verRow = m_rows[ROW_VERALIGN];
  if (!horRow || !verRow) return;
  std::string hor = TextOf(horRow);
  std::string ver = TextOf(verRow);
  const int c = static_cast<int>(cell);
  if (hor.size() < 2 || ver.size() < 2 || c < 0 || c > 8) return;
  const std::size_t at = picker == m_pickers[PICK_OWN] ? 1 : 0;
  hor[at] = "LCR"[c % 3];
  ver[at] = "TCB"[c / 3];
  horRow->SetText(hor.c_str());
  verRow->SetText(ver.c_str());
}

// Here one cell is the whole word, unlike the position rows, where two pickers share each word.
void uiCfgBoard::SetSizeAlignItemText(uiAlign::ALIGN_TYPE cell, uiCfgItem* row) {
  const int c = static_cast<int>(cell);
  if (row && c >= 0 && c < 9) row->SetText(kCellWords[c]);
}

void uiCfgBoard::CheckRes() {
  const bool shown = !TextOf(m_rows[ROW_RES]).empty();
  for (Row row : {ROW_FILLING, ROW_FLIPX, ROW_FLIPY, ROW_SKEWX, ROW_SKEWY})
    if (m_rows[row]) m_rows[row]->SetRender(shown);
}

void uiCfgBoard::CheckSize() {
  // Only the exact text "F" counts as stretched, so an empty row is treated as a fixed size.
  const bool stretched = TextOf(m_rows[ROW_FIXSIZE]) == "F";
  for (uiAlign* picker : {m_pickers[PICK_START], m_pickers[PICK_END]})
    if (picker) picker->SetRender(stretched);
  for (Row row : {ROW_STARTSIZEALIGN, ROW_ENDSIZEALIGN, ROW_STARTOFFSETX, ROW_STARTOFFSETY, ROW_ENDOFFSETX,
                  ROW_ENDOFFSETY})
    if (m_rows[row]) m_rows[row]->SetRender(stretched);
  for (Row row : {ROW_SIZEW, ROW_SIZEH})
    if (m_rows[row]) m_rows[row]->SetRender(!stretched);
}

void uiCfgBoard::CheckNumber(uiCfgItem* row, unsigned decimals) {
  static constexpr const char* kFormats[] = {"%0.0f", "%0.1f", "%0.2f", "%0.3f", "%0.4f", "%0.5f", "%0.6f"};
  const char* text = row ? row->GetText() : nullptr;
  if (!text || decimals >= std::size(kFormats)) return;
  // strtod reads the leading number and gives 0 when there is none: with no decimals "12.7px"
  // becomes "13" and "abc" becomes "0".
  const auto value = static_cast<float>(std::strtod(text, nullptr));
  row->SetText(Fixed(kFormats[decimals], value).c_str());
}

void uiCfgBoard::Notify(UINT cmd) { SendChildCommand(cmd, 0, 0); }

UINT uiCfgBoard::OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD) {
  if (cmd == DesignerCodes::kAlignChosen) {
    const auto cell = static_cast<uiAlign::ALIGN_TYPE>(w);
    // The null check matters because a picker slot that was not filled is null as well and would
    // compare equal to a null sender.
    if (from && (from == m_pickers[PICK_REFERENCE] || from == m_pickers[PICK_OWN])) {
      SetPosAlignItemText(cell, static_cast<uiAlign*>(from));
      // A picker changes a letter in both words, so both are saved; SaveChange drops the one that
      // stayed the same. The owner hears about the frame once, after both.
      SaveChange("HorAlign", TextOf(m_rows[ROW_HORALIGN]).c_str(), 0);
      SaveChange("VerAlign", TextOf(m_rows[ROW_VERALIGN]).c_str(), 0);
      Notify(DesignerCodes::kFrameMoved);
    } else if (from && (from == m_pickers[PICK_START] || from == m_pickers[PICK_END])) {
      const Row row = from == m_pickers[PICK_START] ? ROW_STARTSIZEALIGN : ROW_ENDSIZEALIGN;
      SetSizeAlignItemText(cell, m_rows[row]);
      SaveChange(PlanOf(row).name, TextOf(m_rows[row]).c_str(), 0);
      Notify(DesignerCodes::kFrameMoved);
    }
  } else if (cmd == DesignerCodes::kEditMade) {
    for (const RowPlan& plan : kRowPlans) {
      uiCfgItem* row = m_rows[plan.row];
      if (!row || row != from) continue;
      // The text is tidied before it is saved, so the row, the record and the remembered edit hold
      // the same form. CheckRes and CheckSize can run this early because they look at the row's
      // text and not at the record.
      switch (BeforeOf(plan.row)) {
        case Before::Number1: CheckNumber(row, 1); break;
        case Before::Number0: CheckNumber(row, 0); break;
        case Before::Res: CheckRes(); break;
        case Before::Size: CheckSize(); break;
        case Before::Whole: row->SetText(Whole(std::atoi(TextOf(row).c_str())).c_str()); break;
        case Before::Nothing: break;
      }
      SaveChange(plan.name, TextOf(row).c_str(), 0);
      // Sent after the save, when the binder has already been updated, so the owner places the
      // frame by the new layout.
      if (FollowsWidget(plan.row)) Notify(DesignerCodes::kFrameMoved);
      break;
    }
  }
  return 0;
}
