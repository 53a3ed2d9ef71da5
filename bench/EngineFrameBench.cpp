// The CPU time of one director step over a scene of 1,000 nodes, each
// running an eased move (to and fro for ever, so that every step moves
// every node): scene change check, queue, actions, updates, the drawing
// walk without a renderer, pool drain. Aim: under 0.2 ms.

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/actions/Ease.h"
#include "platform/engine/actions/MoveBy.h"
#include "platform/engine/core/Node.h"
#include "platform/engine/actions/RepeatForever.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/core/View.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EngineFrame(benchmark::State& state) {
  engine::Director& director = engine::Director::getInstance();
  auto* view = new engine::View();
  view->setFrameSize(960, 640);
  director.setView(view);
  view->release();
  engine::Scene* scene = engine::create<engine::Scene>();
  director.runWithScene(scene);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* node = new engine::Node();
    node->setContentSize({40, 60});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition({static_cast<float>(i % 24) * 40, static_cast<float>(i / 24) * 15});
    scene->addChild(node, i % 3);
    node->release();
    using Curve = engine::Ease::Curve;
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::Ease::create(engine::MoveBy::create(0.5f, {30, 20}), Curve::ExponentialOut),
         engine::Ease::create(engine::MoveBy::create(0.5f, {-30, -20}), Curve::ExponentialIn)})));
  }
  director.step(0);  // the scene enters
  for (auto _ : state) director.step(1.0f / 60);
  state.counters["nodes"] = static_cast<double>(count);
  director.end();
  director.step(0);
}

BENCHMARK(BM_EngineFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
