/*
 * Turns resource XML into key-to-path maps and parsed Animate records, then answers lookups from
 * them. parseXML sorts a group's entries by kind; animation entries wait in m_mapPendingAni until
 * a later top-level element of the same document supplies their body, or until parseAllAnimate
 * loads their files. Both routes end in storeAnimate, which keeps the first animation of a key. A
 * frame names its texture by resource key, so reaching its path takes two lookups: the animation,
 * then m_mapTexture.
 */
#include "GUI/Source/CResMgr.h"

#include "GUI/Source/GuiNotifier.h"
#include "GUI/Source/NumberFields.h"
#include "GUI/Source/PointStruct.h"
#include "GUI/Source/RectStruct.h"
#include "GUI/Source/SizeStruct.h"

#include "platform/engine/core/Files.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/NumberText.h"
#include "platform/engine/core/XmlInput.h"
#include "platform/engine/media/AudioEngine.h"
#include "platform/engine/render/TextureCache.h"

#include <tinyxml.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Loads and parses an XML file through the engine's files; false, logged,
// when it cannot be read or parsed.
bool loadDocument(const std::string& file, TiXmlDocument& document) {
  std::string text;
  if (!engine::Files::instance().readFile(file, text)) return false;
  if (!engine::ParseXml(document, text)) {
    engine::Log::print("CResMgr: %s: %s", file.c_str(), document.ErrorDesc());
    return false;
  }
  return true;
}

