/*
 * Checks the widget tree that CGAtr records keep, mostly through the GUI calls in front of them.
 * Cases make widgets with the fixture, hang them under root and compare the child list with the
 * engine nodes, because order, parents and ownership have to agree on both sides. Probe makes the
 * hooks visible and counts deaths, which is how a case tells a detached widget from a deleted one.
 * Removal with release only puts a widget into CGAtr::ms_vctWillDeletes, so ReleaseWillDeletes has
 * to run before a death can be expected. Focus, cursors and the queue are statics that outlive a
 * case, so what a case leaves in them matters to the next one.
 */
#include "GUI/Source/CGAtr.h"

#include "WidgetFixture.h"

#include "platform/engine/actions/MoveBy.h"
#include "platform/engine/core/ReleasePool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counts destructor runs and records the hooks the tree calls.
class Probe : public GUI {
 public:
  // Static because the count has to outlive the probes it counts.
  static inline int deaths = 0;
  ~Probe() override { ++deaths; }

  // Keeps each call's size, so a case can check both that the hook ran once and what it was given.
  BOOL OnCreate(LONG w, LONG h) override {
    created.push_back({w, h});
    return TRUE;
  }
  void OnRemove(BOOL release) override { removed.push_back(release); }
  // FALSE vetoes the attachment, so one probe class can play a willing and an unwilling parent.
  BOOL OnAttachChild(HGUI, FLOAT, FLOAT) override { return acceptChildren; }
  // The 77 here and the 55 of OnCommand differ from each other and from TRUE and 0, so the value a
  // sender gets back shows which hook answered, or that neither did.
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override {
    commands.push_back({from, cmd, w, l});
    return 77;
  }
  // w and l are logged as 0; for this hook the cases look only at the sender and the answer.
  UINT OnCommand(HGUI from, UINT cmd, UINT, DWORD) override {
    commands.push_back({from, cmd, 0, 0});
    return 55;
  }

  struct Command {
    HGUI from;
    UINT cmd, w;
    DWORD l;
  };
  std::vector<std::pair<LONG, LONG>> created;
  std::vector<BOOL> removed;
  std::vector<Command> commands;
  BOOL acceptChildren = TRUE;
};

class CGAtrTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // Probes of an earlier case may die in its tear-down, so every case starts counting from 0.
    Probe::deaths = 0;
  }

  Probe* Make(const char* caption, LONG w = 10, LONG h = 10) {
    return MakeWidget<Probe>(caption, w, h);
  }

  // Captions are joined without a separator, so children "c" and "other" give "cother". Cases
  // about order use one-letter captions to keep the result readable.
  static std::string Order(GUI* parent) {
    std::string order;
    for (HGUI child : parent->GetAtr()->GetChildren()) order += child->GetCaption();
    return order;
  }

  // Whether every child node's z-order is its index in the child list.
  static bool ZOrdersMatch(GUI* parent) {
    const auto& children = parent->GetAtr()->GetChildren();
    // Asks for equality and not merely rising values: z-orders 0, 2 fail for two children. An
    // empty list passes.
    for (std::size_t i = 0; i < children.size(); ++i)
      if (children[i]->GetNode()->getLocalZOrder() != static_cast<int>(i)) return false;
    return true;
  }
};

TEST_F(CGAtrTest, NewRecordDefaults) {
  // No widget stands behind this record, so the values are the constructor's own and nothing from
  // a Create call can mix in.
  CGAtr record(nullptr);
  EXPECT_TRUE(record.IsCapture());
  EXPECT_FALSE(record.IsFilling() || record.IsDragDrop() || record.IsDragging() ||
               record.IsMoving() || record.IsAniPaused() || record.IsNotifyInVisible() ||
               record.IsKeyEnable());
  EXPECT_EQ(record.GetAniIndex(), -1);
  EXPECT_EQ(record.GetHorAlign(), HOR_ALIGN::LEFT_LEFT);
  EXPECT_EQ(record.GetVerAlign(), VER_ALIGN::TOP_TOP);
  EXPECT_EQ(record.GetOffset(), tagPoint());
  EXPECT_EQ(record.GetUserData(), 0);
  EXPECT_TRUE(record.GetCaption().empty());
  EXPECT_TRUE(record.GetResName().empty());
  EXPECT_EQ(record.GetNode(), nullptr);
  EXPECT_EQ(record.GetRemoveRef(), 0);
  EXPECT_EQ(record.GetHandle(), 0u);
}

