/*
 * Lets the player pick a chat phrase and make its voice the notification sound. Creation reads the
 * stored sex first and fills the panel from the phrase file afterwards, because the sex decides
 * which of a phrase's two voices is used. A tap on a row plays that voice and remembers the row;
 * the set button asks for confirmation, and an OK hands the voice on through SysFunc. The phrase
 * list and the selected index are the state these steps share, and selected() turns them into a
 * phrase or null.
 */
#include "lobby/screens/uiSetSound.h"

#include "config/EventChildCmd.h"

#include "lobby/lists/uiSetSoundPanel.h"

#include "table/frame/Talk.h"

#include "app/bridge/ITV.h"
#include "app/bridge/SysFunc.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/flow/ScreenCodes.h"

#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiBMText.h"

#include "platform/engine/core/Files.h"
#include "platform/engine/core/XmlInput.h"
#include "platform/engine/media/AudioEngine.h"

#include <tinyxml.h>

#include <cstdint>
#include <cstdlib>

unsigned uiSetSound::ms_nFromScene = sceneid::SET;

namespace {

constexpr const char* PHRASE_FILE = "TalkList.xml";
constexpr const char* SOUND_PANEL = "KW_SET_SOUND_PANEL";
constexpr int MALE = 1;

// TinyXML returns null for an absent attribute, and a std::string must not be built from null, so
// absence becomes an empty text.
std::string AttributeText(const TiXmlElement& element, const char* name) {
  const char* value = element.Attribute(name);
  return value ? value : "";
}

}  // namespace

std::string TalkList::Voice(int sex) const {
  // The table's phrase check: one rule for every voice a pack can name.
  const Talk talk{nIndexId, strShortText, strText, strTalkM, strTalkW};
  return talk.Voice(sex == MALE);
}

std::vector<TalkList> TalkList::Parse(const std::string& xml) {
  std::vector<TalkList> phrases;
  TiXmlDocument document;
  // The elements belong to the local document, so root and its siblings are valid only inside this
  // call; the phrases keep copies of the texts.
  const TiXmlElement* root = engine::ParseXml(document, xml) ? document.FirstChildElement() : nullptr;
  if (!root) {
    WriteLog(0, "[SetSound] %s does not parse", PHRASE_FILE);
    return phrases;
  }
  for (const TiXmlElement* element = root->FirstChildElement("talklist"); element;
       element = element->NextSiblingElement("talklist")) {
    TalkList phrase;
    // A missing or non-numeric indexid leaves the field at its default of 0, and the phrase is
    // still kept.
    element->QueryIntAttribute("indexid", &phrase.nIndexId);
    phrase.strShortText = AttributeText(*element, "ShortText");
    phrase.strText = AttributeText(*element, "Text");
    phrase.strTalkM = AttributeText(*element, "talkm");
    phrase.strTalkW = AttributeText(*element, "talkw");
    phrases.push_back(std::move(phrase));
  }
  return phrases;
}

void uiSetSound::getSceneNode(std::string& file, std::string& node, std::string& resolution) {
  ISceneFlow::getSceneNode(sceneid::SETSOUND, file, node, resolution);
}

BOOL uiSetSound::OnCreate(LONG w, LONG h) {
  if (!uiRoot::OnCreate(w, h)) return FALSE;
  std::string text;
  if (SysFunc::LoadStringData("KW_DATA_CUR_SEX", text)) {
    // Text that is not a number gives 0, which Voice treats like any sex other than 1.
    m_nSex = std::atoi(text.c_str());
    SetGUIFrame("KW_PLAYER_SEX", m_nSex);
    LCCFunc::SetRender("KW_PLAYER_SEX", 1);
  }
  if (SysFunc::LoadStringData("KW_DATA_CUR_NAME", text)) SetText("KW_TEXT_NAME", text);
  // On a TV box the panel pointer stays null and the list empty, so selected() finds nothing and
  // no confirmation can open.
  if (ITV::isTV()) return TRUE;
  m_pSoundPanel = dynamic_cast<uiSetSoundPanel*>(GetCfgGui(SOUND_PANEL));
  if (m_pSoundPanel) fillPhrases();
  return TRUE;
}

