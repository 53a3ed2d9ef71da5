// Each table widget keeps its own class record under its own name, on the
// base the kind tests climb to.

#include "table/widgets/uiBuffer.h"
#include "table/widgets/uiButton.h"
#include "table/widgets/uiClock.h"
#include "table/widgets/uiCrop.h"
#include "table/widgets/uiLoadBar.h"
#include "table/widgets/uiMessageBox.h"
#include "table/widgets/uiMovingText.h"
#include "table/widgets/uiNumber.h"
#include "table/widgets/uiPlayerFace.h"
#include "table/widgets/uiScrollBar.h"
#include "table/widgets/uiZoumadeng.h"

#include "GUI/Source/uiStyleCtrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

// Checks the runtime class records of the table widgets, one case per widget. A case holds a way
// to make the widget, its own record and the record of its expected direct base. Record<Widget>
// fills in the first two from the type, so a case names just the base, and the test compares them
// with what a fresh widget reports.
struct RecordCase {
  std::function<std::unique_ptr<GUI>()> make;
  RuntimeClassInfo* own;
  RuntimeClassInfo* base;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.own->GetClassName(); }

class ClassRecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(ClassRecordTest, TellsTheWidgetApart) {
  const std::unique_ptr<GUI> widget = GetParam().make();
  // Asked through a GUI pointer, so the answer has to come from the widget's real type.
  RuntimeClassInfo* own = widget->GetRuntimeClassInfo();
  EXPECT_EQ(own, GetParam().own);
  // A widget without a record of its own would report its base's in both places and pass the
  // comparison above; here the record would then be one step too high.
  EXPECT_EQ(own->GetBaseClassInfo(), GetParam().base);
  EXPECT_TRUE(widget->TestKindOf(GetParam().own));
  EXPECT_TRUE(widget->TestKindOf(GetParam().base));
  const std::string name = own->GetClassName();
  // Searching backwards from position 0 can match at the start alone, so this tests for the prefix
  // "ui".
  EXPECT_EQ(name.rfind("ui", 0), 0u);
}

// The widget is made by its default constructor inside the test, without loading any resource. The
// std::function turns the pointer to Widget into one to GUI.
template <typename Widget>
RecordCase Record(RuntimeClassInfo* base) {
  return {[] { return std::make_unique<Widget>(); }, Widget::GetThisClassInfo(), base};
}

// Two widgets do not sit directly on GUI: uiLoadBar is based on uiCrop and uiZoumadeng on
// uiStyleCtrl. A new table widget needs a line here with its direct base.
INSTANTIATE_TEST_SUITE_P(Widgets, ClassRecordTest,
                         ::testing::Values(Record<uiButton>(GUI::GetThisClassInfo()),
                                           Record<uiNumber>(GUI::GetThisClassInfo()),
                                           Record<uiScrollBar>(GUI::GetThisClassInfo()),
                                           Record<uiMessageBox>(GUI::GetThisClassInfo()),
                                           Record<uiCrop>(GUI::GetThisClassInfo()),
                                           Record<uiLoadBar>(uiCrop::GetThisClassInfo()),
                                           Record<uiBuffer>(GUI::GetThisClassInfo()),
                                           Record<uiZoumadeng>(uiStyleCtrl::GetThisClassInfo()),
                                           Record<uiMovingText>(GUI::GetThisClassInfo()),
                                           Record<uiClock>(GUI::GetThisClassInfo()),
                                           Record<uiPlayerFace>(GUI::GetThisClassInfo())));

// Kind tests climb from a class to its bases and do not cross to siblings: the load bar is a crop,
// but neither it nor the crop is mixed up with a button.
TEST(ClassRecordKinds, ALoadBarIsACropButNoButton) {
  uiLoadBar bar;
  EXPECT_TRUE(bar.TestKindOf(uiCrop::GetThisClassInfo()));
  EXPECT_FALSE(bar.TestKindOf(uiButton::GetThisClassInfo()));
  uiButton button;
  EXPECT_FALSE(button.TestKindOf(uiCrop::GetThisClassInfo()));
}

}  // namespace
