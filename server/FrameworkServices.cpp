// The services of CFrameworkLogic that need no game knowledge: host
// commands, the video server, advertisement links and the relays.

#include "server/CFrameworkLogic.h"

#include "rules/CBaseFunc.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// One set of video settings for the whole process, created on first use and shared by every
// CFrameworkLogic.
CFrameworkLogic::VideoSettings& Settings() {
  static CFrameworkLogic::VideoSettings settings;
  return settings;
}

// The query that a link gets behind it when ADMODE is empty.
constexpr const char* LINK_QUERY = "%s?area=%d&room=%d&game=%d&numberid=%d&pos=1";
// The widest text of a 32-bit number formatted with %d.
constexpr int NUMBER_WIDTH = 11;

// The comparison is strict because the closing zero needs a byte: a 20-byte field takes at most 19
// characters.
bool FitsField(const std::string& value, std::size_t fieldSize) { return value.size() < fieldSize; }

// Characters that separate the fields of the key=value text a message box
// is handed on as; a seat's text must not be able to add a field.
bool SanitizeFieldText(char* text) {
  bool changed = false;
  for (char* c = text; *c; ++c) {
    // Working byte by byte cannot damage a GB18030 character, because none of these three values
    // occurs inside a multi-byte sequence. Each is replaced by one space, so the length stays the
    // same.
    if (*c == '\'' || *c == ';' || *c == '=') {
      *c = ' ';
      changed = true;
    }
  }
  return changed;
}

}  // namespace

// Call this before ReadOptions, which takes the default address and the password from here; a
// later change reaches a table only when its options are read again.
void CFrameworkLogic::SetVideoSettings(const VideoSettings& settings) { Settings() = settings; }

void CFrameworkLogic::ReadOptions(const std::string& rule) {
  const std::string video = m_pTable->getLuaStrValue(rule, "IsVideoGame");
  // Any text other than "0" switches video on, so "false" would count as on too.
  m_bIsVideoGame = !video.empty() && video != "0";
  GetLuaValue(rule, "VideoSvrIP", m_strVideoSvrIP, Settings().defaultAddress);
  m_strVideoPassword = Settings().password;
  GetLuaValue(rule, "VideoSvrPort", m_nVideoSvrPort, 8906);
  // Values below the valid range fall back to the same number that serves as the default; the two
  // options below are treated alike.
  if (m_nVideoSvrPort < 1) m_nVideoSvrPort = 8906;
  GetLuaValue(rule, "FalseName", m_nFalseName, 0);
  if (m_nFalseName < 0) m_nFalseName = 0;
  GetLuaValue(rule, "CanChat", m_nCanChat, 1);
  if (m_nCanChat < 0) m_nCanChat = 1;
  m_strADURL = m_pTable->getLuaStrValue(rule, "ADURL");
  m_strADTOP = m_pTable->getLuaStrValue(rule, "ADTOP");
  m_strADGAME = m_pTable->getLuaStrValue(rule, "ADGAME");
  m_strADMODE = m_pTable->getLuaStrValue(rule, "ADMODE");
  m_strBtnToRoom = m_pTable->getLuaStrValue(rule, "BtnToRoom");
  // This has to come last, since it measures the strings read above and clears those that cannot
  // be sent.
  DropOversizedOptions();
}

