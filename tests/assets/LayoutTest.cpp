// The layout of the screens: the keys that the table frame, the table area
// and the client logic look up, each of the type its users expect; the
// first lobby screens' keys; and only widget types the layer knows.

#include <gtest/gtest.h>

#include <filesystem>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/assets/AssetFiles.h"

namespace assets::test {
namespace {

// One expectation about a screen: a widget with this key exists and has this type. The tables
// built from it are checked in one direction only. A row without its widget fails, but a widget
// without a row goes unnoticed, so a newly looked-up key is covered only once it has a row here.
struct KeyType {
  // Either a whole key or a stem that a test completes with a number or a panel suffix. Nothing is
  // put between the two, so the stem carries its own underscore where the layout has one:
  // "KW_PLAYER_MAH_" becomes "KW_PLAYER_MAH_0", while "EndFlagKe" becomes "EndFlagKe0".
  std::string key;
  // Compared as exact text with the widget's "Type" attribute. Related types do not stand in for
  // each other: a row that asks for "Button" fails on a "PushButton".
  std::string type;
};

// Per local seat widgets: the prefix followed by 0 to 3.
const std::vector<KeyType> kSeatKeys = {
    {"KW_PLAYER_MAH_", "PlayerMah"},
    {"KW_OUT_MAH_", "OutMah"},
    {"KW_WALL_MAH_", "WallMah"},
    {"KW_SHOWING_MAH_", "ShowingMah"},
    {"KW_FLOWER_", "OutMah"},
    {"KW_PLAYER_FACE_", "PlayerFace"},
    {"KW_PLAYER_NAME_", "TextCtrl"},
    {"KW_PLAYER_READY_", "StyleCtrl"},
    {"KW_WAIT_SIGN_", "StyleCtrl"},
    {"KW_MEN_FENG_", "Gui"},
    {"KW_LAO_ZHUANG_", "Gui"},
    {"GAME_LAOZHUANG_", "Gui"},
    {"KW_SIGN_MOBILE_", "StyleCtrl"},
    {"KW_CHAT_BUBBLE_BACK_", "StyleCtrl"},
    {"KW_TEXT_CHAT_BUBBLE_", "TextCtrl"},
    {"KW_EMOTION_CHAT_BUBBLE_", "Gui"},
    {"KW_PARTICLE_CPK_", "Gui"},
    {"KW_PARTICLE_HU_", "Gui"},
    {"KW_PARTICLE_PIAO_", "Gui"},
    {"PlayerFaceParticle_", "Gui"},
    {"ANITYPE_CHOW_", "Gui"},
    {"ANITYPE_PUNG_", "Gui"},
    {"ANITYPE_KONG_", "Gui"},
    {"ANITYPE_MJJ_", "Gui"},
    {"KW_END_PLAYER_", "Gui"},
    {"KW_END_PLAYER_BACK_", "StyleCtrl"},
    {"KW_END_FLAG_BACK_GREY_", "StyleCtrl"},
    {"KW_END_NAME_", "TextCtrl"},
    {"KW_END_SCORE_", "TextCtrl"},
    {"KW_END_FACE_", "PlayerFace"},
    {"KW_END_MAH_", "PlayerMah"},
    {"KW_END_MAH_CIRCLE_", "StyleCtrl"},
    {"KW_END_FLAG_LJ_", "StyleCtrl"},
    {"KW_END_FLAG_LZ_", "StyleCtrl"},
    {"KW_END_FLAG_FQ_", "StyleCtrl"},
    {"KW_END_FLAG_ZM_", "StyleCtrl"},
    {"KW_END_FLAG_CB_", "StyleCtrl"},
    {"KW_END_FLAG_FCB_", "StyleCtrl"},
    {"KW_END_FLAG_HU_", "StyleCtrl"},
    {"EndFlagKe", "Gui"},
    {"KW_END_INFO_", "ListBox"},
    {"KW_FAN_INFO_", "ListBox"},
};

// Widgets of one key each.
const std::vector<KeyType> kTableKeys = {
    {"KW_GAME_AREA", "Gui"},
    {"KW_MAH_CLOCK", "Clock"},
    {"KW_LEFT_NUM", "Number"},
    {"KW_RIGHT_NUM", "Number"},
    {"KW_BLINK_BACK", "StyleCtrl"},
    {"KW_ASPECT", "StyleCtrl"},
    {"KW_CHIP_0", "Gui"},
    {"KW_CHIP_1", "Gui"},
    {"KW_QUAN_FENG", "Gui"},
    {"KW_BASE_SCORE", "Number"},
    {"KW_BASE_SCORE_BACK", "StyleCtrl"},
    {"KW_MY_SCORE", "TextCtrl"},
    {"KW_ACT_PANEL", "Gui"},
    {"KW_ACT_BUFFER", "Buffer"},
    {"KW_ACT_BTN_CHOW", "Button"},
    {"KW_ACT_BTN_PUNG", "Button"},
    {"KW_ACT_BTN_KONG", "Button"},
    {"KW_ACT_BTN_HU", "Button"},
    {"KW_ACT_BTN_WAIT", "Button"},
    {"KW_ACT_BTN_REPLACE", "Button"},
    {"KW_ACT_BTN_CANCEL", "Button"},
    {"KW_COMB_LIST", "CombMahList"},
    {"KW_BUFFER_ENTER_BTNS", "Buffer"},
    {"KW_BTN_START_GAME", "Button"},
    {"KW_BTN_CHANGE_SEAT", "Button"},
    {"KW_TRUST_PANEL", "StyleCtrl"},
    {"KW_BTN_TRUST", "Button"},
    {"KW_BTN_NOT_TRUST", "Button"},
    {"KW_BTN_ROBOT", "Button"},
    {"KW_BTN_OUT", "Button"},
    {"KW_ROBOT_PANEL", "StyleCtrl"},
    {"KW_ROBOT_TEXT", "TextCtrl"},
    {"KW_ROBOT_SCROLL_BACK", "StyleCtrl"},
    {"KW_ROBOT_CROP", "Crop"},
    {"KW_ROBOT_SCROLL_BAR", "ScrollBar"},
    {"KW_TO_SPECF_PANEL", "StyleCtrl"},
    {"KW_TO_SPECF_MAH", "OutMah"},
    {"KW_SPECF_MAH", "HandMah"},
    {"KW_BTN_SPECF_HAND", "Button"},
    {"KW_BTN_SPECF_DF", "Button"},
    {"KW_BTN_SPECF_WALL", "Button"},
    {"KW_BTN_SPECF_END", "Button"},
    {"KW_BTN_SPECF_REQ", "Button"},
    {"KW_END_PANEL", "StyleCtrl"},
    {"KW_END_BUFFER", "Buffer"},
    {"KW_END_REFPANEL", "Gui"},
    {"KW_END_DRAWN", "StyleCtrl"},
    {"KW_END_FANS_0", "Gui"},
    {"KW_END_FAN_0_0", "TextCtrl"},
    {"KW_END_FAN_0_7", "TextCtrl"},
    {"KW_END_FANCNT_TOTAL", "TextCtrl"},
    {"KW_END_RESULT", "ListBox"},
    {"KW_END_BTN_START", "Button"},
    {"KW_FAN_TIP", "StyleCtrl"},
    {"KW_FAN_TIP_NUM_1", "Gui"},
    {"KW_FAN_TIP_NUM_2", "Gui"},
    {"KW_GAME_MAIN", "StyleCtrl"},
    {"kw_ANI_START_GAME0", "Gui"},
    {"MessageBoxHint2", "StyleCtrl"},
    {"GameMessageBox", "StyleCtrl"},
    {"KW_MESSAGE_BOX_TEXT", "TextCtrl"},
    {"KW_MESSAGE_BOX_CANCEL", "Button"},
    {"SanZhuoMessageBox", "StyleCtrl"},
    {"SanZhuoText", "TextCtrl"},
    {"KW_MESSAGE_BOX_OK_SANZHUO", "Button"},
    {"KW_MESSAGE_BOX_CANCEL_SANZHUO", "Button"},
    {"KW_MSGBOX_MAIN", "StyleCtrl"},
    {"KW_TEXT_MAIN", "TextCtrl"},
    {"KW_MESSAGE_BOX_OK", "Button"},
    {"KW_CONSOLE_RICH_HINT", "StyleCtrl"},
    {"KW_CONSOLE_RICH_HINTTEXT", "TextCtrl"},
    {"KW_CONSOLE_RICH_HINT_OK", "Button"},
    {"KW_CONSOLE_TO_ONLINE", "Button"},
    {"KW_CONSOLE_RESET", "Button"},
    {"KW_CONSOLETASK_PANEL", "StyleCtrl"},
    {"KW_CONSOLETASK_NUM", "TextCtrl"},
    {"KW_BTN_CONSOLETASK", "Button"},
    {"KW_GAMETOOLS", "Button"},
    {"KW_BTN_EXIT_MENU", "Button"},
    {"KW_BUFFER_EXIT_BTNS", "Buffer"},
    {"KW_BTN_LEAVE", "Button"},
    {"KW_BTN_LEAVE_MY", "Button"},
    {"KW_BTN_LEAVE_GAME", "Button"},
    {"KW_BTN_SET", "Button"},
    {"KW_BTN_SET_INGAME", "Button"},
    {"KW_BTN_SET_INGAME_REF_M", "Gui"},
    {"KW_BTN_SET_INGAME_REF_S", "Gui"},
    {"KW_GUI_SET_INGAME", "StyleCtrl"},
    {"KW_BTN_SETPANEL_CLOSE", "Button"},
    {"KW_GUI_SET_MUSIC", "StyleCtrl"},
    {"KW_GUI_SET_EFFECT", "StyleCtrl"},
    {"KW_CROP_SET_MUSIC", "Crop"},
    {"KW_CROP_SET_EFFECT", "Crop"},
    {"KW_SCROLLBAR_MUSIC", "ScrollBar"},
    {"KW_SCROLLBAR_EFFECT", "ScrollBar"},
    {"KW_BTN_LOCAL_LAN", "PushButton"},
    {"KW_BTN_ANIMATE", "PushButton"},
    {"KW_BTN_LESS_ELEC", "PushButton"},
    {"KW_BTN_AUTO_START", "PushButton"},
    {"KW_BTN_QUAKE_ALARM", "PushButton"},
    {"KW_BTN_AUTO_SHARE", "PushButton"},
    {"KW_BTN_CHAT", "Button"},
    {"KW_BTN_EMOTION", "Button"},
    {"KW_GUI_CHAT_BACK", "StyleCtrl"},
    {"KW_GUI_EMOTION_BACK", "StyleCtrl"},
    {"KW_CHAT_PANEL_BTN_COMMON", "PushButton"},
    {"KW_CHAT_PANEL_BTN_EMOTION", "PushButton"},
    {"KW_CHAT_PANEL_BTN_HISTORY", "PushButton"},
    {"KW_CROP_CHAT_COMMON", "Crop"},
    {"KW_CROP_CHAT_EMOTION", "Crop"},
    {"KW_CROP_CHAT_HISTORY", "Crop"},
    {"KW_CHAT_COMMON_PANEL", "ChatPanel"},
    {"KW_CHAT_EMOTION_PANEL", "EmotionPanel"},
    {"KW_CHAT_HISTORY_PANEL", "ChatPanel"},
    {"KW_CHAT_PANEL_TEXT_CHAT_TO", "TextCtrl"},
    {"KW_EDIT_CHAT", "EditCtrl"},
    {"KW_CHAT_PANEL_BTN_SEND", "Button"},
    {"KW_PLAYER_INFO", "StyleCtrl"},
    {"KW_PF_TEXT_NAME", "TextCtrl"},
    {"KW_PF_TEXT_SCORE", "TextCtrl"},
    {"KW_PF_TEXT_WINLOST", "TextCtrl"},
    {"KW_PINFO_TEXT_ALLROUNG", "TextCtrl"},
    {"KW_PINFO_TEXT_CITY", "TextCtrl"},
    {"KW_PLAYER_REFFACE_0", "Gui"},
    {"KW_PLAYER_REFFACE_2", "Gui"},
    {"KW_PLAYER_REFFACE_3", "Gui"},
    {"KW_PLAYER_REFFACE_ORI_0", "Gui"},
    {"KW_PLAYER_REFFACE_ORI_2", "Gui"},
    {"KW_PLAYER_REFFACE_ORI_3", "Gui"},
    {"KW_WIFI_NET_PANEL", "Gui"},
    {"KW_BATTERY_PANEL", "StyleCtrl"},
    {"KW_CROP_BATTERY", "Crop"},
    {"KW_TIME_0", "Gui"},
    {"KW_TIME_3", "Gui"},
    {"KW_LOADING_BACK", "StyleCtrl"},
    {"KW_LOADING_ANI", "Gui"},
    {"KW_LOADING_TIP", "TextCtrl"},
    {"KW_GUI_DIALOG_HINT", "StyleCtrl"},
    {"KW_TEXT_DIALOG_HINT", "TextCtrl"},
    {"KW_TIPS_BACK", "StyleCtrl"},
    {"KW_MATCH_MOVING_TEXT", "MovingText"},
    {"KW_ZOUMADENG_NORMAL_INFOS_BACK", "Zoumadeng"},
    {"KW_GAMESCORE_BOX", "StyleCtrl"},
    {"KW_GAMESCORE_TEXT", "TextCtrl"},
    {"KW_CONTINUE_MATCH_BACK", "StyleCtrl"},
    {"KW_BTN_CONTINUE_MATCH", "Button"},
    {"GivingPrizeTime", "Gui"},
    {"KW_PRIZE_TIME_0", "Gui"},
    {"KW_PRIZE_TIME_7", "StyleCtrl"},
    {"RestTime", "Gui"},
    {"KW_REST_TIME_0", "Gui"},
    {"KW_REST_TIME_4", "StyleCtrl"},
    {"ZQMatchEndCountDownTime", "Gui"},
    {"KW_ZQMATCH_END_TIME_0", "Gui"},
    {"KW_ZQMATCH_END_TIME_7", "StyleCtrl"},
    {"ZQMatchRestTime", "Gui"},
    {"KW_ZQMatch_REST_TIME_0", "Gui"},
    {"KW_ZQMatch_REST_TIME_4", "StyleCtrl"},
    {"KW_BOX_CLOCK_BACK", "StyleCtrl"},
    {"KW_BOX_CLOCK_BTN", "Button"},
    {"KW_TEXT_CLOCK_INFO", "TextCtrl"},
    {"KW_BOX_CLOCK_OPEN_READY", "StyleCtrl"},
    {"KW_BOX_CLOCK_OPEN_READY_LOCK", "Gui"},
    {"KW_BOX_CLOCK_FINISH", "StyleCtrl"},
    {"KW_BOX_CLOCK_OPEN", "Gui"},
    {"KW_BOX_HINT_MESSAGE", "StyleCtrl"},
    {"KW_BOX_ROB_TELEPHONE_POINT_HINT", "TextCtrl"},
    {"KW_BOX_SCHEDULE_HINT", "TextCtrl"},
    {"KW_BTN_COMB_LIST_CANCEL", "Button"},
    {"GAME_LAOZHUANG_TEXT", "Gui"},
    {"GAME_TOTAL_NUM", "TextCtrl"},
    {"GAME_TOTAL_NUM_CP", "StyleCtrl"},
    {"GAME_WALL_MAH", "StyleCtrl"},
    {"GAME_WALL_X", "StyleCtrl"},
    {"GAME_WALL_MAH_NUM", "Gui"},
    {"WALL_MAH_NUM", "Number"},
    {"kw_PLAYMAH1", "Gui"},
    {"kw_PLAYMAH2", "Gui"},
    {"kw_ANI_END_BTN_START", "Gui"},
    {"GuiderArrowExist", "Gui"},
    {"GuiderHintMahExist", "StyleCtrl"},
    {"GuiderArrowAlready4", "Gui"},
    {"GuiderHintMahAlready4", "StyleCtrl"},
    {"MenuPanel", "StyleCtrl"},
    {"BtnRobot", "Button"},
    {"BtnSanZhuo", "Button"},
    {"BtnChangeSeat", "Button"},
    {"BtnChat", "Button"},
    {"RobotPanel", "StyleCtrl"},
    {"RobotText", "TextCtrl"},
    {"RobotScrollBack", "StyleCtrl"},
    {"CropRobot", "Crop"},
    {"ScrollBarRobot", "ScrollBar"},
    {"PlayerFaceBack0", "Gui"},
    {"PlayerFaceBack2", "Gui"},
    {"PlayerFaceBack3", "Gui"},
    {"WaitForMatchStart", "Gui"},
    {"WaitForMatchStartAni", "Gui"},
    {"MatchRank", "StyleCtrl"},
    {"RankSign", "Gui"},
    {"MyselfMatchRank", "Gui"},
    {"MyMatchRank", "TextCtrl"},
    {"TotalMatchPlayer", "TextCtrl"},
    {"PrizePool", "StyleCtrl"},
    {"PrizePoolNum", "Number"},
};

// Each screen has its own table because one key may have a different type elsewhere:
// "KW_SIGNIN_RANK_NUM" is a "Number" here and a "Gui" on the site screen, and "ZQMatchRestTime" is
// a "TextCtrl" here and a "Gui" on the table. The five sign-in slots are written out in full here.
// Of the activity signs only the ones ending in 0 and 10 are listed, so those between them are not
// checked. Where the two room lists share a template key, the row describes whichever comes first
// in the layout.
const std::vector<KeyType> kMainMenuKeys = {
    {"KW_BTN_CONSOLE", "Button"},       {"KW_MSGBOX_HINT", "MessageBox"},       {"KW_TITLE_HINT", "TextCtrl"},
    {"KW_TEXT_HINT", "TextCtrl"},       {"KW_MESSAGE_BOX_OK", "Button"},        {"KW_MESSAGE_BOX_CANCEL", "Button"},
    {"KW_MESSAGE_BOX_CLOSE", "Button"}, {"KW_MESSAGE_BOX_OUTTEXT", "TextCtrl"}, {"KW_LOADING_BACK", "StyleCtrl"},
    {"KW_LOADING_ANI", "Gui"},    {"KW_LOADING_TIP", "TextCtrl"},
    // the play-time service's notice, real-name box and stop prompt
    {"KW_DEFEND_BOX_HINT", "StyleCtrl"}, {"KW_DEFEND_BOX_OK", "Button"}, {"KW_DEFEND_BOX_CANCEL", "Button"},
    {"KW_DEFEND_CHECK_NAME_BOX", "StyleCtrl"}, {"KW_DEFEND_CHECK_NAME_TEXT", "EditCtrl"},
    {"KW_DEFEND_CHECK_NUM_TEXT", "EditCtrl"}, {"KW_DEFEND_CHECK_NAME_BOX_OK", "Button"},
    {"KW_DEFEND_CHECK_NAME_BOX_CANCEL", "Button"}, {"KW_DEFEND_STOPGAME_HINT", "StyleCtrl"},
    {"KW_DEFEND_STOPGAME_OK", "Button"},
    // the lobby's frame: login tip, cancel-wait button, announcement badge,
    // scene buttons, and the account's picture, name, score and version
    {"KW_LOGINING_TIP", "TextCtrl"}, {"KW_BTN_HIDE_LOGING_BACK", "Button"},
    {"KW_BTN_ANNOUNCE", "Button"}, {"KW_ANNOUNCE_COUNT_BACK", "Gui"}, {"KW_ANNOUNCE_COUNT", "TextCtrl"},
    {"KW_BTN_SET", "Button"}, {"KW_BTN_HELP", "Button"}, {"KW_BTN_STORE", "Button"}, {"KW_BTN_ACTIVITY", "Button"},
    {"KW_PLAYER_SEX", "Gui"}, {"KW_TEXT_NAME", "TextCtrl"}, {"KW_TEXT_SCORE", "TextCtrl"},
    {"KW_TEXT_BUNDLE", "TextCtrl"},
    // the group row: its panel with a button template per kind, their
    // texts, the activity signs, and the arrows
    {"KW_ROOM_GROUP_PANEL", "RoomGroupPanel"}, {"KW_ROOM_GROUP_BTN_0", "Button"}, {"KW_ROOM_GROUP_BTN_1", "Button"},
    {"KW_ROOM_GROUP_INFO_TEXT_1", "BMText"}, {"KW_ROOM_GROUP_BASE_TEXT_1", "BMText"},
    {"KW_ROOM_GROUP_LIMIT_TEXT_1", "BMText"}, {"KW_ROOM_GROUP_ONLINE_CNT_TEXT_1", "BMText"},
    {"KW_ROOM_GROUP_ACTIVITY_SIGN_1_0", "Gui"}, {"KW_ROOM_GROUP_ACTIVITY_SIGN_1_10", "Gui"},
    {"KW_ROOM_GROUP_ARROW_LEFT", "Button"}, {"KW_ROOM_GROUP_ARROW_RIGHT", "Button"},
    // the room list in its clip, its row and the match row's two buttons
    {"KW_CROP_ROOM_BACK", "StyleCtrl"}, {"KW_CROP_ROOM", "Crop"}, {"KW_SITE_PANEL", "SitePanel"},
    {"KW_PANEL_BTN", "Button"}, {"KW_SITE_NAME_TEXT", "BMText"}, {"KW_SITE_INFO_TEXT", "BMText"},
    {"KW_SITE_MATCH_STATE_TEXT", "BMText"}, {"KW_SITE_MAX_LOGO", "Gui"}, {"KW_SITE_BTN_EX_1", "Button"},
    {"KW_SITE_BTN_EX_2", "Button"}, {"KW_BTN_ROOM_CLOSE", "Button"},
    // the join hints and the sliding main buttons
    {"KW_VECTOR_BACK", "StyleCtrl"}, {"KW_VECTOR_TEXT", "BMText"}, {"KW_VECTOR_HAND", "Gui"},
    {"KW_MAIN_BTNS_GRUP_BACK", "StyleCtrl"}, {"KW_BTN_LEFT", "Button"}, {"KW_BTN_RIGHT", "Button"},
    // the announcement window, its panel, close and scroll buttons
    {"KW_GUI_ANNOUNCE_BACK", "StyleCtrl"}, {"KW_ANNOUNCE_PANEL", "AnnouncePanel"},
    {"KW_BTN_ANNOUNCE_CLOSE", "Button"}, {"KW_BTN_ANNOUNCE_UP", "Gui"}, {"KW_BTN_ANNOUNCE_DOWN", "Gui"},
    // Sign-in, activities, the phone-credit hint, the update and the periodic matches.
    {"KW_ANI_SIGNIN", "Gui"}, {"KW_BTN_SIGNIN", "Button"}, {"KW_BTN_MATCH", "Button"},
    {"KW_BTN_PRIZES", "Button"}, {"KW_BTN_BANK", "Button"}, {"KW_ACTIVITY_NUM_BACK", "Gui"},
    {"KW_ACTIVITY_NUM", "TextCtrl"}, {"KW_SIGNIN_PANEL_BACK", "StyleCtrl"}, {"KW_SIGNIN_DAY0", "StyleCtrl"},
    {"KW_SIGNIN_DAY_PICS0", "Gui"}, {"KW_SIGNIN_DOU0", "TextCtrl"}, {"KW_SIGNIN_DAYS0", "Gui"},
    {"KW_SIGNIN_DAY_BORDER0", "Gui"}, {"KW_SIGNIN_DAY1", "StyleCtrl"}, {"KW_SIGNIN_DAY_PICS1", "Gui"},
    {"KW_SIGNIN_DOU1", "TextCtrl"}, {"KW_SIGNIN_DAYS1", "Gui"}, {"KW_SIGNIN_DAY_BORDER1", "Gui"},
    {"KW_SIGNIN_DAY2", "StyleCtrl"}, {"KW_SIGNIN_DAY_PICS2", "Gui"}, {"KW_SIGNIN_DOU2", "TextCtrl"},
    {"KW_SIGNIN_DAYS2", "Gui"}, {"KW_SIGNIN_DAY_BORDER2", "Gui"}, {"KW_SIGNIN_DAY3", "StyleCtrl"},
    {"KW_SIGNIN_DAY_PICS3", "Gui"}, {"KW_SIGNIN_DOU3", "TextCtrl"}, {"KW_SIGNIN_DAYS3", "Gui"},
    {"KW_SIGNIN_DAY_BORDER3", "Gui"}, {"KW_SIGNIN_DAY4", "StyleCtrl"}, {"KW_SIGNIN_DAY_PICS4", "Gui"},
    {"KW_SIGNIN_DOU4", "TextCtrl"}, {"KW_SIGNIN_DAYS4", "Gui"}, {"KW_SIGNIN_DAY_BORDER4", "Gui"},
    {"KW_SIGNIN_KXDTIP", "TextCtrl"}, {"KW_SIGNIN_TOTALTIP", "TextCtrl"}, {"KW_SIGNIN_RANK", "TextCtrl"},
    {"KW_SIGNIN_RANK_NUM", "Number"}, {"KW_SIGNIN_OK", "Button"}, {"KW_QIANG_HUA_FEI_HINT", "StyleCtrl"},
    {"KW_QIANG_HUA_FEI_CLOSE", "Button"}, {"KW_JOIN_IN_GAME_BTN", "Button"}, {"KW_DOWNLOAD_PANEL_BACK", "StyleCtrl"},
    {"KW_GUI_LOADING", "StyleCtrl"}, {"KW_CROP_LOADING", "Crop"}, {"KW_TEXT_DOWNLOAD", "TextCtrl"},
    {"HintMessageBox", "StyleCtrl"}, {"KW_Hint_MESSAGE_BOX_OK_1", "Button"}, {"KW_Hint_MESSAGE_BOX_OK_2", "Button"},
    {"KW_Hint_MESSAGE_BOX_CANCEL_2", "Button"}, {"DownloadMessageBox", "StyleCtrl"}, {"KW_DOWNLOAD_MESSAGE_BOX_OK", "Button"},
    {"KW_ZQMATCHINFO_PANEL_BACK", "StyleCtrl"}, {"ZQMatchRoomName", "TextCtrl"}, {"ZQMatchStartTime", "TextCtrl"},
    {"ZQMatchEndTime", "TextCtrl"}, {"ZQMatchType", "TextCtrl"}, {"ZQMatchChangeSeatRule", "TextCtrl"},
    {"ZQMatchRestTime", "TextCtrl"}, {"ZQMatchPlayerLimite", "TextCtrl"}, {"ZQMatchSignupType", "TextCtrl"},
    {"ZQMatchSignupFee", "TextCtrl"}, {"ZQMatchSignupCnt", "TextCtrl"}, {"KW_BUTTON_MESSAGE_OK", "Button"},
    {"ZQMatchMsgBox", "StyleCtrl"}, {"MatchInfoText", "TextCtrl"}, {"KW_ZQMatchMESSAGE_BOX_OK", "Button"},
    // The ruleset's lobby: the sliding group strip with its arrows and
    // marks, the groups' window and the crop's width mark, the second close
    // button, the match and plain frames and the logo, the match list with
    // its prize, info and information parts, the marquee, the score's
    // store button and the announcements' shade.
    {"GROUP_BTNS", "Gui"}, {"GROUP_BTNS_ARROW_LEFT", "Button"}, {"GROUP_BTNS_ARROW_RIGHT", "Button"},
    {"GROUP_BTNS_LEFT_REF", "Gui"}, {"GROUP_BTNS_RIGHT_REF", "Gui"}, {"KW_CROP_SITE", "Gui"},
    {"CROP_SIZE_REF", "Gui"}, {"KW_BTN_ROOM_CLOSE02", "Button"}, {"MATCH_MAIN_BACK", "StyleCtrl"},
    {"MATCH_ZHUZI_LEFT", "Gui"}, {"MATCH_ZHUZI_RIGHT", "Gui"}, {"MATCH_TOP_CENTER01", "Gui"},
    {"MATCH_TOP_CENTER02", "Gui"}, {"MATCH_MAINMENU_LOGO", "Gui"}, {"COMMON_SITE_TOPBACK01", "Gui"},
    {"COMMON_SITE_TOPBACK02", "Gui"}, {"COMMON_SITE_TOPBACK03", "Gui"}, {"KW_MAIN_MENU_BACK2", "Gui"},
    {"KW_SITE_PANEL2", "SitePanelEx"}, {"PRISE_INFO", "BMText"}, {"KW_SITE_MATCH_INFO_TEXT", "BMText"},
    {"KW_SITE_BTN_EX_3", "Button"}, {"ZOUMADENG_SITE_TIPS", "Zoumadeng"}, {"USER_SCORE", "Button"},
    {"AnnounceGreyBacK", "StyleCtrl"},
    // the login panel, the update box and the quick registration
    {"KW_BTN_CHANGE_USER", "Button"}, {"KW_GUI_LOGIN_BACK", "StyleCtrl"}, {"KW_GUI_USER_TYPE_BAR", "Gui"},
    {"KW_BTN_PLMR", "PushButton"}, {"KW_BTN_MORVANTA", "PushButton"}, {"KW_BTN_LUMEN", "PushButton"},
    {"KW_BUFFER_USER_TYPE_LOGO", "Gui"}, {"KW_GUI_PLMR_LOGO", "TextCtrl"}, {"KW_GUI_MORVANTA_LOGO", "TextCtrl"},
    {"KW_GUI_LUMEN_LOGO", "TextCtrl"}, {"KW_GUI_REG_LUMEN", "TextCtrl"}, {"KW_GUI_EDIT_BACK", "Gui"},
    {"KW_EDIT_USERNAME", "EditCtrl"}, {"KW_EDIT_PASSWORD", "EditCtrl"}, {"KW_BTN_USER_LIST", "Button"},
    {"KW_BTN_USER_NO_LIST", "Button"}, {"KW_BTN_SAVE_KEY", "Button"}, {"KW_BTN_UNSAVE_KEY", "Button"},
    {"KW_BTN_LOGIN_MORVANTA", "Button"}, {"KW_BTN_QXREGISTER", "Button"}, {"KW_BTN_LOGIN_ANONYMITY", "Button"},
    {"KW_LIST_BOX_USER", "ListBox"},     {"KW_GUI_QUICK_REG_BACK", "StyleCtrl"}, {"KW_TEXT_QUICK_REG", "TextCtrl"},
    {"KW_TEXT_QUICK_REG_NAME", "TextCtrl"}, {"KW_TEXT_QUICK_REG_KEY", "TextCtrl"},
    {"KW_GUI_QUICK_REG_SMG_BACK", "Gui"}, {"KW_EDIT_QUICK_REG_SMG", "EditCtrl"},
    {"KW_BTN_QUICK_REG_SMG_SEND", "Button"}, {"KW_BTN_QUICK_REG_OK", "Button"}, {"KW_BTN_QUICK_REG_CLOSE", "Button"},
};

// The login rows repeat the main menu's with the same types, except "KW_BTN_REGISTER", which only
// this screen asks for. A change to the login panel therefore usually touches both tables and both
// screens. The province and city lists are of type "ChatPanel", and widgets inside that type are
// never collected, so a row for one of their inner parts could not be found and would fail.
const std::vector<KeyType> kUserInfoKeys = {
    {"KW_BTN_BACK", "Button"}, {"KW_GUI_USER_INFO_BACK", "StyleCtrl"}, {"KW_PLAYER_SEX", "Gui"},
    {"KW_DEFEND_BOX_OK", "Button"},
    {"KW_TEXT_NAME", "TextCtrl"}, {"KW_TEXT_SCORE", "TextCtrl"}, {"KW_USER_INFO_ID", "TextCtrl"},
    {"KW_USER_INFO_WIN", "TextCtrl"}, {"KW_USER_INFO_GAME_COUNT", "TextCtrl"},
    {"KW_EDIT_USER_INFO_NAME", "EditCtrl"}, {"KW_GUI_USER_INFO_NAME_HINT", "TextCtrl"},
    {"KW_BTN_RENAME_OK", "Button"}, {"KW_BTN_USERINFO_MAN", "PushButton"}, {"KW_BTN_MODIFYUSER_OK", "Button"},
    {"KW_BTN_RECHARGE", "Button"}, {"KW_BTN_BANK", "Button"},
    // the province and city lists
    {"KW_TEXT_PROVINCE", "TextCtrl"}, {"KW_TEXT_CITY", "TextCtrl"}, {"KW_BTN_PROVINCE", "Button"},
    {"KW_BTN_NO_PROVINCE", "Button"}, {"KW_BTN_CITY", "Button"}, {"KW_BTN_NO_CITY", "Button"},
    {"KW_CROP_PROVINCE", "Crop"}, {"KW_PROVINCE_PANEL", "ChatPanel"}, {"KW_CROP_CITY", "Crop"},
    {"KW_CITY_PANEL", "ChatPanel"},
    // the login panel
    {"KW_GUI_LOGIN_BACK", "StyleCtrl"}, {"KW_GUI_EDIT_BACK", "Gui"}, {"KW_EDIT_USERNAME", "EditCtrl"},
    {"KW_EDIT_PASSWORD", "EditCtrl"}, {"KW_BUFFER_USER_TYPE_LOGO", "Gui"}, {"KW_GUI_USER_TYPE_BAR", "Gui"},
    {"KW_BTN_PLMR", "PushButton"}, {"KW_BTN_MORVANTA", "PushButton"}, {"KW_GUI_PLMR_LOGO", "TextCtrl"},
    {"KW_GUI_MORVANTA_LOGO", "TextCtrl"},
    // the extra login area of "SceneData.xml"
    {"KW_BTN_LUMEN", "PushButton"}, {"KW_GUI_LUMEN_LOGO", "TextCtrl"}, {"KW_GUI_REG_LUMEN", "TextCtrl"}, {"KW_BTN_CHANGE_USER", "Button"}, {"KW_LIST_BOX_USER", "ListBox"},
    {"KW_BTN_USER_LIST", "Button"}, {"KW_BTN_USER_NO_LIST", "Button"}, {"KW_BTN_SAVE_KEY", "Button"},
    {"KW_BTN_UNSAVE_KEY", "Button"}, {"KW_BTN_LOGIN_MORVANTA", "Button"}, {"KW_BTN_LOGIN_ANONYMITY", "Button"},
    {"KW_BTN_REGISTER", "Button"},
    // the message box and the loading layer with its cancel button
    {"KW_MSGBOX_HINT", "MessageBox"}, {"KW_LOADING_BACK", "StyleCtrl"}, {"KW_LOGINING_TIP", "TextCtrl"},
    {"KW_BTN_HIDE_LOGING_BACK", "Button"}, {"KW_TEXT_BUNDLE", "TextCtrl"},
};

// "StorePanel" is not among the types whose inside is left out of the collected keys, so the parts
// of its items can be listed here next to the screen's own widgets.
const std::vector<KeyType> kStoreKeys = {
    {"KW_BTN_BACK", "Button"}, {"KW_STORE_ACTIVITY_HINT", "TextCtrl"}, {"KW_CROP_STORE", "Crop"},
    {"KW_STORE_PANEL", "StorePanel"}, {"KW_PANEL_BTN", "Button"}, {"KW_SITE_NAME_TEXT", "BMText"},
    {"KW_SITE_INFO_TEXT", "BMText"}, {"KW_BTN_STORE_LEFT", "Button"}, {"KW_BTN_STORE_RIGHT", "Button"},
    {"KW_GUI_STORE_FOCUS", "Gui"}, {"KW_TEXT_STORE_DESCRIPTION", "TextCtrl"},
    // the recharge service's waiting panel
    {"KW_GUI_PAY_BACK", "StyleCtrl"}, {"KW_TEXT_PAY_HINT", "TextCtrl"},
    {"KW_MSGBOX_HINT", "MessageBox"}, {"KW_LOADING_BACK", "StyleCtrl"},
};

// The type follows the layout, not the wording of the key: "KW_BTN_HELP_SUGGEST_PANEL" is a
// "StyleCtrl" although its name says button. The five help texts are listed one by one, so adding
// a sixth to the layout changes nothing here until it gets a row.
const std::vector<KeyType> kHelpKeys = {
    {"KW_BTN_BACK", "Button"},
    {"KW_HELP_PANEL", "StyleCtrl"},
    {"KW_TEXT_HELP_0", "TextCtrl"},
    {"KW_TEXT_HELP_1", "TextCtrl"},
    {"KW_TEXT_HELP_2", "TextCtrl"},
    {"KW_TEXT_HELP_3", "TextCtrl"},
    {"KW_TEXT_HELP_4", "TextCtrl"},
    {"KW_WEB_SIZE", "Gui"},
    {"KW_BTN_HELP_RULE", "PushButton"},
    {"KW_BTN_HELP_QUESTION", "PushButton"},
    {"KW_BTN_HELP_VISION", "PushButton"},
    {"KW_BTN_HELP_SUGGEST_INCLIENT", "PushButton"},
    {"KW_BTN_HELP_SUGGEST_PANEL", "StyleCtrl"},
    {"KW_HELP_SUGGEST_CONTENT", "EditCtrl"},
    {"KW_BTN_HELP_SUGGEST_BUG", "PushButton"},
    {"KW_BTN_HELP_SUGGEST_SUG", "PushButton"},
    {"KW_BTN_HELP_SUGGEST_COM", "PushButton"},
    {"KW_BTN_HELP_SUGGEST_SUBMIT", "Button"},
    {"KW_ID_GAMETYPE_CHANNEL", "TextCtrl"},
    {"KW_MSGBOX_HINT", "MessageBox"},
    {"KW_LOADING_BACK", "StyleCtrl"},
};

// The registration screen: the simple form, the fill-up, the registration
// page's buttons, the panel form (the panel keys with "_0" and "_1"), the
// result panel, the agreement notice and the help page.
const std::vector<KeyType> kRegisterKeys = [] {
  // These rows are complete keys and are required once. Some of them, such as
  // "KW_EDIT_REGISTER_NAME", are also stems in the panel list below. The screen must then hold
  // three widgets: the plain key, the one ending in "_0" and the one ending in "_1".
  std::vector<KeyType> keys = {
      {"KW_BTN_BACK", "Button"},
      {"KW_BTN_REFRESH", "Button"},
      {"KW_LOADING_BACK", "StyleCtrl"},
      {"KW_MSGBOX_HINT", "MessageBox"},
      {"KW_GUI_REGISTER_BACK", "StyleCtrl"},
      {"KW_EDIT_REGISTER_NAME", "EditCtrl"},
      {"KW_EDIT_REGISTER_PASSWORD", "EditCtrl"},
      {"KW_EDIT_REGISTER_REPASSWORD", "EditCtrl"},
      {"KW_GUI_REGISTER_NAME_HINT", "TextCtrl"},
      {"KW_REGISTER_NAME_ENABLE", "Gui"},
      {"KW_BTN_REGISTER_MAN", "PushButton"},
      {"KW_BTN_REGISTER_WOMAN", "PushButton"},
      {"KW_BTN_REGISTER_OK", "Button"},
      {"KW_GUI_FILLUP_BACK", "StyleCtrl"},
      {"KW_EDIT_FILLUP_NAME", "EditCtrl"},
      {"KW_GUI_FILLUP_NAME_HINT", "TextCtrl"},
      {"KW_TEXT_FILLUP_PLMR", "TextCtrl"},
      {"KW_BTN_FILLUP_MAN", "PushButton"},
      {"KW_BTN_FILLUP_WOMAN", "PushButton"},
      {"KW_BTN_FILLUP_OK", "Button"},
      {"KW_BTN_REG_MOBILE", "PushButton"},
      {"KW_BTN_REG_CUSTOMER", "PushButton"},
      {"KW_BTN_REG_QUICK", "PushButton"},
      {"KW_GUI_REGPART_MOBILE01", "Gui"},
      {"KW_GUI_REGPART_MOBILE02", "Gui"},
      {"KW_GUI_REGPART_CUSTOMER01", "Gui"},
      {"KW_GUI_REGPART_CUSTOMER02", "Gui"},
      {"KW_GUI_REGPART_QUICKREG", "Gui"},
      {"KW_REGISTER_RESMSCODE_TIME", "TextCtrl"},
      {"KW_GUI_PICCODE_BACK", "StyleCtrl"},
      {"KW_GUI_PICCODE_FULL_BACK", "Gui"},
      {"KW_BTN_CHECK_TURE_1", "PushButton"},
      {"KW_BTN_CHECK_TURE_2", "PushButton"},
      {"KW_BTN_CHECK_TURE_3", "PushButton"},
      {"KW_BTN_QUICK_REGISTER", "Button"},
      {"KW_TEXT_GO_WEB", "TextCtrl"},
      {"KW_TEXT_GO_WEB2", "TextCtrl"},
      {"KW_GUI_REG_BACK_00", "StyleCtrl"},
      {"KW_TEXT_SERVER_TEXT", "TextCtrl"},
      {"KW_TEXT_SERVER_TEXT2", "TextCtrl"},
      {"KW_WEB_SIZE_TEXT", "Gui"},
      {"KW_BUTTON_WEB_OK", "Button"},
      {"KW_GUI_QUICK_REG_BACK", "StyleCtrl"},
      {"KW_REG_FULL_BACK", "StyleCtrl"},
      {"KW_TEXT_QUICK_REG", "TextCtrl"},
      {"KW_TEXT_QUICK_REG_NAME", "TextCtrl"},
      {"KW_TEXT_QUICK_REG_KEY", "TextCtrl"},
      {"KW_GUI_QUICK_REG_SMG_BACK", "Gui"},
      {"KW_EDIT_QUICK_REG_SMG", "EditCtrl"},
      {"KW_BTN_QUICK_REG_SMG_SEND", "Button"},
      {"KW_BTN_QUICK_REG_OK", "Button"},
      {"KW_GUI_CANNT_RESG", "StyleCtrl"},
      {"KW_BUTTON_CANNT_OK", "Button"},
      {"KW_BTN_SMSCODE_0", "PushButton"},
      {"KW_BTN_SMSCODE_1", "Button"},
  };
  // Stems that both panels must hold, 22 of them, which add 44 rows to the table. A widget that
  // stands in only one of the panels does not belong here, because the loop below would demand it
  // in the other one too. It goes into the list above with its full key.
  const KeyType panelKeys[] = {
      {"KW_EDIT_REGISTER_NAME", "EditCtrl"},       {"KW_EDIT_REGISTER_NICKNAME", "EditCtrl"},
      {"KW_EDIT_REGISTER_PASSWORD", "EditCtrl"},   {"KW_EDIT_REGISTER_REPASSWORD", "EditCtrl"},
      {"KW_EDIT_REGISTER_SMSCODE", "EditCtrl"},    {"KW_REGISTER_NAME_ENABLE", "Gui"},
      {"KW_REGISTER_SMSCODE_ENABLE", "Gui"},       {"KW_REGISTER_NICKNAME_ENABLE", "Gui"},
      {"KW_REGISTER_PSW_ENABLE", "Gui"},           {"KW_REGISTER_REPSW_ENABLE", "Gui"},
      {"KW_REGISTER_ERROR_NAME", "TextCtrl"},      {"KW_REGISTER_ERROR_SMSCODE", "TextCtrl"},
      {"KW_REGISTER_ERROR_NICKNAME", "TextCtrl"},  {"KW_REGISTER_ERROR_PSW", "TextCtrl"},
      {"KW_REGISTER_ERROR_NAME_BACK", "Gui"},      {"KW_REGISTER_ERROR_SMSCODE_BACK", "Gui"},
      {"KW_REGISTER_ERROR_NICKNAME_BACK", "Gui"},  {"KW_REGISTER_ERROR_PSW_BACK", "Gui"},
      {"KW_BTN_NEXT_STEP", "Button"},              {"KW_BTN_PRE_STEP", "Button"},
      {"KW_BTN_QX_REGISTER", "Button"},            {"KW_BTN_REGISTER_MAN", "PushButton"},
  };
  // The suffix brings its own underscore, unlike the seat numbers, so these stems end without one:
  // "KW_BTN_NEXT_STEP" gives "KW_BTN_NEXT_STEP_0" and "KW_BTN_NEXT_STEP_1".
  for (const char* panel : {"_0", "_1"})
    for (const KeyType& key : panelKeys) keys.push_back({key.key + panel, key.type});
  return keys;
}();

// The wallet and bank sides mirror each other with seven widgets each: amount, edit field, scroll
// bar, its back, its crop, and the up and down buttons. A part added to one side normally needs
// its twin in this table. The inner parts of the scroll bars are not collected, so they cannot be
// listed.
const std::vector<KeyType> kBankKeys = {
    {"KW_BTN_BACK", "Button"},          {"KW_WALLET_NUM", "TextCtrl"},       {"KW_BANK_NUM", "TextCtrl"},
    {"KW_EDIT_WALLET_NUM", "EditCtrl"}, {"KW_EDIT_BANK_NUM", "EditCtrl"},    {"KW_SCROLLBAR_WALLET", "ScrollBar"},
    {"KW_SCROLLBAR_BANK", "ScrollBar"}, {"KW_GUI_SET_WALLET", "StyleCtrl"},  {"KW_GUI_SET_BANK", "StyleCtrl"},
    {"KW_CROP_SET_WALLET", "Crop"},     {"KW_CROP_SET_BANK", "Crop"},        {"KW_BTN_WALLET_UP", "Button"},
    {"KW_BTN_WALLET_DOWN", "Button"},   {"KW_BTN_BANK_UP", "Button"},        {"KW_BTN_BANK_DOWN", "Button"},
    {"KW_BTN_DEPOSIT", "Button"},       {"KW_BTN_TAKEOUT", "Button"},        {"KW_MSGBOX_HINT", "MessageBox"},
    {"KW_LOADING_BACK", "StyleCtrl"},
};

// Apart from the back button and "KW_BTN_SET_SOUND", these keys also appear in the table frame's
// list with the same types. That is no clash, since keys have to be unique only within one screen,
// but a change of type has to be made in both tables.
const std::vector<KeyType> kSetKeys = {
    {"KW_BTN_BACK", "Button"},          {"KW_SCROLLBAR_MUSIC", "ScrollBar"}, {"KW_SCROLLBAR_EFFECT", "ScrollBar"},
    {"KW_GUI_SET_MUSIC", "StyleCtrl"},  {"KW_GUI_SET_EFFECT", "StyleCtrl"},  {"KW_CROP_SET_MUSIC", "Crop"},
    {"KW_CROP_SET_EFFECT", "Crop"},     {"KW_BTN_LOCAL_LAN", "PushButton"},  {"KW_BTN_ANIMATE", "PushButton"},
    {"KW_BTN_LESS_ELEC", "PushButton"}, {"KW_BTN_AUTO_START", "PushButton"}, {"KW_BTN_AUTO_SHARE", "PushButton"},
    {"KW_BTN_QUAKE_ALARM", "PushButton"}, {"KW_BTN_SET_SOUND", "Button"},
};

// "SetSoundPanel" is neither a list type nor one with parts of its own as the collecting code sees
// it. Whatever stands inside it is recorded with the rest of the screen and needs keys that are
// unique there.
const std::vector<KeyType> kSetSoundKeys = {
    {"KW_BTN_BACK", "Button"},      {"KW_SET_SOUND_PANEL", "SetSoundPanel"}, {"KW_BTN_SET_SOUND", "Button"},
    {"KW_TEXT_NAME", "TextCtrl"},   {"KW_MSGBOX_HINT", "MessageBox"},      {"KW_PLAYER_SEX", "Gui"},
};

const std::vector<KeyType> kActivityKeys = {
    {"KW_BTN_BACK", "Button"},     {"KW_ACTIVITY_PANEL", "ActivityPanel"}, {"KW_ACT_NOACT_TEXT", "TextCtrl"},
    {"KW_WEB_SIZE", "Gui"},        {"KW_MSGBOX_HINT", "MessageBox"},
};

// The numbered sign-in slots are not in this table. The site test adds them from the stems below,
// so a change to a slot belongs there. "KW_MSGBOX_ENTER" is a plain "StyleCtrl", while
// "KW_MSGBOX_HINT" is a real "MessageBox". The similar names do not mean the same type.
const std::vector<KeyType> kSiteKeys = {
    {"KW_SITE_PANEL", "SitePanel"},       {"KW_BTN_ROOM_LEFT", "Button"},    {"KW_BTN_ROOM_RIGHT", "Button"},
    {"KW_TEXT_NAME", "TextCtrl"},         {"KW_TEXT_SCORE", "TextCtrl"},     {"KW_PLAYER_SEX", "Gui"},
    {"KW_BTN_BACK", "Button"},            {"KW_BTN_SET", "Button"},          {"KW_BTN_STORE", "Button"},
    {"KW_BTN_ACTIVITY", "Button"},        {"KW_BTN_SIGNIN", "Button"},       {"KW_BTN_QUICK_START", "Button"},
    {"KW_ANI_STORE", "Gui"},              {"KW_ANI_SIGNIN", "Gui"},          {"KW_ACTIVITY_NUM_BACK", "Gui"},
    {"KW_ACTIVITY_NUM", "TextCtrl"},      {"KW_MSGBOX_ENTER", "StyleCtrl"},  {"KW_SITE_ENTER_ANI", "Gui"},
    {"KW_MESSAGE_BOX_CLOSE", "Button"},   {"KW_SIGNIN_PANEL_BACK", "StyleCtrl"}, {"KW_SIGNIN_KXDTIP", "TextCtrl"},
    {"KW_SIGNIN_TOTALTIP", "TextCtrl"},   {"KW_SIGNIN_RANK", "TextCtrl"},    {"KW_SIGNIN_RANK_NUM", "Gui"},
    {"KW_SIGNIN_OK", "Button"},           {"KW_MSGBOX_HINT", "MessageBox"},  {"KW_LOADING_BACK", "StyleCtrl"},
};

// The sign-in panel's five day slots, each key followed by its number.
const std::vector<KeyType> kSigninSlotKeys = {
    {"KW_SIGNIN_DAY", "StyleCtrl"}, {"KW_SIGNIN_DAY_PICS", "Gui"},   {"KW_SIGNIN_DOU", "TextCtrl"},
    {"KW_SIGNIN_DAYS", "Gui"},      {"KW_SIGNIN_DAY_BORDER", "Gui"},
};

// Both "KW_PRIZES_PANEL" and "KW_EXCHANGE_RECORDS_LOGS_PANEL" are "StorePanel" lists, the case for
// which repeated row template keys are allowed. The templates themselves have no rows here.
// Spellings such as "KW_ENOUGHT_EXCHANGE_HINT_PANEL" must stay as they are, because keys are
// matched letter by letter with the layout.
const std::vector<KeyType> kPrizesKeys = {
    {"KW_BTN_BACK", "Button"},
    {"KW_BTN_TELEPHONE_EXCHANGE", "PushButton"},
    {"KW_BTN_EXCHANGE_RECORDS", "PushButton"},
    {"KW_TELEPHONE_FARE_EXCHANGE_PANEL", "StyleCtrl"},
    {"KW_EXCHANGE_RECORDS_PANEL", "StyleCtrl"},
    {"KW_GUI_EXCHANGE_BACK", "StyleCtrl"},
    {"KW_TEXT_EXCHANGE_HINT", "TextCtrl"},
    {"KW_PRIZES_PANEL", "StorePanel"},
    {"KW_CROP_PRIZES", "Crop"},
    {"KW_BTN_PRIZES_TOP", "Button"},
    {"KW_BTN_PRIZES_BOTTOM", "Button"},
    {"KW_PLAYER_POINTS", "TextCtrl"},
    {"KW_ENOUGHT_EXCHANGE_HINT_PANEL", "StyleCtrl"},
    {"KW_EXCHANGE_POINTS_HINT", "TextCtrl"},
    {"KW_EDIT_EXCHANGE_PHONENUM", "EditCtrl"},
    {"BTN_SURE_EXCHANGE", "Button"},
    {"BTN_CANCEL_EXCHANGE", "Button"},
    {"EXCHANGE_HINT_MESSAGE_BOX", "StyleCtrl"},
    {"EXCHANGE_HINT_TEXT", "TextCtrl"},
    {"ExchangeBtnOk", "Button"},
    {"BtnShareExchange", "Button"},
    {"KW_EXCHANGE_RECORDS_LOGS_PANEL", "StorePanel"},
    {"KW_CROP_EXCHANGE_RECORDS", "Crop"},
    {"KW_BTN_EXCHANGE_RECORDS_TOP", "Button"},
    {"KW_BTN_EXCHANGE_RECORDS_BOTTOM", "Button"},
    {"KW_WEB_SIZE", "Gui"},
    {"KW_ACT_NOACT_TEXT", "TextCtrl"},
    {"KW_MSGBOX_HINT", "MessageBox"},
    {"KW_LOADING_BACK", "StyleCtrl"},
};

// Item parts such as "KW_SITE_LOAD_BAR" and "KW_SITE_NUM_EX_1" are listed along with the screen's
// own widgets. This works because a "SitePanel" does not hide its content from the collected keys,
// as a "ChatPanel" would.
const std::vector<KeyType> kResDownKeys = {
    {"KW_BTN_BACK", "Button"},          {"KW_BTN_RES_DOWN_ANIMATE", "PushButton"},
    {"KW_BTN_RES_DOWN_SOUND", "PushButton"}, {"KW_BTN_RES_DOWN_EMOTION", "PushButton"},
    {"KW_BTN_RES_DOWN_SKIN", "PushButton"}, {"KW_CROP_RES_DOWN", "Crop"},
    {"KW_RES_DOWN_PANEL", "SitePanel"}, {"KW_SITE_LOAD_BAR", "LoadBar"},
    {"KW_SITE_NUM_EX_1", "Number"},     {"KW_SITE_TEXT_EX_1", "BMText"},
    {"KW_SITE_BTN_EX_1", "Button"},     {"KW_SITE_BTN_EX_2", "Button"},
    {"KW_SITE_BTN_EX_3", "Button"},     {"KW_SITE_GUI_EX_1", "Gui"},
    {"KW_GUI_PAY_BACK", "StyleCtrl"},   {"KW_TEXT_PAY_HINT", "TextCtrl"},
    {"KW_MSGBOX_HINT", "MessageBox"},
};

// The types of the widget type table, the only ones the layer builds.
const std::set<std::string> kTypes = {
    "Gui",           "Button",        "StyleCtrl",  "TextCtrl",       "EditCtrl",   "BMText",       "ListBox",
    "Number",        "PushButton",    "MovingText", "DragCard",       "PlayCard",   "Clock",        "Mah",
    "HandMah",       "CombMah",       "PlayerMah",  "OutMah",         "WallMah",    "ShowingMah",   "CombMahList",
    "CardsList",     "Buffer",        "MessageBox", "PlayerFace",     "ScrollBar",  "LoadBar",      "Crop",
    "Panel",         "SitePanel",     "RoomPanel",  "RoomGroupPanel", "ChatPanel",  "EmotionPanel", "AnnouncePanel",
    "ActivityPanel", "SetSoundPanel", "StorePanel", "Zoumadeng",      "SitePanelEx"};

// googletest builds a new fixture for each test, so every test sets the search paths and parses
// the layout anew, and nothing carries over from one test to the next. Tests usually take the flat
// map from widgetsOf and hand it to expectKeys. Those that need other attributes or the nesting
// walk the XML tree themselves.
class LayoutTest : public ::testing::Test {
 protected:
  // Key to type of every widget under a screen; a key written twice fails,
  // but for the row templates of a list, the OK buttons of the table's two
  // message boxes (the table area tells them apart by the box that shows)
  // and the emotion panel (in the chat's tab and in the emotion button's
  // own panel; the frame answers either by its key). What lies inside
  // player faces, scroll bars and chat, emotion or announcement panels is
  // not listed: each one's binder looks for its own parts and row templates
  // under the same keys.
  std::map<std::string, std::string> widgetsOf(const std::string& screenKey) {
    // A flat map drops the nesting, so a widget may move to another parent on the same screen
    // without any table changing. The exception is a move into one of the types whose inside is
    // not collected, which makes the key vanish from the map.
    std::map<std::string, std::string> widgets;
    // A missing screen is reported here and gives an empty map, so expectKeys then also fails on
    // its first row. The screen's own key is never in the map, because collecting starts with its
    // children.
    const TiXmlElement* root = screen(*layout, screenKey);
    EXPECT_NE(root, nullptr) << screenKey;
    if (root) collect(*root, screenKey, false, widgets);
    return widgets;
  }