TEST_F(CGAtrTest, AppendSetsParentOwnerPlaceAndCreates) {
  Probe* child = Make("c", 30, 20);
  GUI* keeper = MakeWidget("keeper", 1, 1);
  root->AppendChild(keeper, 0, 0);
  Probe* owned = Make("o");
  owned->SetOwner(keeper);

  // child has no owner yet, so attaching makes root its owner as well as its parent.
  EXPECT_TRUE(root->AppendChild(child, 5, 6));
  EXPECT_TRUE(root->AppendChild(owned, 0, 0));
  EXPECT_EQ(child->GetParent(), root);
  EXPECT_EQ(child->GetOwner(), root);
  EXPECT_EQ(owned->GetOwner(), keeper);  // an owner set before stays
  EXPECT_EQ(child->GetStartPos(), tagPoint(5, 6));
  // Stops the case on failure, since the next line indexes the list and must not run on an empty
  // one.
  ASSERT_EQ(child->created.size(), 1u);
  // The hook gets the widget's size, 30 by 20, and not the position 5, 6 of the attachment.
  EXPECT_EQ(child->created[0], std::make_pair(30, 20));
  EXPECT_EQ(child->GetNode()->getParent(), root->GetNode());
}

TEST_F(CGAtrTest, AttachRefusals) {
  auto* bare = new GUI();  // no node
  EXPECT_FALSE(root->AppendChild(nullptr, 0, 0));
  EXPECT_FALSE(root->AppendChild(bare, 0, 0));
  // There is no node whose death would delete this widget, so the case deletes it itself.
  delete bare;

  Probe* child = Make("c");
  EXPECT_TRUE(root->AppendChild(child, 0, 0));
  GUI* other = MakeWidget("other", 5, 5);
  root->AppendChild(other, 0, 0);
  EXPECT_FALSE(other->AppendChild(child, 0, 0));  // already attached
  // The refused attachment must change neither list: c keeps its place under root and other stays
  // empty.
  EXPECT_EQ(Order(root), "cother");
  EXPECT_EQ(other->GetChildTotal(), 0);
}

TEST_F(CGAtrTest, VetoLeavesTheChildOutButAnswersTrue) {
  Probe* parent = Make("p");
  root->AppendChild(parent, 0, 0);
  parent->acceptChildren = FALSE;
  Probe* child = Make("c");
  engine::Node* node = child->GetNode();
  // A vetoed child gets no holder in the tree. The extra reference keeps its node, and so the
  // widget, alive for the checks after the call.
  node->retain();
  // TRUE does not prove that the child was attached; a caller who needs to know has to look at the
  // parent, as the next lines do.
  EXPECT_TRUE(parent->AppendChild(child, 0, 0));
  EXPECT_EQ(parent->GetChildTotal(), 0);
  EXPECT_EQ(child->GetParent(), nullptr);
  node->release();
}

TEST_F(CGAtrTest, InsertBeforeAfterAndStrangers) {
  for (const char* c : {"a", "b", "c"}) root->AppendChild(Make(c), 0, 0);
  HGUI b = root->GetChildByCaption("b");
  // The last argument picks the side of the reference: FALSE puts the new child before it, TRUE
  // after it. So x before b turns abc into axbc, y after b gives axbyc, and z before index 0 with
  // w after caption c gives zaxbycw.
  EXPECT_TRUE(root->InsertChild(Make("x"), 0, 0, b, FALSE));
  EXPECT_EQ(Order(root), "axbc");
  EXPECT_TRUE(root->InsertChild(Make("y"), 0, 0, b, TRUE));
  EXPECT_EQ(Order(root), "axbyc");
  EXPECT_TRUE(root->InsertChildByIndex(Make("z"), 0, 0, 0, FALSE));
  EXPECT_TRUE(root->InsertChildByCaption(Make("w"), 0, 0, "c", TRUE));
  EXPECT_EQ(Order(root), "zaxbycw");
  EXPECT_TRUE(ZOrdersMatch(root));

  Probe* lost = Make("lost");
  GUI* stranger = MakeWidget("stranger", 1, 1);
  engine::ReleasePool::instance().drain();  // only attached widgets live on
  EXPECT_EQ(Probe::deaths, 1);              // lost died with its pooled node
  // Both widgets are made anew because the drain took the first pair and left these pointers
  // dangling. stranger is a plain GUI, so its death did not show in the count above.
  lost = Make("lost");
  stranger = MakeWidget("stranger", 1, 1);
  // A reference that is not a child, or index 99 among seven children, refuses the insertion,
  // leaves the list at seven and gives the new widget no parent.
  EXPECT_FALSE(root->InsertChild(lost, 0, 0, stranger, FALSE));
  EXPECT_FALSE(root->InsertChildByIndex(lost, 0, 0, 99, TRUE));
  EXPECT_EQ(lost->GetParent(), nullptr);
  EXPECT_EQ(root->GetChildTotal(), 7);
}

