// The lobby login: the account, the login request, its answer, the log-out
// and the system version code.
#include "net/engine/GameEngine.h"

#include "app/bridge/SysFunc.h"
#include "app/caches/LobbyDataCache.h"
#include "app/start/ILobby.h"
#include "app/start/ILobbyListener.h"
#include "net/CVerNumber.h"
#include "net/engine/EngineLog.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

using namespace AGProtocol::V20::Tool;

LobbyDataCache& cache() { return *LobbyDataCache::sharedCache(); }

// The longest MAC text taken, so that its hex (two digits a byte) fits the
// identifier's field.
constexpr std::size_t MAX_MAC = 100;

struct Refusal {
  int flag;
  const char* text;
};

// Flag 1 has no row because its text comes with the answer, and 0, 2, 27 and 28 have their own
// cases in onRespPlayerData. A new refusal needs only a row here.
constexpr Refusal REFUSALS[] = {
    {3, "您所输入的帐号错误或者密码不正确!(3)"},
    {4, "您所输入的帐号错误或者密码不正确!(4)"},
    {5, "未知的帐号类型!(5)"},
    {6, "本地认证帐号类型错误!(6)"},
    {7, "你未绑定(或已经绑定)，不能解绑(或重新绑定)!(7)"},
    {8, "向PTSVR发送协议失败!(8)"},
    {9, "数据库users_pt表中没有该帐号数据!(9)"},
    {10, "没有认证标志（游戏认证）!(10)"},
    {11, "取硬件码有误，不能进行单机绑定！(11)"},
    {12, "表所在数据库连接未找到!(12)"},
    {13, "被封帐号,禁止登录!(13)"},
    {20, "认证太过于频繁.(20)"},
    {21, "密码重试次数太多.(21)"},
    {22, "账号被大厅服务器锁定.(22)"},
    {23, "没有连接上认证服务器或者别的服务器.(23)"},
    {24, "服务器超时.(24)"},
    {25, "您的账号登录有异常，账号被限制登录，请稍后再尝试登录。如有疑问可咨询客服.(25)"},
    {30, "短信服务发送协议失败!(30)"},
    {31, "短信验证码错误,请重新输入!(31)"},
    {32, "回复短信验证码时发现memcache已经没有验证码了!(32)"},
    {41, "您输入的帐号错误或者密码不正确.(41)"},
    {42, "您输入的帐号类型出错!(42)"},
    {43, "您所输入的帐号不存在!(43)"},
    {45, "数据错误，请重新登录后再试!(45)"},
    {48, "您输入的密码不正确，请重新输入!(48)"},
    {49, "您的账号已在其他机器锁定，请您解绑后再登陆.(49)"},
    {50, "您的帐号被禁止登录，请联系客服核实！(50)"},
    {51, "您的ip地址被封， 请联系管理员.(51)"},
    {52, "玩家中心拒绝该IP登录!(52)"},
    {53, "玩家中心数据库错误!(53)"},
    {54, "区号错误!(54)"},
    {61, "数字帐号错误!(61)"},
    {62, "系统拒绝您的登录!(62)"},
    {63, "游戏或服务器编号错误!(63)"},
    {64, "硬件码错误!(64)"},
    {65, "SESSIONID错误!(65)"},
    {66, "区号错误!(66)"},
    {72, "令牌错误.(72)"},
    {74, "您的账号长时间没有登录，请重新登录游戏大厅.(74)"},
    {75, "令牌错误, 且机器码错误.(75)"},
    {76, "令牌错误, 且ip错误(机器码也错误).(76)"},
    {97, "登录超时,登录失败!(97)"},
    {98, "系统正在维护当中，请稍候再登录!(98)"},
    {99, "登录失败!(99)"},
    {101, "没有这个用户，请检查您输入的用户名是否正确.(101)"},
    {102, "您输入的密码有误，请检查您的输入是否正确.(102)"},
    {103, "系统拒绝您的登录.(103)"},
    {104, "您还没绑定PelmoraVessik.(104)"},
    {105, "您的Vessik有问题，不能正常登录.(105)"},
    {106, "需二级密码才能登录.(106)"},
    {107, "您输入的用户已经存在.(107)"},
    {108, "必须升级以后才能登录.(108)"},
    {109, "vkid已经存在.(109)"},
    {110, "该帐号已经在其它地方登陆.(110)"},
    {111, "游戏ID已经存在.(111)"},
    {112, "PT登录失败.(112)"},
    {113, "该帐号处于单机绑定状态，请使用绑定的机器登录.(113)"},
    {114, "该帐号必须使用PelmoraVessik登录.(114)"},
    {115, "该帐号必须使用Pelmora安全卡登录.(115)"},
    {116, "该帐号必须使用Pelmora安全卡登录.(116)"},
    {117, "登录失败!(117)"},
    {152, "账号密码格式不对.(152)"},
};

// A flag without a row gives the general text, which does not show the number.
const char* refusalText(int flag) {
  for (const Refusal& refusal : REFUSALS) {
    if (refusal.flag == flag) return refusal.text;
  }
  return "登录失败!";
}

