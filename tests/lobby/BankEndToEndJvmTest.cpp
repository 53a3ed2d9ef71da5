// The road to the bank through the shipped screens, headless, over the Java
// side's real loopback socket against the scripted relay: a fixture lobby
// (scene 1) opens the user information (17), the login panel logs in, the
// login's answer returns to the fixture lobby, which opens the user
// information again; its bank button enters the game list's bank room, the
// bank's information opens the bank screen (18), a deposit is answered
// "存款成功." and the back button leaves the bank room for the fixture
// lobby. The relay checks every packet the client sends; pictures of the
// user information and of the bank go to the build folder.

#include "tests/peers/LobbyProbe.h"
#include "tests/peers/PythonPeer.h"
#include "tests/peers/RelayTranscript.h"
#include "tests/peers/TouchPlayer.h"

#include "lobby/LobbyRegistrar.h"
#include "lobby/SceneFactory.h"
#include "lobby/screens/SceneBankInfo.h"
#include "lobby/screens/SceneUserInfo.h"
#include "lobby/screens/uiBankInfo.h"
#include "lobby/screens/uiUserInfo.h"

#include "app/flow/CSceneFlow.h"
#include "app/flow/IFlowScreen.h"
#include "app/flow/ISceneFlow.h"
#include "app/start/ILobby.h"
#include "app/start/ILobbyListener.h"

#include "GUI/Source/uiEditCtrl.h"
#include "GUI/Source/uiTextCtrl.h"

#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/Layer.h"
#include "platform/engine/core/Scene.h"

#include <gtest/gtest.h>
#include <json/json.h>
#include <zlib.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kBankRoom = "12";
constexpr const char* kDeposit = "500";
constexpr auto kRunBound = std::chrono::seconds(60);

engine::Director& director() { return engine::Director::getInstance(); }

std::string BuildPath(const std::string& name) { return std::string(SNAPSHOT_DIR) + name; }

// The fixture lobby: every entry opens the user information.
class FixtureLobby : public engine::Layer, public IFlowScreen, public ILobbyListener {
 public:
  static inline int s_entries = 0;

  static engine::Scene* scene() {
    engine::Scene* made = engine::create<engine::Scene>();
    if (made) made->addChild(engine::create<FixtureLobby>());
    return made;
  }
  void onEnter() override {
    engine::Layer::onEnter();
    if (g_lpLobby) g_lpLobby->SetScene(this);
    ++s_entries;
  }
  void onExit() override {
    if (g_lpLobby && g_lpLobby->GetScene() == this) g_lpLobby->SetScene(nullptr);
    engine::Layer::onExit();
  }
  int GetSceneID() override { return 1; }
  bool StartSceneAni(signed char) override { return false; }
  void menuCloseCallback(engine::Ref*) override {}
  uiRoot* GetFlowRoot() override { return nullptr; }
};

template <class Root>
Root* Running() {
  IFlowScreen* screen = CSceneFlow::getCurScene();
  return screen ? dynamic_cast<Root*>(screen->GetFlowRoot()) : nullptr;
}

bool OnFixtureLobby() { return dynamic_cast<FixtureLobby*>(CSceneFlow::getCurScene()) != nullptr; }

std::string Text(GUI* widget) {
  auto* label = dynamic_cast<uiTextCtrl*>(widget);
  return label ? label->GetText() : "<none>";
}

// The game list the lobby downloads after the login: zlib-compressed XML
// of a relay (never dialled here), one group and the game's bank room.
std::string GameList() {
  const std::string match = R"(keyword="mistharbor" version="0.0.0")";
  const std::string xml = "<gamelist><srs " + match + R"(><server ip="127.0.0.1" port="1"/></srs><site )" + match + R"( autoid="1"><group caption="联网" groupid="10"/></site>)" +
                          "<game " + match + R"( gameid="1001"><ext key="bankid" value=")" + kBankRoom +
                          R"("/></game></gamelist>)";
  uLongf size = compressBound(xml.size());
  std::string out(size, '\0');
  compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(xml.data()), xml.size());
  out.resize(size);
  return out;
}

Json::Value ReadJson(const std::string& path) {
  std::ifstream file(path);
  Json::Value root;
  Json::CharReaderBuilder reader;
  std::string errors;
  Json::parseFromStream(reader, file, &root, &errors);
  return root;
}

