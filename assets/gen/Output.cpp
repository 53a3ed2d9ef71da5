/*
 * Writes textures to disk as soon as they are handed over, but gathers their declarations in
 * memory, one set per resource file. writeResources therefore has to run after everything is
 * declared. The first frame of each animation is also kept under "group.name", where the previews
 * look it up.
 */
#include "assets/gen/Output.h"

#include <filesystem>
#include <stdexcept>

namespace assetgen {

ResourceSet& Output::resources(const std::string& file) {
  for (const auto& set : sets_)
    if (set->file() == file) return *set;
  // Each set has its own allocation, so references handed out earlier stay valid when the vector
  // grows.
  sets_.push_back(std::make_unique<ResourceSet>(file));
  return *sets_.back();
}

void Output::makeFolderFor(const std::string& relative) const {
  std::filesystem::create_directories(std::filesystem::path(path(relative)).parent_path());
}

void Output::writeAtlas(ResourceSet& set, const Atlas& atlas) {
  makeFolderFor(atlas.path());
  // Throwing before the declaration keeps a texture that could not be written out of the set.
  if (!atlas.texture().writePng(path(atlas.path()))) throw std::runtime_error("cannot write " + atlas.path());
  // The key is split at its first dot, so "A.b.c" becomes group "A" and name "b.c".
  const std::size_t dot = atlas.key().find('.');
  set.texture(atlas.key().substr(0, dot), atlas.key().substr(dot + 1), atlas.path());
}

void Output::writePicture(ResourceSet& set, const std::string& group, const std::string& name, const std::string& file,
                          const Canvas& picture) {
  makeFolderFor(file);
  if (!picture.writePng(path(file))) throw std::runtime_error("cannot write " + file);
  set.texture(group, name, file);
}

const Canvas& Output::picture(const std::string& key) const {
  const auto found = kept_.find(key);
  if (found == kept_.end()) throw std::runtime_error("no picture " + key);
  return found->second;
}

void Output::animation(ResourceSet& set, const Atlas& atlas, const std::string& group, const std::string& name,
                       int first, int count) {
  animation(set, atlas, group, name, atlas.animation(first, count), first);
}

void Output::animation(ResourceSet& set, const Atlas& atlas, const std::string& group, const std::string& name,
                       AnimationSpec spec, int first) {
  set.animation(group, name, std::move(spec));
  // Keeping the same key again replaces the earlier picture.
  keep(group + "." + name, atlas.picture(first));
}

std::vector<std::string> Output::writeResources() const {
  std::vector<std::string> files;
  for (const auto& set : sets_) {
    makeFolderFor(set->file());
    // Sets are written in the order they were first asked for, and the first failure stops the
    // run, leaving the files before it written.
    if (!set->write(folder_)) throw std::runtime_error("cannot write " + set->file());
    files.push_back(set->file());
  }
  return files;
}

}  // namespace assetgen