// The name the own record and the cache's name show, by user type.
const char* displayName(int userType, const PlayerPlusData& plus) {
  // The pointer returned leads into the record passed in, so it must be used while that record
  // lives. A type outside the cases and below 101, such as -1, gives an empty name.
  switch (userType) {
    case 0: return plus.PtID.c_str();
    case 1:
    case 3: return plus.Nickname.c_str();
    case 2:
    case 4: return plus.UserID.c_str();
    default: return userType >= 101 ? plus.UserID.c_str() : "";
  }
}

}  // namespace

void GameEngine::setAccountInfo(const std::string& name, const std::string& password, int userType) {
  // Reset comes first because it returns the engine to its fresh state and would otherwise undo
  // the account stored below. A text that is too long is left out, not cut.
  Reset();
  if (name.size() <= MAX_ACCOUNT_TEXT) m_userName = name;
  if (password.size() <= MAX_ACCOUNT_TEXT) m_password = password;
  m_userType = userType;
  LobbyDataCache& data = cache();
  // Sets the brand id and the anonymous flag together so that they always match. Where it is not
  // called (type 0 without a default area, a type from 101 up that is not listed, any unknown
  // type), both keep their earlier values.
  const auto brand = [&](long id, bool anonymous) {
    data.setBrandID(id);
    data.setIsAnony(anonymous);
  };
  switch (userType) {
    case 0:
      if (!data.getDefAreaID().empty()) brand(std::atol(data.getDefAreaID().c_str()), false);
      break;
    case 1: brand(1, false); break;
    case 2: brand(10, false); break;
    // The one type that logs in anonymously: sendLogin then sends user kind 3 and no password, and
    // areaIds turns to the default area.
    case 3: brand(3, true); break;
    case 4: brand(100, false); break;
    default:
      if (userType >= 101) {
        std::map<int, std::string> areas;
        data.getExtraAreaInfo(areas);
        // The map leads from user type to area id text: with an entry of 101 and "77", user type
        // 101 gets brand id 77.
        const auto found = areas.find(userType);
        if (found != areas.end()) brand(std::atol(found->second.c_str()), false);
      }
      break;
  }
}

int GameEngine::Login() {
  // RC4 carries its state from one call to the next. Starting again from the default key makes the
  // same MAC give the same identifier at every login; without it a second login would send a
  // different one.
  m_encrypt.setDefaultRc4Key();
  sendLogin();
  return 1;
}

int GameEngine::LoginOut() {
  EngineLog("[Room] << 玩家请求离开");
  ReqLobbyPlayerLeave leave;
  unsigned length = 0;
  // The leave request carries the session bytes that storeAccount put into the cache at login. The
  // length is needed only for the call.
  cache().getSession(leave.Session, length);
  Send(leave);
  return 1;
}

int GameEngine::getOSVersion() const {
  std::string version;
  if (!SysFunc::GetSystemVersion(version)) version.clear();
  EngineLog("THE SYSTEM VER IS %s", version.c_str());
  static const std::map<std::string, int> CODES = {
      {"3", 1201},  {"4", 1202},  {"6", 1203},  {"7", 1204},  {"8", 1205},  {"9", 1206},
      {"10", 1207}, {"11", 1208}, {"12", 1209}, {"13", 1210}, {"14", 1211}, {"15", 1212},
  };
  // The whole version text must match: "10" gives 1207, while "8.1", an unlisted version or a
  // failed query gives 1200.
  const auto found = CODES.find(version);
  return found == CODES.end() ? 1200 : found->second;
}

void GameEngine::sendLogin() {
  EngineLog("[Room] << 请求用户数据");
  LobbyDataCache& data = cache();
  const bool anonymous = data.getIsAnony();
  LobbyPlayerConnect login;
  login.Second = 2;
  // Anonymous decides first and gives 3. Otherwise user type 0 gives 1 and every other type 0.
  login.UserKind = anonymous ? 3 : (m_userType == 0 ? 1 : 0);
  login.BrandID = static_cast<unsigned int>(data.getBrandID());

  std::string mac;
  if (!SysFunc::MacAddress(mac)) mac.clear();
  if (mac.size() > MAX_MAC) mac.resize(MAX_MAC);
  // RC4 puts out one byte for each byte taken in, so the stream is as long as the MAC. A MAC text
  // of 17 characters becomes an identifier of 34 hex digits.
  std::string stream(mac.size(), '\0');
  m_encrypt.rc4Encrypt(reinterpret_cast<const unsigned char*>(mac.data()),
                       reinterpret_cast<unsigned char*>(stream.data()), mac.size());
  std::string identifier;
  // The bytes are read as unsigned char because a negative char would be widened with leading f
  // digits: 0xF0 would print as "fffffff0", cut to "ff" by the small buffer.
  for (unsigned char byte : stream) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", byte);
    identifier += digits;
  }
  // The cache keeps exactly the text that goes out as the device id.
  data.setIdentify(identifier);
  login.DeviceID.assign(identifier);

  login.SystemVersion = getOSVersion();
  login.AreaTypeID = data.getAreaTypeID();
  login.ScreenWidth = SysFunc::GetScreenWidth();
  login.ScreenHeight = SysFunc::GetScreenHeight();
  login.LobbyVersion = static_cast<int>(static_cast<long>(CVerNumber(data.getDefLobbyVersion())));
  if (anonymous) {
    // An anonymous login sends its name only if "yk" occurs somewhere in it. Otherwise the name
    // field stays unset.
    if (!m_userName.empty() && m_userName.find("yk") != std::string::npos) login.UserName.assign(m_userName);
  } else {
    login.UserName.assign(m_userName);
    login.Password.assign(m_password);
  }
  Send(login);
  m_loginSent = true;
}

