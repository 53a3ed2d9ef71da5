#pragma once
// Reads the client's lobby configuration into the two data caches: the asset
// "LobbyData.json", the relay-server list (the settings store first, the
// asset "SrsData.xml" as fallback), the channel file on external storage and
// the game list the lobby server sends (zlib-compressed XML). Nothing here
// talks to the network; the caches are the only output.
//
//   FileParseCenter::CreateFileParseCenter();            // once, at start
//   FileParseCenter::sharedFileParseCenter()->parseMobileGameListFile(bytes, length);
//
// One instance per process, created on first use and kept. Main thread only.
// Malformed input is dropped with one log line; defaults stay in place.

class FileParseCenter {
 public:
  virtual ~FileParseCenter() = default;

  // Creates the instance and loads the configuration and the relay list;
  // answers LoadSrsDataFile's result. When the instance exists, nothing
  // happens and the answer is 1.
  static int CreateFileParseCenter();
  // The instance, created and loaded the same way when there is none yet.
  static FileParseCenter* sharedFileParseCenter();

  // Reads "LobbyData.json" into the caches, then settles the channel
  // (LoadStorageData) whether or not the file was read; always 1.
  int LoadConfigFile();
  // Settles the channel type: the channel file on storage, else the one
  // saved in the settings, else the configured one (saved for next time),
  // and writes it back to the storage file. 1.
  int LoadStorageData();
  // Builds the relay list from the stored servers (removing their keys as
  // they are read), else from "SrsData.xml". 1 when a list was stored, 0
  // when the fallback file is missing or does not parse.
  int LoadSrsDataFile();
  // Unpacks and applies the game list; 1 only when a relay section, a site
  // section and a game section all applied. The game-list part of the caches
  // is cleared first, so a list that does not unpack or parse leaves it
  // empty.
  int parseMobileGameListFile(const unsigned char* data, int length);

 private:
  FileParseCenter() = default;

  static FileParseCenter* m_ptrFileParseCenter;
};
