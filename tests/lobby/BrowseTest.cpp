// The button grid: taps against drags, both flows with the page rule, the
// grid counts, a parentless layout and the page signs.
#include "lobby/panels/uiBrowse.h"

#include "PanelFixture.h"

#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiButton.h"

// Lays out grids of buttons in a test window and checks where items land, how large the panel
// becomes and which item a touch reports. A grid needs a button template before items can be made,
// items before Arrange, and Arrange before positions or sizes mean anything. Page signs come last,
// since they are counted from the width the panel has at that moment. In these tests the window is
// 800 x 400 unless resized, items start at x 30, and the steps are 200 across and 300 down unless
// set.
class BrowseTest : public PanelTest {
 protected:
  // A grid in the window with a template of the three-frame button
  // (40 x 20), or a plain template of w x h when sized.
  uiBrowse* Grid(UINT style, LONG w = 0, LONG h = 0, GUI* parent = nullptr) {
    // The 10 x 10 is only a starting size; Arrange replaces it with one worked out from the items
    // and the window.
    auto* grid = MakeWidget<uiBrowse>("panel", 10, 10);
    grid->SetOwner(owner);
    (parent ? parent : window)->AppendChild(grid, 0, 0);
    grid->SetScrollSizeStyle(style);
    grid->SetLPPanelBtn(Template(w, h));
    return grid;
  }
  // Uses EXPECT because the ASSERT macros work only in functions that return void. A failed
  // creation is reported and the template is still returned.
  uiButton* Template(LONG w, LONG h) {
    auto* tpl = new uiButton();
    if (w > 0)
      EXPECT_TRUE(tpl->Create("tpl", w, h, nullptr, nullptr));
    else
      EXPECT_TRUE(tpl->FromAnimate("tpl", "T.Button3", nullptr));
    window->AppendChild(tpl, 0, 0);
    return tpl;
  }
  // A sign template centred under the window, 380 down.
  GUI* SignTemplate() {
    auto* sign = new GUI();
    EXPECT_TRUE(sign->FromAnimate("sign", "T.Button3", 0, 0, nullptr, nullptr));
    window->AppendChild(sign, 0, 0);
    // Hangs the sign on the window's horizontal centre, so sign positions follow from the window's
    // width of 800 and not from the offsets given to AppendChild.
    sign->SetReference(window, HOR_ALIGN::CENTER_CENTER, VER_ALIGN::TOP_TOP, {0, 380});
    return sign;
  }
  static Point At(uiBrowse* grid, unsigned i) { return grid->GetButton(i)->GetStartPos(); }
  size_t Clicks() const { return owner->Of(WidgetCodes::kClick).size(); }
};

TEST_F(BrowseTest, ATapClicksUnlessThePanelMovedMoreThanFourPixels) {
  struct Case {
    float moved;
    size_t clicks;
  };
  // Both sides of the limit: 4 pixels still click, 5 do not. The log is cleared for each case so
  // that a click from an earlier one is not counted again.
  for (const Case c : {Case{0, 1}, Case{4, 1}, Case{5, 0}}) {
    SCOPED_TRACE(c.moved);
    owner->log.clear();
    uiBrowse* grid = Grid(uiPanel::SIZE_PAGED);
    grid->EnableScrollVer(0);
    ASSERT_TRUE(grid->CreateButtons(6));
    ASSERT_TRUE(grid->Arrange());
    // Item 2 is the first of the second column, at (230, 0).
    ASSERT_FLOAT_EQ(At(grid, 2).x, 230);
    // The tap is called off at the first move after the panel went too far.
    Drag({{250, 10}, {250 - c.moved, 10}, {250 - c.moved, 10}});
    ASSERT_EQ(Clicks(), c.clicks);
    if (c.clicks) {
      // The last field is the index of the item that was tapped. The press at (250, 10) lies in
      // item 2, which covers 230 to 270 across and 0 to 20 down.
      EXPECT_EQ(owner->Of(WidgetCodes::kClick)[0], (Command{"panel", 544, 0, 2}));
    }
    // The pressed item is forgotten after the release, whether the tap clicked or was called off.
    EXPECT_EQ(grid->GetPressedIndex(), -1);
    // The next case puts a new grid in the same place, so the old one must leave the window or it
    // could share the touches.
    grid->RemoveSelf(TRUE);
  }
}

TEST_F(BrowseTest, AReleaseOnAnotherItemClicksNothing) {
  uiBrowse* grid = Grid(uiPanel::SIZE_BOUNDED);
  // With scrolling off in both directions the panel stays put during the long drag. The missing
  // click then comes from the release on item 1, not from the movement limit.
  grid->EnableScrollHor(0);
  grid->EnableScrollVer(0);
  ASSERT_TRUE(grid->CreateButtons(2));
  ASSERT_TRUE(grid->Arrange());
  Drag({{50, 10}, {50, 310}});
  EXPECT_EQ(Clicks(), 0u);
  // A single point presses and releases in the same place. It shows that item 1 does click when
  // the press started there too.
  Drag({{50, 310}});
  EXPECT_EQ(owner->Of(WidgetCodes::kClick), (std::vector<Command>{{"panel", 544, 0, 1}}));
}

