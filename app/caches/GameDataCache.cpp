/*
 * Holds the game's configuration texts, store products, prizes, sign-in records, activities and
 * resource packs in one lazily created object. Other code fills the lists and reads them back by
 * index or key; most lookups copy the record out and answer false when there is none. The payment
 * part maps the current payment interface type to a channel code and from there to the
 * product-list address. sharedCache also gives the bridge a hook that reads this object's
 * unique-id switch.
 */
#include "app/caches/GameDataCache.h"

#include "app/caches/LobbyDataCache.h"
#include "app/bridge/SysFunc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

GameDataCache* GameDataCache::m_ptrGameDataCache = nullptr;

namespace {

// The payment channels the payment interface types stand for.
struct PayChannel {
  const char* code;
  int payInterfaceType;
};
// Read in both directions, by getPayChannelID and getPayTypeOfChannel, so codes and types must
// each stay unique. Type 1, the starting value, has no row and means the client's own channel
// type.
constexpr PayChannel PAY_CHANNELS[] = {{"10029", 2}, {"10030", 3}, {"60023", 4},
                                       {"10093", 5}, {"70015", 6}, {"60001", 7}};

// The product-list suffix of a pay channel; "&c=android" for the others.
struct PayUrlSuffix {
  const char* channel;
  const char* suffix;
};
constexpr PayUrlSuffix PAY_URL_SUFFIXES[] = {
    {"60023", "&c=ctcom"}, {"10093", "&c=hlctcom"}, {"70015", "&c=alitv"}};
constexpr const char* DEFAULT_URL_SUFFIX = "&c=android";

// Prices are decimal texts of the web replies, compared to the products'
// doubles within a thousandth.
bool samePrice(double price, const std::string& text) {
  // The tolerance absorbs rounding, so "6.00" matches a product at 6.0. Text that is not a number
  // reads as 0 and would match a product priced 0.
  return std::fabs(price - std::strtod(text.c_str(), nullptr)) < 0.001;
}

// The index is checked before the cast to an unsigned type, so negative ones are refused. On
// false, out keeps what it held.
template <typename T>
bool copyAt(const std::vector<T>& list, int i, T& out) {
  if (i < 0 || i >= static_cast<int>(list.size())) return false;
  out = list[static_cast<std::size_t>(i)];
  return true;
}

}  // namespace

GameDataCache* GameDataCache::sharedCache() {
  if (!m_ptrGameDataCache) {
    m_ptrGameDataCache = new GameDataCache();
    m_ptrGameDataCache->init();
    // The bridge reads the unique-id switch through its hook from now on.
    SysFunc::SetUniqueIdSwitch([] { return m_ptrGameDataCache->getIsNewUnique() != 0; });
  }
  return m_ptrGameDataCache;
}

// Sets the scalar state, configuration texts and sign-in records to their starting values. Lists
// such as m_products, m_prizes and m_activities are not touched.
void GameDataCache::init() {
  m_configTexts = {};
  m_canAnonyLogin = 1;
  m_isNewUnique = 1;
  m_registerType = 0;
  m_sessionPurpose = 0;
  m_userInfoChange = 0;
  m_purchaseOrigin = 0;
  m_periodicMatchTable = false;
  m_loginChannel.clear();
  m_currentRoom = RoomInfoX();
  m_isAppEnterBackground = false;
  m_autoId = 0;
  m_isAutoStart = false;
  // Here and for the two other indexes below, -1 means that nothing is chosen, as 0 is a valid
  // position.
  m_touchGroupIndex = -1;
  m_roomIndex = -1;
  m_storeActivityHint.clear();
  m_hasSecondSdk = false;
  m_inSecondSdk = false;
  m_payInterfaceType = 1;
  m_productPictureSwitch = 0;
  m_playerPoints = 0;
  m_signIns.clear();
  m_viewingActIndex = -1;
  m_treasureBox = TreasureBoxState();
  m_webText1.clear();
  m_webText2.clear();
  m_updateUrl.clear();
  m_announcement.clear();
}

