// The screen root on the fixture screens: the configured screen, the
// message-box queue and the dropped exit prompt, the answers of both kinds
// of box to the exit and reconnect prompts, the loading and share waits
// timing out on the toolkit's clock, the link answers by code, the child
// commands common to all screens, the download queue and the holders the
// root withdraws from when it goes.

#include "tests/app/ScreenRootFixture.h"

#include "app/flow/CSceneFlow.h"
#include "app/flow/ScreenCodes.h"
#include "app/bridge/MsgBoxInvoke.h"
#include "config/EventChildCmd.h"
#include "table/widgets/WidgetCodes.h"
#include "table/widgets/uiMessageBox.h"
#include "tests/app/bridge/LogCapture.h"

#include "GUI/Source/uiEditCtrl.h"
#include "GUI/Source/uiTextCtrl.h"

#include <gmock/gmock.h>

#include <algorithm>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Each case starts on scene 2 with the "KW_MAINMENU" layout already run for one frame. The helpers
// below look widgets up through `root`, which stays that first screen's root: a case that runs
// another scene must keep the new scene's root and ask it directly.
class ScreenRoot : public ScreenRootTest {
 protected:
  void SetUp() override {
    // The base goes first, since runScene() needs its view, registered layout types and search
    // path.
    ScreenRootTest::SetUp();
    screen = runScene(2, "KW_MAINMENU");
    // A fatal failure in SetUp makes gtest skip the case body, so the cases can use `screen` and
    // `root` without checking them again.
    ASSERT_NE(screen, nullptr);
    root = screen->root();
    ASSERT_NE(root, nullptr);
  }

  GUI* gui(const std::string& key) { return root->GetCfgGui(key); }
  // A key without a widget counts as not shown, the same as a hidden widget. Cases that need the
  // difference look at gui() itself.
  bool shown(const std::string& key) {
    GUI* widget = gui(key);
    return widget && widget->IsVisible();
  }
  // Answers an empty string for a missing widget, for one that is not a uiTextCtrl and for a null
  // text, so a comparison never builds a string from null.
  std::string text(const std::string& key) {
    auto* label = dynamic_cast<uiTextCtrl*>(gui(key));
    return label && label->GetText() ? label->GetText() : "";
  }
  // Null when the screen has no such widget or it is of another type. Cases call through the
  // result directly, so it suits only screens with the configured box.
  uiMessageBox* box() { return dynamic_cast<uiMessageBox*>(gui("KW_MSGBOX_HINT")); }
  // A click of a keyed widget of the screen, as a button sends it.
  void click(const std::string& key) {
    GUI* widget = gui(key);
    // The assertion returns from this helper only. The calling case goes on after a missing key,
    // with the failure recorded under that key.
    ASSERT_NE(widget, nullptr) << key;
    widget->SendChildCommand(WidgetCodes::kClick, 0, 0);
  }
  // Both shown texts of the configured box.
  std::pair<std::string, std::string> boxTexts() { return {text("KW_TITLE_HINT"), text("KW_TEXT_HINT")}; }

  TestScene* screen = nullptr;
  TestRoot* root = nullptr;
};

TEST_F(ScreenRoot, BuildsItsScreenAndKeepsTheMessageBox) {
  EXPECT_NE(root->GetRootGameView(), nullptr);
  EXPECT_EQ(root->GetGameShell(), static_cast<IGameShell*>(root));
  ASSERT_NE(box(), nullptr);
  EXPECT_FALSE(shown("KW_MSGBOX_HINT"));
  EXPECT_FALSE(shown("KW_LOADING_BACK"));
  EXPECT_EQ(text("KW_LOADING_TIP"), "正在努力进入，请稍候");
  // A deadline of 0 means that no wait is running. The loading and share cases read it the same
  // way.
  EXPECT_EQ(root->GetLoadingDeadline(), 0);
}

