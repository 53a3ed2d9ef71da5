#pragma once
// The asset set as the program finds it: the generated folder first, then
// the hand-written one, on the engine's search paths for the object's life;
// with helpers to read its XML files and to walk the layout.

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Files.h"

namespace assets::test {

inline constexpr const char* kSource = ASSETS_SOURCE_DIR;
inline constexpr const char* kBuild = ASSETS_BUILD_DIR;

class AssetPaths {
 public:
  AssetPaths() { engine::Files::instance().setSearchPaths({kBuild, kSource}); }
  ~AssetPaths() { engine::Files::instance().setSearchPaths({}); }
  AssetPaths(const AssetPaths&) = delete;
  AssetPaths& operator=(const AssetPaths&) = delete;
};

// Whether the name is a file in either folder.
inline bool assetExists(const std::string& name) {
  return !name.empty() && engine::Files::exists(engine::Files::instance().fullPathFor(name)) &&
         engine::Files::instance().fullPathFor(name) != name;
}

// Parses an asset file found on the search paths; fails the case when it
// cannot be read or parsed.
inline std::unique_ptr<TiXmlDocument> loadXml(const std::string& name) {
  auto document = std::make_unique<TiXmlDocument>();
  std::string text;
  EXPECT_TRUE(engine::Files::instance().readFile(name, text)) << name;
  document->Parse(text.c_str());
  EXPECT_FALSE(document->Error()) << name << ": " << document->ErrorDesc() << " at row " << document->ErrorRow();
  return document;
}

// The resource files that "SceneData.xml" lists, in order.
inline std::vector<std::string> resourceFiles() {
  std::vector<std::string> files;
  const auto scene = loadXml("SceneData.xml");
  for (const TiXmlElement* e = scene->FirstChildElement(); e; e = e->NextSiblingElement()) {
    if (!e->Attribute("key") || std::string(e->Attribute("key")) != "RES_NAME") continue;
    for (const TiXmlElement* child = e->FirstChildElement(); child; child = child->NextSiblingElement()) {
      std::string value = child->Attribute("value") ? child->Attribute("value") : "";
      for (std::size_t start = 0; start <= value.size();) {
        const std::size_t comma = std::min(value.find(',', start), value.size());
        files.push_back(value.substr(start, comma - start));
        start = comma + 1;
      }
    }
  }
  return files;
}

// The "GUI" screen root of the layout with that key, or null.
inline const TiXmlElement* screen(const TiXmlDocument& layout, const std::string& key) {
  for (const TiXmlElement* e = layout.RootElement()->FirstChildElement("GUI"); e; e = e->NextSiblingElement("GUI"))
    if (const char* k = e->Attribute("Key"); k && key == k) return e;
  return nullptr;
}

// Every "GUI" element under the element, depth first.
inline void forEachWidget(const TiXmlElement& element, const std::function<void(const TiXmlElement&)>& visit) {
  for (const TiXmlElement* child = element.FirstChildElement("GUI"); child; child = child->NextSiblingElement("GUI")) {
    visit(*child);
    forEachWidget(*child, visit);
  }
}

}  // namespace assets::test
