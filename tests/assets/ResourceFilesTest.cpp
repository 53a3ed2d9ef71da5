// The resource XML and the files that name resources: every key they use
// resolves to an animation, texture or sound whose file exists.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GUIAnimation.h"

#include "platform/engine/media/Image.h"
#include "tests/assets/AssetFiles.h"

namespace assets::test {
namespace {

// Loads the resource files into the shared CResMgr before each test, then compares what it holds
// with what the layout, tile, card, talk and particle files and the program's own key lists ask
// for. The helpers picture, sound and frames turn a key into something a test can assert, while
// the tests read the other XML files through loadXml. Several tests gather keys by walking a file,
// and these also demand a least number of finds, so that a walk which matches nothing cannot pass.
class ResourceFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test runs against a half-filled
    // resource manager.
    for (const std::string& file : resourceFiles()) ASSERT_TRUE(CResMgr::instance()->parseXML(file)) << file;
  }

  // The key names an animation whose every frame cuts an existing texture
  // file, or a texture whose file exists.
  static ::testing::AssertionResult picture(const std::string& key) {
    const CResMgr* res = CResMgr::instance();
    // The texture lookup comes first, so a key known as a texture is judged by that file alone and
    // its frames are not looked at. The message is streamed into the failure only, since << binds
    // tighter than the conditional operator.
    if (const char* path = res->getTexPath(key))
      return assetExists(path) ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << key << ": " << path;
    const Animate* animate = res->getAnimate(key);
    // An animation without frames counts as a failure, because the loop below would otherwise run
    // zero times and report success.
    if (!animate || animate->m_vctFrames.empty()) return ::testing::AssertionFailure() << key << " is no picture";
    for (std::size_t i = 0; i < animate->m_vctFrames.size(); ++i) {
      const char* path = res->getAniFrameTexPath(key, static_cast<int>(i));
      if (!path || !assetExists(path))
        return ::testing::AssertionFailure() << key << " frame " << i << " has no texture file";
    }
    return ::testing::AssertionSuccess();
  }

