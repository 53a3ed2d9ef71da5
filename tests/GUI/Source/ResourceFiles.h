#pragma once
// The resource fixtures of tests/fixtures/gui: puts their folder in front
// of the engine's search paths for the object's life and loads both
// resource files into the resource manager (its first declarations win, so
// loading again in a later case changes nothing).

#include "GUI/Source/CResMgr.h"

#include "platform/engine/core/Files.h"

#include <gtest/gtest.h>

class ResourceFiles {
 public:
  static constexpr const char* kFolder = GUI_FIXTURES;

  ResourceFiles() {
    engine::Files::instance().addSearchPathInFront(kFolder);
    EXPECT_TRUE(CResMgr::instance()->parseXML("res_first.xml"));
    EXPECT_TRUE(CResMgr::instance()->parseXML("res_second.xml"));
  }
  ~ResourceFiles() { engine::Files::instance().removeSearchPath(kFolder); }
  ResourceFiles(const ResourceFiles&) = delete;
  ResourceFiles& operator=(const ResourceFiles&) = delete;

  static std::string Path(const char* name) { return std::string(kFolder) + name; }
};
