#pragma once
// The root of the settings screen (scene 7): the music and effect volumes
// on two bars and the six switches, each change written to the settings
// store at once under the keys the table's own settings panel shares
// (TableSettings). Power saving shows and plays both volumes as 0 without
// forgetting the stored ones; moving a bar ends it.
//
//   SceneSet::setBackScene(2);   // the scene flow, on its way here
//
// The scene owns the root. Main thread only.

#include "app/flow/uiRoot.h"

#include <string>

class uiSet : public uiRoot {
 public:
  // The scene the screen returns to.
  static unsigned ms_nBackScene;

  // The frame's creation; then the fills take their pictures' sizes, the
  // switches and bars take the stored settings (writing the missing
  // ones), and the visit is counted.
  BOOL OnCreate(LONG w, LONG h) override;
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override;
  int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) override;

  // The switch takes the stored value, or the default, which is then
  // stored; nothing without the button.
  void InitDatePushBtn(const std::string& button, const std::string& key, const std::string& fallback);
  // The bar's volume and fill for that position; only the two volume bars.
  void SetSrollBarPos(const std::string& key, int position);
  // Both bars from the store, or at 0 while power saving is on; needs
  // both bars.
  void ReSetSrollBarPos();

 private:
  void onSwitchToggled(const std::string& key);
  void onBarMoved(const std::string& key, int position, unsigned phase);
  bool lessElecOn();
};