  static ::testing::AssertionResult sound(const std::string& key) {
    const char* path = CResMgr::instance()->getSndPath(key);
    // The null test must stand before assetExists, so that an unknown key ends as a failure with
    // its name and not as a call with a null path.
    if (path && assetExists(path)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << key << " is no sound file";
  }

  // An unknown key and an animation without frames both give 0. Callers rely on this: a lower
  // bound on the count also catches a missing key.
  static std::size_t frames(const std::string& key) {
    const Animate* animate = CResMgr::instance()->getAnimate(key);
    return animate ? animate->m_vctFrames.size() : 0;
  }

  // Being a member, it is constructed before SetUp reads the first file and lives until the test
  // is over.
  AssetPaths paths;
};

TEST_F(ResourceFilesTest, EveryXmlFileOfTheSetParses) {
  std::vector<std::string> files = {"FrameworkConfig.xml", "MahjongConfig.xml", "CardConfig.xml", "TalkList.xml",
                                    "SceneData.xml",       "GUIAnimation.xml",  "Pen.plist",      "Hu2.plist",
                                    "Piao.plist",          "Pin.plist",         "Pout.plist"};
  const std::vector<std::string> resources = resourceFiles();
  // Without this an empty resource list would go unnoticed here, as the fixed names above already
  // keep the loop below busy.
  ASSERT_FALSE(resources.empty());
  files.insert(files.end(), resources.begin(), resources.end());
  for (const std::string& file : files) EXPECT_TRUE(loadXml(file)->RootElement()) << file;
}

TEST_F(ResourceFilesTest, EveryDeclaredAnimationIsParsedWithAlphaOnEveryFrame) {
  for (const std::string& file : resourceFiles()) {
    const auto document = loadXml(file);
    // The walk starts at the document and not at a root element, so a file with several top-level
    // elements has each of them visited as a group.
    for (const TiXmlElement* e = document->FirstChildElement(); e; e = e->NextSiblingElement()) {
      // The group name and an entry's "resname" are joined with a dot to form the key: group
      // "Game" with resname "Number" gives "Game.Number".
      const std::string group = e->Attribute("name") ? e->Attribute("name") : "";
      for (const TiXmlElement* entry = e->FirstChildElement("animate"); entry;
           entry = entry->NextSiblingElement("animate"))
        EXPECT_TRUE(picture(group + "." + entry->Attribute("resname"))) << file;
      for (const TiXmlElement* frame = e->FirstChildElement("Frame"); frame; frame = frame->NextSiblingElement())
        // A frame without "alpha" would hide its widget.
        EXPECT_NE(frame->Attribute("alpha"), nullptr) << file << " " << group;
    }
  }
}

// A DeltaPos key frame moves its widget by its value from where it stands,
// so the moves of each shipped animation add up to nothing: otherwise
// every showing leaves the widget further from its place (and from where
// its touches are taken).
TEST_F(ResourceFilesTest, EveryAnimationsMovesAddUpToNothing) {
  const auto document = loadXml("GUIAnimation.xml");
  for (const TiXmlElement* animation = document->FirstChildElement("Animation"); animation;
       animation = animation->NextSiblingElement("Animation")) {
    // The sums start anew for each animation, so one animation's leftover cannot be cancelled by
    // the next.
    float x = 0, y = 0;
    for (const TiXmlElement* key = animation->FirstChildElement("KeyFrame"); key;
         key = key->NextSiblingElement("KeyFrame")) {
      // A key frame without "DeltaPos" keeps these zeros and adds nothing to the sums.
      float dx = 0, dy = 0;
      if (const char* delta = key->Attribute("DeltaPos")) {
        // The blanks in the format match any run of white space, including none, so "3,-4" and "3
        // , -4" both yield two numbers. Anything less stops the test before a half-read move is
        // added.
        ASSERT_EQ(std::sscanf(delta, "%f , %f", &dx, &dy), 2) << delta;
      }
      x += dx;
      y += dy;
    }
    // The comparison is exact. Whole-number moves such as 10 and -10 cancel to 0 in float, but
    // fractions such as 0.1 may leave a rounding remainder and fail.
    EXPECT_EQ(x, 0) << "animation " << animation->Attribute("ID");
    EXPECT_EQ(y, 0) << "animation " << animation->Attribute("ID");
  }
}

TEST_F(ResourceFilesTest, EveryFrameCutsAPartOfItsDecodedTexture) {
  CResMgr::AnimateMap animations;
  CResMgr::instance()->getAllAnimate(animations);
  ASSERT_GT(animations.size(), 100u);
  // Decoded images are kept by path, so a texture cut by many frames is read only once.
  std::map<std::string, engine::Image> images;
  for (const auto& [key, animate] : animations)
    for (std::size_t i = 0; i < animate->m_vctFrames.size(); ++i) {
      const char* path = CResMgr::instance()->getAniFrameTexPath(key, static_cast<int>(i));
      // The path becomes a std::string key in the next step, which must not be built from a null
      // pointer, so this check has to be fatal.
      ASSERT_NE(path, nullptr) << key << " frame " << i;
      // try_emplace leaves an existing image alone and reports through "fresh" whether the entry
      // is new; only then is the file decoded.
      auto [image, fresh] = images.try_emplace(path);
      if (fresh) {
        ASSERT_TRUE(image->second.loadFromFile(engine::Files::instance().fullPathFor(path))) << path;
      }
      // The right and bottom edges are exclusive: on a texture 64 wide, left 0 and right 64 pass
      // while right 65 fails. Empty or reversed rectangles fail too, since right must exceed left
      // and bottom must exceed top.
      const tagRect& r = animate->m_vctFrames[i]->m_rcTexture;
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right > r.left && r.bottom > r.top &&
                  r.right <= image->second.width() && r.bottom <= image->second.height())
          << key << " frame " << i << " leaves " << path;
    }
}