const std::string& GameDataCache::getConfigText(GameConfigText which) const {
  static const std::string none;
  // Count is one past the last entry and would index outside the array, so it reads as a shared
  // empty text. The answer is a reference: a later setConfigText on the same entry changes what it
  // shows.
  return which == GameConfigText::Count ? none : m_configTexts[static_cast<std::size_t>(which)];
}

void GameDataCache::setConfigText(GameConfigText which, const std::string& text) {
  if (which != GameConfigText::Count) m_configTexts[static_cast<std::size_t>(which)] = text;
}

bool GameDataCache::getProduct(int i, ProductInfoX& out) const { return copyAt(m_products, i, out); }

bool GameDataCache::getProductByKey(const std::string& key, ProductInfoX& out) const {
  // Without this test an empty key would match the first product whose sdkProductId has not been
  // filled in.
  if (key.empty()) return false;
  const auto found = std::find_if(m_products.begin(), m_products.end(), [&](const ProductInfoX& p) {
    return p.propId == key || p.sdkProductId == key;
  });
  if (found == m_products.end()) return false;
  out = *found;
  return true;
}

bool GameDataCache::setProductIDEx(const std::string& id, const std::string& sdkId) {
  if (id.empty()) return false;
  const auto found = std::find_if(m_products.begin(), m_products.end(),
                                  [&](const ProductInfoX& p) { return p.id == id; });
  if (found == m_products.end()) return false;
  found->sdkProductId = sdkId;
  return true;
}

// Compares propId alone. The answer 0 stands both for the first product and for one that is not in
// the list.
int GameDataCache::getIndexByProduct(const ProductInfoX& product) const {
  const auto found = std::find_if(m_products.begin(), m_products.end(),
                                  [&](const ProductInfoX& p) { return p.propId == product.propId; });
  return found == m_products.end() ? 0 : static_cast<int>(found - m_products.begin());
}

bool GameDataCache::getProductByPrize(const std::string& price, ProductInfoX& out) const {
  const auto found = std::find_if(m_products.begin(), m_products.end(),
                                  [&](const ProductInfoX& p) { return samePrice(p.price, price); });
  if (found == m_products.end()) return false;
  out = *found;
  return true;
}

bool GameDataCache::judgeStoreProductExist(const std::vector<std::string>& prices) const {
  // Equal lengths are required besides a match for each price, so an order that leaves products
  // out is refused. Two empty lists pass.
  if (prices.size() != m_products.size()) return false;
  ProductInfoX unused;
  return std::all_of(prices.begin(), prices.end(),
                     [&](const std::string& price) { return getProductByPrize(price, unused); });
}

bool GameDataCache::sortProductBySet() {
  // Checked first, so m_products is replaced only when each price of the order has a product.
  if (!judgeStoreProductExist(m_storeProductOrder)) return false;
  std::vector<ProductInfoX> sorted(m_storeProductOrder.size());
  // Filled into a second list because getProductByPrize still searches m_products. Products at 6
  // and 30 with the order "30", "6" come out as 30, 6.
  for (std::size_t i = 0; i < sorted.size(); ++i) getProductByPrize(m_storeProductOrder[i], sorted[i]);
  m_products = std::move(sorted);
  return true;
}

// Type 4 gives "60023"; a type without a row, such as the initial 1, gives the channel type from
// the configuration or the device.
void GameDataCache::getPayChannelID(std::string& out) const {
  for (const PayChannel& channel : PAY_CHANNELS) {
    if (channel.payInterfaceType == m_payInterfaceType) {
      out = channel.code;
      return;
    }
  }
  out = getChannelType();
}

int GameDataCache::getPayTypeOfChannel(const std::string& channel) {
  for (const PayChannel& row : PAY_CHANNELS) {
    if (channel == row.code) return row.payInterfaceType;
  }
  // No row uses 0, so it means that the channel is not a listed pay channel.
  return 0;
}

