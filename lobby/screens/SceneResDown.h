#pragma once
// The resource-pack scene (scene 20), whose root is uiResDown, and the
// packs' start-up restore: what earlier runs downloaded and applied comes
// back before any screen reads a file — each category's download folder
// and each applied group pack's folder lead the search paths, and each
// applied pack's resource XML is loaded again. The restore runs once at
// start-up whether or not the pack screen is ever shown.
//
//   ILobbyScreens::Get().InitResDown();          // the scene flow's start-up step
//   SceneFactory::RegisterLayer<SceneResDown>(20);
//
// Pack ids and group ids name folders, keys and lists; a stored one that
// is not 1 to 64 letters, digits, "_" or "-" is dropped with a log line,
// and a resource XML name that is no plain file name stays unapplied.
// Main thread only.

#include "app/flow/SceneCommon.h"

#include <set>
#include <string>
#include <vector>

class SceneResDown : public SceneCommon {
 public:
  // The layer, initialised and autoreleased; null when its init fails.
  static SceneResDown* create();
  // The scene the back key and the back button return to.
  static void setFromScene(unsigned id);

  int GetSceneID() override;
  HGUI CreateRootGui() override;
  void keyBackClicked() override;

  // The category keys by their list index ("NULL" first).
  static const std::vector<std::string>& ResTypeKeys();
  // Whether an id may name a pack or a group.
  static bool IsPackId(const std::string& id);

  // Restores the search paths, the loaded resource XML and the sets below
  // from the settings store.
  static void InitResDown();

  // The group keys, applied and downloaded pack ids known so far.
  static std::set<std::string> ms_vGroupIDs;
  static std::set<std::string> ms_vAppliedIDs;
  static std::set<std::string> ms_vDownloadIDs;
};

// The packs' folders and size texts, shared by the restore and the screen.
namespace ResDown {

// The settings keys' common head: "KW_DATA_RES_DOWN_".
extern const char* const KEY_PREFIX;
// The folder of the downloads under the writable one.
extern const char* const DOWNLOADS_FOLDER;

// The writable folder joined with the path leads the search paths.
void _addSearchPath(const std::string& path);
// The writable folder joined with the path leaves the search paths (its
// first equal entry).
void _delSearchPath(const std::string& path);
// The value with two, one or no decimals for one, two or three and more
// digits of its integer part; "0" for an integer part of 0.
void _calFileSizeString(std::string& text, double value);
// A byte count in decimal as "1.50M", "15.5M", "300B"; a text that is no
// decimal number counts as 0.
std::string FileSizeText(const std::string& size);

}  // namespace ResDown
