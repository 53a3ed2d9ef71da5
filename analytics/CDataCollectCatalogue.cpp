// CDataCollect: the catalogue of countable entries and its stored counts.
#include "analytics/CDataCollect.h"

#include "app/bridge/SysFunc.h"

#include <string>

namespace {

// Builds the catalogue of countable entries from constant tables. init walks the fixed rows first
// and then crosses the new-player events with their day categories, passing each combination
// through the same build step. That step turns the label text into empty counts, fills them with
// what an earlier run stored, and copies the finished entry into m_catalogue under its category
// and its "category|event" key. The label text serves twice, as the list of counts and as the
// source of valueBounds, while the report text gives separate bounds for how often something was
// counted.
struct CatalogueRow {
  const char* category;
  const char* event;
  // Separated by slashes. Each label is also part of the settings key of its stored count, so
  // after rewording one, loadTDDMapData no longer finds what was stored under the old wording.
  const char* labels;
  const char* report;  // report buckets; empty for none
};

// Seconds, with the first bound at 0 so that very short times still get a label: 0.3 belongs to
// "0.2-0.5" and 7 to ">5". The spelling has to match what getNumDuration writes, without trailing
// zeros.
constexpr const char* LOBBY_SECONDS = "0-0.2/0.2-0.5/0.5-1/1-2/2-3/3-4/4-5/>5";
// Starts at 1, so a count of 0 lies below the first bound and yields no report value; 7 yields
// "5-10" and 21 yields ">20".
constexpr const char* FEW = "1-2/2-5/5-10/10-20/>20";
constexpr const char* MANY = "1-10/10-20/20-50/50-100/100-200/200-500/>500";
constexpr const char* PLAY = "1-5/5-10/10-20/20-40/40-60/60-80/80-100/>100";
constexpr const char* PERCENT = "0%-20%/20%-40%/40%-60%/60%-80%/80%-100%";
// Single numbers instead of intervals, so each of "0" to "20" is a label with a count of its own.
constexpr const char* ROOMS = "0/1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/16/17/18/19/20";
// Each channel keeps its own count. In label mode with FEW as report bounds, 3 purchases through
// 爱贝充值 become the pair 付费渠道购买爱贝充值 with the value "2-5".
constexpr const char* PAY_CHANNELS = "移动MM充值/电信爱游戏/联通沃商店/爱贝充值";
// Each of these is built once in every category of NEW_PLAYER_CATEGORIES, 12 times 4 entries, so
// one text added here adds four entries.
constexpr const char* NEW_PLAYER_EVENTS[] = {"启动",         "登录",         "进游戏场景",
                                             "进场提示框",   "游戏大厅",     "比赛场",
                                             "首次启动",     "首次登录",     "首次进游戏场景",
                                             "首次进场提示框", "首次比赛场", "首次游戏大厅"};
constexpr const char* NEW_PLAYER_CATEGORIES[] = {"新玩家行为(当日)", "新玩家行为(隔日)",
                                                 "新玩家行为(第3日)", "新玩家行为(第7日)"};

// Every entry but the new-player ones, in the order they are built.
constexpr CatalogueRow CATALOGUE[] = {
    {"过渡时长1", "启动->房间", LOBBY_SECONDS, ""},
    {"过渡时长1", "联网->登进", LOBBY_SECONDS, ""},
    {"过渡时长1", "登进->房间", LOBBY_SECONDS, ""},
    {"过渡时长1", "房间->游戏", LOBBY_SECONDS, ""},
    {"过渡时长1", "快速->游戏", LOBBY_SECONDS, ""},
    {"过渡时长1", "按商->进商", LOBBY_SECONDS, ""},
    {"过渡时长1", "进商->显道", LOBBY_SECONDS, ""},
    {"过渡时长1", "显道->点道", LOBBY_SECONDS, ""},
    {"过渡时长1", "点道->显买", LOBBY_SECONDS, ""},
    {"过渡时长1", "点买->买成", LOBBY_SECONDS, ""},
    {"过渡时长1", "游戏->开始", LOBBY_SECONDS, ""},

    {"过渡时长2", "开始->开始的回应", "0-0.1/0.1-0.2/0.2-0.5/0.5-1/>1", PLAY},
    {"过渡时长2", "开始->换桌", "0-1/1-5/5-10/10-20/>20", PLAY},
    {"过渡时长2", "进游->退游", "0-5", "1-5/5-20/20-100/100-500/>500"},
    {"过渡时长2", "开始->俏皮", "0-5/5-20/20-50/>50", PLAY},
    {"过渡时长2", "出牌->出牌的回应", "0-0.2/0.2-0.5/0.5-1/1-2/>2", MANY},

    {"统计行为", "主场第一", "联网/单机/设置/帮助/公告/切换/头像", ""},
    {"统计行为", "房间第一", "房间/单机/设置/头像/商城/活动/签到/帮助/公告/切换", ""},
    {"统计行为", "联网第一", "开始/换桌/退出/聊天/设置/头像", ""},
    {"统计行为", "单机第一", "开始/退出/聊天/设置/机器人/头像", ""},
    {"统计行为", "设置第一",
     "音乐放大/音乐缩小/音效放大/音效缩小/动画选中/动画取消/自动选中/自动取消/方言选中/方言取消/"
     "省电选中/省电取消",
     ""},
    {"统计行为", "在哪退出", "主场/房间/联网/单机/设置/帮助/商城", ""},
    {"统计行为", "操作流程",
     "启动->退出/启动->房间->退出/启动->房间->单机->退出/启动->房间->联网->退出/"
     "启动->房间->联网->房间->联网->退出/启动->房间->联网->房间->退出/启动->房间->单机->联网->退出/"
     "启动->房间->联网->单机->退出",
     ""},

    {"统计次数", "换桌退游场", "TIMES", FEW},
    {"统计次数", "换桌退游戏", "TIMES", FEW},
    {"统计次数", "换桌到开始", "TIMES", FEW},

    {"统计次数1", "游客登陆", "TIMES", "ALL"},
    {"统计次数1", "Morvanta登陆", "TIMES", "ALL"},
    {"统计次数1", "Veltoro登陆", "TIMES", "ALL"},
    {"统计次数1", "通行登陆", "TIMES", "ALL"},
    {"统计次数1", "单机进入", "TIMES", "ALL"},
    {"统计次数1", "单机结算", "TIMES", "ALL"},
    {"统计次数1", "联机进入", "TIMES", "ALL"},
    {"统计次数1", "联机结算", "TIMES", "ALL"},
    {"统计次数1", "每日登陆", "NONE", ""},
    {"统计次数1", "每次登陆", "NONE", ""},

    {"统计次数2", "音乐", PERCENT, FEW},
    {"统计次数2", "音效", PERCENT, FEW},
    {"统计次数2", "单选动画", "TIMES", FEW},
    {"统计次数2", "取消动画", "TIMES", FEW},
    {"统计次数2", "单选方言", "TIMES", FEW},
    {"统计次数2", "取消方言", "TIMES", FEW},
    {"统计次数2", "单选自动", "TIMES", FEW},
    {"统计次数2", "取消自动", "TIMES", FEW},
    {"统计次数2", "单选省电", "TIMES", FEW},
    {"统计次数2", "取消省电", "TIMES", FEW},

    {"统计次数3", "小音乐", PERCENT, FEW},
    {"统计次数3", "小音效", PERCENT, FEW},
    {"统计次数3", "小单选动画", "TIMES", FEW},
    {"统计次数3", "小取消动画", "TIMES", FEW},
    {"统计次数3", "小单选方言", "TIMES", FEW},
    {"统计次数3", "小取消方言", "TIMES", FEW},
    {"统计次数3", "小单选自动", "TIMES", FEW},
    {"统计次数3", "小取消自动", "TIMES", FEW},
    {"统计次数3", "小单选省电", "TIMES", FEW},
    {"统计次数3", "小取消省电", "TIMES", FEW},

    {"统计次数4", "显示公告", "TIMES", FEW},
    {"统计次数4", "收起公告", "TIMES", FEW},
    {"统计次数4", "进入帮助", "TIMES", FEW},
    {"统计次数4", "进入设置", "TIMES", FEW},
    {"统计次数4", "登录按钮", "TIMES", FEW},
    {"统计次数4", "商城按钮", "TIMES", FEW},
    {"统计次数4", "进入商城", "TIMES", FEW},
    {"统计次数4", "点商品", "TIMES", FEW},
    {"统计次数4", "购买成功", "TIMES", FEW},
    {"统计次数4", "购买失败", "TIMES", FEW},
    {"统计次数4", "托管按钮", "TIMES", FEW},
    {"统计次数4", "换桌按钮", "TIMES", FEW},
    {"统计次数4", "聊天按钮", "TIMES", FEW},
    {"统计次数4", "常用语按钮", "TIMES", FEW},
    {"统计次数4", "表情按钮", "TIMES", FEW},
    {"统计次数4", "发送按钮", "TIMES", FEW},
    {"统计次数4", "常用语页签", "TIMES", FEW},
    {"统计次数4", "历史记录", "TIMES", FEW},
    {"统计次数4", "表情页签", "TIMES", FEW},
    {"统计次数4", "点头像", "TIMES", FEW},

    {"统计次数5", "拖拽出牌0", "TIMES", MANY},
    {"统计次数5", "双击出牌", "TIMES", MANY},
    {"统计次数5", "按钮出牌0", "TIMES", MANY},
    {"统计次数5", "拖拽补花", "TIMES", MANY},
    {"统计次数5", "双击补花", "TIMES", MANY},
    {"统计次数5", "按钮补花", "TIMES", MANY},

    {"统计次数6", "拖拽出牌1", "TIMES", MANY},
    {"统计次数6", "按钮出牌1", "TIMES", MANY},
    {"统计次数6", "空区收回", "TIMES", MANY},
    {"统计次数6", "点牌收回", "TIMES", MANY},
    {"统计次数6", "滑动收回", "TIMES", MANY},
    {"统计次数6", "点牌弹起", "TIMES", MANY},
    {"统计次数6", "滑动弹起", "TIMES", MANY},
    {"统计次数6", "提示按钮", "TIMES", MANY},
    {"统计次数6", "点击明牌", "TIMES", MANY},

    {"统计次数7", "活动按钮", "TIMES", MANY},
    {"统计次数7", "兑换按钮", "TIMES", MANY},
    {"统计次数7", "宝箱按钮", "TIMES", MANY},
    {"统计次数7", "单次事件", "话费兑换次数/话费兑换人数/单次明牌/联机结算/单机结算", ""},
    {"统计次数7", "点击场", ROOMS, ""},
    {"统计次数7", "进场失败", ROOMS, ""},
    {"统计次数7", "场游戏次数", ROOMS, ""},
    {"统计次数7", "点券数额", "NONE", ""},
    {"统计次数7", "开到话费", "TIMES", MANY},
    {"统计次数7", "一天开到话费", "TIMES", "ALL"},

    {"统计次数8", "付费渠道购买", PAY_CHANNELS, FEW},
    {"统计次数8", "付费渠道买成", PAY_CHANNELS, FEW},
    {"统计次数8", "进入充值", "头像充值/大厅充值/个人中心充值", FEW},
    {"统计次数8", "快速充值提示", "查看按钮/充值按钮/关闭按钮", FEW},

    {"统计次数9", "进房间协议错误", "NONE", ""},
    {"统计次数9", "Mobliegamelist获取失败", "TIMES", ""},
    {"统计次数9", "进房间协议返回过长", "NONE", ""},
    {"统计次数9", "进房间协议长时间返回失败", "NONE", ""},
    {"统计次数9", "进房间取消", "TIMES", ""},

    {"统计次数10", "点击联网游戏自动注册", "TIMES", ""},
    {"统计次数10", "注册按钮点击", "TIMES", ""},
    {"统计次数10", "快速注册", "TIMES", ""},
    {"统计次数10", "快速注册成功", "TIMES", ""},
    {"统计次数10", "手机注册", "TIMES", ""},
    {"统计次数10", "手机注册成功", "TIMES", ""},
    {"统计次数10", "自定义注册", "TIMES", ""},
    {"统计次数10", "自定义注册成功", "TIMES", ""},
    {"统计次数10", "快速注册失败", "NONE", ""},
    {"统计次数10", "手机注册失败", "NONE", ""},
    {"统计次数10", "自定义注册失败", "NONE", ""},
    {"统计次数10", "自定义注册获取验证码", "TIMES", ""},
    {"统计次数10", "手机注册获取验证码", "TIMES", ""},
};

}  // namespace

