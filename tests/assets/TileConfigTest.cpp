// "MahjongConfig.xml": the structure its reader walks, a face for every
// tile byte and both fixed keys, and gathers whose sizes and offsets fit
// the generated tile pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "GUI/Source/CResMgr.h"
#include "tests/assets/AssetFiles.h"

namespace assets::test {
namespace {

std::set<int> tileBytes() {
  std::set<int> bytes;
  const int ranks[] = {0, 9, 9, 9, 4, 3, 8};
  for (int suit = 1; suit <= 6; ++suit)
    for (int rank = 1; rank <= ranks[suit]; ++rank) bytes.insert(suit * 16 + rank);
  return bytes;
}

int number(const TiXmlElement& e, const char* name) {
  const char* text = e.Attribute(name);
  return text ? static_cast<int>(std::strtol(text, nullptr, 0)) : -1;
}

class TileConfigTest : public ::testing::Test {
 protected:
  AssetPaths paths;
  std::unique_ptr<TiXmlDocument> config = loadXml("MahjongConfig.xml");
  const TiXmlElement* root = config->RootElement();
};

TEST_F(TileConfigTest, FacesStandFirstAndOnlyGroupsAndGathersFollow) {
  ASSERT_NE(root, nullptr);
  const TiXmlElement* first = root->FirstChildElement();
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->Value(), "MahFaces");
  const TiXmlElement* group = root->FirstChildElement("MahGroup");
  ASSERT_NE(group, nullptr);
  // From the first group on, every sibling node is read as a group and
  // every node inside a group as a gather: comments and text would fail.
  for (const TiXmlNode* node = group; node; node = node->NextSibling()) {
    ASSERT_NE(node->ToElement(), nullptr) << "a non-element among the groups";
    EXPECT_NE(node->ToElement()->Attribute("GroupID"), nullptr);
    EXPECT_NE(node->ToElement()->Attribute("Keyword"), nullptr);
    for (const TiXmlNode* gather = node->FirstChild(); gather; gather = gather->NextSibling()) {
      ASSERT_NE(gather->ToElement(), nullptr) << "a non-element among the gathers";
      EXPECT_NE(gather->ToElement()->Attribute("GatherID"), nullptr);
    }
  }
  const TiXmlElement* faces = first->FirstChildElement("MahFace");
  ASSERT_NE(faces, nullptr);
  for (const TiXmlNode* node = faces; node; node = node->NextSibling())
    ASSERT_NE(node->ToElement(), nullptr) << "a non-element among the faces";
}

TEST_F(TileConfigTest, EveryTileByteHasAFaceAndTheFixedKeysTheirValues) {
  std::map<int, int> byValue;
  std::map<std::string, int> byKey;
  int expectedId = 0;
  for (const TiXmlElement* face = root->FirstChildElement("MahFaces")->FirstChildElement(); face;
       face = face->NextSiblingElement()) {
    ASSERT_NE(face->Attribute("Name"), nullptr);
    ASSERT_NE(face->Attribute("Key"), nullptr);
    EXPECT_EQ(number(*face, "ID"), expectedId++) << "face frames follow the file order";
    const int value = number(*face, "Val");
    // Signed and unsigned readings of the byte agree below 128.
    EXPECT_TRUE(value > 0 && value < 128) << face->Attribute("Key");
    EXPECT_TRUE(byValue.emplace(value, number(*face, "ID")).second) << "two faces of " << value;
    byKey[face->Attribute("Key")] = value;
  }
  for (const int tile : tileBytes()) EXPECT_TRUE(byValue.contains(tile)) << "no face for " << tile;
  ASSERT_TRUE(byKey.contains("MV_BACK"));
  ASSERT_TRUE(byKey.contains("MV_FACE"));
  EXPECT_EQ(byKey["MV_BACK"], 0x72);  // the rules engine's hidden tile
  EXPECT_FALSE(tileBytes().contains(byKey["MV_FACE"]));
  EXPECT_NE(byKey["MV_FACE"], byKey["MV_BACK"]);
}

TEST_F(TileConfigTest, EveryGatherOfTheTableIsThereAndFitsItsPictures) {
  for (const std::string& file : resourceFiles()) ASSERT_TRUE(CResMgr::instance()->parseXML(file)) << file;
  int faces = 0;
  for (const TiXmlElement* face = root->FirstChildElement("MahFaces")->FirstChildElement(); face;
       face = face->NextSiblingElement())
    ++faces;
  std::set<int> gathers;
  for (const TiXmlElement* gather = root->FirstChildElement("MahGroup")->FirstChildElement(); gather;
       gather = gather->NextSiblingElement()) {
    const int id = number(*gather, "GatherID");
    gathers.insert(id);
    SCOPED_TRACE("gather " + std::to_string(id));
    EXPECT_EQ(number(*gather, "PieceCount"), faces);
    EXPECT_EQ(number(*gather, "SetCount"), 2);
    const Animate* body = CResMgr::instance()->getAnimate(gather->Attribute("ResMahBlock"));
    const Animate* face = CResMgr::instance()->getAnimate(gather->Attribute("ResMahFace"));
    ASSERT_NE(body, nullptr);
    ASSERT_NE(face, nullptr);
    // Face up, back, and both darkened for disabled tiles; each face twice.
    EXPECT_EQ(body->m_vctFrames.size(), 4u);
    EXPECT_EQ(face->m_vctFrames.size(), static_cast<std::size_t>(2 * faces));
    int fx = 0, fy = 0;
    ASSERT_EQ(std::sscanf(gather->Attribute("FaceOffset"), "%d , %d", &fx, &fy), 2);
    EXPECT_LE(fx + face->m_szSize.cx, body->m_szSize.cx);
    EXPECT_LE(fy + face->m_szSize.cy, body->m_szSize.cy);
    // Tiles of a row overlap at most by their thickness, never leave gaps.
    EXPECT_LE(number(*gather, "MahDisWidth"), body->m_szSize.cx);
  }
  EXPECT_EQ(gathers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16}));
}

}  // namespace
}  // namespace assets::test