TEST_F(ScreenRoot, AScreenWhoseLayoutIsMissingIsLoggedAndLeftEmpty) {
  // The capture has to exist before runScene(), because the failure is logged while the root
  // builds its screen.
  LogCapture log;
  TestScene* empty = runScene(9, "KW_NO_SUCH_SCREEN");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->root()->GetCfgGui("KW_BG"), nullptr);
  const auto lines = log.texts();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    // The file name is logged with the fixture directory in front, which differs between machines.
    // Only the fixed text before it and the part from the bare file name on are matched.
    return line.find("[CreateCfgGui] Fail! File = ") != std::string::npos &&
           line.find("FrameworkConfig.xml, Node = KW_NO_SUCH_SCREEN") != std::string::npos;
  }));
}

TEST_F(ScreenRoot, ComponentAnswers) {
  void* out = nullptr;
  EXPECT_EQ(root->QueryInterface(nullptr), -4);
  EXPECT_EQ(root->QueryInterface(&out), 0);
  // The cast matters: the interface is a base of the root and may lie at another address than the
  // root itself, while `out` is compared as a plain address.
  EXPECT_EQ(out, static_cast<IGameShell*>(root));
  // Both calls answer 1, so neither result can be used to tell how many holders the root has.
  EXPECT_EQ(root->AddRef(), 1);
  EXPECT_EQ(root->Release(), 1);
  EventChildCmd cmd;
  // Two refusals, both -1: a full-sized command buffer under the id 2, then the child command's
  // own id with a null buffer of size 0.
  EXPECT_EQ(root->Invoke(nullptr, 2, cmd.data(), sizeof cmd), -1);
  EXPECT_EQ(root->Invoke(nullptr, EventChildCmd::ID, nullptr, 0), -1);
}

// The first box shows at once and the other three wait in the order asked. A click only hides the
// box; the next frame takes the front of the queue, so the sizes run 3, 2, 1, 0.
TEST_F(ScreenRoot, BoxesAskedWhileOneShowsFollowOnePerFrameOnceItIsHidden) {
  root->ShowMessageBox("t1", "first", TRUE, 0);
  root->ShowMessageBox("t2", "second", FALSE, 5);
  root->ShowMessageBox("t3", "third", TRUE, 6);
  root->ShowMessageBox("t4", "fourth", FALSE, 7);
  EXPECT_EQ(boxTexts(), std::make_pair(std::string("t1"), std::string("first")));
  EXPECT_TRUE(box()->IsOnlyShowOK());
  ASSERT_EQ(root->GetMsgBoxQueue().size(), 3u);

  frame();  // still showing: nothing moves
  EXPECT_EQ(root->GetMsgBoxQueue().size(), 3u);

  struct Next {
    const char* title;
    const char* text;
    bool okOnly;
    UINT notifyId;
  };
  // The rows differ from their neighbours in both button layout and notify id, so a box that kept
  // either from the one before it would fail here. For "second", okOnly is false and the cancel
  // button must be back after the OK-only "first".
  for (const Next& next : {Next{"t2", "second", false, 5}, Next{"t3", "third", true, 6},
                           Next{"t4", "fourth", false, 7}}) {
    click("KW_MESSAGE_BOX_OK");
    // Checked before the frame: the click alone must not bring up the next box.
    EXPECT_FALSE(shown("KW_MSGBOX_HINT")) << next.text;
    frame();
    EXPECT_TRUE(shown("KW_MSGBOX_HINT")) << next.text;
    EXPECT_EQ(boxTexts(), std::make_pair(std::string(next.title), std::string(next.text)));
    EXPECT_EQ(box()->IsOnlyShowOK(), next.okOnly ? TRUE : FALSE) << next.text;
    EXPECT_EQ(shown("KW_MESSAGE_BOX_CANCEL"), !next.okOnly) << next.text;
    EXPECT_EQ(box()->GetNotifyID(), next.notifyId) << next.text;
  }
  EXPECT_TRUE(root->GetMsgBoxQueue().empty());
}

