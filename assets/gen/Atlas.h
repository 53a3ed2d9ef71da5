#pragma once
// One texture made of many pictures, packed in shelves from the top left,
// with the frame rectangle of each picture for the resource animations.

#include <string>
#include <vector>

#include "assets/gen/Canvas.h"
#include "assets/gen/ResourceSet.h"

namespace assetgen {

class Atlas {
 public:
  // `key` is the texture's resource key ("Mah.G01"), `path` its file
  // relative to the asset folder ("Mah/g01.png").
  Atlas(std::string key, std::string path, int maxWidth = 1024);

  const std::string& key() const { return key_; }
  const std::string& path() const { return path_; }
  // Places the picture and answers its index.
  int add(const Canvas& picture);
  // Starts the next picture on a shelf of its own, below all placed so far.
  void newShelf();
  // The number of pictures placed.
  int size() const { return static_cast<int>(places_.size()); }
  AniFrameSpec frame(int index) const;
  // The frames of a run of indexes, in order.
  AnimationSpec animation(int first, int count) const;
  // The picture at an index, cut from the packed texture.
  Canvas picture(int index) const;
  // The packed texture, its height rounded up to what the shelves use.
  Canvas texture() const;

 private:
  struct Place {
    int x, y, w, h;
  };
  std::string key_, path_;
  int maxWidth_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  std::vector<Place> places_;
  std::vector<Canvas> pictures_;
};

}  // namespace assetgen