TEST_F(BrowseTest, ColumnAndRowCounts) {
  struct Case {
    unsigned items;
    float step;
    unsigned cols, rows;
  };
  // Steps of 150 fit three items in a column of 400, steps of 100 four.
  for (const Case c : {Case{4, 150, 3, 2}, Case{12, 100, 4, 4}, Case{1, 100, 1, 2}}) {
    SCOPED_TRACE(c.items);
    uiBrowse* grid = Grid(uiPanel::SIZE_BOUNDED);
    grid->SetDisY(c.step);
    ASSERT_TRUE(grid->CreateButtons(c.items));
    ASSERT_TRUE(grid->Arrange());
    // In this flow the column count is the number of items stacked in one column, held down to the
    // number of items: one item gives 1, not 4.
    EXPECT_EQ(grid->GetColCount(), c.cols);
    // The expected values equal items / columns + 1 in whole numbers: 4 / 3 + 1 = 2, 12 / 4 + 1 =
    // 4 and 1 / 1 + 1 = 2. Twelve items fill three columns exactly and still count 4.
    EXPECT_EQ(grid->GetRowCount(), c.rows);
    grid->RemoveSelf(TRUE);
  }
}

TEST_F(BrowseTest, ColumnsThatWouldStraddleAPageStartTheNextPage) {
  struct Case {
    UINT style;
    float fifthX;
    float width;
  };
  // Two items of height 100 fit a column of 480, at 0 and 300, so the fifth item opens the third
  // column. That column would run from 630 to 830 and cross the page edge at 800. The paged style
  // moves it to 800 + 30 and rounds the width up to 1600; the bounded style leaves it and ends at
  // 830.
  window->SetSize(800, 480);
  for (const Case c : {Case{uiPanel::SIZE_PAGED, 830, 1600}, Case{uiPanel::SIZE_BOUNDED, 630, 830}}) {
    SCOPED_TRACE(c.style);
    uiBrowse* grid = Grid(c.style, 200, 100);
    grid->SetDisX(300);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(grid->CreateButton());
    ASSERT_TRUE(grid->Arrange());
    EXPECT_EQ(At(grid, 1), (Point{30, 300}));
    EXPECT_EQ(At(grid, 3), (Point{330, 300}));
    EXPECT_EQ(At(grid, 4), (Point{c.fifthX, 0}));
    EXPECT_FLOAT_EQ(grid->GetGuiW(), c.width);
    EXPECT_FLOAT_EQ(grid->GetGuiH(), 480);
    grid->RemoveSelf(TRUE);
  }
}

TEST_F(BrowseTest, RowsFlowDownwardsWithThePageRule) {
  uiBrowse* grid = Grid(uiPanel::SIZE_PAGED, 200, 100);
  grid->SetVertical(1);
  grid->SetDisX(300);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(grid->CreateButton());
  ASSERT_TRUE(grid->Arrange());
  // Two items fit a row, as a third at 630 would end at 830, past the window. The second row ends
  // exactly at the page edge, 300 + 100 = 400, and is not moved. The last row ends at 700, which
  // the height rounds up to two pages of 400.
  EXPECT_EQ(At(grid, 1), (Point{330, 0}));
  EXPECT_EQ(At(grid, 2), (Point{30, 300}));
  EXPECT_EQ(At(grid, 4), (Point{30, 600}));
  EXPECT_FLOAT_EQ(grid->GetGuiW(), 800);
  EXPECT_FLOAT_EQ(grid->GetGuiH(), 800);
}

TEST_F(BrowseTest, WithoutParentTheLayoutUsesTheDefaultWindow) {
  auto* grid = MakeWidget<uiBrowse>("loose", 10, 10);
  grid->SetLPPanelBtn(Template(200, 100));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(grid->CreateButton());
  EXPECT_FALSE(uiBrowse().Arrange()) << "no items";
  ASSERT_TRUE(grid->Arrange());
  // The default window is 1024 x 600. A third item in the column would start at 600 and end at
  // 700, so item 2 opens the next column at 30 + 200.
  EXPECT_EQ(At(grid, 1), (Point{30, 300}));
  EXPECT_EQ(At(grid, 2), (Point{230, 0}));
  EXPECT_FLOAT_EQ(grid->GetGuiW(), 1024);
  EXPECT_FLOAT_EQ(grid->GetGuiH(), 600);
  EXPECT_FALSE(grid->CreateSign());
  // The grid joins the tree only now, after the checks that need it without a parent.
  top->AppendChild(grid, 0, 0);
}

TEST_F(BrowseTest, WithoutTemplateNoButtonIsMade) {
  auto* grid = MakeWidget<uiBrowse>("bare", 10, 10);
  window->AppendChild(grid, 0, 0);
  EXPECT_FALSE(grid->CreateButtons(2));
  EXPECT_FALSE(grid->CreateButton());
  EXPECT_EQ(grid->GetButtonCount(), 0u);
}