TEST_F(CGAtrTest, DetachedChildLivesAndReattaches) {
  GUI* a = MakeWidget("a", 1, 1);
  GUI* b = MakeWidget("b", 1, 1);
  root->AppendChild(a, 0, 0);
  root->AppendChild(b, 0, 0);
  Probe* child = Make("c");
  a->AppendChild(child, 0, 0);
  frame();

  // With FALSE the caller gets the widget back and the OnRemove hook runs with the same flag.
  EXPECT_EQ(a->RemoveChild(child, FALSE), child);
  ASSERT_EQ(child->removed.size(), 1u);
  EXPECT_EQ(child->removed[0], FALSE);
  // The counter is 1 while the child is detached and returns to 0 once it is attached again.
  EXPECT_EQ(child->GetAtr()->GetRemoveRef(), 1);
  EXPECT_EQ(child->GetParent(), nullptr);
  EXPECT_EQ(child->GetOwner(), nullptr);
  // The child spends two frames outside the tree and has to survive both.
  frame();
  frame();
  EXPECT_EQ(Probe::deaths, 0);

  EXPECT_TRUE(b->AppendChild(child, 0, 0));
  EXPECT_EQ(child->GetAtr()->GetRemoveRef(), 0);
  EXPECT_EQ(child->GetOwner(), b);
  // A second reference left over from the time outside the tree would show as 2 and keep the
  // widget alive after its next removal.
  EXPECT_EQ(child->GetNode()->referenceCount(), 1u);  // only b's node holds it
}

TEST_F(CGAtrTest, ReleasedSubtreeDiesAtTheReleaseWalk) {
  Probe* child = Make("c");
  root->AppendChild(child, 0, 0);
  child->AppendChild(Make("g1"), 0, 0);
  child->AppendChild(Make("g2"), 0, 0);
  frame();

  // The answer is nullptr because the widget is no longer the caller's. The pointer can be used
  // below only until ReleaseWillDeletes runs.
  EXPECT_EQ(root->RemoveChild(child, TRUE), nullptr);
  EXPECT_TRUE(child->removed.empty());  // no OnRemove for a release
  EXPECT_EQ(root->GetChildTotal(), 0);
  frame();
  EXPECT_EQ(Probe::deaths, 0);  // the queue still holds it
  CGAtr::ReleaseWillDeletes();
  // Three deaths: the child and the two grandchildren that went down with it.
  EXPECT_EQ(Probe::deaths, 3);
  EXPECT_TRUE(CGAtr::ms_vctWillDeletes.empty());
}

TEST_F(CGAtrTest, ReleasedChildAttachedAgainStaysAlive) {
  Probe* child = Make("c");
  root->AppendChild(child, 0, 0);
  frame();
  root->RemoveChild(child, TRUE);
  // Attaching has to take the child out of the queue; otherwise the walk two lines on would delete
  // a widget that is in use.
  EXPECT_TRUE(root->AppendChild(child, 0, 0));
  EXPECT_TRUE(CGAtr::ms_vctWillDeletes.empty());
  CGAtr::ReleaseWillDeletes();
  frame();
  EXPECT_EQ(Probe::deaths, 0);
  // Exactly one reference: the queue's share was neither kept nor given back twice.
  EXPECT_EQ(child->GetNode()->referenceCount(), 1u);
  // Removing it a second time shows that the rescued child can still die in the normal way.
  root->RemoveChild(child, TRUE);
  CGAtr::ReleaseWillDeletes();
  EXPECT_EQ(Probe::deaths, 1);
}

