// The layout tree: pages, rows, folds, checks and the page selector.
#include "designer/DesignerCodes.h"
#include "designer/board/uiCfgItem.h"
#include "designer/tree/uiDrawCrop.h"
#include "designer/tree/uiNode.h"
#include "designer/tree/uiSlider.h"
#include "designer/tree/uiTree.h"

#include "config/CCfg.h"
#include "config/ConfigRegistrar.h"
#include "config/GuiRecyc.h"
#include "lobby/panels/uiBrowse.h"

#include "GUI/Source/uiBMText.h"

#include "tests/table/widgets/TableWidgetTest.h"

#include <memory>

namespace {

// Deleter that pairs CreateGUICfg with ReleaseGUICfg, so a root goes back the way it was made and
// not through delete.
struct Released {
  void operator()(CCfg* cfg) const { ReleaseGUICfg(cfg); }
};
using Node = std::unique_ptr<CCfg, Released>;

// Fixture that loads two screens from the layout file and builds trees over them. Trees get raw
// pointers to the roots while the fixture keeps ownership, so a test may edit a root before it
// calls Tree. The static helpers find rows by page and key and act on them as a user would.
class TreeTest : public TableWidgetTest {
 protected:
  static constexpr LONG kTreeW = 320;
  static constexpr LONG kTreeH = 400;

  // The types are registered and the configuration is started before the first root is created.
  // The result 1 shows that no earlier start is still open.
  void SetUp() override {
    TableWidgetTest::SetUp();
    RegisterConfigTypes();
    ASSERT_EQ(InitGuiCfg(), 1);
    help = Load("KW_HELP");
    shop = Load("KW_SHOP");
  }
  // The roots are released while the configuration is still running. DoneGuiCfg is then repeated
  // until it reports 0, so starts made beyond the one in SetUp are closed too and the next test
  // again gets 1.
  void TearDown() override {
    help.reset();
    shop.reset();
    while (DoneGuiCfg() > 0) {
    }
    TableWidgetTest::TearDown();
  }

  // The folder and the file name are joined without a separator, so DESIGNER_FIXTURES has to end
  // in one. A failed load is reported, but the root is still returned.
  static Node Load(const char* key) {
    Node root(CreateGUICfg("Gui"));
    EXPECT_TRUE(root->Load(std::string(DESIGNER_FIXTURES) + "Layout.xml", key));
    return root;
  }

  // A tree of both screens at (0, 0), owned by the logging owner.
  uiTree* Tree(CCfg* current, LONG h = kTreeH) {
    // help is page 0 and shop is page 1, and current selects between them by pointer. The frame
    // run at the end lets the tree settle before a test looks at it.
    auto* tree = new uiTree();
    EXPECT_TRUE(tree->Create("uiTree", kTreeW, h, {{"a", help.get()}, {"b", shop.get()}}, current, owner));
    top->AppendChild(tree, 0, 0);
    frame();
    return tree;
  }

  // Gives the page's rows in the browse list's order. The page index is not checked, so it must be
  // below the number of pages.
  static std::vector<uiNode*> Rows(const uiTree* tree, unsigned page) {
    std::vector<GUI*> items;
    tree->GetPages()[page]->m_lpBrowse->GetGuis(items);
    std::vector<uiNode*> rows;
    for (GUI* item : items) rows.push_back(static_cast<uiNode*>(item));
    return rows;
  }
  // Returns the first row with the key, or null. Both screens have a KW_TOP, so the page is needed
  // to tell them apart.
  static uiNode* Row(const uiTree* tree, unsigned page, const std::string& key) {
    for (uiNode* row : Rows(tree, page))
      if (static_cast<CCfg*>(row->GetUserData())->GetKey() == key) return row;
    return nullptr;
  }
  // The label colour without its alpha, which the bitmap text keeps apart.
  static DWORD Colour(uiBMText* text) { return text->GetTextColor() & 0xFFFFFF; }
  // Drops the alpha from an expected colour so that it compares with what Colour returns.
  static constexpr DWORD Rgb(DWORD colour) { return colour & 0xFFFFFF; }
  // Press and release both go to the row, as a click needs the pair.
  static void Click(uiNode* row) {
    row->OnMouseLButton(1, 1, BUTTON_PRESSED);
    row->OnMouseLButton(1, 1, BUTTON_RELEASED);
  }