TEST_F(BrowseTest, PageSignsCountWholeWindowsAndFollowThePage) {
  struct Case {
    LONG width;
    size_t signs;
  };
  // A panel of 2.5 window widths makes 2 signs.
  for (const Case c : {Case{2000, 2}, Case{2400, 3}}) {
    SCOPED_TRACE(c.width);
    uiBrowse* grid = Grid(uiPanel::SIZE_PAGED);
    grid->EnableScrollVer(0);
    grid->SetLPPanelSign(SignTemplate());
    ASSERT_TRUE(grid->CreateButtons(1));
    ASSERT_TRUE(grid->Arrange());
    // Set after Arrange, which would otherwise overwrite the width. CreateSign divides it by the
    // window's 800: 2000 gives 2 whole pages, 2400 gives 3.
    grid->SetSize(c.width, 400);
    const int children = window->GetChildTotal();
    ASSERT_TRUE(grid->CreateSign());
    ASSERT_TRUE(grid->CreateSign()) << "a second row replaces the first";
    ASSERT_EQ(grid->GetSigns().size(), c.signs);
    // The count was taken before either call, so signs left over from the first would show here as
    // extra children.
    EXPECT_EQ(window->GetChildTotal(), children + static_cast<int>(c.signs));
    // Centred on the template, 40 apart.
    const float first = 400 - ((c.signs * 40.0f - 40) + 40) * 0.5f;
    for (size_t i = 0; i < c.signs; ++i) {
      EXPECT_EQ(grid->GetSigns()[i]->GetStartPos(), (Point{first + 40 * i, 380}));
      // Frame 1 is the lit picture. The panel has not been moved, so the first sign alone is lit.
      EXPECT_EQ(grid->GetSigns()[i]->GetAniFrameFocus() == 1, i == 0);
    }
    grid->RemoveSelf(TRUE);
  }
}

TEST_F(BrowseTest, TheLitSignFollowsTheSnappedPage) {
  uiBrowse* grid = Grid(uiPanel::SIZE_PAGED);
  grid->EnableScrollVer(0);
  grid->SetLPPanelSign(SignTemplate());
  ASSERT_TRUE(grid->CreateButtons(1));
  ASSERT_TRUE(grid->Arrange());
  grid->SetSize(2400, 400);
  ASSERT_TRUE(grid->CreateSign());
  // A drag of 30 to the left is enough to turn the page. The frames that follow let the panel
  // glide on to the full page at -800.
  Drag({{600, 200}, {570, 200}});
  frames(70);
  EXPECT_FLOAT_EQ(grid->GetStartPosX(), -800);
  const std::vector<GUI*>& signs = grid->GetSigns();
  EXPECT_EQ(signs[0]->GetAniFrameFocus(), 0);
  EXPECT_EQ(signs[1]->GetAniFrameFocus(), 1);
  EXPECT_EQ(signs[2]->GetAniFrameFocus(), 0);
}

TEST_F(BrowseTest, APanelGrowingDownwardsHasOneSignThatStaysOn) {
  uiBrowse* grid = Grid(uiPanel::SIZE_PAGED);
  grid->SetVertical(1);
  grid->EnableScrollHor(0);
  grid->SetLPPanelSign(SignTemplate());
  grid->SetDisY(300);
  ASSERT_TRUE(grid->CreateButtons(60));
  ASSERT_TRUE(grid->Arrange());
  EXPECT_GT(grid->GetGuiH(), 400);
  ASSERT_TRUE(grid->CreateSign());
  // Signs are counted across, and this panel is one window wide however tall it grows.
  ASSERT_EQ(grid->GetSigns().size(), 1u);
  Drag({{600, 200}, {600, 170}});
  frames(70);
  EXPECT_FLOAT_EQ(grid->GetStartPosY(), -400);
  EXPECT_EQ(grid->GetSigns()[0]->GetAniFrameFocus(), 1);
}

TEST_F(BrowseTest, AZeroWidthWindowHasNoPagesToRoundOrSign) {
  GUI* thin = MakeWidget("thin", 0, 400);
  top->AppendChild(thin, 0, 0);
  uiBrowse* grid = Grid(uiPanel::SIZE_PAGED, 0, 0, thin);
  grid->SetLPPanelSign(SignTemplate());
  ASSERT_TRUE(grid->CreateButtons(4));
  ASSERT_TRUE(grid->Arrange());
  // The width ends at the last item, 40 wide, without rounding: a page of width 0 gives nothing to
  // round to.
  EXPECT_FLOAT_EQ(grid->GetGuiW(), At(grid, 3).x + 40);
  EXPECT_FALSE(grid->CreateSign());
  EXPECT_TRUE(grid->GetSigns().empty());
  // No check follows; the drag and the frames after it only have to run through with a page width
  // of 0.
  Drag({{20, 10}, {10, 10}});
  frames(70);
}
