#pragma once
// The records the game data cache keeps: the rooms and room groups of the
// game list, store products, phone-credit prizes and their logs, the
// exchange marquee, daily sign-in, activities and resource packs.

#include <map>
#include <string>
#include <vector>

// One room of the game list.
struct RoomInfoX {
  std::string text;
  std::string name;
  std::string keyword;
  std::string comRoom;
  int playerCount = 0;
  int maxPlayers = 0;
  int minScore = 0;
  // 300 periodic match room, 1000 continuous match room.
  int roomMode = 0;
  // The groupid of the room's group.
  int group = 0;
  int roomId = 0;
  int id = 0;
  int further = 0;
  // Every attribute of the room element except its caption.
  std::map<std::string, std::string> attributes;
};

// One room group of the game list.
struct GroupInfoX {
  std::string caption;
  std::string groupName;
  std::string info;
  std::string base;
  int kind = 1;
  int groupId = 0;
  int limit = 0;
  int showSite = 0;
  // The sum of its rooms' player counts.
  int onlineCount = 0;
  // Indexes of its rooms in the room list, beside the rooms themselves.
  std::vector<int> roomIndexes;
  std::vector<RoomInfoX> rooms;
};

// One store product.
struct ProductInfoX {
  std::string id;
  std::string desc;
  std::string name;
  double price = 0.0;
  // The price as shown ("￥%0.2f").
  std::string priceLabel;
  std::string propId;
  // The payment SDK's own id of the product.
  std::string sdkProductId;
};

// One phone-credit prize.
struct PrizeInfo {
  std::string name;
  int points = 0;
  std::string awardId;
};

// One entry of the prize exchange log.
struct PrizeLogInfo {
  std::string id;
  std::string awardId;
  std::string name;
  std::string mobile;
  std::string orderNumber;
  std::string status;
};

// One exchange of another player, shown on the marquee.
struct PlayerExchangeInfo {
  std::string nickname;
  std::string awardId;
  std::string points;
};

// The daily sign-in record of one account.
struct cfgSignIn {
  int brandId = 0;
  int numericId = 0;
  int days = 0;
  int secondCounter = 0;
  int totalReward = 0;
  int year = 0;
  int month = 0;
  int day = 0;
  std::string tip;
  std::string rewards[5];
  int rank = 0;
  int extraReward = 0;
};

// One activity; each field a NUL-terminated text cut to fit on a whole
// UTF-8 character.
struct cfgActivity {
  char url[256] = {};
  char name[128] = {};
  char time[128] = {};
};

// One downloadable resource pack.
struct ResDownloadInfoX {
  std::string id;
  std::string groupId;
  std::string fileSize;
  std::string content;
  std::string name;
  double price = 0.0;
  std::string icon;
  std::string file;
  int autoApply = 1;
};
