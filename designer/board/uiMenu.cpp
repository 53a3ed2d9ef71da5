/*
 * Lays text entries out in columns and hands the chosen one to a callback. InitMenuMap builds the
 * shared menus from the MenuRows table and leaves them hidden in ms_mapMenu, where GetMenu finds
 * them by type. Whoever opens one sets the callback and shows it; a click on an entry then arrives
 * in OnChildCommand, which hides the menu and passes the text on. The map holds plain pointers, so
 * the destructor takes a dying menu out.
 */
#include "designer/board/uiMenu.h"

#include "designer/DesignerCodes.h"
#include "designer/anim/AniNames.h"
#include "designer/tree/DrawRect.h"
#include "designer/tree/uiNode.h"

#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/uiBMText.h"

#include <algorithm>

GUI_IMPLEMENT_CLASS(uiMenu, uiDrawCtrl)

std::map<uiMenu::MENU_TYPE, uiMenu*> uiMenu::ms_mapMenu;

namespace {

constexpr TextLayout kLeft = -1;
constexpr TextLayout kCentred = 0;

// The nine alignment words of one axis: reference edge, then own edge.
std::vector<std::string> AlignWords(const char* edges) {
  std::vector<std::string> words;
  // The own edge changes fastest: "LCR" gives LL, LC, LR, CL, CC, CR, RL, RC, RR. The braces make
  // a string of two characters.
  for (int reference = 0; reference < 3; ++reference)
    for (int own = 0; own < 3; ++own) words.push_back({edges[reference], edges[own]});
  return words;
}

// The animation numbers: the map's keys without a capital "G" (the keys
// built from key strings), in the map's order.
std::vector<std::string> AnimationNumbers() {
  GUIAnimation::AnimationMap animations;
  GUIAnimation::GetAnimationMap(animations);
  std::vector<std::string> numbers;
  for (const auto& entry : animations)
    if (entry.first.find('G') == std::string::npos) numbers.push_back(entry.first);
  return numbers;
}

struct MenuRow {
  uiMenu::MENU_TYPE type;
  std::vector<std::string> entries;
  TextLayout layout;
};

// The entry texts are values as well as captions: OnMenuCallBack is given the text of the clicked
// entry. The animation list is read at this moment, so GUIAnimation must have its animations by
// then; an empty list makes Create fail and ends the building at that row.
std::vector<MenuRow> MenuRows() {
  return {
      {uiMenu::MENU_TYPE_NAME,
       {"GUI", "Button", "StyleCtrl", "EditCtrl", "BMText", "ListBox", "Number", "PushButton", "MovingText",
        "DragCard", "PlayCard", "Clock", "PlayerMah", "OutMah", "ShowingMah", "CombMahList", "CardsList", "Buffer",
        "MessageBox", "PlayerFace", "ScrollBar", "Crop"},
       kLeft},
      {uiMenu::MENU_FLAG, {"T", "F"}, kCentred},
      {uiMenu::MENU_HOR_ALIGN, AlignWords("LCR"), kCentred},
      {uiMenu::MENU_VER_ALIGN, AlignWords("TCB"), kCentred},
      {uiMenu::MENU_SIZE_ALIGN, {"LT", "LC", "LB", "CT", "CC", "CB", "RT", "RC", "RB"}, kCentred},
      {uiMenu::MENU_EASING, EasingNames(), kCentred},
      {uiMenu::MENU_ANIMATION, AnimationNumbers(), kCentred},
      {uiMenu::MENU_ANI_PROPERTY,
       {"Pos", "DeltaPos", "Alpha", "AlphaWithChild", "Scale", "Rotation", "Frame", "Color", "Sound"},
       kCentred},
      {uiMenu::MENU_POSITION, {"Pos", "DeltaPos"}, kCentred},
      {uiMenu::MENU_ALPHA, {"Alpha", "AlphaWithChild"}, kCentred},
      {uiMenu::MENU_FRAME_COLOR_SOUND, {"Frame", "Color", "Sound"}, kCentred},
      {uiMenu::MENU_KEYFRAME, {"添加桢", "删除桢"}, kCentred},
  };
}

}  // namespace

