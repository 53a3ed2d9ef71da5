#pragma once
// The declarations of one resource XML file: groups of textures, sound
// effects and frame animations, the animations written inline after the
// groups, so that every frame rectangle comes from the drawing that made
// it. Written through TinyXML, in insertion order, always the same bytes.

#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct AniFrameSpec {
  std::string texture;  // resource key of the texture
  int x = 0, y = 0, w = 0, h = 0;
  int alpha = 255;
  int waittime = 1;
  int offsetX = 0, offsetY = 0;
  float scale = 1.0f;  // both axes
  std::string effect;
};

struct AnimationSpec {
  int width = 0, height = 0;  // 0: the first frame's size
  std::vector<AniFrameSpec> frames;
};

class ResourceSet {
 public:
  // `file` is the set's own name among the resource files ("Res/Mah.xml").
  explicit ResourceSet(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }
  void texture(const std::string& group, const std::string& name, const std::string& path);
  void effect(const std::string& group, const std::string& name, const std::string& path);
  void animation(const std::string& group, const std::string& name, AnimationSpec animation);

  // Writes the file under the output folder; false when it cannot.
  bool write(const std::string& folder) const;

 private:
  struct Entry {
    std::string kind, name, path;
  };
  std::vector<Entry>& group(const std::string& name);

  std::string file_;
  std::vector<std::pair<std::string, std::vector<Entry>>> groups_;
  std::vector<std::pair<std::string, AnimationSpec>> animations_;
};

}  // namespace assetgen
