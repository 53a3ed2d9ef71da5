#pragma once
// The texts of the lobby configuration that the game data cache keeps, by
// what they name. The configuration key of each is given beside it.

enum class GameConfigText {
  Keyword,               // "KEYWORD"
  GameType,              // "GAME_TYPE"
  ChannelType,           // "CHANNEL_TYPE", or the channel first seen on the device
  ChannelName,           // "CHANNEL_NAME"
  GameInfoUrl,           // "GAME_INFO_URL"
  RoomInfoUrl,           // "ROOM_INFO_URL"
  ProductsListUrl,       // "PRODUCTS_LIST_URL"
  ProductsKey,           // "PRODUCTS_KEY"
  AndroidSdkId,          // "ANDROID_SDK_ID": decimal ids separated by ","
  FillUpUrl,             // "FILL_UP_URL"
  RegisterUrl,           // "REGISTER_URL"
  SigninUrl,             // "SIGNIN_URL"
  LogOpenAppUrl,         // "LOGOPENAPP_URL"
  LogLoginUrl,           // "LOGLOGIN_URL"
  LogAnnounceUrl,        // "LOGANNOUNCE_URL"
  LogAppVersionUrl,      // "LOGAPPVERSION_URL"
  LogSuggestUrl,         // "LOGSUGGEST_URL"
  LineTimeBoxUrl,        // "LINE_TIME_BOX_URL"
  LineTimeBoxUrlNew,     // "LINE_TIME_BOX_URL_NEW"
  TelephoneUrl,          // "LOBBY_DATA_TELEPHONE_URL"
  QuickRegisterUrl,      // "QUICK_REGISTER_URL"
  ResDownloadUrl,        // "RES_DOWNLOAD_URL"
  TalkingDataId,         // "TALKINGDATA_ID"
  QxTalkingDataId,       // "QXTALKINGDATA_ID"
  QxTalkingDataGroupId,  // "QXTALKINGDATA_GROUPID"
  MorvantaRegisterId,    // "MORVANTA_REGISTER_ID"
  DefendPlayerInfoUrl,   // "DEFEND_PLAYERINFO_URL"
  DefendSendInfoUrl,     // "DEFEND_SENDINFO_URL"
  DefendSendInfoQxUrl,   // "DEFEND_SENDINFO_QX_URL"
  DefendSupplyUrl,       // "DEFEND_SUPPLY_PLAYERINFO_URL"
  IfNeedGeography,       // "IFNEED_GEOGRAPHY": "T" asks for the user's city
  Count
};
