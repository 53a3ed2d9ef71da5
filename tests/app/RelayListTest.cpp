// The relay-server list: the servers kept in the settings, else the asset.
#include "app/caches/FileParseCenter.h"
#include "tests/app/AppJvmFixture.h"

#include <fstream>
#include <iterator>

namespace {

// Each test puts servers in the settings or the asset, loads them through FileParseCenter and
// reads the outcome back from the shared LobbyDataCache.
class RelayListTest : public AppJvmFixture {
 protected:
  // A null part leaves its key unwritten, which is how a test makes a half-stored server. The
  // number goes into both key names, so store(1, ...) writes SRS_DATA_IP_1 and SRS_DATA_PORT_1.
  static void store(int n, const char* ip, const char* port) {
    if (ip) SysFunc::SaveStringData(("SRS_DATA_IP_" + std::to_string(n)).c_str(), ip);
    if (port) SysFunc::SaveStringData(("SRS_DATA_PORT_" + std::to_string(n)).c_str(), port);
  }
  // Reads what the last load left in the lobby cache, in list order, as "ip:port" texts.
  static std::vector<std::string> servers() {
    std::vector<srsData> list;
    LobbyDataCache::sharedCache()->getSrsDatas(list);
    std::vector<std::string> out;
    for (const srsData& server : list) out.push_back(server.ip + ":" + server.port);
    return out;
  }
  static int load() { return FileParseCenter::sharedFileParseCenter()->LoadSrsDataFile(); }
};

// Its address differs from the stored ones in these tests, so the resulting list shows which
// source was used.
const char* const FILE_SERVERS = R"(<srsdata><server ip="10.0.0.1" port="1"/></srsdata>)";

}  // namespace

TEST_F(RelayListTest, StoredPairsUpToTheFirstGapAreTakenAndTheirKeysGo) {
  store(0, "127.0.0.1", "7000");
  store(1, "127.0.0.2", "7001");
  store(3, "127.0.0.4", "7003");
  writeAsset("SrsData.xml", FILE_SERVERS);
  EXPECT_EQ(load(), 1);
  EXPECT_EQ(servers(), (std::vector<std::string>{"127.0.0.1:7000", "127.0.0.2:7001"}));
  for (const char* gone : {"SRS_DATA_IP_0", "SRS_DATA_PORT_0", "SRS_DATA_IP_1", "SRS_DATA_PORT_1"}) {
    EXPECT_EQ(stored(gone), "") << gone;
  }
  // Beyond the gap nothing was read.
  EXPECT_EQ(stored("SRS_DATA_IP_3"), "127.0.0.4");
}

TEST_F(RelayListTest, AnIncompleteStoredServerFallsBackToTheFile) {
  const struct {
    const char* what;
    const char* ip;
    const char* port;
    const char* portLeft;
  } cases[] = {
      {"an address without a port", "127.0.0.1", nullptr, ""},
      {"a port without an address", nullptr, "7000", "7000"},
  };
  for (const auto& c : cases) {
    // A new folder for each row keeps the port that the second row leaves behind away from other
    // rows.
    TempFolder folder;
    EmbeddedJvm::installAndRegister(folder.path());
    store(0, c.ip, c.port);
    writeAsset("SrsData.xml", FILE_SERVERS);
    EXPECT_EQ(load(), 1) << c.what;
    EXPECT_EQ(servers(), (std::vector<std::string>{"10.0.0.1:1"})) << c.what;
    // The address key is emptied even though its server could not be used.
    EXPECT_EQ(stored("SRS_DATA_IP_0"), "") << c.what;
    // Without an address the port key is not consumed, so "7000" remains; with an address alone
    // there was no port to begin with.
    EXPECT_EQ(stored("SRS_DATA_PORT_0"), c.portLeft) << c.what;
  }
}

// The result tells whether a document was parsed, not whether it held servers: another root or an
// empty list gives 1 and empties the cache, while a failure gives 0 and keeps it. In the first row
// "b" lacks a port, the next server lacks an address and "c" is not a server element; "e" comes
// from a second top-level list.
TEST_F(RelayListTest, TheFileGivesItsCompleteServersInOrder) {
  const struct {
    const char* what;
    const char* file;  // null: no file
    int result;
    std::vector<std::string> servers;
  } cases[] = {
      {"two lists", R"(<?xml version="1.0"?><srsdata><server ip="a" port="1"/><server ip="b"/>)"
                    R"(<server port="3"/><other ip="c" port="4"/><server ip="d" port="5"/></srsdata>)"
                    R"(<srsdata><server ip="e" port="6"/></srsdata>)",
       1, {"a:1", "d:5", "e:6"}},
      {"another root", R"(<servers><server ip="a" port="1"/></servers>)", 1, {}},
      {"an empty list", R"(<srsdata/>)", 1, {}},
      {"malformed", R"(<srsdata><server ip="a" port="1"></srsdata>)", 0, {"kept:0"}},
      {"no element", R"(<?xml version="1.0"?>)", 0, {"kept:0"}},
      {"no file", nullptr, 0, {"kept:0"}},
  };
  for (const auto& c : cases) {
    // The seeded server tells a list left alone from one that was emptied.
    lobby().setSrsDatas({{"kept", "0"}});
    // The row before may have written the asset, and the row with a null file needs it absent.
    std::remove((assets.path() + "/SrsData.xml").c_str());
    if (c.file) writeAsset("SrsData.xml", c.file);
    EXPECT_EQ(load(), c.result) << c.what;
    std::vector<srsData> list;
    lobby().getSrsDatas(list);
    std::vector<std::string> got;
    for (const srsData& server : list) got.push_back(server.ip + ":" + server.port);
    EXPECT_EQ(got, c.servers) << c.what;
  }
}

TEST(ShippedRelayTest, OneRelayOnTheLoopback) {
  TempFolder folder;
  EmbeddedJvm::installAndRegister(folder.path());
  engine::Files::instance().setSearchPaths({ASSETS_DIR});
  // Emptied first, so a relay left in the shared cache by another test cannot pass for the shipped
  // one.
  LobbyDataCache::sharedCache()->setSrsDatas({});
  ASSERT_EQ(FileParseCenter::sharedFileParseCenter()->LoadSrsDataFile(), 1);
  std::vector<srsData> list;
  LobbyDataCache::sharedCache()->getSrsDatas(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].ip, "127.0.0.1");
  // The port may be changed in the asset as long as there is one.
  EXPECT_FALSE(list[0].port.empty());
  engine::Files::instance().setSearchPaths({});
}
