// The table frame's chat routing on a frame without windows: which chat
// texts become dialog hints, which become chat lines, the emotion numbers,
// the rate count per kind and the city asked once per id.

#include "table/frame/MainWnd.h"

#include "app/bridge/SysFunc.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Notes the hints and chat lines the routing gives instead of showing them.
class RecordingWnd : public MainWnd {
 public:
  bool ShowDialogHint(bool show, const std::string& kind, const std::string& text) override {
    hints.push_back({show, kind + "/" + text});
    return true;
  }
  void ShowChat(unsigned, const std::string& text, long long id) override { lines.push_back({id, text}); }

  std::vector<std::pair<bool, std::string>> hints;
  std::vector<std::pair<long long, std::string>> lines;
};

TEST(MainWndChatTest, OnlyTheSystemsTextsBecomeHints) {
  const long long player = MainWnd::MakeUserID(1, 1234);
  const struct {
    unsigned brand, number;
    std::string text;
    std::vector<std::pair<bool, std::string>> hints;
    std::vector<std::pair<long long, std::string>> lines;
  } cases[] = {
      {0, 0, "SYST|维护||HINT|欢迎", {{true, "SYST/维护"}, {true, "HINT/欢迎"}}, {}},
      {0, 0, "HINT|欢迎", {{true, "HINT/欢迎"}}, {}},
      {0, 0, "系统消息", {}, {{0, "系统消息"}}},
      {1, 1234, "SYST|假的||HINT|提示", {}, {{player, "SYST|假的||HINT|提示"}}},
      {1, 1234, "你好", {}, {{player, "你好"}}},
  };
  for (const auto& c : cases) {
    RecordingWnd wnd;
    // ASCII and these characters: GB18030 on the wire, UTF-8 shown.
    std::string gb;
    ASSERT_TRUE(SysFunc::UTF_8ToGB_18030_2000(c.text.c_str(), gb));
    wnd.OnPacketChatMsg(1, 0xFFFFFFFF, c.brand, c.number, gb);
    EXPECT_EQ(wnd.hints, c.hints) << c.text;
    EXPECT_EQ(wnd.lines, c.lines) << c.text;
  }
}

TEST(MainWndChatTest, EmotionNumbersAreAppended) {
  MainWnd wnd;
  std::vector<int> numbers;
  EXPECT_TRUE(wnd.GetEmotion("[/12e]", numbers));
  EXPECT_FALSE(wnd.GetEmotion("[/12e]!", numbers));
  EXPECT_TRUE(wnd.GetEmotion("[/3e]", numbers));
  EXPECT_EQ(numbers, (std::vector<int>{12, 3}));
}

TEST(MainWndChatTest, EachKindIsCountedOnItsOwnAgainstTheSetLimit) {
  MainWnd wnd;
  ASSERT_TRUE(wnd.SetChatLimit(1000000, 2));
  EXPECT_TRUE(wnd.AddChatByKind(MainWnd::CHATKIND_TEXT));
  EXPECT_TRUE(wnd.AddChatByKind(MainWnd::CHATKIND_TEXT));
  EXPECT_FALSE(wnd.AddChatByKind(MainWnd::CHATKIND_TEXT));
  EXPECT_TRUE(wnd.AddChatByKind(MainWnd::CHATKIND_TALK));
}

TEST(MainWndChatTest, EachCityIsAskedForOncePerProcess) {
  MainWnd first;
  MainWnd second;
  EXPECT_FALSE(first.OnCheckLocalUserInfoEx(770001));
  EXPECT_TRUE(first.OnCheckLocalUserInfoEx(770001));
  EXPECT_TRUE(second.OnCheckLocalUserInfoEx(770001));
  EXPECT_FALSE(second.OnCheckLocalUserInfoEx(770002));
}

TEST(MainWndChatTest, AnEmptyMovingTextShowsNothing) {
  MainWnd wnd;
  EXPECT_FALSE(wnd.PushMovingMsg(""));
}

TEST(MainWndChatTest, ATooLongTextIsRefused) {
  RecordingWnd wnd;
  EXPECT_FALSE(wnd.SendChat(0xFFFFFFFF, std::string(256, 'a')));
  ASSERT_EQ(wnd.lines.size(), 1u);
  EXPECT_EQ(wnd.lines[0].second, "【系统提示】您输入的聊天信息太长了!");
}

}  // namespace