  // Walks depth first in layout order and records each widget before its children. Once inOwnParts
  // is true it stays true for the whole subtree: those widgets are still visited and must have a
  // key and a type, but they are not recorded and may repeat keys.
  static void collect(const TiXmlElement& parent, const std::string& screenKey, bool inOwnParts,
                      std::map<std::string, std::string>& widgets) {
    for (const TiXmlElement* widget = parent.FirstChildElement("GUI"); widget;
         widget = widget->NextSiblingElement("GUI")) {
      const char* key = widget->Attribute("Key");
      const char* type = widget->Attribute("Type");
      // A fatal check leaves only the current call. The remaining siblings on this level are
      // skipped, while the levels above carry on and can report more.
      ASSERT_NE(key, nullptr);
      ASSERT_NE(type, nullptr) << key;
      const std::string name = key;
      // A screen with two lists (the prizes and their records, the
      // lobby's plain and match rooms) gives each its own row templates
      // under the same keys; each binder looks in its own list.
      static const std::set<std::string> kLists = {"StorePanel", "SitePanel", "SitePanelEx"};
      // A parent may have no type, and a null pointer must not reach the set lookup, which would
      // build a string from it. Only the direct parent counts: a widget nested deeper inside a row
      // template is not excused by the list and still needs a key of its own.
      const char* parentType = parent.Attribute("Type");
      const bool listTemplate = parentType && kLists.contains(parentType);
      // The order of the conditions matters. Inside own parts the first one ends the test before
      // emplace runs, which keeps those widgets out of the map. Everywhere else emplace runs, and
      // it never overwrites. With two "KW_MESSAGE_BOX_OK" buttons the first is stored, the second
      // emplace returns false, and the name then excuses it. The map therefore holds the type of
      // the first widget with a key, and the type of a permitted repeat is not compared.
      EXPECT_TRUE(inOwnParts || widgets.emplace(key, type).second || name == "KW_MESSAGE_BOX_OK" ||
                  name == "KW_CHAT_EMOTION_PANEL" || listTemplate)
          << key << " twice in " << screenKey;
      static const std::set<std::string> kOwnParts = {"PlayerFace", "ScrollBar", "ChatPanel", "EmotionPanel",
                                                      "AnnouncePanel"};
      // The flag changes only for the children, so a "ChatPanel" itself is recorded and can be
      // listed in a table, while everything below it is left out.
      collect(*widget, screenKey, inOwnParts || kOwnParts.contains(type), widgets);
    }
  }