Json::Value Step(const char* kind, int command, const Json::Value& fields = Json::Value(Json::objectValue)) {
  Json::Value step;
  step[kind] = command;
  step["appid"] = 12;
  if (!fields.empty()) step["fields"] = fields;
  return step;
}

// The relay's session: the shipped bank script's login, game list and bank
// login, the panel's own login kind left unchecked, the login's profile and
// the room's start, the bank screen's own balance request, then the deposit
// and the leaving of the bank room.
bool WriteSession(const std::string& path, const std::string& gamelist) {
  std::ofstream(gamelist, std::ios::binary) << GameList();
  Json::Value script = ReadJson(std::string(PEERS_DIR) + "relay/scripts/bank.json");
  script.removeMember("probe");
  script["files"]["gamelist"] = Json::Value(Json::objectValue);
  script["files"]["gamelist"]["path"] = gamelist.substr(gamelist.rfind('/') + 1);
  Json::Value steps(Json::arrayValue);
  for (Json::Value& step : script["sessions"][0]) {
    if (step.get("expect", 0).asInt() == 12013) {
      step["fields"].removeMember("userKind");
      step["fields"].removeMember("brandId");
    }
    if (step.get("expect", 0).asInt() == 11060) break;
    // The room's start tells the screens that the room is entered.
    if (step.get("expect", 0).asInt() == 11062) steps.append(Step("send", 11013));
    // The login's profile request comes once the game list is in.
    if (step.get("expect", 0).asInt() == 11003) {
      Json::Value profile = ReadJson(std::string(PEERS_DIR) + "relay/scripts/room_road.json");
      for (const Json::Value& other : profile["sessions"][0])
        if (other.get("expect", 0).asInt() == 12005 || other.get("send", 0).asInt() == 12006) steps.append(other);
    }
    steps.append(step);
  }
  // The bank screen stands up and asks for the balances again.
  const Json::Value ask = steps[steps.size() - 2];
  const Json::Value balances = steps[steps.size() - 1];
  steps.append(Step("expect", 11016));
  steps.append(ask);
  steps.append(balances);
  Json::Value move(Json::objectValue);
  move["amount"] = std::stoi(kDeposit);
  steps.append(Step("expect", 11060, move));
  Json::Value moved(Json::objectValue);
  moved["flag"] = 0;
  moved["wallet"] = Json::Int64(4999999500LL);
  moved["bank"] = 507;
  steps.append(Step("send", 11061, moved));
  steps.append(Step("expect", 11073));
  Json::Value left(Json::objectValue);
  left["flag"] = 0;
  steps.append(Step("send", 11074, left));
  script["sessions"][0] = steps;
  std::ofstream out(path);
  out << Json::writeString(Json::StreamWriterBuilder(), script);
  return static_cast<bool>(out.flush());
}

