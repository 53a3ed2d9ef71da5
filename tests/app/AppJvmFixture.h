#pragma once
// A fresh Android side per test (settings store and storage in a new
// folder, bundle version "1.0.0"), an asset folder the engine searches
// first, the file parser made, and the data caches reset to their defaults.

#include "app/caches/FileParseCenter.h"
#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/bridge/SysFunc.h"
#include "platform/engine/core/Files.h"
#include "tests/app/bridge/EmbeddedJvm.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <string>
#include <vector>

class AppJvmFixture : public ::testing::Test {
 protected:
  static constexpr const char* BUNDLE_VERSION = "1.0.0";

  void SetUp() override {
    EmbeddedJvm::installAndRegister(data.path());
    EmbeddedJvm::device(2, BUNDLE_VERSION);
    engine::Files::instance().setSearchPaths({assets.path()});
    engine::Files::instance().setWritableDirectory(data.path() + "/");
    // The parser loads once when it is made; made here, over the empty
    // folders, a test's own loads are the only ones.
    FileParseCenter::sharedFileParseCenter();
    game().init();
    game().clearMobileGameListInfo();
    lobby().cleanZQMatchInfo();
    lobby().setSrsDatas({});
    lobby().setComRooms({});
  }

  void TearDown() override { engine::Files::instance().setSearchPaths({}); }

  static GameDataCache& game() { return *GameDataCache::sharedCache(); }
  static LobbyDataCache& lobby() { return *LobbyDataCache::sharedCache(); }

  void writeAsset(const std::string& name, const std::string& text) const {
    std::ofstream(assets.path() + "/" + name, std::ios::binary) << text;
  }

  static std::string stored(const char* key) {
    std::string value;
    if (!SysFunc::LoadStringData(key, value)) value.clear();
    return value;
  }

  static std::vector<unsigned char> compressed(const std::string& text) {
    uLongf size = compressBound(text.size());
    std::vector<unsigned char> out(size);
    compress(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    out.resize(size);
    return out;
  }

  TempFolder data;
  TempFolder assets;
};