uiMenu::~uiMenu() {
  // The menu does not store its type, so the map is searched by pointer. erase returns the next
  // entry, which keeps the loop valid.
  for (auto it = ms_mapMenu.begin(); it != ms_mapMenu.end();) {
    if (it->second == this)
      it = ms_mapMenu.erase(it);
    else
      ++it;
  }
}

BOOL uiMenu::OnUpdate(FLOAT) { return TRUE; }

void uiMenu::InitMenuMap(GUI* parent) {
  if (!ms_mapMenu.empty()) return;
  for (const MenuRow& row : MenuRows()) {
    auto* menu = new uiMenu();
    if (!menu->Create("uiMenu", 140, kEntryHeight, row.entries, row.layout, nullptr) ||
        (parent && !parent->AppendChild(menu, 0, 0))) {
      delete menu;
      return;
    }
    menu->SetRender(FALSE);
    ms_mapMenu[row.type] = menu;
  }
}

uiMenu* uiMenu::GetMenu(MENU_TYPE type) {
  // operator[] would add a null entry for an unknown type, and a map that is not empty stops
  // InitMenuMap.
  const auto found = ms_mapMenu.find(type);
  return found == ms_mapMenu.end() ? nullptr : found->second;
}

BOOL uiMenu::Create(LPCSTR caption, LONG w, LONG h, const std::vector<std::string>& entries, TextLayout layout,
                    HGUI owner) {
  if (entries.empty()) return FALSE;
  if (!uiDrawCtrl::Create(caption, w, h, owner, nullptr)) return FALSE;
  CreateMenuNode(entries, layout);
  return TRUE;
}

void uiMenu::CreateMenuNode(const std::vector<std::string>& entries, TextLayout layout) {
  for (uiNode* node : m_vctNodes) RemoveChild(node, TRUE);
  m_vctNodes.clear();
  const FLOAT w = GetGuiW();
  FLOAT x = 0;
  FLOAT y = 0;
  int columns = 1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto* node = new uiNode();
    if (!node->Create("MenuNode", static_cast<LONG>(w), kEntryHeight, this, nullptr) || !AppendChild(node, x, y)) {
      delete node;
      break;
    }
    if (uiBMText* label = node->GetLPText()) label->SetHorzLayout(layout);
    node->SetText(entries[i].c_str());
    node->SetDown_Up_BorderColor(0xCC181818, 0xCC3D3D3D, 0xCC000000);
    m_vctNodes.push_back(node);
    // Stopping at the last entry keeps a full column from opening an empty one: 11 entries stay in
    // one column.
    if (i + 1 == entries.size()) break;
    // Indexes 10, 20 and so on close a column, so the first holds 0 to 10 and later ones up to ten
    // entries. The 22 type names at width 140 fall into 11, 10 and 1: three columns, 420 wide and
    // 32 * 11 = 352 high.
    if (i > 0 && i % m_nRowsPerColumn == 0) {
      x += w;
      y = 0;
      ++columns;
    } else {
      y += kEntryHeight;
    }
  }
  if (columns > 1)
    SetSize(static_cast<LONG>(columns * w), kEntryHeight * (m_nRowsPerColumn + 1));
  else
    SetSize(static_cast<LONG>(w), static_cast<LONG>(kEntryHeight * m_vctNodes.size()));
  Refresh();
}

void uiMenu::ClearFocusState() {
  for (uiNode* node : m_vctNodes) node->SetCheck(0);
}

void uiMenu::Refresh() {
  Clear();
  DrawWhole(*this, 0x33000000, 0, 0xFF000000);
}

void uiMenu::OnCursorDown(UINT id, FLOAT x, FLOAT y) {
  if (IsRender() && !TestPointIn(x, y)) SetRender(FALSE);
  uiDrawCtrl::OnCursorDown(id, x, y);
}

UINT uiMenu::OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) {
  if (cmd != DesignerCodes::kNodeClicked) return uiDrawCtrl::OnChildCommand(from, cmd, w, l);
  const auto found = std::find(m_vctNodes.begin(), m_vctNodes.end(), from);
  if (found == m_vctNodes.end()) return 0;
  // Hidden before the callback, so that a callback which shows the menu again has the last word.
  SetRender(FALSE);
  if (m_lpCallBack) m_lpCallBack->OnMenuCallBack(this, (*found)->GetText());
  return 0;
}