TEST(BankEndToEndTest, TheLoginPanelAndTheBankButtonLeadToADepositAndBackToTheLobby) {
  PythonPeer relay;
  const std::string session = BuildPath("bank_road_session.json");
  const std::string gamelist = BuildPath("bank_road_gamelist.bin");
  const std::string transcript = BuildPath("bank_road.jsonl");
  std::remove(transcript.c_str());
  ASSERT_TRUE(WriteSession(session, gamelist));
  const int port = relay.start(std::string(PEERS_DIR) + "relay/relay.py",
                               {"--transcript", transcript, "--limit", "200", session});
  ASSERT_GT(port, 0);
  ASSERT_TRUE(RegisterLobbyTypes());
  const SceneFactory::Creator previousLobby = SceneFactory::RegisterScene(1, &FixtureLobby::scene);
  {
    LobbyProbe probe({port});
    engine::Files::instance().addSearchPathInFront(ASSETS_BUILD_DIR);
    engine::HeadlessView* view = engine::HeadlessView::create(960, 640);
    ASSERT_NE(view, nullptr);
    view->setDesignResolutionSize(960, 640, engine::View::Policy::ShowAll);
    director().setView(view);
    const auto deadline = std::chrono::steady_clock::now() + kRunBound;
    const auto until = [&](const std::function<bool()>& done) {
      while (std::chrono::steady_clock::now() < deadline) {
        director().step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EmbeddedJvm::drain();
        if (done()) return true;
      }
      return false;
    };
    const auto frames = [&](int n) { until([&] { return --n <= 0; }); };
    ISceneFlow::setStartScene(1);
    ISceneFlow::init();
    ASSERT_TRUE(until(OnFixtureLobby));

    ISceneFlow::goScene(1, 17);
    ASSERT_TRUE(until([] { return Running<uiUserInfo>() != nullptr; })) << "no user information";
    frames(30);
    uiUserInfo* info = Running<uiUserInfo>();
    TouchPlayer::Tap(info->GetCfgGui("KW_BTN_CHANGE_USER"));
    frames(40);
    ASSERT_TRUE(TouchPlayer::Shown(info->GetCfgGui("KW_EDIT_USERNAME"))) << "the login panel did not open";
    dynamic_cast<uiEditCtrl*>(info->GetCfgGui("KW_EDIT_USERNAME"))->SetText("alice", 0);
    dynamic_cast<uiEditCtrl*>(info->GetCfgGui("KW_EDIT_PASSWORD"))->SetText("secret", 0);
    TouchPlayer::Tap(info->GetCfgGui("KW_BTN_LOGIN_MORVANTA"));
    ASSERT_TRUE(until([] { return OnFixtureLobby() && FixtureLobby::s_entries == 2; }))
        << "the login did not return to the lobby";

    ISceneFlow::goScene(1, 17);
    ASSERT_TRUE(until([] { return Running<uiUserInfo>() != nullptr; }));
    frames(30);
    info = Running<uiUserInfo>();
    EXPECT_EQ(Text(info->GetCfgGui("KW_USER_INFO_ID")), "1.90017") << "the logged-in player's profile";
    EXPECT_TRUE(view->snapshot(BuildPath("bank_road_user_info.png")));
    TouchPlayer::Tap(info->GetCfgGui("KW_BTN_BANK"));
    ASSERT_TRUE(until([] { return Running<uiBankInfo>() != nullptr; })) << "no bank screen";
    uiBankInfo* bank = nullptr;
    ASSERT_TRUE(until([&] {
      bank = Running<uiBankInfo>();
      return bank && Text(bank->GetCfgGui("KW_WALLET_NUM")) == "5000000000";
    })) << "the balances did not come";
    EXPECT_EQ(Text(bank->GetCfgGui("KW_BANK_NUM")), "7");
    dynamic_cast<uiEditCtrl*>(bank->GetCfgGui("KW_EDIT_WALLET_NUM"))->SetText(kDeposit, 0);
    TouchPlayer::Tap(bank->GetCfgGui("KW_BTN_DEPOSIT"));
    ASSERT_TRUE(until([&] { return Text(bank->GetCfgGui("KW_TEXT_HINT")) == "存款成功."; })) << "no deposit answer";
    frames(40);
    EXPECT_EQ(Text(bank->GetCfgGui("KW_BANK_NUM")), "507");
    EXPECT_EQ(Text(bank->GetCfgGui("KW_WALLET_NUM")), "4999999500");
    TouchPlayer::Tap(bank->GetCfgGui("KW_MESSAGE_BOX_OK"));
    frames(30);
    EXPECT_FALSE(TouchPlayer::Shown(bank->GetCfgGui("KW_MSGBOX_HINT")));
    EXPECT_TRUE(view->snapshot(BuildPath("bank_road_bank.png")));
    TouchPlayer::Tap(bank->GetCfgGui("KW_BTN_BACK"));
    ASSERT_TRUE(until([] { return OnFixtureLobby() && FixtureLobby::s_entries == 3; }))
        << "the bank did not return to the lobby";
    director().end();
    director().step(0);
  }
  SceneFactory::RegisterScene(1, previousLobby);
  relay.stop();
  std::vector<std::string> bad;
  bool ended = false;
  ForEachTranscriptLine(transcript, [&](const Json::Value& value, const std::string& line) {
    if (value["event"].asString() == "check" && value.isMember("bad")) bad.push_back(line);
    if (value["event"].asString() == "end") ended = true;
  });
  EXPECT_TRUE(bad.empty()) << ::testing::PrintToString(bad);
  EXPECT_TRUE(ended) << "the relay's session did not run to its end";
}

}  // namespace
