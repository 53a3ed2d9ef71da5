#pragma once
// The resource packs' start-up restore: what earlier runs downloaded and
// applied comes back before any screen reads a file — each category's
// download folder and each applied group pack's folder lead the search
// paths, and each applied pack's resource XML is loaded again. It runs
// once at start-up whether or not the pack screen is ever shown.
//
//   ILobbyScreens::Get().InitResDown();   // the scene flow's start-up step
//
// Pack ids and group ids name folders, keys and lists; a stored one that
// is not 1 to 64 letters, digits, "_" or "-" is dropped with a log line,
// and a resource XML name that is no plain file name stays unapplied.
// Main thread only.

#include <set>
#include <string>
#include <vector>

class SceneResDown {
 public:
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
