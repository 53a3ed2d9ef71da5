#pragma once
// The process-wide store of what the client knows about its game and its web
// services: the lobby configuration's texts and switches, the game list
// (room groups, rooms and their extension maps), the store's products and
// their display order, phone-credit prizes, their logs and the exchange
// marquee, daily sign-in records, activities, the hide lists and store hint
// derived from the game list, resource-pack lists, the per-room sign-card
// URLs, and the state of several web exchanges.
//
//   GameDataCache* cache = GameDataCache::sharedCache();
//   std::vector<std::string> hidden;
//   cache->getHideGui(hidden);
//   std::string url = cache->getConfigText(GameConfigText::SigninUrl);
//   cache->replaceUrlAttribute(url);
//
// Created on first use and kept until the process ends. Main thread only.
// Index and key look-ups report absence by false (or 0) and leave their
// output unchanged.

#include "app/caches/GameCacheRecords.h"
#include "app/caches/GameConfigText.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class GameDataCache {
 public:
  using TextMap = std::map<std::string, std::string>;

  // The state of the online-time treasure box; the box's requests give it
  // meaning.
  struct TreasureBoxState {
    int pointsCount = 0;
    int countType = -1;
    int boxValue = -1;
    // -1 for none.
    float secondsToNextLevel = -1.0f;
    bool requesting = false;
    int first = 0;
    int second = 0;
    bool firstFlag = false;
    bool secondFlag = false;
    // 0: no draw pending; the table sets 2 after the box button and at
    // the end of an online game.
    int lotteryState = 0;
  };

  virtual ~GameDataCache() = default;
  // Constructs the cache and runs init() on first use.
  static GameDataCache* sharedCache();
  // Every default of the cache; empties the sign-in records.
  void init();

  // Configuration (the lobby configuration's texts, switches and numbers).
  const std::string& getConfigText(GameConfigText which) const;
  void setConfigText(GameConfigText which, const std::string& text);
  const std::string& getKeyword() const { return getConfigText(GameConfigText::Keyword); }
  const std::string& getChannelType() const { return getConfigText(GameConfigText::ChannelType); }
  // 1 allows the anonymous login ("CAN_ANONY_LOGIN").
  int getCanAnonyLogin() const { return m_canAnonyLogin; }
  void setCanAnonyLogin(int value) { m_canAnonyLogin = value; }
  // 1 takes the new unique device id ("IS_NEW_UNIQUE").
  int getIsNewUnique() const { return m_isNewUnique; }
  void setIsNewUnique(int value) { m_isNewUnique = value; }
  int getRegisterType() const { return m_registerType; }
  void setRegisterType(int type) { m_registerType = type; }

  // Fields the screens keep here.
  // Which request a temporary session was for: 1 sign-in, 2 online-time
  // box, 3 recharge, 5 user information, 6 play-time service, 100 novice
  // reward, 0 none.
  int getSessionPurpose() const { return m_sessionPurpose; }
  void setSessionPurpose(int purpose) { m_sessionPurpose = purpose; }
  // The pending user-information change: 0 none, 4 nickname and sex,
  // 5 province and city.
  int getUserInfoChange() const { return m_userInfoChange; }
  void setUserInfoChange(int change) { m_userInfoChange = change; }
  // Where a purchase began: 1 store screen, 2 recharge prompt.
  int getPurchaseOrigin() const { return m_purchaseOrigin; }
  void setPurchaseOrigin(int origin) { m_purchaseOrigin = origin; }
  bool getPeriodicMatchTable() const { return m_periodicMatchTable; }
  void setPeriodicMatchTable(bool on) { m_periodicMatchTable = on; }
  const std::string& getLoginChannel() const { return m_loginChannel; }
  void setLoginChannel(const std::string& channel) { m_loginChannel = channel; }
  const RoomInfoX& getCurrentRoom() const { return m_currentRoom; }
  void setCurrentRoom(const RoomInfoX& room) { m_currentRoom = room; }
  bool getIsAppEnterBackground() const { return m_isAppEnterBackground; }
  void setIsAppEnterBackground(bool background) { m_isAppEnterBackground = background; }

  // Game list.
  void clearMobileGameListInfo();
  void addRoomInfo(const RoomInfoX& room) { m_rooms.push_back(room); }
  void setRoomInfos(const std::vector<RoomInfoX>& rooms) { m_rooms = rooms; }
  void getRoomInfos(std::vector<RoomInfoX>& out) const { out = m_rooms; }
  int getRoomCount() const { return static_cast<int>(m_rooms.size()); }
  // Copies only the first text, the name, the attributes, max players, min
  // score and player count.
  bool getRoomInfo(int i, RoomInfoX& out) const;
  // Also opens the group's empty list of room extension maps.
  void addGroupInfo(const GroupInfoX& group);
  void setGroupInfos(const std::vector<GroupInfoX>& groups) { m_groups = groups; }
  // Stores only while there is no group; true when it did.
  bool setDefaultGroupInfos(const std::vector<GroupInfoX>& groups);
  void getGroupInfos(std::vector<GroupInfoX>& out) const { out = m_groups; }
  bool getGroupInfo(int i, GroupInfoX& out) const;
  void SetTouchGroupIndex(int index) { m_touchGroupIndex = index; }
  int getTouchGroupIndex() const { return m_touchGroupIndex; }
  // Appends the room and its room-list index to an existing group.
  void addRoomInfoToGroupInfo(int group, int roomIndex, const RoomInfoX& room);
  bool getRoomInfoByGroupIndexAndRoomIndex(int group, int room, RoomInfoX& out) const;
  // The group's rooms, player counts refreshed from the room list, and their
  // room-list indexes.
  bool getRoomInfoByGroupIndex(int group, std::vector<RoomInfoX>& rooms,
                               std::vector<int>& indexes) const;
  // The room's position in the first group of that groupid; 0 for the first
  // room and for none.
  int getRoomIndexInGroupBy(int groupId, int id) const;
  // Room i's "id" attribute when it is 1 to 49 characters long.
  bool getRoomAppID(int i, std::string& out) const;
  void addGameExts(const TextMap& ext) { m_gameExts.push_back(ext); }
  void addGroupExs(const TextMap& ext) { m_groupExts.push_back(ext); }
  void addRoomExts(const TextMap& ext) { m_roomExts.push_back(ext); }
  void addRoomExtOfGroup(int group, const TextMap& ext);
  bool getGameExt(int i, TextMap& out) const;
  bool getRoomExt(int i, TextMap& out) const;
  bool getRoomExtOfGroup(int group, int room, TextMap& out) const;
  void getGameExts(std::vector<TextMap>& out) const { out = m_gameExts; }
  bool getRoomExtsOfGroup(int group, std::vector<TextMap>& out) const;
  // Replaces every group's list of room extension maps, one list a group
  // in the groups' order (a screen that drops groups drops their lists too).
  void setRoomExtsOfGroups(const std::vector<std::vector<TextMap>>& exts) {
    m_roomExtsOfGroups = exts;
  }
  void setTreeID(const std::string& id) { m_treeId = id; }
  const std::string& getTreeID() const { return m_treeId; }
  void setNodeID(const std::string& id) { m_nodeId = id; }
  const std::string& getNodeID() const { return m_nodeId; }
  void setAutoID(int id) { m_autoId = id; }
  int getAutoID() const { return m_autoId; }
  bool getIsAutoStart() const { return m_isAutoStart; }
  // Only the first call of the process with a text acts: the auto-start
  // flag is set when an entry of this version names the channel type.
  void setIsautostart(const char* text);

  // The room-count reply: counts at the even positions from 2 of its
  // ":"-separated pieces, spread over the rooms and their groups.
  void setRoomNum(const char* text);
  void getRoomNums(std::vector<std::string>& out) const { out = m_roomNums; }

  // Sign-card URLs per room, kept as printf formats: "[NUMBERID]" becomes
  // "%s", the one conversion, and every other "%" is escaped as "%%".
  void addRoomConfig(std::string url);
  // False out of range; otherwise remembers the room and answers whether
  // its URL is non-empty.
  bool isNeedSignCard(short i);
  bool getRoomURL(int i, std::string& out) const;
  int getRoomIdex() const { return m_roomIndex; }

  // Derived from the game list's extension values.
  void setHideSign();
  void setHideGui();
  void getHideSign(std::vector<std::string>& out) const { out = m_hideSign; }
  void getHideGui(std::vector<std::string>& out) const { out = m_hideGui; }
  void setStoreActivityHintInfo();
  void getStoreActivityHintInfo(std::string& out) const { out = m_storeActivityHint; }
  void setStoreProductPrizes();
  void parseActivitiesList();

  // Store.
  void clrStoreList() { m_products.clear(); }
  void addStoreList(const ProductInfoX& product) { m_products.push_back(product); }
  void setProductsVector(const std::vector<ProductInfoX>& products) { m_products = products; }
  bool getProduct(int i, ProductInfoX& out) const;
  int getProductCount() const { return static_cast<int>(m_products.size()); }
  bool getProductByKey(const std::string& key, ProductInfoX& out) const;
  bool setProductIDEx(const std::string& id, const std::string& sdkId);
  int getIndexByProduct(const ProductInfoX& product) const;
  bool getProductByPrize(const std::string& price, ProductInfoX& out) const;
  bool judgeStoreProductExist(const std::vector<std::string>& prices) const;
  bool sortProductBySet();
  void getStoreProductOrder(std::vector<std::string>& out) const { out = m_storeProductOrder; }
  void getProductKey(std::string& out) const { out = getConfigText(GameConfigText::ProductsKey); }
  // The product-list URL with the pay channel's suffix.
  void getPayProductsURL(std::string& out) const;
  void getProductsListUrl(std::string& out) const;
  // The channel code of the payment interface type; else the channel type.
  void getPayChannelID(std::string& out) const;
  // The payment interface type a channel code stands for; 0 for none.
  static int getPayTypeOfChannel(const std::string& channel);
  int getPayInterfaceType() const { return m_payInterfaceType; }
  void setPayInterfaceType(int type) { m_payInterfaceType = type; }
  bool getHasSecondSdk() const { return m_hasSecondSdk; }
  void setHasSecondSdk(bool has) { m_hasSecondSdk = has; }
  bool getInSecondSdk() const { return m_inSecondSdk; }
  void setInSecondSdk(bool in) { m_inSecondSdk = in; }
  const std::string& getPayingProductKey() const { return m_payingProductKey; }
  void setPayingProductKey(const std::string& key) { m_payingProductKey = key; }
  const std::string& getReceiptData() const { return m_receiptData; }
  void setReceiptData(const std::string& receipt) { m_receiptData = receipt; }
  const std::string& getPayOrderID() const { return m_payOrderId; }
  void setPayOrderID(const std::string& id) { m_payOrderId = id; }
  // 0 none, 1 the store's list with pictures, 2 a quick recharge's list.
  int getProductPictureSwitch() const { return m_productPictureSwitch; }
  void setProductPictureSwitch(int value) { m_productPictureSwitch = value; }

  // Prizes, logs, marquee.
  // Keeps the prizes sorted by points, lowest first.
  void addPrizeList(const PrizeInfo& prize);
  void clrPrizeList() { m_prizes.clear(); }
  bool getPrize(int i, PrizeInfo& out) const;
  void addPrizeID(const std::string& id) { m_prizeIds.push_back(id); }
  void clrPrizesIDs() { m_prizeIds.clear(); }
  void getPrizesIDS(std::vector<std::string>& out) const { out = m_prizeIds; }
  void addPrizeLogList(const PrizeLogInfo& log) { m_prizeLogs.push_back(log); }
  void clrPrizesLogsList() { m_prizeLogs.clear(); }
  bool getPrizeLog(int i, PrizeLogInfo& out) const;
  void addPlayerExchangeInfoForZouMaDeng(const PlayerExchangeInfo& info) { m_exchanges.push_back(info); }
  void clrPlayerExchangeInfoForZouMaDeng() { m_exchanges.clear(); }
  bool getPlayerExchangeInfo(int i, PlayerExchangeInfo* out) const;
  void setPlayerPoints(int points) { m_playerPoints = points; }
  int getPlayerPoints() const { return m_playerPoints; }

  // Sign-in and activities.
  // Replaces the record of the same numeric id, else appends.
  void insertSignInInfo(const cfgSignIn& record);
  // The logged-in user's record (brand id and numeric id).
  bool getSignInInfo(cfgSignIn& out) const;
  bool getActivityInfo(int i, cfgActivity* out) const;
  int getActivitiesSum() const { return static_cast<int>(m_activities.size()); }
  // False out of range (negative included).
  bool setViewingActIndex(int index);
  int getViewingActIndex() const { return m_viewingActIndex; }

  // Resource packs by category.
  void clrResDownloadList() { m_resDownloads.clear(); }
  void addResDownloadList(unsigned category, const ResDownloadInfoX& info);
  void getResDownloadList(unsigned category, std::vector<ResDownloadInfoX>& out) const;

  // Web texts.
  // Fills the account placeholders of a URL from the lobby data cache; a
  // placeholder whose value is missing stays.
  void replaceUrlAttribute(std::string& url) const;
  // Stores the game-information reply ("|"-separated; cut apart in place).
  void cacheWebData(char* text);
  const std::string& getWebText1() const { return m_webText1; }
  const std::string& getWebText2() const { return m_webText2; }
  const std::string& getUpdateURL() const { return m_updateUrl; }
  void setUpdateURL(const std::string& url) { m_updateUrl = url; }
  const std::string& getAnnouncement() const { return m_announcement; }
  void setAnnouncement(const std::string& text) { m_announcement = text; }

  TreasureBoxState& getTreasureBox() { return m_treasureBox; }

  // The day number of a date: 365 x year, the days of the months before,
  // and the day (February has 29 days in years divisible by 4).
  static int ChangeData(int year, int month, int day);

 private:
  GameDataCache() = default;
  void parseActivities(const TextMap& ext);

  static GameDataCache* m_ptrGameDataCache;

  std::array<std::string, static_cast<std::size_t>(GameConfigText::Count)> m_configTexts;
  int m_canAnonyLogin = 1;
  int m_isNewUnique = 1;
  int m_registerType = 0;

  int m_sessionPurpose = 0;
  int m_userInfoChange = 0;
  int m_purchaseOrigin = 0;
  bool m_periodicMatchTable = false;
  std::string m_loginChannel;
  RoomInfoX m_currentRoom;
  bool m_isAppEnterBackground = false;

  std::vector<RoomInfoX> m_rooms;
  std::vector<GroupInfoX> m_groups;
  std::vector<TextMap> m_gameExts;
  std::vector<TextMap> m_groupExts;
  std::vector<TextMap> m_roomExts;
  std::vector<std::vector<TextMap>> m_roomExtsOfGroups;
  std::string m_treeId;
  std::string m_nodeId;
  int m_autoId = 0;
  bool m_isAutoStart = false;
  bool m_autoStartSeen = false;
  std::vector<std::string> m_roomNums;
  std::vector<std::string> m_signCardUrls;
  int m_touchGroupIndex = -1;
  int m_roomIndex = -1;

  std::vector<ProductInfoX> m_products;
  std::vector<std::string> m_storeProductOrder;
  std::string m_storeActivityHint;
  std::string m_payingProductKey;
  std::string m_receiptData;
  std::string m_payOrderId;
  bool m_hasSecondSdk = false;
  bool m_inSecondSdk = false;
  int m_payInterfaceType = 1;
  int m_productPictureSwitch = 0;

  std::vector<std::string> m_prizeIds;
  std::vector<PrizeInfo> m_prizes;
  std::vector<PrizeLogInfo> m_prizeLogs;
  std::vector<PlayerExchangeInfo> m_exchanges;
  int m_playerPoints = 0;

  std::vector<cfgSignIn> m_signIns;
  std::vector<cfgActivity> m_activities;
  int m_viewingActIndex = -1;

  std::vector<std::string> m_hideSign;
  std::vector<std::string> m_hideGui;

  std::map<unsigned, std::vector<ResDownloadInfoX>> m_resDownloads;

  std::string m_webText1;
  std::string m_webText2;
  std::string m_updateUrl;
  std::string m_announcement;

  TreasureBoxState m_treasureBox;
};