TEST_F(ScreenRoot, TheBackKeyWhileABoxShowsAsksNothing) {
  root->ShowMessageBox("", "busy", TRUE, 0);
  screen->keyBackClicked();
  // The flag is set even though no prompt comes up. It is static, so the fixture's TearDown clears
  // it for the next case.
  EXPECT_TRUE(SceneCommon::ms_bNotify);
  // The prompt is dropped, not queued. The click and frame below confirm it, as a queued box would
  // show at that point.
  EXPECT_TRUE(root->GetMsgBoxQueue().empty());
  click("KW_MESSAGE_BOX_OK");
  frame();
  EXPECT_FALSE(shown("KW_MSGBOX_HINT"));
}

TEST_F(ScreenRoot, TheBackKeyAsksTheExitPromptWithBothButtons) {
  screen->keyBackClicked();
  EXPECT_TRUE(SceneCommon::ms_bNotify);
  EXPECT_TRUE(shown("KW_MSGBOX_HINT"));
  EXPECT_EQ(boxTexts(), std::make_pair(std::string(), std::string("确定退出游戏?")));
  EXPECT_TRUE(shown("KW_MESSAGE_BOX_CANCEL"));
  EXPECT_EQ(box()->GetNotifyID(), static_cast<UINT>(SCREEN_NOTIFY_EXIT));
}

// How a prompt is answered: on the configured box (the lobby screen) by one
// of its buttons, or on the system box (the table screen has no box of its
// own) by the index of the pressed button.
struct PromptRow {
  const char* name;
  bool systemBox;
  int notifyId;
  int button;  // 0 the first (OK), 1 the second (cancel)
  // Quitting means both that the three closing entries are the whole analytics log and that the
  // director has ended.
  bool quits;
  int target;  // the flow's last target afterwards (0: untouched)
};

class PromptAnswer : public ScreenRoot, public ::testing::WithParamInterface<PromptRow> {};

TEST_P(PromptAnswer, ActsOnTheNotifyIdAndButton) {
  const PromptRow& row = GetParam();
  CSceneFlow::ms_nLastTarget = 0;
  TestRoot* asked = root;
  // The system-box rows run a second scene. From here `root` and the helpers no longer speak of
  // the asked screen, so `asked` is used instead.
  if (row.systemBox) asked = runScene(14, "KW_FRAMEWORK")->root();
  // The prompt is asked directly here, not through the back key, so the flag is set by hand.
  // Otherwise the check that either button clears it would prove nothing.
  if (row.notifyId == SCREEN_NOTIFY_EXIT) SceneCommon::ms_bNotify = true;
  asked->ShowMessageBox("", "prompt", FALSE, row.notifyId);
  if (row.systemBox) {
    // The system box's answer carries only the notify id and the button index, which is why the id
    // asked with has to be passed back here.
    MsgBoxInvoke::OnButtonClick(row.notifyId, row.button);
  } else {
    click(row.button == 0 ? "KW_MESSAGE_BOX_OK" : "KW_MESSAGE_BOX_CANCEL");
  }
  if (row.notifyId == SCREEN_NOTIFY_EXIT) {
    EXPECT_FALSE(SceneCommon::ms_bNotify);
  }
  // SetUp resets ms_sceneData, so an accepted reconnect goes to 2, the target used while mainGroup
  // is off. Both exit answers, a cancelled reconnect and the unrelated id 7 leave it at 0.
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.target);
  const std::vector<std::string> quit = {"pushSceneFlow 退出", "pushSituation 关闭", "onAppClose"};
  EXPECT_EQ(analytics.log == quit, row.quits);
  frame();
  EXPECT_EQ(director().isEnded(), row.quits);
}

