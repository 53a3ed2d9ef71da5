#pragma once
// The process-wide registry of named resources: textures, sound effects and
// frame animations, each addressed by a key "group.name" ("TV.TVFocus" is
// resource "TVFocus" of group "TV"). Resource XML files declare the groups;
// the manager maps keys to file paths, parses the frame animations into
// Animate records and answers the widgets' lookups.
//
//   CResMgr* res = CResMgr::instance();
//   res->parseXML("Res/Common.xml");
//   const char* png = res->getTexPath("Common.Table");   // null when undeclared
//   AniFrame* first = res->getAniFrame("TV.TVFocus", 0);
//
// A key, once present, is never replaced: the first declaration wins. An
// entry whose "filename" is absolute or climbs with ".." is skipped with a
// log line (resource files also come from downloaded packs). The manager
// owns every Animate; nothing else frees them. Made on first use, kept until
// the process ends. Main thread only.

#include "GUI/Source/Animate.h"
#include "GUI/Source/tagPoint.h"
#include "GUI/Source/tagRect.h"
#include "GUI/Source/tagSize.h"

#include <map>
#include <memory>
#include <set>
#include <string>

class ILoadedTextureAsync;
class TiXmlElement;

namespace engine {
class Texture2D;
}

class CResMgr {
 public:
  using AnimateMap = std::map<std::string, Animate*>;

  static CResMgr* instance();
  virtual ~CResMgr();

  // Loads one resource XML through the engine's files; false when it
  // cannot be read or parsed.
  [[nodiscard]] bool parseXML(const std::string& file);
  // An Animate from an animation body; null for a null element, and null
  // with one log line when a number of it is not finite or out of its
  // range. The caller owns the result.
  std::unique_ptr<Animate> parseAnimate(const TiXmlElement* element) const;
  // Loads the animation file and, when the key has no animation yet,
  // stores its first element's animation; false when the file cannot be
  // read or parsed.
  [[nodiscard]] bool parseAnimate(const std::string& key, const std::string& file);
  bool existAnimate(const std::string& key) const;
  // Loads every pending animation from its own file; true.
  bool parseAllAnimate();

  // The file path stored for the key, or null.
  const char* getTexPath(const std::string& key) const;
  const char* getSndPath(const std::string& key) const;
  const char* getAniPath(const std::string& key) const;

  Animate* getAnimate(const std::string& key) const;
  // Frame i, null when the key has no animation or i is past its frames.
  AniFrame* getAniFrame(const std::string& key, int index) const;
  // The texture path of frame i's texture resource, or null.
  const char* getAniFrameTexPath(const std::string& key, int index) const;
  // Replaces the map by the key-to-animation map (the manager keeps
  // owning the records).
  void getAllAnimate(AnimateMap& out) const;

  // The texture of the key's path, from the engine's texture cache (loaded
  // now when needed, without the missing-file notice); null when the key
  // has no path or the file cannot be loaded.
  std::shared_ptr<engine::Texture2D> getTexture(const std::string& key) const;
  // The same for a file path.
  static std::shared_ptr<engine::Texture2D> loadTexture(const std::string& path);

  // Preloads every sound effect; false when none is declared.
  bool preloadSound() const;

  // Loads frame 0's texture of each animation key now; true. The listener
  // is not told here (CBaseScene::PreloadRes tells it 1.0).
  bool preloadAllTexture(const std::set<std::string>& keys, ILoadedTextureAsync* listener) const;
  // Starts one background load per distinct texture of frame 0 of the keys
  // that the texture cache does not hold yet; the notifier counts them as
  // one preload of their own and tells the listener its progress. False
  // when nothing needed loading.
  bool preloadAllTextureAsync(const std::set<std::string>& keys,
                              ILoadedTextureAsync* listener) const;

  // The point, size and rectangle texts; false, output unchanged, for null.
  static bool convertToPoint(const char* text, tagPoint& out);
  static bool convertToSize(const char* text, tagSize& out);
  static bool convertToRect(const char* text, tagRect& out);

 private:
  using PathMap = std::map<std::string, std::string>;

  CResMgr() = default;
  // Parses the body into the key unless the key has an animation.
  void storeAnimate(const std::string& key, const TiXmlElement* body);
  void readGroup(const TiXmlElement* group, const std::string& name);
  static const char* pathOf(const PathMap& map, const std::string& key);

  PathMap m_mapPendingAni;
  PathMap m_mapTexture;
  PathMap m_mapAniPath;
  PathMap m_mapEffect;
  std::map<std::string, std::unique_ptr<Animate>> m_mapAnimate;
};