// Serves both the accepted login and flag 2, where the user still has to complete the account. The
// cache gets the name as UTF-8, while m_userName keeps the bytes that the login sends.
void GameEngine::storeAccount(const PlayerData& answer) {
  LobbyDataCache& data = cache();
  const PlayerPlusData& plus = answer.Plus;
  data.setUserName(utf8(m_userName.c_str()));
  data.setPassWord(m_password);
  data.setUserType(m_userType);
  data.setUserID(plus.UserID.c_str());
  data.setPtID(plus.PtID.c_str());
  data.setPtNumID(plus.PtNumID.c_str());
  data.setNickname(plus.Nickname.c_str());
  data.setVipID(plus.Numbers[0]);
  data.setSex(plus.Byte);
  data.setHead(plus.Numbers[1]);
  data.setRight(plus.Numbers[2]);
  // The session is stored in two forms: the raw bytes, which LoginOut reads back, and the text
  // form made by CAgSessionID.
  data.setSession(answer.Session, sizeof answer.Session);
  data.setSession(CAgSessionID(answer.Session).StrID());
}

// Flag 0 fills the cache and goes on to the file list without telling the screen, which hears of
// the success from finishGameList. Flags 2, 27 and 28 reach the screen as codes 2, 4 and 5, and
// the rest as code 3. Each refusal sets the link state to 0 before the screen is called, so the
// screen already finds it changed.
void GameEngine::onRespPlayerData(const char* body, int length) {
  PlayerData answer;
  ReadRecord(body, length, answer);
  EngineLog("[Room] >> 返回用户数据");
  EngineLog("PlayerData.flag : %d", static_cast<int>(answer.Flag));
  LobbyDataCache& data = cache();
  ILobbyListener* listener = screen();
  switch (answer.Flag) {
    case 0: {
      storeAccount(answer);
      data.setAreaTypeID(answer.AreaTypeID);
      // The step through unsigned int stops sign extension where long has 64 bits: -1 becomes
      // 4294967295 and not a 64-bit value full of ones. The own record below uses the same
      // conversion, so the two ids agree.
      data.setNumericID(static_cast<unsigned long>(static_cast<unsigned int>(answer.NumericID)));
      data.setBrandID(answer.BrandID);
      data.setElimited(answer.PlayTimes[0]);
      data.setEprotected(answer.PlayTimes[1]);
      data.setEUsedTime(answer.PlayTimes[2]);
      data.setEUsedDays(answer.PlayTimes[3]);
      data.setELevel(answer.PlayTimes[4]);
      data.setProtectURL(answer.ProtectURL.c_str());
      PlayerInfoX own;
      own.brandId = static_cast<unsigned int>(answer.BrandID);
      own.numericId = static_cast<unsigned int>(answer.NumericID);
      own.sex = static_cast<char>(answer.Plus.Byte);
      // The name shown depends on the type used to log in, not on the answer: type 1 shows the
      // nickname, type 2 the user id.
      own.nickname = utf8(displayName(m_userType, answer.Plus));
      data.setName(own.nickname);
      data.addPlayer(own);
      m_loggedIn = true;
      // Must follow the cache updates above, because reqFileVer takes its area ids from the brand
      // id and area type just stored.
      reqFileVer();
      data.setSrsState(1);
      break;
    }
    case 2:
      storeAccount(answer);
      data.setSrsState(0);
      if (listener) listener->OnRespSRS(2, "请补填用户信息");
      break;
    case 27:
      data.setSrsState(0);
      if (listener) listener->OnRespSRS(4, "您的游戏版本太旧，请您升级以继续游戏。谢谢。(2)");
      break;
    case 28:
      data.setSrsState(0);
      if (listener) listener->OnRespSRS(5, "游戏版本异常,请重新下载游戏，或联系客服人员。谢谢。(3)");
      break;
    default: {
      data.setSrsState(0);
      // With flag 1 the server sends its own text, which needs the conversion to UTF-8. The
      // table's texts are used as they are.
      const std::string text = answer.Flag == 1 ? utf8(answer.Box.Content.c_str()) : refusalText(answer.Flag);
      if (listener) listener->OnRespSRS(3, text);
      break;
    }
  }
}