// A non-null answer does not mean that something was removed: a stranger comes back unchanged,
// just as a detached child does. Only the child total tells the two apart.
TEST_F(CGAtrTest, RemoveAnswers) {
  Probe* child = Make("c");
  GUI* stranger = MakeWidget("s", 1, 1);
  root->AppendChild(child, 0, 0);
  EXPECT_EQ(root->RemoveChild(nullptr, FALSE), nullptr);
  EXPECT_EQ(root->RemoveChild(stranger, TRUE), stranger);  // not a child: unchanged
  EXPECT_EQ(root->GetChildTotal(), 1);
  EXPECT_EQ(stranger->RemoveSelf(TRUE), nullptr);  // no parent
  EXPECT_EQ(child->RemoveSelf(FALSE), child);
  EXPECT_EQ(root->GetChildTotal(), 0);
  EXPECT_EQ(child->GetAtr()->GetAniIndex(), -1);
  root->AppendChild(child, 0, 0);  // back under an engine owner for the tear-down
}

TEST_F(CGAtrTest, RemoveByCaptionAndAll) {
  GUI* box = MakeWidget("box", 1, 1);
  root->AppendChild(box, 0, 0);
  for (const char* c : {"x", "x", "y", "x"}) box->AppendChild(Make(c), 0, 0);
  frame();
  // The second argument chooses between the first match and all of them, and the answer counts the
  // removals. From x, x, y, x the first call takes the leading x, and the later one takes the two
  // that remain.
  EXPECT_EQ(box->RemoveChildByCaption("x", FALSE, TRUE), 1u);
  EXPECT_EQ(Order(box), "xyx");
  EXPECT_EQ(box->RemoveChildByCaption("x", TRUE, TRUE), 2u);
  EXPECT_EQ(Order(box), "y");
  EXPECT_EQ(box->RemoveChildByCaption("none", TRUE, TRUE), 0u);

  for (const char* c : {"1", "2", "3", "4"}) box->AppendChild(Make(c), 0, 0);
  frame();
  // Five are left to remove: y from the first batch and the four digits.
  EXPECT_EQ(box->RemoveAllChilds(TRUE), 5u);
  EXPECT_EQ(box->GetChildTotal(), 0);
  CGAtr::ReleaseWillDeletes();
  // Eight probes were made, three x, one y and four digits. The box is a plain GUI and is not
  // counted.
  EXPECT_EQ(Probe::deaths, 8);
}

TEST_F(CGAtrTest, RemovalClearsTheStaticsThatNameTheChild) {
  Probe* child = Make("c");
  root->AppendChild(child, 0, 0);
  // The statics are set by hand, so the case does not depend on touch handling to get there.
  CGAtr::ms_lpFocus = child;
  CGAtr::ms_lpDown = child;
  CGAtr::ms_lpDrag = child;
  CGAtr::ms_mapCursors[child] = 1;
  // A second entry shows that removal erases the child's cursor only and does not empty the map.
  CGAtr::ms_mapCursors[root] = 1;
  // The widget is only queued here and still alive, so it is the removal that clears the statics
  // and not the destructor.
  root->RemoveChild(child, TRUE);
  EXPECT_EQ(CGAtr::ms_lpFocus, nullptr);
  EXPECT_EQ(CGAtr::ms_lpDown, nullptr);
  EXPECT_EQ(CGAtr::ms_lpDrag, nullptr);
  EXPECT_FALSE(CGAtr::ms_mapCursors.contains(child));
  EXPECT_TRUE(CGAtr::ms_mapCursors.contains(root));
  // The map is static: root's entry would otherwise point into a dead tree during the next case.
  CGAtr::ms_mapCursors.clear();
}

TEST_F(CGAtrTest, DeletingAWidgetWithNodeLeavesTheTreeSound) {
  GUI* box = MakeWidget("box", 1, 1);
  root->AppendChild(box, 0, 0);
  Probe* child = Make("c");
  box->AppendChild(child, 0, 0);
  Probe* grandchild = Make("g");
  child->AppendChild(grandchild, 0, 0);
  frame();
  engine::Node* node = child->GetNode();
  node->retain();  // an engine owner other than the parent

  // The destructor has to undo both sides: leave the box's child list, take the node off its
  // parent, and clear the node's user data so that the surviving node no longer leads to a dead
  // widget.
  delete child;
  EXPECT_EQ(Probe::deaths, 1);
  EXPECT_EQ(box->GetChildTotal(), 0);
  EXPECT_EQ(node->getParent(), nullptr);
  EXPECT_EQ(node->getUserData(), nullptr);
  // The grandchild's node still hangs under the surviving node, but its widget parent is gone, so
  // that pointer has to be cleared.
  EXPECT_EQ(grandchild->GetParent(), nullptr);
  node->release();  // the node dies now, with the grandchild's widget
  EXPECT_EQ(Probe::deaths, 2);
}