void CFrameworkLogic::DropOversizedOptions() {
  // Set again on each run, so that an earlier misfit does not outlast a corrected rule.
  m_bVideoLoginFits = true;
  if (!FitsField(m_strVideoSvrIP, sizeof msgVideoLoginData::ServerAddr)) {
    m_pTable->debugString("onCreate: VideoSvrIP does not fit its field, no video login is sent");
    m_bVideoLoginFits = false;
  }
  if (!FitsField(m_strVideoPassword, sizeof msgVideoLoginData::Password)) {
    m_pTable->debugString(
        "onCreate: the video password does not fit its field, no video login is sent");
    m_bVideoLoginFits = false;
  }
  // Without ADMODE the first two links carry their query, as wide as the
  // widest ids make it.
  char query[128];
  // Formats the query with an empty link and 0 for the two user ids, which are not known yet; room
  // and game are already the real ones.
  std::snprintf(query, sizeof query, LINK_QUERY, "", 0, static_cast<int>(m_pTable->getRoomID()),
                static_cast<int>(m_pTable->getGameID()), 0);
  // Each 0 took one character and may grow to 11, so 2 x 10 are added. For room 12 and game 3 the
  // query is 39 characters long and counts as 59, which leaves at most 196 for the link.
  const std::size_t widest = m_strADMODE.empty() ? std::strlen(query) + 2 * (NUMBER_WIDTH - 1) : 0;
  const struct {
    const char* name;
    std::string* link;
    std::size_t query;
  } links[] = {
      {"ADURL", &m_strADURL, widest}, {"ADTOP", &m_strADTOP, widest}, {"ADGAME", &m_strADGAME, 0}};
  for (const auto& [name, link, queryLength] : links) {
    // The game link is sent without a query, so its own length alone decides.
    if (!link->empty() && link->size() + queryLength >= sizeof msgAdUrl::Url) {
      m_pTable->debugString("onCreate: %s does not fit its field, not sent", name);
      link->clear();
    }
  }
  if (!FitsField(m_strBtnToRoom, sizeof msgBtnToRoom::Text)) {
    m_pTable->debugString("onCreate: BtnToRoom does not fit its field, not sent");
    m_strBtnToRoom.clear();
  }
}

// ---- host commands ----

int CFrameworkLogic::onReciveServerCommand(RefPtr<IUser> user, int command,
                                           const std::string& args) {
  // The result is 0 in every case, also for a command that is not known, so the caller learns
  // nothing from it.
  if (!m_pTable) return 0;
  switch (command) {
    case 0:
      if (user) {
        // Takes the path of a seat's own ready message: a record with the user's ids and Value 0
        // is handed to OnPlayerReady. Without a user the command does nothing.
        msgPlayerStart ready{};
        ready.BrandID = user->getBrandID();
        ready.NumberID = user->getNumberID();
        OnPlayerReady(user, reinterpret_cast<char*>(&ready), sizeof ready);
      }
      break;
    case 1: {
      // The game is ended before the text is looked at, so it ends even when no message is given.
      EndGame(nullptr, 0);
      const std::string message = m_pTable->getLuaStrValue(args, "message");
      if (!message.empty()) SendHintInfo(user, message.c_str(), TALK_TYPE_HINT, 4);
      break;
    }
    case 3: {
      // Both buttons together give 1 | 2 = 3. With neither set the record is still sent, with
      // Flags 0, and without a user it goes to all playing.
      msgShowBtn buttons{};
      if (m_pTable->getLuaIntValue(args, "startbtn") != 0) buttons.Flags |= 1;
      if (m_pTable->getLuaIntValue(args, "matchbtn") != 0) buttons.Flags |= 2;
      if (user) {
        SendStreamPacket_OnePlayer(user, buttons);
      } else {
        SendStreamPacket_AllPlaying(buttons);
      }
      break;
    }
    case 4: {
      const std::string message = m_pTable->getLuaStrValue(args, "message");
      if (!message.empty()) SendHintInfo(user, message.c_str(), TALK_TYPE_HINT, 2);
      break;
    }
    case 7:
      SendMessageBoxCommand(args);
      break;
    default:
      break;
  }
  return 0;
}

void CFrameworkLogic::SendMessageBoxCommand(const std::string& args) {
  msgMessageBox box{};
  // The record is packed: each field is assigned, never bound by reference.
  const auto number = [&](const char* key, auto current) {
    // A key that is missing or empty keeps the current value, which is 0 from the cleared box;
    // other text is converted to the type of its field.
    const std::string value = m_pTable->getLuaStrValue(args, key);
    return value.empty() ? current : static_cast<decltype(current)>(CBaseFunc::ston(value));
  };
  box.BrandID = number("BrandID", box.BrandID);
  box.NumberID = number("NumberID", box.NumberID);
  box.Method = number("Method", box.Method);
  box.Style = number("Style", box.Style);
  box.Action = number("Action", box.Action);
  box.Delay = number("Delay", box.Delay);
  box.Color = number("Color", box.Color);
  const std::string title = m_pTable->getLuaStrValue(args, "Title");
  // A text that is too long is left out whole, not cut, and the box is still sent. The copy needs
  // no closing zero because the box starts out cleared.
  if (FitsField(title, sizeof box.Title)) std::memcpy(box.Title, title.c_str(), title.size());
  const std::string text = m_pTable->getLuaStrValue(args, "Text");
  if (FitsField(text, sizeof box.Text)) std::memcpy(box.Text, text.c_str(), text.size());
  SendStreamPacket_AllPlayer(box);
}