TEST_F(ResourceFilesTest, EveryResourceOfTheLayoutResolves) {
  const auto layout = loadXml("FrameworkConfig.xml");
  // A set, so a resource shared by many widgets is checked and reported once.
  std::set<std::string> names;
  for (const TiXmlElement* root = layout->RootElement()->FirstChildElement("GUI"); root;
       root = root->NextSiblingElement("GUI"))
    forEachWidget(*root, [&](const TiXmlElement& widget) {
      if (const char* res = widget.Attribute("Res")) names.insert(res);
    });
  ASSERT_GT(names.size(), 20u);
  for (const std::string& name : names) EXPECT_TRUE(picture(name));
}

TEST_F(ResourceFilesTest, EveryResourceOfTheTileAndCardFacesResolves) {
  // One row per kind of element: the file to read, the element name to look for at any depth, and
  // the attributes of it that hold resource keys.
  struct Source {
    const char* file;
    const char* element;
    std::vector<const char*> attributes;
  };
  const Source sources[] = {
      {"MahjongConfig.xml", "MahGroup", {"ResShadowShowingMah", "ResCombListBack", "ResCombFrom"}},
      {"MahjongConfig.xml", "MahGather", {"ResMahBlock", "ResMahFace", "ResJoker", "ResMarkBack", "ResShadow"}},
      {"CardConfig.xml", "CardGroup", {"ResShadows", "ResSurface", "ResChecked", "ResOverlay", "ResGlowBox"}},
  };
  for (const Source& source : sources) {
    const auto document = loadXml(source.file);
    int seen = 0;
    // The function calls itself, which it can do by capturing its own std::function variable by
    // reference; a lambda held in a plain auto variable could not name itself.
    std::function<void(const TiXmlElement&)> visit = [&](const TiXmlElement& e) {
      if (std::string(e.Value()) == source.element) {
        ++seen;
        for (const char* attribute : source.attributes) {
          const char* key = e.Attribute(attribute);
          // A missing or empty attribute means no picture is asked for and is passed over; only a
          // key that is given has to resolve.
          if (key && *key) {
            EXPECT_TRUE(picture(key)) << attribute;
          }
        }
      }
      // The children are visited even below a matching element, so nested groups are found as
      // well.
      for (const TiXmlElement* child = e.FirstChildElement(); child; child = child->NextSiblingElement()) visit(*child);
    };
    visit(*document->RootElement());
    EXPECT_GT(seen, 0) << source.file << " " << source.element;
  }
}

TEST_F(ResourceFilesTest, EveryPhraseHasItsTwoVoices) {
  const auto talks = loadXml("TalkList.xml");
  int phrases = 0;
  for (const TiXmlElement* talk = talks->RootElement()->FirstChildElement("talklist"); talk;
       talk = talk->NextSiblingElement("talklist")) {
    ++phrases;
    ASSERT_NE(talk->Attribute("Text"), nullptr);
    // These attributes hold file paths and not resource keys, so they go straight to assetExists
    // without passing through CResMgr.
    for (const char* voice : {"talkm", "talkw"}) {
      ASSERT_NE(talk->Attribute(voice), nullptr) << talk->Attribute("Text");
      EXPECT_TRUE(assetExists(talk->Attribute(voice))) << talk->Attribute(voice);
    }
  }
  EXPECT_GE(phrases, 10);
}

