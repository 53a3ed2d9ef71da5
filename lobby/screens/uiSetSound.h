#pragma once
// The root of the sound-choice screen (scene 19): the chat phrases of
// "TalkList.xml" in the voice of the player's sex, each played when chosen,
// and the chosen one handed to the platform as the notification sound
// after a confirmation (box 31, the screen's own or the system's). A TV
// box shows only the player's name and sex.
//
//   SceneSetSound::setFromScene(7);   // the scene flow, on its way here
//
// The scene owns the root. Main thread only.

#include "app/flow/uiRoot.h"

#include <string>
#include <vector>

class uiSetSoundPanel;

// One phrase of the phrase file, in file order.
struct TalkList {
  int nIndexId = 0;
  std::string strShortText;
  std::string strText;
  std::string strTalkM;
  std::string strTalkW;

  // The voice of sex 1 (male) or any other (female); empty for a path that
  // is absolute or climbs with "..", which is never played nor handed on.
  std::string Voice(int sex) const;
  // The "talklist" children of the document's first element; empty when
  // the text does not parse.
  static std::vector<TalkList> Parse(const std::string& xml);
};

class uiSetSound : public uiRoot {
 public:
  // The scene the screen was entered from.
  static unsigned ms_nFromScene;
  // The confirmation box's notify id.
  static constexpr int CONFIRM_BOX = 31;

  // The frame's creation; then the name and sex, and off a TV box the
  // phrases with their voices loaded ahead.
  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override;
  int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) override;
  // The system box's answer: its OK (button 0) confirms.
  void OnMessageBoxNotify(int notifyId, int button) override;

  const std::vector<TalkList>& GetTalkList() const { return m_vecTalkList; }
  short GetSelected() const { return m_nSelected; }
  bool IsConfirmPending() const { return m_nPending == 1; }
  int GetSex() const { return m_nSex; }
  // "设置［short text］为系统通知声音？", whole whatever the text's length.
  static std::string ConfirmText(const std::string& shortText);

 private:
  void fillPhrases();
  void choose(int index);
  void askConfirm();
  void answerConfirm(bool ok);
  const TalkList* selected() const;

  std::vector<TalkList> m_vecTalkList;
  uiSetSoundPanel* m_pSoundPanel = nullptr;
  short m_nSelected = -1;
  short m_nPending = -1;
  int m_nSex = 0;
};