TEST_F(CGAtrTest, NodeDeathDeletesTheWidget) {
  Probe* child = Make("c");
  root->AppendChild(child, 0, 0);
  frame();
  CGAtr::ms_lpFocus = child;
  // Read before the removal, since the pointer dangles afterwards and only the handle can still be
  // looked up.
  const UINT handle = child->GetHandle();
  // The parent's node is the last holder, so this ends the node, and the node's death deletes the
  // widget.
  root->GetNode()->removeChild(child->GetNode());
  EXPECT_EQ(Probe::deaths, 1);
  EXPECT_EQ(CGAtr::ms_lpFocus, nullptr);
  EXPECT_EQ(GUI::FromHandle(handle), nullptr);
  // The engine's removal bypassed the record; the stale entry is the
  // caller's error, so only the node side is checked here.
  root->GetAtr()->ClearChilds();
}

TEST_F(CGAtrTest, OrderOperations) {
  for (const char* c : {"a", "b", "c", "d"}) root->AppendChild(Make(c), 0, 0);
  HGUI a = root->GetChildByCaption("a");
  HGUI c = root->GetChildByCaption("c");
  GUI* stranger = MakeWidget("s", 1, 1);

  EXPECT_TRUE(a->BringToTop());
  EXPECT_EQ(Order(root), "bcda");
  EXPECT_TRUE(ZOrdersMatch(root));
  EXPECT_TRUE(a->BringToBottom());
  EXPECT_EQ(Order(root), "abcd");
  // The moved child lands directly after the sibling, one z-order above it: with c as sibling,
  // abcd becomes bcad.
  EXPECT_TRUE(a->BringToPre(c));
  EXPECT_EQ(Order(root), "bcad");
  EXPECT_TRUE(a->BringToPre(stranger));  // a stranger as sibling: on top
  EXPECT_EQ(Order(root), "bcda");
  // Here the stranger is the child to be moved, not the sibling. That is refused, as nullptr is,
  // and the order stays.
  EXPECT_FALSE(root->GetAtr()->BringChildToTop(stranger));
  EXPECT_FALSE(root->GetAtr()->BringChildToTop(nullptr));
  EXPECT_EQ(Order(root), "bcda");
  EXPECT_FALSE(stranger->BringToTop());
  // Reversing turns bcda into adcb and has to renumber the nodes too, not just the list.
  root->ReverseChilds();
  EXPECT_EQ(Order(root), "adcb");
  EXPECT_TRUE(ZOrdersMatch(root));
}

TEST_F(CGAtrTest, Lookups) {
  for (const char* c : {"a", "b", "b"}) root->AppendChild(Make(c), 0, 0);
  HGUI a = root->GetChildByIndex(0);
  HGUI b1 = root->GetChildByIndex(1);
  HGUI b2 = root->GetChildByIndex(2);
  GUI* stranger = MakeWidget("s", 1, 1);
  // Two children share this caption; the first in list order wins.
  EXPECT_EQ(root->GetChildByCaption("b"), b1);
  EXPECT_EQ(root->GetChildByCaption("z"), nullptr);
  EXPECT_EQ(root->GetChildByIndex(3), nullptr);
  // nullptr stands for the position outside the list: the next child after it is the first, the
  // previous one is the last. A walk in either direction can therefore start from nullptr, and it
  // ends with nullptr.
  EXPECT_EQ(root->GetNextChild(nullptr), a);
  EXPECT_EQ(root->GetNextChild(a), b1);
  EXPECT_EQ(root->GetNextChild(b2), nullptr);
  EXPECT_EQ(root->GetNextChild(stranger), nullptr);
  EXPECT_EQ(root->GetPrevChild(nullptr), b2);
  EXPECT_EQ(root->GetPrevChild(b1), a);
  EXPECT_EQ(root->GetPrevChild(a), nullptr);
  EXPECT_EQ(root->GetIndexByChild(b2), 2);
  // 0 is also the index of the first child, so this answer alone does not prove membership;
  // FindChild does.
  EXPECT_EQ(root->GetIndexByChild(stranger), 0);
  EXPECT_EQ(root->GetChildTotal(), 3);
  EXPECT_EQ(stranger->GetNextChild(nullptr), nullptr);

  Probe* deep = Make("deep");
  b2->AppendChild(deep, 0, 0);
  // deep is a grandchild of root, so it is found only when the second argument asks for the whole
  // subtree.
  EXPECT_FALSE(root->FindChild(deep, FALSE));
  EXPECT_TRUE(root->FindChild(deep, TRUE));
  EXPECT_TRUE(root->FindChild(b2, FALSE));
  EXPECT_FALSE(root->FindChild(stranger, TRUE));
}