  Node help;
  Node shop;
};

TEST_F(TreeTest, OnePagePerRootWithTheCurrentShown) {
  // Choosing the second root shows that the page comes from matching the layout and is not simply
  // the first.
  uiTree* tree = Tree(shop.get());
  ASSERT_EQ(tree->GetPages().size(), 2u);
  EXPECT_EQ(tree->GetTreeIndex(), 1);
  EXPECT_FALSE(tree->GetPages()[0]->m_lpBrowse->IsRender());
  EXPECT_TRUE(tree->GetPages()[1]->m_lpBrowse->IsRender());
  EXPECT_EQ(tree->GetPages()[0]->m_lpCfg, help.get());

  // Rows in layout order, indented by depth, leaves without arrow.
  const struct {
    const char* key;
    unsigned depth;
    int fold;
    float y;
  } rows[] = {
      {"KW_HELP", 0, uiNode::kUnfolded, 0},   {"KW_TOP", 1, uiNode::kUnfolded, 32},
      {"KW_TITLE", 2, uiNode::kLeaf, 64},     {"KW_BOTH", 2, uiNode::kLeaf, 96},
      {"KW_BODY", 1, uiNode::kUnfolded, 128}, {"KW_POP", 2, uiNode::kUnfolded, 160},
      {"KW_POP_OK", 3, uiNode::kLeaf, 192},
  };
  ASSERT_EQ(Rows(tree, 0).size(), std::size(rows));
  for (const auto& r : rows) {
    uiNode* row = Row(tree, 0, r.key);
    ASSERT_NE(row, nullptr) << r.key;
    EXPECT_EQ(row->GetDepth(), r.depth) << r.key;
    EXPECT_EQ(row->GetFoldState(), r.fold) << r.key;
    EXPECT_FLOAT_EQ(row->GetStartPosY(), r.y) << r.key;
    EXPECT_STREQ(row->GetText(), static_cast<CCfg*>(row->GetUserData())->GetCaption().c_str());
  }
  // A short page fills the view; a long one the rows.
  EXPECT_FLOAT_EQ(tree->GetPages()[0]->m_lpBrowse->GetGuiH(), kTreeH);
  // Seven rows need 7 * 32 = 224. That is less than the view of 400, which then sets the height,
  // but more than the view of 100 used here, so the rows set it.
  EXPECT_FLOAT_EQ(Tree(help.get(), 100)->GetPages()[0]->m_lpBrowse->GetGuiH(), 7 * 32);

  uiSlider* slider = tree->GetSlider();
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->GetPartCount(), 2u);
  EXPECT_EQ(slider->GetSelectedPart(), 1);
  EXPECT_EQ(Colour(slider->GetPartText(1)), Rgb(uiSlider::kSelectedColour));
  EXPECT_EQ(Colour(slider->GetPartText(0)), Rgb(uiSlider::kPartColour));
  EXPECT_EQ(slider->GetPartText(2), nullptr);

  auto* again = new uiTree();
  // A tree without any root is refused. It was never given a parent, so the test deletes it
  // itself.
  EXPECT_FALSE(again->Create("uiTree", kTreeW, kTreeH, {}, nullptr, owner));
  delete again;
  // A second Create on a tree already built is refused, even with a valid root.
  EXPECT_FALSE(tree->Create("uiTree", kTreeW, kTreeH, {{"a", help.get()}}, nullptr, owner));
}

// Real screens name their widgets by key and seldom give a caption.
TEST_F(TreeTest, ARowShowsItsCaptionOrElseItsKey) {
  // The captions are emptied before the tree is built, so its rows must fall back to the keys for
  // these two while the others keep their captions.
  CCfg* top = help->GetChildren()[0];
  CCfg* body = help->GetChildren()[1];
  top->SetCaption("");
  body->SetCaption("");
  uiTree* tree = Tree(help.get());
  const struct {
    const char* key;
    const char* text;
  } cases[] = {
      {"KW_HELP", "help"}, {"KW_TOP", "KW_TOP"}, {"KW_TITLE", "title"}, {"KW_BODY", "KW_BODY"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    uiNode* row = Row(tree, 0, c.key);
    ASSERT_NE(row, nullptr);
    uiBMText* label = row->GetLPText();
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->GetText(), c.text);
    // Readable: a real size, a colour apart from the row, inside the row.
    EXPECT_EQ(label->GetFontSize(), 32 / 2 + 2);
    EXPECT_NE(Colour(label), Rgb(0xFF181818));
    EXPECT_GT(label->GetDimensions().cx, 0);
    // The label's start grows with depth, so the start is added to the text width to prove that
    // the text ends inside the row.
    EXPECT_LE(label->GetStartPosX() + label->GetDimensions().cx, row->GetGuiW());
  }
}