// ---- video server ----

void CFrameworkLogic::SendVideoLogin(RefPtr<IUser> user) {
  // m_bVideoLoginFits is what keeps the copies below within their fields, so DropOversizedOptions
  // must have run before.
  if (!user || IsLooker(user) || !m_pTable || !m_bVideoLoginFits) return;
  const std::string& password = m_strVideoPassword;
  msgVideoLoginData login{};
  std::memcpy(login.ServerAddr, m_strVideoSvrIP.c_str(), m_strVideoSvrIP.size());
  login.ServerPort = static_cast<unsigned int>(m_nVideoSvrPort);
  const long long room = m_pTable->getRoomID();
  const long long table = m_pTable->getTableID();
  // The user id equals the video room id plus the seat. Room 12, table 3, seat 2 gives 4800 + 12 +
  // 2 = 4814 in video room (1200 + 3) x 4 = 4812. The ids stay distinct as long as table ids are
  // below 100 and seats below 4.
  std::snprintf(login.UserID, sizeof login.UserID, "%d",
                static_cast<int>(room * 400 + table * 4 + user->getSeat()));
  std::memcpy(login.Password, password.c_str(), password.size());
  login.VideoRoomID = static_cast<unsigned int>((room * 100 + table) * 4);
  SendStreamPacket_OnePlayer(user, login);
}

int CFrameworkLogic::OnMsgUserVideoID(RefPtr<IUser> user, char* record, int length) {
  // Returns 0 for a record of the wrong size and 1 for any other, even if it is then ignored
  // because a looker sent it or the ids are not the sender's.
  if (length != static_cast<int>(sizeof(msgVideoID)) || !record || !user) return 0;
  msgVideoID video;
  std::memcpy(&video, record, sizeof video);
  if (IsLooker(user) || video.BrandID != user->getBrandID() ||
      video.NumberID != user->getNumberID()) {
    return 1;
  }
  // A repeated message replaces the id stored for the player. Flag is not kept, so a later
  // SendUserVideoID sends it as 0.
  m_mapVideoIDs[{video.BrandID, video.NumberID}] = video.VideoID;
  SendStreamPacket_AllPlaying(video);
  return 1;
}

// Without a user it calls itself once for each player of the table, and only in a video game.
// Without a receiver the id goes to all playing; a looker as receiver gets nothing.
void CFrameworkLogic::SendUserVideoID(RefPtr<IUser> user, RefPtr<IUser> to) {
  if (!m_pTable) return;
  if (!user) {
    if (!m_bIsVideoGame) return;
    RefPtr<IUser> player;
    while (m_pTable->getNextPlayer(player)) SendUserVideoID(player, to);
    return;
  }
  if (IsLooker(user)) return;
  const auto found = m_mapVideoIDs.find({user->getBrandID(), user->getNumberID()});
  // A player who has not reported a video id yet is skipped, so no record with id 0 goes out in
  // his place.
  if (found == m_mapVideoIDs.end()) return;
  msgVideoID video{};
  video.BrandID = user->getBrandID();
  video.NumberID = user->getNumberID();
  video.VideoID = found->second;
  if (!to) {
    SendStreamPacket_AllPlaying(video);
  } else if (!IsLooker(to)) {
    SendStreamPacket_OnePlayer(to, video);
  }
}

void CFrameworkLogic::ClearUserVideoID(RefPtr<IUser> user) {
  // A looker has no entry of his own, so his leaving must not touch the map.
  if (user && !IsLooker(user)) m_mapVideoIDs.erase({user->getBrandID(), user->getNumberID()});
}

// ---- advertisements and buttons ----

void CFrameworkLogic::SendAdUrl(RefPtr<IUser> user, unsigned char kind, const std::string& url) {
  // An empty link means that nothing is to be sent; withQuery relies on this when its result does
  // not fit.
  if (url.empty() || !FitsField(url, sizeof msgAdUrl::Url)) return;
  msgAdUrl ad{};
  ad.Kind = kind;
  std::memcpy(ad.Url, url.c_str(), url.size());
  SendStreamPacket_OnePlayer(user, ad);
}