// Resource files come from downloaded packs too: their paths stay relative
// and inside the resource folders.
bool isSafePath(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  // Compares whole segments, split at either slash: "a/../b" is refused, "a..b" passes. The bound
  // includes path.size() so that a path ending in a slash finishes on one empty segment.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find_first_of("/\\", start), path.size());
    if (path.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

CResMgr* CResMgr::instance() {
  // Held by pointer and never deleted, so no destructor runs at exit and pointers handed out stay
  // usable during static teardown.
  static CResMgr* manager = new CResMgr();
  return manager;
}

CResMgr::~CResMgr() = default;

bool CResMgr::parseXML(const std::string& file) {
  TiXmlDocument document;
  if (!loadDocument(file, document)) return false;
  // Each top-level element is either a group or the body of an animation declared earlier in this
  // document. Order matters: a body placed before its group is read as a group, because its key is
  // not pending yet.
  for (const TiXmlElement* element = document.FirstChildElement(); element;
       element = element->NextSiblingElement()) {
    const char* name = element->Attribute("name");
    if (!name) continue;
    const auto pending = m_mapPendingAni.find(name);
    if (pending == m_mapPendingAni.end()) {
      readGroup(element, name);
      continue;
    }
    // A body in the document replaces the load from the entry's own file. That holds even when the
    // body is refused for a bad number, since the key leaves the pending map either way.
    storeAnimate(name, element);
    // The path is copied before the erase, which destroys the strings that pending refers to.
    m_mapAniPath.emplace(pending->first, pending->second);
    m_mapPendingAni.erase(pending);
  }
  // Loads what found no body above. Animation files that fail do not change the result, which
  // reports on this document alone.
  parseAllAnimate();
  return true;
}

void CResMgr::readGroup(const TiXmlElement* group, const std::string& name) {
  for (const TiXmlElement* entry = group->FirstChildElement(); entry;
       entry = entry->NextSiblingElement()) {
    const char* kind = entry->Value();
    const char* resname = entry->Attribute("resname");
    const char* filename = entry->Attribute("filename");
    if (!kind || !resname || !filename) continue;
    PathMap* map = nullptr;
    if (std::strcmp(kind, "texture") == 0)
      map = &m_mapTexture;
    else if (std::strcmp(kind, "animate") == 0)
      map = &m_mapPendingAni;
    else if (std::strcmp(kind, "effect") == 0)
      map = &m_mapEffect;
    if (!map) continue;
    if (!isSafePath(filename)) {
      engine::Log::print("CResMgr: %s.%s skipped: unsafe file name %s", name.c_str(), resname,
                         filename);
      continue;
    }
    const std::string key = name + "." + resname;
    // An animation parsed by an earlier load is declared already.
    if (map == &m_mapPendingAni && m_mapAniPath.contains(key)) continue;
    // emplace leaves an existing key alone, so a duplicate declaration is dropped without a log
    // line.
    map->emplace(key, filename);
  }
}

namespace {

constexpr double kLargest = 1e6;

// Checks the numbers of an animation body before any is used; the first
// attribute found bad, or null when every number is finite and in range.
const char* badNumber(const TiXmlElement* element) {
  // A missing attribute passes, because parseAnimate then leaves that field at its default.
  const auto fieldsOk = [](const char* text, int count) {
    if (!text) return true;
    for (const double value : gui_detail::ReadNumberFields(text, count))
      if (!std::isfinite(value) || std::fabs(value) > kLargest) return false;
    return true;
  };
  if (!fieldsOk(element->Attribute("size"), 2)) return "size";
  if (!fieldsOk(element->Attribute("shift"), 2)) return "shift";
  for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
    if (!fieldsOk(child->Attribute("texrange"), 4)) return "texrange";
    if (!fieldsOk(child->Attribute("offset"), 2)) return "offset";
    const char* alpha = child->Attribute("alpha");
    // Only the low 8 bits count; anything an int holds is a valid alpha.
    if (alpha && !engine::wholeNumberIn(alpha, 0, std::numeric_limits<int>::max())) return "alpha";
    const char* wait = child->Attribute("waittime");
    if (wait && !engine::wholeNumberIn(wait, 0, kLargest)) return "waittime";
    // The returned name points at a string literal, so it outlives the loop and the document.
    for (const char* scale : {"scalex", "scaley"}) {
      const char* value = child->Attribute(scale);
      if (value && !engine::numberIn(value, -kLargest, kLargest)) return scale;
    }
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<Animate> CResMgr::parseAnimate(const TiXmlElement* element) const {
  if (!element) return nullptr;
  // The check covers every frame before anything is built: one bad number refuses the whole
  // animation, not just its frame.
  if (const char* bad = badNumber(element)) {
    engine::Log::print("CResMgr: an animation's \"%s\" is not a number in its range; animation refused", bad);
    return nullptr;
  }
  auto animate = std::make_unique<Animate>();
  if (const char* size = element->Attribute("size")) animate->m_szSize = SizeStruct(size);
  // The shift has to be known before the frame loop, which adds it to each offset.
  if (const char* shift = element->Attribute("shift")) animate->m_ptShift = PointStruct(shift);
  for (const TiXmlElement* child = element->FirstChildElement(); child;
       child = child->NextSiblingElement()) {
    auto frame = std::make_unique<AniFrame>();
    if (const char* v = child->Attribute("texresname")) frame->m_strTexture = v;
    if (const char* v = child->Attribute("texrange")) frame->m_rcTexture = RectStruct(v);
    if (const char* v = child->Attribute("alpha")) frame->m_nAlpha = std::atoi(v);
    if (const char* v = child->Attribute("offset")) frame->m_ptOffset = PointStruct(v);
    if (const char* v = child->Attribute("waittime")) {
      const long frames = std::strtol(v, nullptr, 10);
      // A wait of 0 is raised to 1, so a parsed waittime never gives a frame of no length.
      frame->m_nWaitTime = frames > 0 ? static_cast<std::uint32_t>(frames) : 1;
    }
    if (const char* v = child->Attribute("scalex")) frame->m_fScaleX = std::strtof(v, nullptr);
    if (const char* v = child->Attribute("scaley")) frame->m_fScaleY = std::strtof(v, nullptr);
    if (const char* v = child->Attribute("effect")) frame->m_strEffect = v;
    // Stored offsets already include the shift: offset (3, 4) with shift (10, -2) is kept as (13,
    // 2). Code that reads frames must not add it again.
    frame->m_ptOffset.x += animate->m_ptShift.x;
    frame->m_ptOffset.y += animate->m_ptShift.y;
    // Both values are taken before the push_back, which makes the list non-empty and leaves frame
    // null.
    const bool first = animate->m_vctFrames.empty();
    const tagRect range = frame->m_rcTexture;
    animate->m_vctFrames.push_back(std::move(frame));
    if (first) {
      // Each axis is filled on its own from the first frame's rectangle: a size of 0 by 50 with a
      // 120 by 80 rectangle becomes 120 by 50. Later frames have no influence.
      if (animate->m_szSize.cx == 0) animate->m_szSize.cx = range.width();
      if (animate->m_szSize.cy == 0) animate->m_szSize.cy = range.height();
    }
  }
  return animate;
}

bool CResMgr::parseAnimate(const std::string& key, const std::string& file) {
  TiXmlDocument document;
  if (!loadDocument(file, document)) return false;
  // The result tells only that the file was parsed; true is also returned when the key already had
  // an animation or the body was refused. Use existAnimate to learn whether the key has one.
  storeAnimate(key, document.FirstChildElement());
  return true;
}

void CResMgr::storeAnimate(const std::string& key, const TiXmlElement* body) {
  // Testing the key first skips the parsing, and any refusal log line, for an animation that would
  // be dropped anyway.
  if (!body || existAnimate(key)) return;
  if (auto animate = parseAnimate(body)) m_mapAnimate.emplace(key, std::move(animate));
}

bool CResMgr::existAnimate(const std::string& key) const {
  return m_mapAnimate.contains(key);
}

bool CResMgr::parseAllAnimate() {
  // The loop is sound because parseAnimate adds to m_mapAnimate only and leaves the map being
  // walked untouched; the entries are cleared together afterwards.
  for (const auto& [key, file] : m_mapPendingAni) {
    // A missing file keeps its key and path, so that the animation is not
    // looked for again.
    static_cast<void>(parseAnimate(key, file));
    m_mapAniPath.emplace(key, file);
  }
  m_mapPendingAni.clear();
  return true;
}

const char* CResMgr::pathOf(const PathMap& map, const std::string& key) {
  const auto found = map.find(key);
  // The pointer refers to the string inside the map. It stays valid while the entry exists, and
  // later insertions do not move it.
  return found == map.end() ? nullptr : found->second.c_str();
}

const char* CResMgr::getTexPath(const std::string& key) const { return pathOf(m_mapTexture, key); }
const char* CResMgr::getSndPath(const std::string& key) const { return pathOf(m_mapEffect, key); }
const char* CResMgr::getAniPath(const std::string& key) const { return pathOf(m_mapAniPath, key); }

Animate* CResMgr::getAnimate(const std::string& key) const {
  const auto found = m_mapAnimate.find(key);
  return found == m_mapAnimate.end() ? nullptr : found->second.get();
}

AniFrame* CResMgr::getAniFrame(const std::string& key, int index) const {
  const Animate* animate = getAnimate(key);
  // Negative indexes are turned away before the cast to an unsigned type.
  if (!animate || index < 0 || static_cast<std::size_t>(index) >= animate->m_vctFrames.size())
    return nullptr;
  return animate->m_vctFrames[static_cast<std::size_t>(index)].get();
}

const char* CResMgr::getAniFrameTexPath(const std::string& key, int index) const {
  const AniFrame* frame = getAniFrame(key, index);
  // Null covers three cases: no such animation, no such frame, or a frame whose texture key is not
  // declared.
  return frame ? getTexPath(frame->m_strTexture) : nullptr;
}

void CResMgr::getAllAnimate(AnimateMap& out) const {
  out.clear();
  for (const auto& [key, animate] : m_mapAnimate) out.emplace(key, animate.get());
}

namespace {

// Switches the missing-file notice off for its lifetime.
class QuietFiles {
 public:
  // The previous setting is remembered rather than assumed on, so nested guards and a notice that
  // was already off are restored correctly.
  QuietFiles() : was_(engine::Files::instance().isMissingFileNotice()) {
    engine::Files::instance().setMissingFileNotice(false);
  }
  ~QuietFiles() { engine::Files::instance().setMissingFileNotice(was_); }
  // A copy would restore the setting a second time, possibly after someone else changed it.
  QuietFiles(const QuietFiles&) = delete;
  QuietFiles& operator=(const QuietFiles&) = delete;

 private:
  bool was_;
};

}  // namespace

std::shared_ptr<engine::Texture2D> CResMgr::getTexture(const std::string& key) const {
  const char* path = getTexPath(key);
  return path ? loadTexture(path) : nullptr;
}

std::shared_ptr<engine::Texture2D> CResMgr::loadTexture(const std::string& path) {
  const QuietFiles quiet;
  return engine::TextureCache::instance().addImage(path);
}

bool CResMgr::preloadAllTexture(const std::set<std::string>& keys, ILoadedTextureAsync*) const {
  // One guard spans the whole loop. Keys that lead to no path are passed over and the result is
  // still true.
  const QuietFiles quiet;
  for (const std::string& key : keys)
    if (const char* path = getAniFrameTexPath(key, 0)) engine::TextureCache::instance().addImage(path);
  return true;
}

bool CResMgr::preloadAllTextureAsync(const std::set<std::string>& keys,
                                     ILoadedTextureAsync* listener) const {
  engine::TextureCache& cache = engine::TextureCache::instance();
  // A set of paths, not keys: two animations whose first frames share a texture cause one load and
  // count once in the progress.
  std::set<std::string> paths;
  for (const std::string& key : keys) {
    const char* path = getAniFrameTexPath(key, 0);
    if (path && !cache.textureForKey(engine::Files::instance().fullPathFor(path)))
      paths.insert(path);
  }
  // Returning before StartTextureLoad means the listener is not registered here, so the caller
  // must handle the nothing-to-load case itself.
  if (paths.empty()) return false;
  // The load is opened with its full count before the first request, so each completion has an id
  // to report against.
  const UINT load =
      GuiNotifier::sharedGuiNotifier()->StartTextureLoad(static_cast<int>(paths.size()), listener);
  // The callback captures only the load id, not the listener or this manager, and fetches the
  // notifier when it runs.
  for (const std::string& path : paths)
    cache.addImageAsync(path, [load](std::shared_ptr<engine::Texture2D> texture) {
      GuiNotifier::sharedGuiNotifier()->TextureLoaded(load, texture);
    });
  return true;
}

bool CResMgr::preloadSound() const {
  if (m_mapEffect.empty()) return false;
  for (const auto& [key, path] : m_mapEffect) engine::AudioEngine::shared().preloadEffect(path);
  return true;
}

bool CResMgr::convertToPoint(const char* text, tagPoint& out) {
  if (!text) return false;
  // Only null is refused here; any other text counts as converted, whatever it holds. The size and
  // rectangle versions below work alike.
  out = PointStruct(text);
  return true;
}

bool CResMgr::convertToSize(const char* text, tagSize& out) {
  if (!text) return false;
  out = SizeStruct(text);
  return true;
}

bool CResMgr::convertToRect(const char* text, tagRect& out) {
  if (!text) return false;
  out = RectStruct(text);
  return true;
}