// Runs the tree fixture with headless drawing, for tests that depend on what is rendered.
class DrawnTreeTest : public TreeTest {
 protected:
  bool Headless() const override { return true; }
};

// Text pixels (grey on an unfolded row, white on a leaf) on the dark row,
// where the label stands.
TEST_F(DrawnTreeTest, RowsShowTheirTextOnScreen) {
  // KW_TOP loses its caption so that the second sampled row has only its key to draw.
  help->GetChildren()[0]->SetCaption("");
  Tree(help.get());
  frame();
  const engine::Image image = headless->readPixels();
  EXPECT_TRUE(headless->snapshot(std::string(DESIGNER_SNAPSHOT_DIR) + "designer_tree_rows.png"));
  // Looks for one pixel with all three channels above 100, which a dark back or a strongly
  // coloured pixel does not meet. The right and lower bounds are excluded.
  const auto lightIn = [&image](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const engine::Image::Color c = image.pixel(x, y);
        if (c.r > 100 && c.g > 100 && c.b > 100) return true;
      }
    return false;
  };
  // Row i spans y 32i .. 32i + 32; its label starts at depth * 10 + 15.
  const struct {
    const char* what;
    int row;
    int depth;
  } rows[] = {{"caption of the root", 0, 0}, {"key of a row without caption", 1, 1}, {"deepest leaf", 2, 2}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // Keeps 4 units away from the row's upper and lower edges so that a neighbour's pixels do not
    // count. For row 1 at depth 1 it scans x 25 to 200 and y 36 to 60.
    EXPECT_TRUE(lightIn(r.depth * 10 + 15, r.row * 32 + 4, 200, r.row * 32 + 28));
  }
  // Below the last row only the tree's back shows.
  EXPECT_FALSE(lightIn(20, 7 * 32 + 4, 200, 7 * 32 + 28));
}

TEST_F(TreeTest, WithoutTheCurrentLayoutNoPageIsChosen) {
  // With no current layout nothing matches, so the index is -1, both pages stay shown and the
  // slider reports 255 for no part.
  uiTree* tree = Tree(nullptr);
  EXPECT_EQ(tree->GetTreeIndex(), -1);
  EXPECT_TRUE(tree->GetPages()[0]->m_lpBrowse->IsRender());
  EXPECT_TRUE(tree->GetPages()[1]->m_lpBrowse->IsRender());
  uiSlider* slider = tree->GetSlider();
  EXPECT_EQ(slider->GetSelectedPart(), 255);
  EXPECT_EQ(slider->GetFocusPart(), 255);
  for (unsigned i = 0; i < 2; ++i) EXPECT_EQ(Colour(slider->GetPartText(i)), Rgb(uiSlider::kPartColour));
  // Without a page the slider alone hides and shows.
  tree->ShowTreeBack(1);
  EXPECT_FALSE(slider->IsVisible());
  EXPECT_TRUE(tree->GetPages()[0]->m_lpBrowse->IsVisible());
  tree->ShowTreeBack(0);
  EXPECT_TRUE(slider->IsVisible());
}

TEST_F(TreeTest, FoldingMovesTheRowsBelowInFifteenFrames) {
  uiTree* tree = Tree(help.get());
  uiNode* topRow = Row(tree, 0, "KW_TOP");
  // One click both folds the row and reports it to the owner, with the row's handle as the third
  // field of the command.
  Click(topRow);
  EXPECT_TRUE(topRow->IsFoldState());
  ASSERT_EQ(owner->Of(DesignerCodes::kNodePicked).size(), 1u);
  EXPECT_EQ(std::get<2>(owner->Of(DesignerCodes::kNodePicked)[0]), topRow->GetHandle());

  uiNode* body = Row(tree, 0, "KW_BODY");
  // After 14 frames the move must still be under way, and two more take it past the fifteenth.
  // KW_BODY goes from 128 to 64, since the two rows hidden under KW_TOP were 32 high each.
  frames(14);
  EXPECT_GT(body->GetStartPosY(), 64);
  frames(2);
  EXPECT_FLOAT_EQ(body->GetStartPosY(), 64);
  EXPECT_FLOAT_EQ(Row(tree, 0, "KW_POP_OK")->GetStartPosY(), 128);
  // The rows under the fold stay where they were.
  EXPECT_FLOAT_EQ(Row(tree, 0, "KW_TITLE")->GetStartPosY(), 64);

  // A leaf's click moves nothing.
  Click(topRow);
  // The second click unfolds the row again, and 16 frames let that finish, so the leaf's click is
  // tested on rows at rest.
  frames(16);
  uiNode* title = Row(tree, 0, "KW_TITLE");
  Click(title);
  frame();
  EXPECT_FLOAT_EQ(body->GetStartPosY(), 128);
  EXPECT_EQ(title->GetFoldState(), uiNode::kLeaf);
  // Two clicks on KW_TOP and one on the leaf make three: a leaf reports its click although nothing
  // folds.
  EXPECT_EQ(owner->Of(DesignerCodes::kNodePicked).size(), 3u);
}