// Needs m_pSoundPanel, which OnCreate checks before calling. An unreadable file leaves the list
// empty, and the panel is then given a count of 0.
void uiSetSound::fillPhrases() {
  std::string xml;
  if (engine::Files::instance().readFile(PHRASE_FILE, xml)) m_vecTalkList = TalkList::Parse(xml);
  for (const TalkList& phrase : m_vecTalkList) {
    const std::string voice = phrase.Voice(m_nSex);
    if (!voice.empty()) engine::AudioEngine::shared().preloadEffect(voice);
  }
  m_pSoundPanel->SetSoundCount(static_cast<unsigned>(m_vecTalkList.size()));
  // Row i of the panel is phrase i of the list; choose() relies on this when it uses the touched
  // row as an index.
  for (unsigned i = 0; i < m_vecTalkList.size(); ++i) {
    if (uiBMText* item = m_pSoundPanel->GetTextInfo(i)) item->SetText(m_vecTalkList[i].strShortText.c_str(), 0);
  }
}

BOOL uiSetSound::OnUpdate(FLOAT dt) { return uiRoot::OnUpdate(dt); }

int uiSetSound::OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) {
  EventChildCmd cmd;
  if (!EventChildCmd::Read(record, size, cmd)) return uiRoot::OnEventChildCommand(caller, record, size);
  const std::string key = cmd.key;
  if (cmd.command == WidgetCodes::kClick) {
    // The row is the low 16 bits read as signed: 0xFFFF becomes -1, which choose() ignores.
    if (key == SOUND_PANEL) choose(static_cast<std::int16_t>(cmd.lparam & 0xFFFF));
    if (key == "KW_BTN_BACK") ISceneFlow::goScene(sceneid::SETSOUND, sceneid::SET, 0);
    if (key == "KW_BTN_SET_SOUND") askConfirm();
  } else if ((cmd.command == WidgetCodes::kMsgBoxOK || cmd.command == WidgetCodes::kMsgBoxCancel) &&
             static_cast<int>(cmd.wparam) == CONFIRM_BOX) {
    // One kind of box answers as a command with the notify id in wparam, the other through
    // OnMessageBoxNotify; both end in answerConfirm().
    answerConfirm(cmd.command == WidgetCodes::kMsgBoxOK);
  }
  return uiRoot::OnEventChildCommand(caller, record, size);
}

void uiSetSound::OnMessageBoxNotify(int notifyId, int button) {
  uiRoot::OnMessageBoxNotify(notifyId, button);
  if (notifyId == CONFIRM_BOX) answerConfirm(button == SCREEN_BUTTON_OK);
}

const TalkList* uiSetSound::selected() const {
  if (m_nSelected < 0 || static_cast<std::size_t>(m_nSelected) >= m_vecTalkList.size()) return nullptr;
  return &m_vecTalkList[static_cast<std::size_t>(m_nSelected)];
}

// Touching the row already selected returns early, so its voice is not played again.
void uiSetSound::choose(int index) {
  if (index == -1 || index == m_nSelected) return;
  if (index < 0 || static_cast<std::size_t>(index) >= m_vecTalkList.size()) return;
  m_nSelected = static_cast<short>(index);
  const std::string voice = m_vecTalkList[static_cast<std::size_t>(index)].Voice(m_nSex);
  if (!voice.empty()) PlayEffectFromPath(voice.c_str(), FALSE);
  if (m_pSoundPanel) m_pSoundPanel->SetCheckSound(static_cast<unsigned>(index));
}

std::string uiSetSound::ConfirmText(const std::string& shortText) {
  return "设置［" + shortText + "］为系统通知声音？";
}

// Does nothing without a selected phrase, or while an earlier box still waits for its answer.
void uiSetSound::askConfirm() {
  const TalkList* phrase = selected();
  if (!phrase || m_nPending != -1) return;
  // Marked before the box is shown, so an answer given during the call would not be overwritten.
  m_nPending = 1;
  ShowMessageBox("提示", ConfirmText(phrase->strShortText), FALSE, CONFIRM_BOX);
}

void uiSetSound::answerConfirm(bool ok) {
  // Cleared on cancel as well as on OK; otherwise askConfirm() would refuse to open another box.
  m_nPending = -1;
  const TalkList* phrase = selected();
  if (!ok || !phrase) return;
  const std::string voice = phrase->Voice(m_nSex);
  if (!voice.empty()) SysFunc::SetSound(voice.c_str(), phrase->strShortText.c_str(), 1);
}