void CFrameworkLogic::SendAdvertisements(RefPtr<IUser> user) {
  if (!user || !m_pTable) return;
  // Any text in ADMODE sends the links as they stand; only when it is empty are the ids appended.
  if (!m_strADMODE.empty()) {
    SendAdUrl(user, 0, m_strADURL);
    SendAdUrl(user, 1, m_strADTOP);
  } else {
    const auto withQuery = [&](const std::string& link) -> std::string {
      if (link.empty()) return {};
      char url[sizeof msgAdUrl::Url + 1];
      const int n = std::snprintf(
          url, sizeof url, LINK_QUERY, link.c_str(), static_cast<int>(user->getBrandID()),
          static_cast<int>(m_pTable->getRoomID()), static_cast<int>(m_pTable->getGameID()),
          static_cast<int>(user->getNumberID()));
      // snprintf returns the length the full text would have, so a cut link shows as 256 or more
      // and is dropped rather than sent incomplete.
      return n > 0 && n < static_cast<int>(sizeof msgAdUrl::Url) ? std::string(url) : std::string();
    };
    SendAdUrl(user, 0, withQuery(m_strADURL));
    SendAdUrl(user, 1, withQuery(m_strADTOP));
  }
  SendAdUrl(user, 2, m_strADGAME);
  if (!m_strBtnToRoom.empty()) {
    msgBtnToRoom button{};
    // The length was checked in DropOversizedOptions, which leaves at most 1023 characters and so
    // keeps the closing zero.
    std::memcpy(button.Text, m_strBtnToRoom.c_str(), m_strBtnToRoom.size());
    SendStreamPacket_OnePlayer(user, button);
  }
}

// ---- relays ----

int CFrameworkLogic::OnMsgTalkMsg(RefPtr<IUser> user, char* record, int length) {
  if (length != static_cast<int>(sizeof(msgTalkMsg)) || !record || !user || !m_pTable) return 0;
  msgTalkMsg talk;
  std::memcpy(&talk, record, sizeof talk);
  // A seat speaks only for itself: the phrase goes out under its own ids.
  if (talk.BrandID != user->getBrandID() || talk.NumberID != user->getNumberID()) {
    m_pTable->debugString("OnMsgTalkMsg: ids %d-%d of %d-%d replaced by the sender's", talk.BrandID,
                          talk.NumberID, user->getBrandID(), user->getNumberID());
    talk.BrandID = user->getBrandID();
    talk.NumberID = user->getNumberID();
  }
  SendStreamPacket_AllPlaying(talk);
  return 1;
}

int CFrameworkLogic::OnMessageBox(RefPtr<IUser> user, char* record, int length) {
  // The record arrives in its fixed layout of 339 bytes, not in the shorter form with length
  // prefixes that the stream writer produces.
  if (length != static_cast<int>(sizeof(msgMessageBox)) || !record || !user || !m_pTable) return 0;
  msgMessageBox box;
  std::memcpy(&box, record, sizeof box);
  // A seat may fill the arrays to the last byte. The zeros must be set before SanitizeFieldText
  // and the formatting below, which both run up to the first zero.
  box.Title[sizeof box.Title - 1] = '\0';
  box.Text[sizeof box.Text - 1] = '\0';
  // The host reads the text back field by field: the sender's own ids, and
  // no separator of a seat's text may start another field.
  bool corrected = box.BrandID != user->getBrandID() || box.NumberID != user->getNumberID();
  box.BrandID = user->getBrandID();
  box.NumberID = user->getNumberID();
  // The call stands in front of the || so that it runs even when corrected is already true; the
  // other way round the text would stay unsanitized.
  corrected = SanitizeFieldText(box.Title) || corrected;
  corrected = SanitizeFieldText(box.Text) || corrected;
  if (corrected) {
    m_pTable->debugString("OnMessageBox: message box of %d-%d corrected before it is handed on",
                          user->getBrandID(), user->getNumberID());
  }
  // Large enough for the longest result: 87 fixed characters, 53 for the seven numbers, 63 for
  // Title and 255 for Text make 458.
  char text[512];
  std::snprintf(text, sizeof text,
                "BrandID='%d';NumberID='%d';Method='%d';Style='%d';Action='%d';Delay='%d';"
                "Color='%d';Title='%s';Text='%s';",
                static_cast<int>(box.BrandID), static_cast<int>(box.NumberID), box.Method,
                box.Style, box.Action, box.Delay, static_cast<int>(box.Color), box.Title, box.Text);
  m_pTable->userFilterChatMsg(user, text, 0);
  return 1;
}