TEST_F(TreeTest, OneCheckedRowPerParentAndThePageChangeClearsTheOthers) {
  uiTree* tree = Tree(help.get());
  // Both rows are children of KW_TOP, so checking one has to clear the other.
  uiNode* first = Row(tree, 0, "KW_TITLE");
  uiNode* second = Row(tree, 0, "KW_BOTH");
  Click(first);
  EXPECT_TRUE(first->IsCheck());
  EXPECT_EQ(Colour(first->GetLPText()), Rgb(uiNode::kCheckedColour));
  Click(second);
  EXPECT_FALSE(first->IsCheck());
  EXPECT_TRUE(second->IsCheck());

  tree->ChangeTree(1);
  uiNode* close = Row(tree, 1, "KW_CLOSE");
  Click(close);
  // The click on the new page clears the check left behind on page 0.
  EXPECT_FALSE(second->IsCheck());
  // Checks the old page's row again by hand. The next click on page 1 leaves it alone, so the
  // clearing belongs to the first click after a page change and not to each click.
  second->SetCheck(1);
  Click(Row(tree, 1, "KW_TOP"));
  EXPECT_TRUE(second->IsCheck());

  tree->ChangeTree(0);
  // The row is looked up by its shown text, not by its key.
  tree->SetFocusState(first->GetText(), 1);
  EXPECT_TRUE(first->IsCheck());
  tree->ClearFocusState();
  EXPECT_FALSE(first->IsCheck());
  // Clearing reaches the page that is not current as well.
  EXPECT_FALSE(Row(tree, 1, "KW_TOP")->IsCheck());
}

TEST_F(TreeTest, TheSliderPicksPagesWithinItsParts) {
  uiTree* tree = Tree(help.get());
  uiSlider* slider = tree->GetSlider();
  // The two parts share the height of 400, so y 300 falls in part 1 and 10 in part 0. Presses at
  // 400 and 450 are held to the last part and -1 to the first, so a drag beyond the slider still
  // gives a valid page.
  const struct {
    float y;
    long page;
  } presses[] = {{kTreeH * 0.75f, 1}, {kTreeH, 1}, {kTreeH + 50, 1}, {10, 0}, {-1, 0}};
  for (const auto& p : presses) {
    slider->OnMouseLButton(9, p.y, BUTTON_PRESSED);
    EXPECT_EQ(tree->GetTreeIndex(), p.page) << p.y;
  }
  EXPECT_EQ(Colour(slider->GetPartText(0)), Rgb(uiSlider::kSelectedColour));
  EXPECT_EQ(Colour(slider->GetPartText(1)), Rgb(uiSlider::kPartColour));
  // The focused part follows the layout passed in, although the last press chose page 0.
  tree->FocusCurCfgTree(shop.get());
  EXPECT_EQ(slider->GetFocusPart(), 1);
}

TEST_F(TreeTest, FlatPagesListTheirTexts) {
  auto* list = new uiTree();
  ASSERT_TRUE(list->Create("uiTree", kTreeW, 100, owner));
  top->AppendChild(list, 0, 0);
  // An empty list adds no page, so the next list becomes page 0 and is current at once.
  list->AddTree({});
  EXPECT_TRUE(list->GetPages().empty());
  list->AddTree({"a.png", "b.png", "c.png", "d.png"});
  ASSERT_EQ(list->GetPages().size(), 1u);
  EXPECT_EQ(list->GetTreeIndex(), 0);
  const std::vector<uiNode*> rows = Rows(list, 0);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_STREQ(rows[3]->GetText(), "d.png");
  // The fourth row starts at 3 * 32 = 96, and four rows make the page 128 high, more than the view
  // of 100.
  EXPECT_FLOAT_EQ(rows[3]->GetStartPosY(), 96);
  EXPECT_FLOAT_EQ(list->GetPages()[0]->m_lpBrowse->GetGuiH(), 128);
}

