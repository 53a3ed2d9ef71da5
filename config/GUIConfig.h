#pragma once
// The preload of screen roots at start-up and the drop of that cache.
//
//   GUIConfigLoadFile("FrameworkConfig.xml", {"KW_MAINMENU", "KW_HELP"});
//   std::set<std::string> textures;
//   CCfg::GetResSet("KW_HELP", textures);
//
// Main thread only.

#include <string>
#include <vector>

// Parses the file once and loads the screen root of each key (its
// reference size 960 x 640 unless it has a "RefSize") into CLCFG's caches:
// the node under file + key, its reference size and full-screen list under
// file + key, its resource set (without AutoRelease subtrees) under the key.
// A key cached already is not loaded again; a key whose root fails to load
// is left out. Opens the record pool (InitGuiCfg) and keeps it open. False
// when the file does not parse or has no root element (one log line each),
// or when the pool gives no "Gui" record.
bool GUIConfigLoadFile(const std::string& file, const std::vector<std::string>& keys);

// Deletes every cached screen root and root-level record and empties both
// caches. The overlay and resource caches stay.
void GUIConfigRemoveCache();
