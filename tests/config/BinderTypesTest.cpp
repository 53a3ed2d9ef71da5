// The widget binders: each type's own attributes at creation and after a
// live overlay.
#include "ScreenFixture.h"

#include "config/CCfgBuffer.h"
#include "config/CCfgClock.h"
#include "config/CCfgCrop.h"
#include "config/CCfgEditCtrl.h"
#include "config/CCfgLoadBar.h"
#include "config/CCfgMessageBox.h"
#include "config/CCfgMovingText.h"
#include "config/CCfgNumber.h"
#include "config/CCfgPlayerFace.h"
#include "config/CCfgScrollBar.h"
#include "config/CCfgStyleCtrl.h"
#include "config/CCfgTextCtrl.h"
#include "config/CCfgZoumadeng.h"
#include "config/TVKeys.h"

#include <functional>
#include <typeinfo>

namespace {

// Root key given to both the build and the overlay call, so the "live" changes are looked up for
// the screen these tests created.
constexpr const char* kBinders = "KW_BINDERS";

// One row per keyed widget of the fixture. The two callbacks run in separate passes, and an empty
// lambda means that pass has nothing to check for the type beyond what the loop itself tests.
struct TypeCase {
  const char* key;
  // Held as a pointer because type_info cannot be copied; the object a typeid expression refers to
  // lives until the program ends.
  const std::type_info* binder;
  // Checks the widget after the build, then after the "live" overlay.
  std::function<void(GUI*)> created;
  std::function<void(GUI*)> live;
};

// Precondition: the widget is non-null and really a T. The cast result is dereferenced unchecked,
// so the key of a row and the T used in its callbacks have to agree.
template <class T>
T& As(GUI* widget) {
  return *dynamic_cast<T*>(widget);
}

}  // namespace