  // A missing key ends this call, since the iterator could not be read afterwards, and the rows
  // after it are not checked. A wrong type is only noted and the loop goes on. After adding a
  // missing widget, run again, as further missing keys may show up. The calling test continues in
  // either case.
  static void expectKeys(const std::map<std::string, std::string>& widgets, const std::vector<KeyType>& keys) {
    for (const KeyType& expected : keys) {
      const auto found = widgets.find(expected.key);
      ASSERT_NE(found, widgets.end()) << expected.key;
      EXPECT_EQ(found->second, expected.type) << expected.key;
    }
  }

  // Must stay declared before the layout. Members are initialised in the order of declaration, and
  // loadXml finds the file through the search paths that this object sets. Destruction runs the
  // other way round, so the paths are cleared last.
  AssetPaths paths;
  // Owns the whole XML tree. The element pointers that screen returns, and the attribute strings
  // read from them, point into it and are valid only as long as the fixture lives.
  std::unique_ptr<TiXmlDocument> layout = loadXml("FrameworkConfig.xml");
};

TEST_F(LayoutTest, TheTableFrameHoldsEveryKeyItsUsersLookUpWithItsType) {
  const auto widgets = widgetsOf("KW_FRAMEWORK");
  expectKeys(widgets, kTableKeys);
  // The seat keys are checked in a call of their own, so a key missing from the table above does
  // not stop them from being checked as well.
  std::vector<KeyType> seats;
  // The 42 stems of kSeatKeys times four seats make 168 required keys. A widget that exists for
  // only some of the seats cannot be a stem there. Such keys are written out in kTableKeys, as
  // "KW_PLAYER_REFFACE_0", "_2" and "_3" are, which have no 1.
  for (int seat = 0; seat < 4; ++seat)
    for (const KeyType& family : kSeatKeys) seats.push_back({family.key + std::to_string(seat), family.type});
  expectKeys(widgets, seats);
}

TEST_F(LayoutTest, TheMainMenuHoldsItsButtonMessageBoxAndLoadingLayer) {
  expectKeys(widgetsOf("KW_MAINMENU"), kMainMenuKeys);
  // "KW_LOADING" is a screen of its own, separate from the "KW_LOADING_BACK" widget inside the
  // main menu. Here it only has to exist and hold at least one widget. Its types and size are
  // checked with those of the other screens further down.
  EXPECT_FALSE(widgetsOf("KW_LOADING").empty());
}

TEST_F(LayoutTest, TheHelpHoldsItsTextsTabsWebViewAndSuggestionBox) {
  expectKeys(widgetsOf("KW_HELP"), kHelpKeys);
  // The local pages its tabs open ship beside the layout.
  for (const char* page : {"Help/Help1.html", "Help/Help2.html", "Help/Help4.html"})
    EXPECT_TRUE(std::filesystem::is_regular_file(std::string(ASSETS_SOURCE_DIR) + page)) << page;
}

TEST_F(LayoutTest, TheRegistrationHoldsEveryFormAndBothPanelsKeys) {
  expectKeys(widgetsOf("KW_REGISTER"), kRegisterKeys);
  // The path is joined as plain text, so the source folder macro has to end in a separator. The
  // pages are looked for in the source folder alone, and the engine's search paths play no part.
  // Only their presence is checked, not their content.
  for (const char* page : {"Register/Help.html", "Register/Help5.html"})
    EXPECT_TRUE(std::filesystem::is_regular_file(std::string(ASSETS_SOURCE_DIR) + page)) << page;
}

TEST_F(LayoutTest, TheUserInfoHoldsItsProfileListsAndLoginPanel) {
  expectKeys(widgetsOf("KW_USERINFO"), kUserInfoKeys);
}

TEST_F(LayoutTest, TheStoreHoldsItsStripArrowsAndWaitingPanel) {
  expectKeys(widgetsOf("KW_STORE"), kStoreKeys);
}

TEST_F(LayoutTest, TheBankHoldsBothSidesWithTheirBarsButtonsAndItsBoxes) {
  expectKeys(widgetsOf("KW_BANKINFO"), kBankKeys);
}

TEST_F(LayoutTest, TheSettingsHoldTheirVolumeBarsSwitchesAndTheWayToTheSounds) {
  expectKeys(widgetsOf("KW_SET"), kSetKeys);
}

TEST_F(LayoutTest, TheSoundChoiceHoldsItsListNameAndConfirmationBox) {
  expectKeys(widgetsOf("KW_SETSOUND"), kSetSoundKeys);
}

TEST_F(LayoutTest, TheActivitiesHoldTheirListWebViewAndNoActivityText) {
  expectKeys(widgetsOf("KW_ACTIVITY"), kActivityKeys);
}

TEST_F(LayoutTest, TheSiteHoldsItsRoomRowEnterBoxAndSignInPanelWithItsFiveSlots) {
  // The map is kept because two checks use it, and collecting twice would report any repeated key
  // twice.
  const auto widgets = widgetsOf("KW_SITE");
  expectKeys(widgets, kSiteKeys);
  std::vector<KeyType> slots;
  // Five stems times five slots make 25 keys. "KW_SIGNIN_DAY" and "KW_SIGNIN_DAYS" differ by one
  // letter and stay distinct with the number added: slot 0 needs both "KW_SIGNIN_DAY0", a
  // "StyleCtrl", and "KW_SIGNIN_DAYS0", a "Gui".
  for (int slot = 0; slot < 5; ++slot)
    for (const KeyType& family : kSigninSlotKeys) slots.push_back({family.key + std::to_string(slot), family.type});
  expectKeys(widgets, slots);
}

TEST_F(LayoutTest, ThePrizesHoldBothPagesTheirListsTheConfirmationAndTheHintBox) {
  expectKeys(widgetsOf("KW_PRIZES"), kPrizesKeys);
}

TEST_F(LayoutTest, TheResourcePacksHoldTheirTabsListWithEveryItemPartAndWaitingLayer) {
  expectKeys(widgetsOf("KW_RESDOWN"), kResDownKeys);
}

TEST_F(LayoutTest, EveryScreenIsWrittenAtTheReferenceSizeWithKnownTypes) {
  // The same 14 screen keys are written again in the style control test at the end. A new screen
  // has to be added to both lists to get these checks. The tests for edit controls and for touches
  // need no such entry, because they walk every top-level screen of the layout.
  for (const char* key : {"KW_FRAMEWORK", "KW_MAINMENU", "KW_LOADING", "KW_HELP",
                          "KW_USERINFO", "KW_STORE", "KW_BANKINFO", "KW_SET",
                          "KW_SETSOUND", "KW_ACTIVITY", "KW_REGISTER", "KW_SITE", "KW_PRIZES",
                          "KW_RESDOWN"}) {
    const TiXmlElement* root = screen(*layout, key);
    ASSERT_NE(root, nullptr) << key;
    ASSERT_NE(root->Attribute("RefSize"), nullptr) << key;
    // Compared as text, including the space after the comma, so "960,640" would fail although the
    // numbers are the same.
    EXPECT_STREQ(root->Attribute("RefSize"), "960, 640") << key;
    // Covers just what widgetsOf records. Widgets inside player faces, scroll bars and the chat,
    // emotion and announcement panels are not looked at here, nor is the second of two widgets
    // that may share a key.
    for (const auto& [widget, type] : widgetsOf(key)) EXPECT_TRUE(kTypes.contains(type)) << widget << ": " << type;
  }
}

// A widget that takes no touches ("Capture" F) hands none to its children
// either, so a control that takes touches must not stand inside one: on a
// screen it would be drawn and never answer.
void expectNoDeafControls(const TiXmlElement& parent, const std::string& deafAncestor) {
  // The types treated as controls that need touches. A new interactive type has to be added here
  // as well as to kTypes. If it is missing here, a widget of that type inside one that takes no
  // touches passes without a word.
  static const std::set<std::string> kControls = {
      "Button",     "PushButton",     "ScrollBar", "EditCtrl",     "ListBox",      "Panel",
      "SitePanel",  "RoomGroupPanel", "RoomPanel", "ChatPanel",    "EmotionPanel", "AnnouncePanel",
      "StorePanel", "ActivityPanel",  "SetSoundPanel", "SitePanelEx"};
  for (const TiXmlElement* widget = parent.FirstChildElement("GUI"); widget;
       widget = widget->NextSiblingElement("GUI")) {
    const char* key = widget->Attribute("Key");
    const char* capture = widget->Attribute("Capture");
    // Touches are on by default: a widget without the attribute takes them, and so does one with
    // any value other than exactly "F".
    const bool takesTouches = !capture || std::string(capture) != "F";
    // A control that is itself set to "F" is not reported, even inside a widget that takes no
    // touches, because it was not meant to answer. The walk still goes on into its children.
    if (!deafAncestor.empty() && takesTouches && kControls.contains(widget->Attribute("Type")))
      ADD_FAILURE() << key << " stands inside " << deafAncestor << ", which takes no touches";
    // The whole "or" is the condition of the choice, so the outermost widget without touches is
    // kept. If A has "F", B inside it has "F" too, and a button stands in B, then A's key is
    // passed to B, stays in place for B's children, and the button is reported as standing inside
    // A. The key is passed on for the first time only when no ancestor is set and this widget
    // takes no touches.
    expectNoDeafControls(*widget, !deafAncestor.empty() || takesTouches ? deafAncestor : std::string(key));
  }
}

// An edit control given a picture is built as that picture, which takes no
// text: its back stands beside it as a widget of its own.
TEST_F(LayoutTest, NoEditControlNamesAPicture) {
  // Goes through every top-level screen instead of a list of keys, so a new screen is covered at
  // once. forEachWidget visits what lies below the screen, at any depth and also inside the panels
  // that widgetsOf leaves out, but not the screen element itself.
  for (const TiXmlElement* root = layout->RootElement()->FirstChildElement("GUI"); root;
       root = root->NextSiblingElement("GUI")) {
    forEachWidget(*root, [](const TiXmlElement& widget) {
      if (std::string(widget.Attribute("Type")) == "EditCtrl") {
        EXPECT_EQ(widget.Attribute("Res"), nullptr) << widget.Attribute("Key");
      }
    });
  }
}

TEST_F(LayoutTest, NoControlStandsInsideAWidgetThatTakesNoTouches) {
  for (const TiXmlElement* root = layout->RootElement()->FirstChildElement("GUI"); root;
       root = root->NextSiblingElement("GUI")) {
    // Failures below name only the two widgets, and keys repeat from screen to screen. The trace
    // adds the screen's key to each message.
    SCOPED_TRACE(root->Attribute("Key"));
    // The empty string means that no ancestor without touches has been met yet. The screen
    // element's own "Capture" is not considered, as the check begins with its children.
    expectNoDeafControls(*root, "");
  }
}

// The two attributes are checked on every matching widget of the table, however deep, and not only
// on those that the key tables name.
TEST_F(LayoutTest, EveryTileWidgetNamesTheTileSetAndItsSeat) {
  const TiXmlElement* root = screen(*layout, "KW_FRAMEWORK");
  ASSERT_NE(root, nullptr);
  int tileWidgets = 0;
  forEachWidget(*root, [&](const TiXmlElement& widget) {
    const std::string type = widget.Attribute("Type");
    // The choice is by type, not by key. Other tile types, such as "HandMah" and "ShowingMah",
    // pass by without these checks.
    if (type != "PlayerMah" && type != "OutMah" && type != "WallMah") return;
    ++tileWidgets;
    // Both start values lie outside what is accepted. TinyXML leaves the variable untouched when
    // the attribute is missing, so the value checks fail as well instead of passing by chance.
    int group = 0, local = -1;
    EXPECT_EQ(widget.QueryIntAttribute("GroupID", &group), TIXML_SUCCESS) << widget.Attribute("Key");
    EXPECT_EQ(group, 1) << widget.Attribute("Key");
    EXPECT_EQ(widget.QueryIntAttribute("Local", &local), TIXML_SUCCESS) << widget.Attribute("Key");
    EXPECT_TRUE(local >= 0 && local <= 3) << widget.Attribute("Key");
  });
  // Guards against a walk that matches nothing and so checks nothing. It is a loose minimum: the
  // seat table alone asks for five stems of these types at four seats, 20 widgets, and
  // "KW_TO_SPECF_MAH" is one more.
  EXPECT_GE(tileWidgets, 16);
}

// A style control cuts its pieces from its animation's frames: only the
// nine-slice counts build, and pieces differ in size. Frames all of one size
// are the states of one picture (digits, winds, levels, a spinner), which a
// plain widget shows one at a time.
TEST_F(LayoutTest, EveryStyleControlNamesAnAnimationOfNineSlicePieces) {
  std::map<std::string, std::set<std::string>> frameSizes;  // animation to its frames' sizes
  // Counted apart from the sizes, because the set merges equal ones: four frames of one size give
  // a count of 4 but a set with a single entry. The last check needs both numbers.
  std::map<std::string, int> frameCounts;
  // All resource files go into the same two maps before any widget is checked, since a widget
  // gives just an animation's name and not its file. If a name occurs in two files, their frames
  // are added together, which changes the count judged below.
  for (const std::string& file : resourceFiles()) {
    const auto resources = loadXml(file);
    // The search starts at the document and not at a root element, because the animations stand
    // side by side at the top level of a resource file.
    for (const TiXmlElement* a = resources->FirstChildElement("Animation"); a; a = a->NextSiblingElement("Animation")) {
      const std::string name = a->Attribute("name");
      for (const TiXmlElement* f = a->FirstChildElement("Frame"); f; f = f->NextSiblingElement("Frame")) {
        // A frame without a range gives an empty string. It still counts as a frame, and all such
        // frames share one size entry.
        const std::string range = f->Attribute("texrange") ? f->Attribute("texrange") : "";
        // Keeps the text after the second comma, which is the size without the position:
        // "10,20,32,48" becomes "32,48", so two frames at different places but of equal size give
        // one entry. Sizes are compared as text, so "32,48" and "32, 48" would count as two. With
        // fewer than two commas the search wraps to the start and the whole string is kept.
        frameSizes[name].insert(range.substr(range.find(',', range.find(',') + 1) + 1));
        ++frameCounts[name];
      }
    }
  }
  // The numbers of frames a style control can be built from. An animation of ten digits fails on
  // its count alone, while one with four or eight equal states gets past this check and is caught
  // by the sizes.
  const std::set<int> pieces = {1, 2, 3, 4, 8, 9};
  for (const char* key : {"KW_FRAMEWORK", "KW_MAINMENU", "KW_LOADING", "KW_HELP",
                          "KW_USERINFO", "KW_STORE", "KW_BANKINFO", "KW_SET",
                          "KW_SETSOUND", "KW_ACTIVITY", "KW_REGISTER", "KW_SITE", "KW_PRIZES",
                          "KW_RESDOWN"}) {
    const TiXmlElement* root = screen(*layout, key);
    ASSERT_NE(root, nullptr) << key;
    forEachWidget(*root, [&](const TiXmlElement& widget) {
      const char* res = widget.Attribute("Res");
      // A style control without a picture is passed over, since it has no animation to judge.
      if (std::string(widget.Attribute("Type")) != "StyleCtrl" || !res) return;
      const std::string where = std::string(widget.Attribute("Key")) + ": " + res;
      // Has to come before the lookups with square brackets, which would add an empty entry for an
      // unknown name. A failure leaves only the lambda for this widget, and the walk goes on to
      // the next one.
      ASSERT_TRUE(frameCounts.contains(res)) << where;
      const int count = frameCounts[res];
      EXPECT_TRUE(pieces.contains(count)) << where << " has " << count << " frames";
      // A single frame always has one size, so it is exempt. For example, nine frames of sizes
      // "16,16" and "32,16" give two entries and pass, while eight frames that are all "24,24"
      // have a permitted count but one entry, and fail.
      if (count > 1) {
        EXPECT_GT(frameSizes[res].size(), 1u) << where << " is one picture in states";
      }
    });
  }
}

}  // namespace
}  // namespace assets::test
