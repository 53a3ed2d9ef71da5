// The component object of a configured window and its window events.
#include "ScreenFixture.h"

#include "config/ClientImpl.h"

#include "client/UIEvents.h"

#include "GUI/Source/HandleRegistry.h"

#include <cstring>

namespace {

// The record's type chooses the event through Record::ID, so id and size cannot drift apart. The
// shell is passed on as given and may be null.
template <class Record>
int Send(IGameView* view, IClientUnknown* shell, Record& record, unsigned size = sizeof(Record)) {
  return view->Invoke(shell, Record::ID, record.data(), size);
}

}  // namespace

// Holds a component object with one reference and two filled records, but leaves out view->Create,
// so a test decides whether the window has a parent before it sends the build event.
class WindowTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ASSERT_EQ(CreateClientInterfaceEx(&view), 0);
    parent = Parent(960, 640);
    std::strcpy(create.file, Fixture("screen.xml").c_str());
    std::strcpy(create.key, kScreen);
    std::strcpy(update.file, create.file);
    std::strcpy(update.key, kScreen);
    std::strcpy(update.resolution, "1280-800");
  }
  void TearDown() override {
    // Null once a test has released the last reference itself; otherwise this gives back the one
    // taken in SetUp.
    if (view) view->Release();
    ScreenTest::TearDown();
  }
  // The answer and the handle of event 9 for the key.
  std::pair<int, UINT> Get(const char* key) {
    EventGetCfgGui get;
    std::strncpy(get.key, key, sizeof get.key - 1);
    // A value the handler must overwrite, so a handle of 0 after a failed lookup is known to be
    // written and not left over.
    get.handle = 0xFFFFFFFF;
    const int answer = Send(view, &shell, get);
    return {answer, get.handle};
  }
  // An unchecked cast that relies on the view coming from CreateClientInterfaceEx. The reference
  // is good only while the view lives.
  CCfgWnd& Wnd() { return static_cast<ClientImpl*>(view)->GetWnd(); }

  IGameView* view = nullptr;
  GUI* parent = nullptr;
  EventCreateCfgGui create;
  EventUpdateCfgGui update;
};

TEST_F(WindowTest, ComponentFunctionsRefuseNullOutputs) {
  EXPECT_EQ(CreateClientInterfaceEx(nullptr), -4);
  EXPECT_EQ(view->QueryInterface(nullptr), -4);
  void* same = nullptr;
  EXPECT_EQ(view->QueryInterface(&same), 0);
  EXPECT_EQ(same, view);
  // Creation gave one reference and QueryInterface a second, so this one makes 3. Two releases
  // bring it back to 1, which TearDown gives up.
  EXPECT_EQ(view->AddRef(), 3);
  EXPECT_EQ(view->Release(), 2);
  EXPECT_EQ(view->Release(), 1);
}

TEST_F(WindowTest, ReleaseToZeroDeletesTheWindowAndLeavesTheWidgets) {
  ASSERT_EQ(view->Create(parent), 1);
  ASSERT_EQ(Send(view, &shell, create), 0);
  // The handles are fetched before the release because the view cannot be asked afterwards. The
  // empty key stands for the window itself.
  const UINT window = Get("").second;
  const UINT panel = Get("KW_PANEL").second;
  const UINT plain = Get("KW_PLAIN").second;
  EXPECT_EQ(view->Release(), 0);
  // Keeps TearDown from releasing a deleted object.
  view = nullptr;
  EXPECT_FALSE(HandleRegistry::IsLive(window));
  GUI* left = GUI::FromHandle(panel);
  ASSERT_NE(left, nullptr);
  EXPECT_TRUE(parent->FindChild(left, TRUE));
  // Their commands no longer name the deleted view to the host.
  GUI::FromHandle(plain)->SendChildCommand(544, 1, 0);
  EXPECT_TRUE(shell.sent.empty());
}

TEST_F(WindowTest, BuildsUpdatesAndFindsWidgetsThroughEvents) {
  // A null parent is refused with 0 and does no lasting harm: the next call with a real parent
  // succeeds.
  EXPECT_EQ(view->Create(nullptr), 0);
  ASSERT_EQ(view->Create(parent), 1);
  ASSERT_EQ(Send(view, &shell, create), 0);
  EXPECT_EQ(Wnd().GetShell(), &shell);
  EXPECT_EQ(Wnd().GetBinder()->GetShell(), &shell);
  EXPECT_EQ(Wnd().GetBinder()->GetGameView(), view);
  ASSERT_EQ(Send(view, &shell, update), 0);
  // The handle from the event must lead to the same object as a direct lookup by key, not merely
  // to some live widget.
  const auto [answer, handle] = Get("KW_PANEL");
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(GUI::FromHandle(handle), Wnd().GetCfgUI()->FindGui("KW_PANEL"));
  // A tap's command reaches the shell with the window's view.
  GUI::FromHandle(Get("KW_PLAIN").second)->SendChildCommand(544, 1, 0);
  ASSERT_EQ(shell.sent.size(), 1u);
  EXPECT_EQ(shell.sent[0].view, view);
}