// Expects an empty catalogue: initMaps keeps an entry that is already there, so running this again
// would not refresh its counts or bounds.
void CDataCollect::init() {
  TDD entry;
  // Works on the one entry captured by reference. None of the four texts may be null, since they
  // are read and turned into strings unchecked; an empty report text is allowed.
  const auto build = [&](const char* category, const char* event, const char* labels, const char* report) {
    // Needed because parseIntervals appends to the bounds and setDataKey keeps existing counts;
    // without the clear, the previous row's bounds and labels would run into this one.
    entry.clear();
    const std::string key = getMapKey(category, event);
    entry.category = category;
    entry.event = event;
    entry.labels = labels;
    // Without a report text reportBounds stays empty, and in label mode getEventsList then sends
    // the label once per count instead of one bucket.
    if (*report) parseIntervals(report, entry.reportBounds);
    // Makes the label slots that loadTDDMapData loops over, so it has to come first; on an empty
    // map no stored count would be looked up.
    setDataKey(entry.labels, entry.counts);
    loadTDDMapData(entry.category, entry.event, entry.counts);
    initMaps(entry.category, key, entry.labels, entry);
  };
  for (const CatalogueRow& row : CATALOGUE) build(row.category, row.event, row.labels, row.report);
  for (const char* category : NEW_PLAYER_CATEGORIES) {
    for (const char* event : NEW_PLAYER_EVENTS) build(category, event, "NONE", "");
  }
}

// The bounds from the labels sort a measured value, those from the report text sort the resulting
// count. For "开始->换桌", 7 seconds belong to label "5-10", and 12 such cases are reported in label
// mode as "10-20".
void CDataCollect::initMaps(const std::string& category, const std::string& key,
                            const std::string& labels, TDD& entry) {
  parseIntervals(labels, entry.valueBounds);
  // Stores a copy, so later changes to entry do not reach the catalogue. A second row with the
  // same category and event is dropped, because emplace keeps the first.
  m_catalogue[category].emplace(key, entry);
}

// Fills only labels already present in counts, looking each up under "category|event|label", such
// as "统计次数2|音乐|0%-20%". saveToLocalData and removeStoredCopies build the same key, so the three
// must change together.
void CDataCollect::loadTDDMapData(const std::string& category, const std::string& event,
                                  std::map<std::string, std::string>& counts) {
  const std::string entryKey = getMapKey(category, event);
  for (auto& [label, count] : counts) {
    if (label.empty()) continue;
    std::string stored;
    // A label with nothing stored keeps its empty count, which atoi later reads as 0.
    if (SysFunc::LoadStringData(getMapKey(entryKey, label).c_str(), stored)) count = stored;
  }
}