INSTANTIATE_TEST_SUITE_P(
    BothBoxKinds, PromptAnswer,
    ::testing::Values(
        PromptRow{"ConfiguredExitOk", false, SCREEN_NOTIFY_EXIT, 0, true, 0},
        PromptRow{"ConfiguredExitCancel", false, SCREEN_NOTIFY_EXIT, 1, false, 0},
        PromptRow{"ConfiguredReconnectOk", false, SCREEN_NOTIFY_RECONNECT, 0, false, 2},
        PromptRow{"ConfiguredReconnectCancel", false, SCREEN_NOTIFY_RECONNECT, 1, false, 0},
        PromptRow{"ConfiguredOtherId", false, 7, 0, false, 0},
        PromptRow{"SystemExitOk", true, SCREEN_NOTIFY_EXIT, 0, true, 0},
        PromptRow{"SystemExitCancel", true, SCREEN_NOTIFY_EXIT, 1, false, 0},
        PromptRow{"SystemReconnectOk", true, SCREEN_NOTIFY_RECONNECT, 0, false, 2},
        PromptRow{"SystemReconnectCancel", true, SCREEN_NOTIFY_RECONNECT, 1, false, 0},
        PromptRow{"SystemOtherId", true, 7, 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// With mainGroup off the accepted prompt leads to target 2, with it on to target 1. Both passes
// use the same table screen, so the switch is read anew for each prompt or answer, not kept from
// when the screen was built.
TEST_F(ScreenRoot, TheReconnectPromptGoesToTheLobbyOfTheMainGroupSwitch) {
  TestRoot* table = runScene(14, "KW_FRAMEWORK")->root();
  // Without a bridge the box is never shown, but its listener is kept: the
  // answer reaches the root.
  for (const bool mainGroup : {false, true}) {
    CSceneFlow::ms_sceneData.mainGroup = mainGroup;
    table->ShowMessageBox("", "reconnect?", FALSE, SCREEN_NOTIFY_RECONNECT);
    // Cleared in each pass, so that the target seen below comes from this answer and not from the
    // previous pass.
    CSceneFlow::ms_nLastTarget = 0;
    MsgBoxInvoke::OnButtonClick(SCREEN_NOTIFY_RECONNECT, 0);
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, mainGroup ? 1 : 2);
  }
}

// Loading views and their time-outs: kind, seconds, when it is hidden
// again (-1 never), how long the clock runs, the tip shown and whether
// "请求超时。" ends it.
struct LoadingRow {
  const char* name;
  uiRoot::ShowLoadType kind;
  // 0 sets no deadline at all: such a view stays up however long the clock runs, as the 20-second
  // sign-in row shows.
  long seconds;
  int hideAtMs;
  int runMs;
  const char* tip;
  bool timesOut;
};

class LoadingTimeOut : public ScreenRoot, public ::testing::WithParamInterface<LoadingRow> {};

// Time moves only through frame(), about 16.7 ms each, so a 3500 ms run takes about 210 frames and
// passes a 3-second deadline by half a second. The 9500 and 10500 ms rows stand on either side of
// the ten-second one.
TEST_P(LoadingTimeOut, EndsWithTheTimeOutBoxUnlessHiddenFirst) {
  const LoadingRow& row = GetParam();
  ASSERT_TRUE(root->ShowLoading(TRUE, row.seconds, row.kind));
  EXPECT_TRUE(shown("KW_LOADING_BACK"));
  EXPECT_TRUE(shown("KW_LOADING_ANI"));
  EXPECT_EQ(text("KW_LOADING_TIP"), row.tip);
  EXPECT_EQ(root->GetLoadingDeadline() != 0, row.seconds != 0);
  const double start = clockMs;
  bool hidden = false;
  while (clockMs - start < row.runMs) {
    // Hides once, at the first frame at or past hideAtMs. In the HiddenBefore row that is 5000 ms,
    // and the run goes on to 12000, two seconds past the old deadline, so a deadline that outlived
    // the hiding would show its box.
    if (!hidden && row.hideAtMs >= 0 && clockMs - start >= row.hideAtMs) {
      root->ShowLoading(FALSE, 0, row.kind);
      hidden = true;
    }
    frame();
  }
  EXPECT_EQ(shown("KW_MSGBOX_HINT"), row.timesOut);
  if (row.timesOut) {
    EXPECT_EQ(text("KW_TEXT_HINT"), "请求超时。");
    EXPECT_TRUE(box()->IsOnlyShowOK());
    EXPECT_FALSE(shown("KW_LOADING_BACK"));
    EXPECT_EQ(root->GetLoadingDeadline(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LoadingTimeOut,
    ::testing::Values(LoadingRow{"SignInNoDeadline", uiRoot::LOAD_SIGN_IN, 0, -1, 20000,
                                 "正在加载签到页面，请稍候", false},
                      LoadingRow{"LoggingIn", uiRoot::LOAD_LOGGING_IN, 3, -1, 3500, "正在登录，请稍候", true},
                      LoadingRow{"TenSecondsEnd", static_cast<uiRoot::ShowLoadType>(2), 10, -1, 10500,
                                 "正在努力进入，请稍候", true},
                      LoadingRow{"NotYet", static_cast<uiRoot::ShowLoadType>(2), 10, -1, 9500,
                                 "正在努力进入，请稍候", false},
                      LoadingRow{"HiddenBefore", static_cast<uiRoot::ShowLoadType>(2), 10, 5000, 12000,
                                 "正在努力进入，请稍候", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The table screen has no view to show, so the call answers false. The deadline must stay 0, or a
// time-out could follow a wait the player never saw.
TEST_F(ScreenRoot, ALoadingViewNeedsItsBack) {
  TestRoot* table = runScene(14, "KW_FRAMEWORK")->root();
  EXPECT_FALSE(table->ShowLoading(TRUE, 10, uiRoot::LOAD_SIGN_IN));
  EXPECT_EQ(table->GetLoadingDeadline(), 0);
}

TEST_F(ScreenRoot, AShareWithoutAnswerEndsAfterEightSeconds) {
  struct Row {
    const char* name;
    // A plain function pointer, which lambdas without captures convert to. Null stands for an SDK
    // that never answers.
    void (*answer)(uiRoot&);  // null: none
    bool timesOut;
    bool windowShown;
  };
  const Row rows[] = {
      {"no answer", nullptr, true, true},
      {"shared", [](uiRoot& r) { r.YRShareBack(true, "分享成功！"); }, false, false},
      {"failed", [](uiRoot& r) { r.YRShareBack(false, "分享失败！"); }, false, true},
      {"sdk error", [](uiRoot& r) { r.ShowYRSDKErrorBack("Yarrow未安装！分享失败！"); }, false, true},
  };
  // All rows share one root, so each has to end with its box and share window closed again.
  for (const Row& row : rows) {
    root->ShowShareTextWin("one\ntwo\nthree");
    EXPECT_TRUE(shown("KW_SHARE_TEXT_BACK")) << row.name;
    EXPECT_EQ(text("KW_SHARE_TEXT_TEXT"), "one\ntwo\nthree") << row.name;
    click("KW_SHARE_TEXT_BACK_SEND");
    EXPECT_TRUE(shown("KW_SHARE_TIPS_BACK")) << row.name;
    EXPECT_EQ(text("KW_SHARE_TIPS_TEXT"), "分享中...") << row.name;
    ASSERT_NE(root->GetShareLoadingDeadline(), 0) << row.name;
    if (row.answer) row.answer(*root);
    // 7900 ms and one frame make about 7917, still short of 8000: the tips may remain only where
    // no answer came. advance() just moves the clock; the root notices the time in frame().
    advance(7900);
    frame();
    EXPECT_EQ(shown("KW_SHARE_TIPS_BACK"), !row.answer) << row.name;
    // Another 200 ms and a frame bring the total to about 8133, past the eight seconds.
    advance(200);
    frame();
    EXPECT_FALSE(shown("KW_SHARE_TIPS_BACK")) << row.name;
    EXPECT_EQ(root->GetShareLoadingDeadline(), 0) << row.name;
    EXPECT_EQ(shown("KW_SHARE_TEXT_BACK"), row.windowShown) << row.name;
    // Each outcome except success brings a box: the time-out its own, and the two failed answers
    // theirs. Success is the one answered row whose window is closed, which makes this false.
    const bool boxed = row.timesOut || (row.answer && row.windowShown);
    EXPECT_EQ(shown("KW_MSGBOX_HINT"), boxed) << row.name;
    if (row.timesOut) {
      EXPECT_EQ(text("KW_TEXT_HINT"), "请求超时。") << row.name;
    }
    // A box still showing would make the next row's box wait in the queue, so it is hidden before
    // the loop goes on.
    root->HideMessageBox();
    click("KW_SHARE_TEXT_BACK_CLOSE");
    EXPECT_FALSE(shown("KW_SHARE_TEXT_BACK")) << row.name;
  }
}

TEST_F(ScreenRoot, ThePictureWindowShowsTextAndSendsOnlyWithBothWidgets) {
  root->ShowSharePictureWin("look", nullptr);
  EXPECT_TRUE(shown("KW_SHARE_PICTURE_BACK"));
  EXPECT_EQ(text("KW_SHARE_PICTURE_TEXT"), "look");
  click("KW_SHARE_PICTRUE_BACK_SEND");
  EXPECT_TRUE(shown("KW_SHARE_TIPS_BACK"));
  // Success closes the window and leaves its message in the tips label.
  root->YRShareBack(true, "分享成功！");
  EXPECT_FALSE(shown("KW_SHARE_PICTURE_BACK"));
  EXPECT_EQ(text("KW_SHARE_TIPS_TEXT"), "分享成功！");
  root->ShowSharePictureWin("again", nullptr);
  click("KW_SHARE_PICTURE_BACK_CLOSE");
  EXPECT_FALSE(shown("KW_SHARE_PICTURE_BACK"));
  // No frame runs in this case, so the tips left by the first share are hidden by the calls above
  // and not by a time-out.
  EXPECT_FALSE(shown("KW_SHARE_TIPS_BACK"));
}

// The lobby's link results by code, on the lobby (2) or the online table
// (13): the login-flow steps taken, the box shown (title, text, notify id)
// and the analytics event.
struct LinkRow {
  const char* name;
  int code;
  int sceneId;
  std::vector<int> steps;
  const char* title;  // null: no box
  const char* text;
  // 3 is the id the reconnect prompt uses, so the player's answer to this box is handled as a
  // reconnect.
  UINT notifyId;
  const char* event;  // null: none
};

class LinkAnswer : public ScreenRoot, public ::testing::WithParamInterface<LinkRow> {};

TEST_P(LinkAnswer, TakesTheStepsShowsTheBoxAndCountsTheEvent) {
  const LinkRow& row = GetParam();
  // Both scenes build the same layout, so the scene id alone makes the difference: for code -1 the
  // lobby takes step 10 and the table step 11.
  TestRoot* asked = row.sceneId == 2 ? root : runScene(row.sceneId, "KW_MAINMENU")->root();
  EXPECT_EQ(asked->OnRespSRS(row.code, "text"), 1);
  EXPECT_EQ(flow.steps, row.steps);
  // Looked up on `asked`, because gui(), text() and box() would read the first screen even in the
  // row that runs scene 13.
  GUI* widget = asked->GetCfgGui("KW_MSGBOX_HINT");
  EXPECT_EQ(widget->IsVisible() != FALSE, row.title != nullptr);
  if (row.title) {
    auto* label = dynamic_cast<uiTextCtrl*>(asked->GetCfgGui("KW_TEXT_HINT"));
    auto* title = dynamic_cast<uiTextCtrl*>(asked->GetCfgGui("KW_TITLE_HINT"));
    EXPECT_STREQ(label->GetText(), row.text);
    EXPECT_STREQ(title->GetText(), row.title);
    EXPECT_EQ(dynamic_cast<uiMessageBox*>(widget)->GetNotifyID(), row.notifyId);
  }
  if (row.event) {
    // The event must be the only one recorded. Its text is the id, the name and then each
    // key=value pair in the map's order.
    EXPECT_THAT(channel.events, ElementsAre(row.event));
  } else {
    EXPECT_TRUE(channel.events.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, LinkAnswer,
    ::testing::Values(
        LinkRow{"LoggedIn", 0, 2, {4, 8}, nullptr, nullptr, 0, nullptr},
        LinkRow{"ConnectFailed", 1, 2, {}, nullptr, nullptr, 0, "80060 游戏断线事件 断线类型=连接失败 登录渠道="},
        LinkRow{"LostInTheLobby", -1, 2, {10}, "网络异常", "网络堵车了,是否重连?", 3,
                "80060 游戏断线事件 断线类型=断开连接 登录渠道="},
        LinkRow{"LostAtTheTable", -1, 13, {11}, "网络异常", "网络堵车了,是否重连?", 3,
                "80060 游戏断线事件 断线类型=断开连接 登录渠道="},
        LinkRow{"OtherCode", 2, 2, {}, nullptr, nullptr, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenRoot, LinkErrorsByKindAndFlag) {
  struct Row {
    int kind;
    // In these rows the flag changes the outcome for kind 4 alone: 0 shows the account box and 1
    // shows nothing, while kind 7 shows its box with either.
    int flag;
    const char* title;  // null: no box
  };
  const Row rows[] = {
      {4, 0, "账号异常"}, {4, 1, nullptr}, {7, 0, "服务异常"}, {7, 1, "服务异常"},
      {10, 0, nullptr},   {11, 0, "服务异常"}, {3, 0, nullptr}, {0, 0, nullptr},
  };
  for (const Row& row : rows) {
    // Without this, the box of the previous row would still be showing, and a row that expects
    // none would fail.
    root->HideMessageBox();
    EXPECT_EQ(root->onRespSrsError(row.kind, row.flag), 1);
    EXPECT_EQ(shown("KW_MSGBOX_HINT"), row.title != nullptr) << row.kind << "," << row.flag;
    if (row.title) {
      EXPECT_EQ(text("KW_TITLE_HINT"), row.title) << row.kind;
      EXPECT_EQ(text("KW_TEXT_HINT"),
                row.kind == 4 ? "你的账号在别的游戏登录,你已掉线!" : "系统维护中，请稍后再试");
      EXPECT_TRUE(box()->IsOnlyShowOK());
    }
  }
  // The user-info answer takes step 9. Being the only step recorded, it also shows that none of
  // the link errors above moved the login flow.
  EXPECT_EQ(root->OnRespUserInfo(), 0);
  EXPECT_THAT(flow.steps, ElementsAre(9));
}

TEST_F(ScreenRoot, ChildCommandsCommonToAllScreens) {
  struct Row {
    const char* key;
    std::vector<std::string> defend;
    const char* hidden;  // null: none
  };
  const Row rows[] = {
      {"KW_DEFEND_BOX_OK", {"fill name"}, "KW_DEFEND_BOX_HINT"},
      {"KW_DEFEND_BOX_CANCEL", {}, "KW_DEFEND_BOX_HINT"},
      {"KW_DEFEND_CHECK_NAME_BOX_OK", {"real name 张三 110101"}, nullptr},
      {"KW_DEFEND_CHECK_NAME_BOX_CANCEL", {"no fill name"}, nullptr},
      {"KW_DEFEND_STOPGAME_OK", {}, "KW_DEFEND_STOPGAME_HINT"},
  };
  // Filled in before the loop, since the check-name OK row hands both texts on as "real name 张三
  // 110101".
  dynamic_cast<uiEditCtrl*>(gui("KW_DEFEND_CHECK_NAME_TEXT"))->SetText("张三", 0);
  dynamic_cast<uiEditCtrl*>(gui("KW_DEFEND_CHECK_NUM_TEXT"))->SetText("110101", 0);
  for (const Row& row : rows) {
    defend.calls.clear();
    // Both panels are shown again for each row, so that a panel hidden by an earlier row is not
    // taken for the work of this click.
    for (const char* panel : {"KW_DEFEND_BOX_HINT", "KW_DEFEND_STOPGAME_HINT"}) gui(panel)->SetVisible(TRUE);
    click(row.key);
    EXPECT_EQ(defend.calls, row.defend) << row.key;
    // The named panel must be hidden and the other left alone. With a null `hidden`, as in the two
    // check-name rows, both must still show.
    for (const char* panel : {"KW_DEFEND_BOX_HINT", "KW_DEFEND_STOPGAME_HINT"})
      EXPECT_EQ(shown(panel), !row.hidden || std::string(row.hidden) != panel) << row.key << " " << panel;
  }
}

TEST_F(ScreenRoot, TheRechargeButtonAsksForTheProductsAndCountsIt) {
  click("KW_RECHARGE_BTN");
  // The click is handled at once, without a frame, and leaves exactly these two entries in this
  // order.
  EXPECT_THAT(analytics.log, ElementsAre("pushTimes 快速充值提示 充值按钮",
                                         "TalKingDataNewPlayer 进场提示框 (点快速充值提示充值按钮)"));
}

TEST_F(ScreenRoot, AnalyticsTickOnlyWhenACollectorExists) {
  frame();
  EXPECT_TRUE(analytics.log.empty());
  analytics.exists = true;
  frame();
  EXPECT_THAT(analytics.log, ElementsAre("onUpdate"));
}

TEST_F(ScreenRoot, ASeventhDownloadWaitsForOneToFinish) {
  // Nothing listens on port 1: every transfer fails, and a failed download
  // stays among the running ones.
  for (int i = 0; i < 7; ++i)
    root->DownLoadURLToLocal("http://127.0.0.1:1/pack" + std::to_string(i) + ".zip",
                             "packs/p" + std::to_string(i) + ".zip", i, nullptr);
  // Six run at a time. Tags 0 to 5 take the places and tag 6 waits.
  EXPECT_EQ(root->GetDownloads().size(), 6u);
  ASSERT_EQ(root->GetDownloadQueue().size(), 1u);
  EXPECT_EQ(root->GetDownloadQueue().front().tag, 6);
  // A frame starts a waiting download only when a place is free, and all six are still held.
  frame();
  EXPECT_EQ(root->GetDownloadQueue().size(), 1u);
  // Cancelling an address that is not in the list must leave the running downloads as they are.
  root->CancelDownload("http://nowhere/");
  EXPECT_EQ(root->GetDownloads().size(), 6u);

  // Success is reported by hand, as no transfer here can succeed. It removes the first entry and
  // frees a place, but the waiting download starts only with the next frame.
  root->OnSuccess(root->GetDownloads().front().get());
  EXPECT_EQ(root->GetDownloads().size(), 5u);
  frame();
  EXPECT_TRUE(root->GetDownloadQueue().empty());
  ASSERT_EQ(root->GetDownloads().size(), 6u);
  // The started download joins at the end of the list and keeps the tag and address it was queued
  // with.
  EXPECT_EQ(root->GetDownloads().back()->GetTag(), 6);
  EXPECT_EQ(root->GetDownloads().back()->GetPackageUrl(), "http://127.0.0.1:1/pack6.zip");
}

}  // namespace