TEST_F(CGAtrTest, RootSceneReachesTheSubtree) {
  // A made-up address is enough, because the case only compares the pointer.
  auto* scene = reinterpret_cast<CBaseScene*>(0x1234);
  GUI* box = MakeWidget("box", 1, 1);
  box->AppendChild(Make("c"), 0, 0);
  root->AppendChild(box, 0, 0);
  // The box and its child were attached before the scene was set, so the call has to walk down two
  // levels.
  root->GetAtr()->InitRootScene(scene);
  EXPECT_EQ(box->GetAtr()->GetRootScene(), scene);
  EXPECT_EQ(box->GetChildByIndex(0)->GetAtr()->GetRootScene(), scene);
  Probe* late = Make("late");
  box->AppendChild(late, 0, 0);
  EXPECT_EQ(late->GetAtr()->GetRootScene(), scene);  // attaching hands it on
  box->RemoveChild(late, TRUE);
  // The scene is dropped at removal, while the widget still waits in the queue and can be asked.
  EXPECT_EQ(late->GetAtr()->GetRootScene(), nullptr);
  // Takes the made-up pointer out of the tree before the tear-down.
  root->GetAtr()->InitRootScene(nullptr);
}

TEST_F(CGAtrTest, ActionsAndPaths) {
  CGAtr record(nullptr);
  auto* action = engine::MoveBy::create(1, {1, 1});
  EXPECT_EQ(record.AddAction(240, action), 240u);
  EXPECT_EQ(record.GetAction(240), action);
  // Deleting hands the action back and forgets it, so asking or deleting again gives nullptr.
  EXPECT_EQ(record.DelAction(240), action);
  EXPECT_EQ(record.GetAction(240), nullptr);
  EXPECT_EQ(record.DelAction(240), nullptr);
  EXPECT_EQ(record.GetAction(241), nullptr);

  record.AppendPathPoint({1, 2});
  // Inserting puts the point at the front, so the path is {10, 20}, {1, 2} and its sum is {11,
  // 22}.
  record.InsertPathPoint({10, 20});
  EXPECT_TRUE(record.IsMoving());
  EXPECT_EQ(record.GetPaths().front(), tagPoint(10, 20));
  EXPECT_EQ(record.CountPathPoint(), tagPoint(11, 22));
  record.ClearPathPoint();
  EXPECT_FALSE(record.IsMoving());
  EXPECT_EQ(record.CountPathPoint(), tagPoint());
}

TEST_F(CGAtrTest, CommandsReachTheOwner) {
  Probe* owner = Make("owner");
  root->AppendChild(owner, 0, 0);
  Probe* child = Make("c");
  owner->AppendChild(child, 0, 0);
  GUI* lonely = MakeWidget("lonely", 1, 1);

  // The command goes to the owner's OnChildCommand, and that hook's answer, 77, comes back to the
  // sender.
  EXPECT_EQ(child->SendChildCommand(36, 2, 9), 77u);
  ASSERT_EQ(owner->commands.size(), 1u);
  EXPECT_EQ(owner->commands[0].from, child);
  EXPECT_EQ(owner->commands[0].cmd, 36u);
  EXPECT_EQ(owner->commands[0].w, 2u);
  EXPECT_EQ(owner->commands[0].l, 9u);
  // Without an owner nobody receives the command, and the answer is TRUE.
  EXPECT_EQ(lonely->SendChildCommand(36, 0, 0), static_cast<UINT>(TRUE));
  EXPECT_EQ(lonely->SendNotifyEvent(1, 2, 3), static_cast<UINT>(TRUE));
  EXPECT_EQ(child->SendNotifyEvent(1, 2, 3), 0u);  // the default OnNotifyEvent
  EXPECT_EQ(child->SendCommand(owner, 5, 0, 0), 55u);
  // The posted command returns the hook's 55 as well, so it is delivered within the call and not
  // later.
  EXPECT_EQ(child->PostCommand(owner, 6, 0, 0), 55u);
  EXPECT_EQ(owner->commands.back().from, child);
  EXPECT_EQ(child->SendCommand(nullptr, 5, 0, 0), static_cast<UINT>(TRUE));
  // lonely is a plain GUI, whose default OnCommand answers 0.
  EXPECT_EQ(root->SendCommand(lonely, 5, 0, 0), 0u);
}

}  // namespace
