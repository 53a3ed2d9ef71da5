#pragma once
// The fixture of the panel suites: the table widgets' fixture (scene layer,
// resources of res_table.xml, logging owner, injected touches) with an
// 800 x 400 window at (0, 0) for the panel under test.
//
//   class MyTest : public PanelTest {};
//   TEST_F(MyTest, Drags) {
//     auto* panel = Attach<uiPanel>(2400, 400);
//     Drag({400, 200}, {300, 200});
//   }

#include "tests/table/widgets/TableWidgetTest.h"

#include <initializer_list>

class PanelTest : public TableWidgetTest {
 protected:
  static constexpr float kWindowW = 800;
  static constexpr float kWindowH = 400;

  void SetUp() override {
    TableWidgetTest::SetUp();
    window = MakeWidget("window", static_cast<LONG>(kWindowW), static_cast<LONG>(kWindowH));
    top->AppendChild(window, 0, 0);
  }

  // A panel of the given size in the window at (0, 0), owned by the owner.
  template <typename Panel>
  Panel* Attach(LONG w, LONG h) {
    auto* panel = MakeWidget<Panel>("panel", w, h);
    panel->SetOwner(owner);
    window->AppendChild(panel, 0, 0);
    return panel;
  }

  // A press, the moves in one frame each way (no frame between the last
  // move and the lift, so the finger never rests) and the lift.
  static void Drag(std::initializer_list<Point> path) {
    const Point* at = path.begin();
    Down(at->x, at->y);
    for (++at; at != path.end(); ++at) Move(at->x, at->y);
    const Point last = *(path.end() - 1);
    Up(last.x, last.y);
  }

  GUI* window = nullptr;
};
