// The synchronous picture fetch of the HTTP manager against the scripted
// web services, without the Android side (the settings store then holds
// nothing, so every picture of a list is fetched).

#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "tests/app/DownloadFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class PictureFetchTest : public DownloadFixture {
 protected:
  void SetUp() override {
    DownloadFixture::SetUp();
    GameDataCache::sharedCache()->setProductPictureSwitch(0);
  }

  static void script(const std::string& path, const std::string& body, int status = 200, double delay = 0) {
    Json::Value entry;
    entry["path"] = path;
    entry["body"] = body;
    entry["status"] = status;
    entry["delay"] = delay;
    WebPeerProcess::script(entry);
  }

  // The paths the peer was asked for, in order, joined by spaces.
  static std::string asked() {
    std::string paths;
    for (const Json::Value& request : WebPeerProcess::requests())
      paths += (paths.empty() ? "" : " ") + request["path"].asString();
    return paths;
  }

  HttpManager http;
};

TEST_F(PictureFetchTest, APictureTooLargeOrTooSlowIsGivenUpAndTheOldFileStays) {
  script("/big", std::string((2u << 20) + 1, 'b'));
  script("/bound", std::string(2u << 20, 'o'));
  script("/late", "late", 200, 7);
  struct Case {
    const char* path;
    bool replaced;
    std::size_t size;
  };
  for (const Case& c : {Case{"/big", false, 3}, Case{"/late", false, 3}, Case{"/bound", true, 2u << 20}}) {
    std::ofstream(root / "p.png") << "OLD";
    EXPECT_EQ(http.DownLoadURLToLocal(WebPeerProcess::url(c.path).c_str(), "p.png"), c.replaced) << c.path;
    EXPECT_EQ(read(root / "p.png").size(), c.size) << c.path;
    EXPECT_FALSE(fs::exists(root / "p.png.part")) << c.path;
  }
}

TEST_F(PictureFetchTest, AFailedPictureSkipsTheRestOfItsListButNotTheNextList) {
  script("/ok1", "1");
  script("/ok2", "2");
  script("/gone", "", 404);
  const auto list = [](std::initializer_list<const char*> paths) {
    std::string items;
    int id = 0;
    for (const char* path : paths) {
      items += std::string(items.empty() ? "" : ",") + R"({"id":"1","propid":"p)" + std::to_string(++id) +
               R"(","pic":")" + WebPeerProcess::url(path) + R"("})";
    }
    return R"({"error":0,"data":[)" + items + "]}";
  };
  http.OnHttpResult(HTTP_REQ_PRODUCTS_LIST, 0, list({"/ok1", "/gone", "/ok2", "/ok1"}).c_str());
  EXPECT_EQ(asked(), "/ok1 /gone");
  EXPECT_EQ(read(root / "p1.png"), "1");
  EXPECT_FALSE(fs::exists(root / "p3.png"));

  WebPeerProcess::control("/_reset", "");
  script("/ok2", "2");
  script("/gone", "", 404);
  http.OnHttpResult(HTTP_REQ_PRODUCTS_LIST, 0, list({"/ok2", "/ok2"}).c_str());
  EXPECT_EQ(asked(), "/ok2 /ok2");

  // Outside an answer (the registration screen's code picture) a failure
  // holds nothing back.
  EXPECT_FALSE(http.DownLoadURLToLocal(WebPeerProcess::url("/gone").c_str(), "c.jpeg"));
  EXPECT_TRUE(http.DownLoadURLToLocal(WebPeerProcess::url("/ok2").c_str(), "c.jpeg"));
}

}  // namespace