TEST_F(ResourceFilesTest, EveryParticleNamesAnExistingTexture) {
  // Each name serves twice: "Pen" is the key "Particle.Pen" in the resources and the description
  // file "Pen.plist".
  for (const char* name : {"Pen", "Hu2", "Piao", "Pin", "Pout"}) {
    EXPECT_TRUE(picture(std::string("Particle.") + name));
    const auto description = loadXml(std::string(name) + ".plist");
    const TiXmlElement* dict = description->RootElement()->FirstChildElement("dict");
    ASSERT_NE(dict, nullptr) << name;
    bool named = false;
    for (const TiXmlElement* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key"))
      if (key->GetText() && std::string(key->GetText()) == "textureFileName") {
        // In a plist dict the keys and values are siblings that take turns, so the value of a key
        // is the element right after it, whatever its tag.
        const TiXmlElement* value = key->NextSiblingElement();
        named = value && value->GetText() && assetExists(value->GetText());
      }
    EXPECT_TRUE(named) << name;
  }
}

// The keys the program names: the client logic's calls and animations,
// the dice, the focus frame, the particles and the screens' sounds.
std::vector<std::string> namedSounds() {
  // Fifteen keys are written out. The loops below add 47 for each of the four prefixes (27 suit
  // tiles, 6 honours, 14 calls), and two more follow, which makes 205.
  std::vector<std::string> keys = {"Game.snd_OK",        "Game.snd_Start",    "Game.snd_Take",   "Game.snd_Out",
                                   "Game.snd_CombList",  "Game.snd_Face",     "Game.snd_Drawn",  "Game.snd_M_BaiBan",
                                   "MainMenu.GameSound", "MainMenu.LiangZhu", "MainMenu.MoveUp", "MainMenu.MoveDown",
                                   "UserInfo.MoveUp",    "UserInfo.MoveDown", "Store.Pop"};
  const char* const prefixes[] = {"M_", "W_", "H_M_", "H_W_"};
  const char* const suits[] = {"Wan", "Tiao", "Tong"};
  // BaiBan is left out because the loop would then also ask for "Game.snd_W_BaiBan". Its keys for
  // the other three prefixes are named one by one.
  const char* const honours[] = {"DongFeng", "NanFeng", "XiFeng", "BeiFeng", "HongZhong", "FaCai"};
  const char* const calls[] = {"Chow1", "Chow2", "Chow3", "Pung1",     "Pung2",   "Pung3",  "Kong1",
                               "Kong2", "Kong3", "Hu",    "ZhuoChong", "GangKai", "BaoTou", "CaiPiao"};
  for (const char* prefix : prefixes) {
    const std::string head = std::string("Game.snd_") + prefix;
    // Prefix "H_M_", suit "Tiao" and rank 3 give "Game.snd_H_M_Tiao3".
    for (const char* suit : suits)
      for (int rank = 1; rank <= 9; ++rank) keys.push_back(head + suit + std::to_string(rank));
    for (const char* honour : honours) keys.push_back(head + honour);
    for (const char* call : calls) keys.push_back(head + call);
  }
  keys.push_back("Game.snd_H_M_BaiBan");
  keys.push_back("Game.snd_H_W_BaiBan");
  return keys;
}

TEST_F(ResourceFilesTest, EverySoundKeyTheProgramNamesResolves) {
  for (const std::string& key : namedSounds()) EXPECT_TRUE(sound(key));
  // Preloading is a check of its own, made on the whole resource manager and not key by key.
  EXPECT_TRUE(CResMgr::instance()->preloadSound());
}

TEST_F(ResourceFilesTest, EveryPictureKeyTheProgramNamesResolves) {
  for (const char* key :
       {"TV.TVFocus", "Game.Chip1", "Game.Chip2", "Game.Chip3", "Game.Chip4", "Game.Chip5", "Game.Chip6",
        "Particle.Pen", "Particle.Hu2", "Particle.Piao", "Particle.Pin", "Particle.Pout"})
    EXPECT_TRUE(picture(key));
}

// The table draws a seat's tiles, their shadows and marks in one call only
// while they cut one texture.
TEST_F(ResourceFilesTest, TilesAndWhatIsDrawnWithThemCutOneTexture) {
  std::vector<std::string> keys = {"Mah.RowShadow", "Mah.ShowingShadow", "Mah.CombListBack", "Mah.CombFrom",
                                   "Mah.Mark01"};
  for (int gather = 1; gather <= 16; ++gather) {
    char body[16];
    std::snprintf(body, sizeof body, "Mah.Body%02d", gather);
    // Numbers without a body are skipped, so gaps in the numbering are allowed. Once a body
    // exists, its face and joker are added too and must have frames, or the assertion further down
    // fails.
    if (frames(body) == 0) continue;
    for (const char* kind : {"Body", "Face", "Joker"}) {
      char key[16];
      std::snprintf(key, sizeof key, "Mah.%s%02d", kind, gather);
      keys.push_back(key);
    }
  }
  // Five fixed keys plus three for one gather make 8, so passing takes at least two gathers, which
  // give 11.
  ASSERT_GT(keys.size(), 5u + 3u);
  std::set<std::string> textures;
  for (const std::string& key : keys) {
    ASSERT_GT(frames(key), 0u) << key;
    for (std::size_t i = 0; i < frames(key); ++i)
      textures.insert(CResMgr::instance()->getAniFrameTexPath(key, static_cast<int>(i)));
  }
  // Textures are compared by path, so this holds only while each frame of each key reports the
  // very same path string.
  EXPECT_EQ(textures.size(), 1u);
}

TEST_F(ResourceFilesTest, AnimationsHaveTheFramesTheirWidgetsShow) {
  // Both bounds are inclusive. Equal bounds demand an exact count, and 99 stands where only the
  // lower bound matters.
  struct Row {
    const char* key;
    std::size_t least, most;
  };
  const Row rows[] = {
      {"Mah.CombFrom", 4, 99},  // one per seat the meld came from
      {"Game.Number", 24, 24},  // two styles of digits 0-9, plus and minus: the clock's digits
      {"Game.TimeDigits", 10, 10}, {"Card.Faces", 55, 55},     // 52 cards, two jokers, the back
      {"Game.FaceDefault", 2, 2},                              // a woman's, then a man's
      {"Game.Wifi", 2, 99},        {"Game.ClockFace", 2, 99},  // the warning frames the clock plays
      {"Game.MenFeng", 4, 99},     {"Game.QuanFeng", 4, 4},
  };
  for (const Row& row : rows) {
    EXPECT_GE(frames(row.key), row.least) << row.key;
    EXPECT_LE(frames(row.key), row.most) << row.key;
  }
  const auto layout = loadXml("FrameworkConfig.xml");
  for (const TiXmlElement* root = layout->RootElement()->FirstChildElement("GUI"); root;
       root = root->NextSiblingElement("GUI"))
    forEachWidget(*root, [&](const TiXmlElement& widget) {
      const std::string type = widget.Attribute("Type");
      if (!widget.Attribute("Res")) return;
      // Only animations have frames here, so a button whose "Res" is a plain texture counts 0 and
      // fails the checks below.
      const std::size_t count = frames(widget.Attribute("Res"));
      // Buttons: one look, or normal, pressed and disabled; push buttons:
      // unchecked and checked.
      if (type == "Button") {
        EXPECT_TRUE(count == 1 || count == 3) << widget.Attribute("Key") << " has " << count;
      } else if (type == "PushButton") {
        EXPECT_EQ(count, 2u) << widget.Attribute("Key");
      }
    });
}

TEST_F(ResourceFilesTest, TheLayoutsAnimationsAreInTheAnimationFile) {
  // The animation map has to be filled before the lookups by ID further down.
  GUIAnimation::InitAnimationMap("GUIAnimation.xml");
  const auto layout = loadXml("FrameworkConfig.xml");
  int named = 0;
  for (const TiXmlElement* root = layout->RootElement()->FirstChildElement("GUI"); root;
       root = root->NextSiblingElement("GUI"))
    forEachWidget(*root, [&](const TiXmlElement& widget) {
      for (const char* attribute : {"InAnimationID", "OutAnimationID"})
        if (const char* id = widget.Attribute(attribute)) {
          ++named;
          // std::stoul throws on text that does not start with a number, so a malformed ID ends
          // the test instead of being looked up as 0.
          EXPECT_NE(GUIAnimation::GetAnimationByID(static_cast<UINT>(std::stoul(id))), nullptr)
              << widget.Attribute("Key") << " " << attribute << " " << id;
        }
    });
  EXPECT_GT(named, 0);
}

}  // namespace
}  // namespace assets::test
