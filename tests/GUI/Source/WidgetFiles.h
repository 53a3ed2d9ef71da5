#pragma once
// The widget fixtures of tests/fixtures/gui: puts the folder in front of
// the engine's search paths for the object's life and loads the widget
// resources (res_widgets.xml: the particle picture and the nine-slice
// frame animations) into the resource manager.

#include "GUI/Source/CResMgr.h"

#include "platform/engine/core/Files.h"

#include <gtest/gtest.h>

#include <string>

class WidgetFiles {
 public:
  static constexpr const char* kFolder = GUI_FIXTURES;

  WidgetFiles() {
    engine::Files::instance().addSearchPathInFront(kFolder);
    EXPECT_TRUE(CResMgr::instance()->parseXML("res_widgets.xml"));
  }
  ~WidgetFiles() { engine::Files::instance().removeSearchPath(kFolder); }
  WidgetFiles(const WidgetFiles&) = delete;
  WidgetFiles& operator=(const WidgetFiles&) = delete;

  static std::string Path(const char* name) { return std::string(kFolder) + name; }
};
