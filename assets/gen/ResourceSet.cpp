/*
 * Collects texture, effect and animation declarations in memory and writes them as one XML file.
 * An animation is recorded twice: as an entry in its group, pointing at this same file, and as a
 * body with its frames. Writing puts all the groups first and the bodies after them, each in the
 * order they were added, so the same calls give the same file.
 */
#include "assets/gen/ResourceSet.h"

#include <tinyxml.h>

#include <cstdio>

namespace assetgen {

namespace {

std::string pair(int a, int b) { return std::to_string(a) + ", " + std::to_string(b); }

}  // namespace

std::vector<ResourceSet::Entry>& ResourceSet::group(const std::string& name) {
  // A linear search instead of a map keeps the groups in order of first use.
  for (auto& [groupName, entries] : groups_)
    if (groupName == name) return entries;
  groups_.emplace_back(name, std::vector<Entry>{});
  return groups_.back().second;
}

void ResourceSet::texture(const std::string& group, const std::string& name, const std::string& path) {
  this->group(group).push_back({"texture", name, path});
}

void ResourceSet::effect(const std::string& group, const std::string& name, const std::string& path) {
  this->group(group).push_back({"effect", name, path});
}

void ResourceSet::animation(const std::string& group, const std::string& name, AnimationSpec animation) {
  // The animation body follows the groups in this same file, so the named
  // file is never read for it.
  this->group(group).push_back({"animate", name, file_});
  // The body has no group element around it, so its name carries the group as "group.name".
  animations_.emplace_back(group + "." + name, std::move(animation));
}

bool ResourceSet::write(const std::string& folder) const {
  TiXmlDocument document;
  // LinkEndChild hands ownership to the parent, so the document frees every node created here.
  document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  for (const auto& [name, entries] : groups_) {
    auto* element = new TiXmlElement("Group");
    element->SetAttribute("name", name);
    for (const Entry& entry : entries) {
      auto* child = new TiXmlElement(entry.kind);
      child->SetAttribute("resname", entry.name);
      child->SetAttribute("filename", entry.path);
      element->LinkEndChild(child);
    }
    document.LinkEndChild(element);
  }
  for (const auto& [key, animation] : animations_) {
    auto* element = new TiXmlElement("Animation");
    element->SetAttribute("name", key);
    // The size is left out unless both sides are positive.
    if (animation.width > 0 && animation.height > 0)
      element->SetAttribute("size", pair(animation.width, animation.height));
    for (const AniFrameSpec& frame : animation.frames) {
      auto* child = new TiXmlElement("Frame");
      child->SetAttribute("texresname", frame.texture);
      // Position and size share one attribute: a 32 x 48 frame at (64, 0) gives "64, 0, 32, 48".
      child->SetAttribute("texrange", pair(frame.x, frame.y) + ", " + pair(frame.w, frame.h));
      child->SetAttribute("alpha", frame.alpha);
      // Wait time, offset, scale and effect are written only when they differ from 1, zero, 1 and
      // empty.
      if (frame.waittime != 1) child->SetAttribute("waittime", frame.waittime);
      if (frame.offsetX || frame.offsetY) child->SetAttribute("offset", pair(frame.offsetX, frame.offsetY));
      if (frame.scale != 1.0f) {
        char scale[16];
        // Two decimals are kept, so 0.333 is written as "0.33", the same for both axes.
        std::snprintf(scale, sizeof scale, "%.2f", static_cast<double>(frame.scale));
        child->SetAttribute("scalex", scale);
        child->SetAttribute("scaley", scale);
      }
      if (!frame.effect.empty()) child->SetAttribute("effect", frame.effect);
      element->LinkEndChild(child);
    }
    document.LinkEndChild(element);
  }
  // The folder must exist by now; a failed save comes back as false for the caller to handle.
  return document.SaveFile(folder + "/" + file_);
}

}  // namespace assetgen