// Builds the screen once, checks the rows as built, applies the overlay to the same widgets and
// checks them again. The load bar, for example, goes from 30 percent and horizontal to 80 percent
// and vertical.
TEST_F(ScreenTest, EachBinderAppliesItsOwnAttributesAtCreationAndLive) {
  const TypeCase cases[] = {
      {"KW_CROP", &typeid(CCfgCrop), [](GUI* w) { EXPECT_EQ(w->GetSize(), Size(50, 50)); },
       [](GUI*) {}},
      {"KW_BUFFER", &typeid(CCfgBuffer),
       [](GUI* w) {
         EXPECT_FLOAT_EQ(As<CCfgBuffer>(w).GetDisX(), 4);
         EXPECT_FLOAT_EQ(As<CCfgBuffer>(w).GetDisY(), 2.5f);
       },
       [](GUI* w) { EXPECT_FLOAT_EQ(As<CCfgBuffer>(w).GetDisX(), 9); }},
      {"KW_LOADBAR", &typeid(CCfgLoadBar),
       [](GUI* w) {
         EXPECT_FLOAT_EQ(As<CCfgLoadBar>(w).GetLoadPercent(), 30);
         EXPECT_FALSE(As<CCfgLoadBar>(w).IsVertical());
       },
       [](GUI* w) {
         EXPECT_FLOAT_EQ(As<CCfgLoadBar>(w).GetLoadPercent(), 80);
         EXPECT_TRUE(As<CCfgLoadBar>(w).IsVertical());
       }},
      {"KW_NUMBER", &typeid(CCfgNumber), [](GUI*) {}, [](GUI*) {}},
      {"KW_MARQUEE", &typeid(CCfgZoumadeng),
       [](GUI* w) {
         EXPECT_EQ(As<CCfgZoumadeng>(w).GetFontSize(), 20);
         EXPECT_FLOAT_EQ(As<CCfgZoumadeng>(w).GetMoveSpeed(), 2.5f);
       },
       [](GUI* w) { EXPECT_FLOAT_EQ(As<CCfgZoumadeng>(w).GetMoveSpeed(), 4); }},
      {"KW_TEXTCTRL", &typeid(CCfgTextCtrl),
       [](GUI* w) {
         auto& label = As<CCfgTextCtrl>(w);
         EXPECT_STREQ(label.GetText(), "hello");
         EXPECT_EQ(label.GetFontSize(), 20);
         EXPECT_EQ(label.GetLineLimit(), 5u);
         // The mask drops the top eight bits, so only the low 24 bits of the color are compared
         // and the top byte may hold anything.
         EXPECT_EQ(label.GetTextColor() & 0xFFFFFF, 0x00FF00u);
       },
       [](GUI* w) {
         EXPECT_STREQ(As<CCfgTextCtrl>(w).GetText(), "bye");
         EXPECT_EQ(As<CCfgTextCtrl>(w).GetTextColor() & 0xFFFFFF, 0xFF0000u);
       }},
      // The element's scale multiplies the widget's own.
      {"KW_STYLE", &typeid(CCfgStyleCtrl), [](GUI* w) { EXPECT_FLOAT_EQ(w->GetScaleX(), 2); },
       [](GUI*) {}},
      // Page 0 falls back to 10, a line above the range is cut to it.
      {"KW_SCROLL", &typeid(CCfgScrollBar),
       [](GUI* w) {
         EXPECT_EQ(As<CCfgScrollBar>(w).GetScrollPage(), 10);
         EXPECT_EQ(As<CCfgScrollBar>(w).GetScrollLine(), 100);
         EXPECT_EQ(As<CCfgScrollBar>(w).GetFocusGui(), nullptr);  // a plain widget, no button
       },
       [](GUI* w) { EXPECT_EQ(As<CCfgScrollBar>(w).GetScrollPage(), 20); }},
      {"KW_CLOCK", &typeid(CCfgClock), [](GUI*) {}, [](GUI*) {}},
      {"KW_BOX", &typeid(CCfgMessageBox),
       [](GUI* w) {
         EXPECT_EQ(As<CCfgMessageBox>(w).GetOutTime(), 10u);
         EXPECT_TRUE(As<CCfgMessageBox>(w).GetReverseCenter());
       },
       [](GUI* w) { EXPECT_EQ(As<CCfgMessageBox>(w).GetOutTime(), 0u); }},
      {"KW_USER", &typeid(CCfgEditCtrl),
       [](GUI* w) {
         auto& edit = As<CCfgEditCtrl>(w);
         EXPECT_EQ(edit.GetLineLimit(), 18u);
         EXPECT_EQ(edit.GetTextColor() & 0xFFFFFF, 0x000000u);
         EXPECT_EQ(edit.GetHolderTextColor() & 0xFFFFFF, 0x888888u);
         EXPECT_STREQ(edit.GetHolderText(), "");
       },
       [](GUI* w) { EXPECT_STREQ(As<CCfgEditCtrl>(w).GetText(), "me"); }},
      {"KW_PASSWORD", &typeid(CCfgEditCtrl),
       [](GUI* w) { EXPECT_EQ(As<CCfgEditCtrl>(w).GetLineLimit(), 8u); }, [](GUI*) {}},
      {"KW_MOVING", &typeid(CCfgMovingText),
       [](GUI* w) {
         EXPECT_EQ(As<CCfgMovingText>(w).GetMoveFrame(), 60);
         EXPECT_EQ(As<CCfgMovingText>(w).GetFontName(), "sans");
         EXPECT_EQ(As<CCfgMovingText>(w).GetFadeInFrame(), 5);
       },
       [](GUI* w) { EXPECT_EQ(As<CCfgMovingText>(w).GetMoveFrame(), 90); }},
      {"KW_FACE", &typeid(CCfgPlayerFace),
       [](GUI* w) {
         EXPECT_EQ(As<CCfgPlayerFace>(w).GetElapseTime(), 16);
         EXPECT_EQ(As<CCfgPlayerFace>(w).GetLPInfo(), nullptr);
       },
       [](GUI* w) { EXPECT_EQ(As<CCfgPlayerFace>(w).GetElapseTime(), 200); }},
  };
  // Must be alive before the build, since it only holds lines written during its lifetime and the
  // message about the child is logged while the tree is created.
  LogLines log;
  ASSERT_TRUE(ui->CreateCfgUI(Fixture("binders.xml"), kBinders, Parent(960, 640)));
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.key);
    GUI* widget = Gui(c.key);
    ASSERT_NE(widget, nullptr);
    // typeid on the dereferenced pointer gives the dynamic type, so a class derived from the
    // expected binder fails here too, where a dynamic_cast would accept it.
    EXPECT_EQ(typeid(*widget), *c.binder);
    c.created(widget);
  }
  // A keyed child of another kind than its part stays unset, logged.
  EXPECT_TRUE(Logged(log, "Child KW_SCROLL_BTN_MOVE Is Of Another Kind"));
  EXPECT_FALSE(Gui("KW_BLINK_BACK")->IsVisible());
  // An edit field is made at its element's size, cut to whole units.
  EXPECT_EQ(Gui("KW_USER")->GetSize(), Size(120, 30));
  // Has to follow the whole first pass: it changes the widgets in place, and a "created" check run
  // later would see overlay values, such as a scroll page of 20 instead of 10.
  ASSERT_TRUE(ui->UpdateCfgUI(Fixture("binders.xml"), kBinders, "live"));
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.key);
    c.live(Gui(c.key));
  }
}

// Walks one edit field through its key handling: sideways keys leave it alone, the center key
// gives it focus, and Down makes it give up key input.
TEST_F(ScreenTest, EditFieldOpensOnOkIgnoresSidewaysAndLeavesUpOrDown) {
  ASSERT_TRUE(ui->CreateCfgUI(Fixture("binders.xml"), kBinders, Parent(960, 640)));
  auto& edit = As<CCfgEditCtrl>(Gui("KW_USER"));
  // Key input is switched on by hand so that the later checks of this flag show a change made by
  // the field itself.
  edit.SetKeyEnable(TRUE);
  edit.OnKeyDown(TVKeys::kLeft, 0);
  edit.OnKeyDown(TVKeys::kRight, 0);
  EXPECT_FALSE(edit.IsFocus());
  EXPECT_TRUE(edit.IsKeyEnable());
  edit.OnKeyDown(TVKeys::kCenter, 0);
  EXPECT_TRUE(edit.IsFocus());
  // Sent while the field has focus, so this tests leaving an open field, not passing over a closed
  // one.
  edit.OnKeyDown(TVKeys::kDown, 0);
  EXPECT_FALSE(edit.IsKeyEnable());
  // A focus-taken command arriving after the field has left must answer 0 and must not switch key
  // input back on.
  EXPECT_EQ(edit.OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusTaken), 0u);
  EXPECT_FALSE(edit.IsKeyEnable());
}