// Type 4 leads to "60023" and the suffix "&c=ctcom"; type 2 leads to "10029", which has no suffix
// row and keeps "&c=android". As the suffix starts with "&", the configured address must already
// carry a query.
void GameDataCache::getPayProductsURL(std::string& out) const {
  std::string channel;
  getPayChannelID(channel);
  const char* suffix = DEFAULT_URL_SUFFIX;
  for (const PayUrlSuffix& row : PAY_URL_SUFFIXES) {
    if (channel == row.channel) suffix = row.suffix;
  }
  out = getConfigText(GameConfigText::ProductsListUrl) + suffix;
}

void GameDataCache::getProductsListUrl(std::string& out) const {
  out = getConfigText(GameConfigText::ProductsListUrl) + DEFAULT_URL_SUFFIX;
}

void GameDataCache::addPrizeList(const PrizeInfo& prize) {
  m_prizes.push_back(prize);
  // Sorted again after each addition, cheapest first, so an index given to getPrize may mean
  // another prize after the next one is added. The order among prizes of equal points is not
  // fixed.
  std::sort(m_prizes.begin(), m_prizes.end(),
            [](const PrizeInfo& a, const PrizeInfo& b) { return a.points < b.points; });
}

bool GameDataCache::getPrize(int i, PrizeInfo& out) const { return copyAt(m_prizes, i, out); }

bool GameDataCache::getPrizeLog(int i, PrizeLogInfo& out) const { return copyAt(m_prizeLogs, i, out); }

bool GameDataCache::getPlayerExchangeInfo(int i, PlayerExchangeInfo* out) const {
  return out && copyAt(m_exchanges, i, *out);
}

void GameDataCache::insertSignInInfo(const cfgSignIn& record) {
  // Keeps one record per numericId: a new one overwrites the old in place.
  const auto found = std::find_if(m_signIns.begin(), m_signIns.end(), [&](const cfgSignIn& r) {
    return r.numericId == record.numericId;
  });
  if (found == m_signIns.end()) {
    m_signIns.push_back(record);
  } else {
    *found = record;
  }
}

bool GameDataCache::getSignInInfo(cfgSignIn& out) const {
  long brand = 0;
  long numeric = 0;
  LobbyDataCache::sharedCache()->getUserID(brand, numeric);
  const auto found = std::find_if(m_signIns.begin(), m_signIns.end(), [&](const cfgSignIn& r) {
    // Both ids of the current user must match; they are narrowed to int because the records store
    // them so.
    return r.brandId == static_cast<int>(brand) && r.numericId == static_cast<int>(numeric);
  });
  if (found == m_signIns.end()) return false;
  out = *found;
  return true;
}

bool GameDataCache::getActivityInfo(int i, cfgActivity* out) const {
  return out && copyAt(m_activities, i, *out);
}

bool GameDataCache::setViewingActIndex(int index) {
  // A refused index leaves the earlier choice in place.
  if (index < 0 || index >= getActivitiesSum()) return false;
  m_viewingActIndex = index;
  return true;
}

void GameDataCache::addResDownloadList(unsigned category, const ResDownloadInfoX& info) {
  m_resDownloads[category].push_back(info);
}

void GameDataCache::getResDownloadList(unsigned category, std::vector<ResDownloadInfoX>& out) const {
  const auto found = m_resDownloads.find(category);
  // An unknown category leaves out as the caller passed it, so a reused vector keeps its old
  // entries.
  if (found != m_resDownloads.end()) out = found->second;
}

// Adds the lengths of the months before the given one to 365 * year + day. For 2024, 3, 1 that is
// 738760 + 1 + 31 + 29 = 738821, the 29 coming from the extra day when year % 4 is 0.
int GameDataCache::ChangeData(int year, int month, int day) {
  constexpr int MONTH_DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int days = 365 * year + day;
  // The bound of 12 keeps the table access in range for a larger month; a month of 1 or less adds
  // nothing.
  for (int m = 1; m < month && m <= 12; ++m) {
    days += MONTH_DAYS[m - 1] + (m == 2 && year % 4 == 0 ? 1 : 0);
  }
  return days;
}