TEST_F(TreeTest, TheCropScalesWithItsAncestors) {
  GUI* outer = MakeWidget("outer", 600, 600);
  top->AppendChild(outer, 0, 0);
  auto* crop = new uiDrawCrop();
  ASSERT_TRUE(crop->Create("crop", 300, 200, nullptr, nullptr));
  outer->AppendChild(crop, 0, 0);
  // The clip grows around the centre of the drawn rectangle by the product of both scales. The
  // centre is (160, 120) and the half size 150 by 100. At 0.5 the halves are 75 and 50, giving 85
  // to 235 and 70 to 170; at 2 * 1.5 = 3 they are 450 and 300, giving -290 to 610 and -180 to 420.
  // Scales of 0.5 and 2 cancel out.
  const struct {
    float outer;
    float own;
    tagRect clip;
  } cases[] = {
      {1, 1, {10, 20, 310, 220}},
      {0.5f, 1, {85, 70, 235, 170}},
      {0.5f, 2, {10, 20, 310, 220}},
      {2, 1.5f, {-290, -180, 610, 420}},
  };
  for (const auto& c : cases) {
    outer->SetScaleX(c.outer);
    outer->SetScaleY(c.outer);
    crop->SetScaleX(c.own);
    crop->SetScaleY(c.own);
    EXPECT_EQ(uiDrawCrop::CropRect(crop, 10, 20, 300, 200), c.clip) << c.outer << " " << c.own;
  }
  LONG w = 0, h = 5;
  EXPECT_TRUE(crop->OnSizing(w, h));
  w = 3;
  EXPECT_FALSE(crop->OnSizing(w, h));
  w = h = 0;
  EXPECT_FALSE(crop->OnSizing(w, h));
}

// A field's clip inside a crop cuts to both and gives the crop's clip back
// when it is drawn, so what the crop draws after the field stays inside
// the crop (a time line's segments after its value cells).
TEST_F(DrawnTreeTest, AFieldsClipInsideACropGivesTheCropsBack) {
  auto* crop = new uiDrawCrop();
  ASSERT_TRUE(crop->Create("crop", 300, 200, nullptr, nullptr));
  top->AppendChild(crop, 0, 0);
  auto* field = new uiCfgItem();
  ASSERT_TRUE(field->Create("", 120, 24, crop, nullptr));
  crop->AppendChild(field, 250, 10);
  field->InitWithEdit(uiCfgItem::kWordInput);
  // No clip may be set before drawing starts, or the later checks could not tell whose clip they
  // see.
  EXPECT_FALSE(uiDrawCrop::CurrentClip());
  // The render hooks are called by hand in the order of a real draw: the crop opens, the field
  // opens and closes inside it, then the crop closes. Each clip opened must be closed in reverse
  // order for the outer one to return.
  crop->OnBeforeRender(10, 20, 300, 200);
  ASSERT_TRUE(uiDrawCrop::CurrentClip());
  EXPECT_EQ(*uiDrawCrop::CurrentClip(), tagRect(10, 20, 310, 220));
  // The field alone would clip from 260 - 4 = 256 to 260 + 120 = 380 across, and from 30 - 3 = 27
  // to 54 + 3 = 57 down. The crop ends at 310, so the right side is cut there.
  field->OnBeforeRender(260, 30, 120, 24);
  ASSERT_TRUE(uiDrawCrop::CurrentClip());
  // The field clips 4 units before itself for its caption and 3 over and
  // under; the crop cuts its right.
  EXPECT_EQ(*uiDrawCrop::CurrentClip(), tagRect(256, 27, 310, 57));
  // Closing the field must bring back the crop's clip and not remove clipping altogether.
  field->OnAfterRender(260, 30, 120, 24);
  ASSERT_TRUE(uiDrawCrop::CurrentClip());
  EXPECT_EQ(*uiDrawCrop::CurrentClip(), tagRect(10, 20, 310, 220));
  crop->OnAfterRender(10, 20, 300, 200);
  EXPECT_FALSE(uiDrawCrop::CurrentClip());
}

}  // namespace