struct EventCase {
  const char* name;
  unsigned event;
  unsigned size;
  int answer;
};

TEST_F(WindowTest, EventsAnswerAsTheWindowSays) {
  ASSERT_EQ(view->Create(parent), 1);
  ASSERT_EQ(Send(view, &shell, create), 0);
  char record[1024] = {};
  // The three wrong sizes differ from the sizes of their records, so the refusal comes before the
  // zeroed contents matter.
  const EventCase cases[] = {
      {"load resources reads nothing", EventLoadRes::ID, sizeof(EventLoadRes), 0},
      {"create of another size", EventCreateCfgGui::ID, 319, -1},
      {"get of another size", EventGetCfgGui::ID, 64, -1},
      {"update of another size", EventUpdateCfgGui::ID, 384, -1},
      {"an event nobody knows", 999, 4, -1},
      {"an arrange of the whole screen", uievent::ARRANGE, uievent::KEY, 0},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(view->Invoke(&shell, c.event, record, c.size), c.answer);
  }
  // The sizes are right here, so it is the null record that is refused.
  EXPECT_EQ(view->Invoke(&shell, EventCreateCfgGui::ID, nullptr, sizeof create), -1);
  EXPECT_EQ(view->Invoke(&shell, EventGetCfgGui::ID, nullptr, sizeof(EventGetCfgGui)), -1);
}

TEST_F(WindowTest, BuildAndUpdateNeedACallerThatGivesItsShell) {
  ASSERT_EQ(view->Create(parent), 1);
  // Makes the shell refuse its query. The build then fails just as it does with a null caller.
  shell.refuseQuery = true;
  EXPECT_EQ(Send(view, &shell, create), -1);
  EXPECT_EQ(Send(view, static_cast<IClientUnknown*>(nullptr), create), -1);
  shell.refuseQuery = false;
  // The two failed builds leave the window usable, so the same record now succeeds.
  ASSERT_EQ(Send(view, &shell, create), 0);
  shell.refuseQuery = true;
  EXPECT_EQ(Send(view, &shell, update), -1);
}

TEST_F(WindowTest, BuildWithoutParentFails) {
  // view->Create was not called, so there is no parent to build into, and no binder is left behind
  // by the failed build.
  EXPECT_EQ(Send(view, &shell, create), -1);
  EXPECT_EQ(Wnd().GetBinder(), nullptr);
}

TEST_F(WindowTest, GetAnswersHandlesAndBuildsAutoReleaseWidgets) {
  ASSERT_EQ(view->Create(parent), 1);
  ASSERT_EQ(Send(view, &shell, create), 0);
  const auto [selfAnswer, self] = Get("");
  EXPECT_EQ(selfAnswer, 0);
  EXPECT_EQ(HandleRegistry::Find<CCfgWnd>(self), &Wnd());
  // This widget is not made along with the screen; the first Get for its key builds it.
  EXPECT_EQ(Wnd().GetCfgUI()->FindGui("KW_AUTO_A"), nullptr);
  const auto [built, first] = Get("KW_AUTO_A");
  EXPECT_EQ(built, 0);
  EXPECT_EQ(GUI::FromHandle(first), Wnd().GetCfgUI()->FindGui("KW_AUTO_A"));
  EXPECT_EQ(Get("KW_AUTO_A").second, first);  // found, not built again
  // Hidden, it goes; asked for again, it is built anew.
  GUI::FromHandle(first)->SetVisible(FALSE);
  // Hiding has removed the widget, so the handle in first must not be used from here on.
  EXPECT_EQ(Wnd().GetCfgUI()->FindGui("KW_AUTO_A"), nullptr);
  const auto [rebuilt, again] = Get("KW_AUTO_A");
  EXPECT_EQ(rebuilt, 0);
  EXPECT_NE(GUI::FromHandle(again), nullptr);
  const auto [missing, none] = Get("KW_NONE");
  EXPECT_EQ(missing, -1);
  // The failed lookup writes 0 over the preset 0xFFFFFFFF.
  EXPECT_EQ(none, 0u);
}

TEST_F(WindowTest, KeysWithoutTerminatorAreReadWithinTheirField) {
  ASSERT_EQ(view->Create(parent), 1);
  ASSERT_EQ(Send(view, &shell, create), 0);
  EventGetCfgGui get;
  std::memset(get.key, 'K', sizeof get.key);
  // Any nonzero value will do: the final check for 0 shows that the handle is cleared even when
  // the key is not found.
  get.handle = 0x11111111;
  // 64 bytes of key, none of them NUL: no such widget, and nothing read
  // past the field.
  EXPECT_EQ(Send(view, &shell, get), -1);
  EXPECT_EQ(get.handle, 0u);
}
