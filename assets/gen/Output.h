#pragma once
// Where the generator writes: the output folder, the resource files being
// filled, and the pictures kept for the contact sheet.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/gen/Atlas.h"
#include "assets/gen/Canvas.h"
#include "assets/gen/ResourceSet.h"

namespace assetgen {

class Output {
 public:
  explicit Output(std::string folder) : folder_(std::move(folder)) {}

  const std::string& folder() const { return folder_; }
  std::string path(const std::string& relative) const { return folder_ + "/" + relative; }
  // The resource file of that name, made on first use.
  ResourceSet& resources(const std::string& file);
  // Writes the atlas's texture and declares it in the set under its key.
  void writeAtlas(ResourceSet& set, const Atlas& atlas);
  // Writes one picture as a texture "group.name".
  void writePicture(ResourceSet& set, const std::string& group, const std::string& name, const std::string& file,
                    const Canvas& picture);
  // Writes every resource file; the names of the files in order.
  std::vector<std::string> writeResources() const;

  // Frame 0 of an animation, kept by its key for the previews.
  void keep(const std::string& key, const Canvas& picture) { kept_[key] = picture; }
  // The kept picture of the key; throws when none was kept.
  const Canvas& picture(const std::string& key) const;
  // Declares the run of atlas frames as the animation "group.name" and
  // keeps its first frame.
  void animation(ResourceSet& set, const Atlas& atlas, const std::string& group, const std::string& name, int first,
                 int count);
  void animation(ResourceSet& set, const Atlas& atlas, const std::string& group, const std::string& name,
                 AnimationSpec spec, int first);

  // A labelled picture for the contact sheet.
  void show(const std::string& label, const Canvas& picture) { shown_.emplace_back(label, picture); }
  const std::vector<std::pair<std::string, Canvas>>& shown() const { return shown_; }

 private:
  void makeFolderFor(const std::string& relative) const;

  std::string folder_;
  std::vector<std::unique_ptr<ResourceSet>> sets_;
  std::vector<std::pair<std::string, Canvas>> shown_;
  std::map<std::string, Canvas> kept_;
};

}  // namespace assetgen
