#pragma once
// A scene factory for table fixtures: every screen is the "KW_FRAMEWORK"
// node of one layout file at 960-640, and no scene is made. It keeps the
// ids it was asked for.

#include "app/flow/ISceneFactory.h"

#include <string>
#include <utility>
#include <vector>

class LayoutSceneFactory : public ISceneFactory {
 public:
  explicit LayoutSceneFactory(std::string file) : m_file(std::move(file)) {}
  // The layout file of the screens made from now on.
  void SetFile(std::string file) { m_file = std::move(file); }

  engine::Scene* getScenePtr(int) override { return nullptr; }
  bool getSceneNode(int id, std::string& file, std::string& node, std::string& resolution) override {
    asked.push_back(id);
    file = m_file;
    node = "KW_FRAMEWORK";
    resolution = "960-640";
    return true;
  }

  std::vector<int> asked;

 private:
  std::string m_file;
};
