// One finished frame of 200 textured sprites (one shared 64 x 64 texture,
// each sprite moved every frame) at 960 x 640 on the headless back end:
// the director's step, the renderer's batching and GL's drawing up to
// glFinish. Prints the draw calls of a frame. Aim: under 2 ms.

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/media/Image.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void BM_EngineSprites(benchmark::State& state) {
  engine::Director& director = engine::Director::getInstance();
  engine::HeadlessView* view = engine::HeadlessView::create(960, 640);
  if (!view) {
    state.SkipWithError("no headless GL context");
    return;
  }
  director.setView(view);
  engine::Scene* scene = engine::create<engine::Scene>();
  director.runWithScene(scene);
  engine::Image picture(64, 64, engine::Image::Color{200, 120, 40, 255});
  auto texture = std::make_shared<engine::Texture2D>();
  if (!texture->initWithImage(picture)) {
    state.SkipWithError("the sprites' texture cannot be made");
    return;
  }
  const int count = static_cast<int>(state.range(0));
  std::vector<engine::Sprite*> sprites;
  for (int i = 0; i < count; ++i) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setPosition({static_cast<float>(i % 20) * 48, static_cast<float>(i / 20) * 64});
    scene->addChild(sprite);
    sprites.push_back(sprite);
  }
  director.step(0);
  float shift = 0;
  for (auto _ : state) {
    shift = shift > 10 ? 0 : shift + 1;
    for (engine::Sprite* sprite : sprites) sprite->setRotation(shift);
    director.step(1.0f / 60);
    glFinish();
  }
  state.counters["sprites"] = static_cast<double>(count);
  state.counters["draw_calls"] = engine::Renderer::instance().lastFrameStats().drawCalls;
  director.end();
  director.step(0);
}

BENCHMARK(BM_EngineSprites)->Arg(200)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
