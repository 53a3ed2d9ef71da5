/*
 * Draws the pictures of the user interface in code: cloth, panels, buttons, digits, clock, dice,
 * effects and signs. The steps work alike: each opens a resource set, fills an atlas of its own,
 * declares animations over it and writes it out. An animation is mostly given by its first index
 * and a frame count, so its frames must be added to the atlas one after another, and the order of
 * adding is the frame order. Several steps also put their frames side by side in a strip and pass
 * it to output.show. Many steps add to the same resource set, so the order of calls in
 * WidgetArt::write sets the order of its contents.
 */
#include "assets/gen/WidgetArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace assetgen {

namespace {

constexpr Color kWhite = Color::rgb(0xFFFFFF);
constexpr Color kGold = Color::rgb(0xF4C542);
// Opaque: what a panel covers must not show through its text.
constexpr Color kDarkPanel = Color::rgb(0x0E2A1C);
constexpr Color kRed = Color::rgb(0xE0402F);

// A small deterministic noise source, so that the cloth is the same on
// every build.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  float next() {
    // Unsigned arithmetic wraps at 32 bits by definition, so one seed gives the same sequence on
    // every platform.
    state_ = state_ * 1664525u + 1013904223u;
    // Uses the upper 24 bits, as the low bits of such a generator repeat quickly. 24 bits fit a
    // float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }

 private:
  std::uint32_t state_;
};

// Cuts a panel picture into the nine pieces of a nine-slice animation
// (corners, edges and middle, row by row) and declares it.
void declareNineSlice(Output& output, ResourceSet& set, Atlas& atlas, const std::string& group, const std::string& name,
                      const Canvas& base, int corner) {
  // The corner must be less than half of either side, or nothing is left for the middle. A 64 by
  // 64 panel with corner 20 is cut into 20, 24 and 20.
  const int w = base.width(), h = base.height(), mw = w - 2 * corner, mh = h - 2 * corner;
  const int xs[] = {0, corner, w - corner}, ws[] = {corner, mw, corner};
  const int ys[] = {0, corner, h - corner}, hs[] = {corner, mh, corner};
  int first = -1;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const int index = atlas.add(base.crop(xs[column], ys[row], ws[column], hs[row]));
      // Only the first index is kept; the nine pieces must stay together in the atlas for the run
      // below.
      if (first < 0) first = index;
    }
  AnimationSpec spec = atlas.animation(first, 9);
  // The size is that of the whole panel, not that of the corner piece which is its first frame.
  spec.width = w, spec.height = h;
  set.animation(group, name, spec);
  // The uncut picture is handed over too, since no single frame holds it.
  output.keep(group + "." + name, base);
}

}  // namespace

const std::vector<ButtonSpec>& WidgetArt::buttons() {
  // Name, label, colour, width, height, frames and round. Three frames are normal, pressed and
  // disabled; two are unchecked and checked; one is a fixed look. In a label with a bar, the part
  // before it belongs to the checked frame and the part after it to the unchecked one. Round
  // entries need equal width and height, because the disc is sized from the width alone.
  static const std::vector<ButtonSpec> specs = {
      {"BtnStart", "开始", 0x2E9E4F, 120, 50, 3, false},
      {"BtnChangeSeat", "换桌", 0x2F6FB8, 120, 50, 3, false},
      {"BtnTrust", "托管", 0x2F6FB8, 96, 44, 3, false},
      {"BtnNotTrust", "取消托管", 0xE07B1A, 150, 50, 3, false},
      {"BtnLeave", "离开", 0xC8392B, 96, 44, 3, false},
      {"BtnSet", "设置", 0x2F6FB8, 96, 44, 3, false},
      {"BtnChat", "聊天", 0x2F6FB8, 96, 44, 3, false},
      {"BtnEmotion", "表情", 0x2F6FB8, 96, 44, 3, false},
      {"BtnRobot", "机器人", 0x7B4FB8, 110, 44, 3, false},
      {"BtnSanZhuo", "散桌", 0xC8392B, 110, 44, 3, false},
      {"BtnOK", "确定", 0x2E9E4F, 110, 46, 3, false},
      {"BtnCancel", "取消", 0xC8392B, 110, 46, 3, false},
      {"BtnContinue", "继续比赛", 0x2E9E4F, 150, 50, 3, false},
      {"BtnSend", "发送", 0x2E9E4F, 90, 40, 3, false},
      {"BtnOut", "出牌", 0xE07B1A, 110, 46, 3, false},
      {"BtnToOnline", "联网对战", 0x2F6FB8, 140, 46, 3, false},
      {"BtnReset", "重新开始", 0xE07B1A, 140, 46, 3, false},
      {"BtnTask", "任务", 0x7B4FB8, 96, 44, 3, false},
      {"BtnExit", "退出游戏", 0xC8392B, 140, 46, 3, false},
      {"BtnAgain", "再来一局", 0x2E9E4F, 150, 50, 3, false},
      {"BtnSpecfHand", "设手牌", 0x7B4FB8, 110, 42, 3, false},
      {"BtnSpecfDF", "设单放", 0x7B4FB8, 110, 42, 3, false},
      {"BtnSpecfWall", "设牌墙", 0x7B4FB8, 110, 42, 3, false},
      {"BtnSpecfEnd", "完成", 0x2E9E4F, 110, 42, 3, false},
      {"BtnSpecfReq", "申请", 0x2F6FB8, 110, 42, 3, false},
      {"ActChow", "吃", 0x2E9E4F, 76, 76, 3, true},
      {"ActPung", "碰", 0x2F6FB8, 76, 76, 3, true},
      {"ActKong", "杠", 0x7B4FB8, 76, 76, 3, true},
      {"ActHu", "胡", 0xD9342B, 84, 84, 3, true},
      {"ActWait", "听", 0xE07B1A, 76, 76, 3, true},
      {"ActReplace", "补", 0x2A9D9D, 76, 76, 3, true},
      {"ActCancel", "过", 0x6E7A80, 76, 76, 3, true},
      {"BtnMenu", "菜单", 0x35505E, 64, 40, 1, false},
      {"BtnExitMenu", "退出", 0x8E3B32, 64, 40, 1, false},
      {"BtnClose", "×", 0xC8392B, 40, 40, 1, true},
      {"TabCommon", "常用语", 0x3F8FE8, 100, 38, 2, false},
      {"TabEmotion", "表情", 0x3F8FE8, 100, 38, 2, false},
      {"TabHistory", "记录", 0x3F8FE8, 100, 38, 2, false},
      {"Switch", "开|关", 0x2E9E4F, 72, 34, 2, false},
      {"BtnBack", "返回", 0x35505E, 96, 44, 3, false},
      {"BtnSubmit", "提交", 0x2E9E4F, 110, 46, 3, false},
      {"BtnDeposit", "存款", 0x2E9E4F, 110, 46, 3, false},
      {"BtnTakeout", "取款", 0xE07B1A, 110, 46, 3, false},
      {"BtnPlus", "+", 0x2F6FB8, 40, 40, 3, true},
      {"BtnMinus", "-", 0x2F6FB8, 40, 40, 3, true},
      {"BtnSetSound", "通知声音", 0x7B4FB8, 130, 46, 3, false},
      {"SoundChoice", " ", 0x3F8FE8, 200, 46, 3, false},
      {"ActivityRow", " ", 0x35505E, 600, 56, 3, false},
      {"TabRule", "游戏规则", 0x3F8FE8, 130, 46, 2, false},
      {"TabQuestion", "常见问题", 0x3F8FE8, 130, 46, 2, false},
      {"TabVision", "版本信息", 0x3F8FE8, 130, 46, 2, false},
      {"TabSuggest", "意见反馈", 0x3F8FE8, 130, 46, 2, false},
      {"BtnRecharge", "充值", 0xE07B1A, 110, 46, 3, false},
      {"BtnBank", "银行", 0x2F6FB8, 110, 46, 3, false},
      {"BtnRename", "改名", 0x2E9E4F, 90, 40, 3, false},
      {"BtnModify", "保存资料", 0x2E9E4F, 130, 46, 3, false},
      {"BtnProvince", "选择省份", 0x3F8FE8, 120, 40, 3, false},
      {"BtnCity", "选择城市", 0x3F8FE8, 120, 40, 3, false},
      {"BtnChangeUser", "切换账号", 0x7B4FB8, 140, 46, 3, false},
      {"BtnLogin", "登录", 0x2E9E4F, 110, 46, 3, false},
      {"BtnAnony", "游客登录", 0x6E7A80, 130, 46, 3, false},
      {"BtnRegister", "注册", 0xE07B1A, 110, 46, 3, false},
      {"BtnUserList", "账号", 0x35505E, 70, 40, 3, false},
      {"BtnSaveKey", "记住密码", 0x2E9E4F, 120, 36, 1, false},
      {"BtnUnsaveKey", "不记密码", 0x6E7A80, 120, 36, 1, false},
      {"TabPlmr", "通行证", 0x3F8FE8, 105, 40, 2, false},
      {"TabMorvanta", "用户名", 0x3F8FE8, 105, 40, 2, false},
      {"TabLumen", "Lumen", 0x3F8FE8, 105, 40, 2, false},
      {"CheckMan", "男", 0xE07B1A, 60, 38, 2, false},
      {"BtnGoods", "道具", 0x2A9D9D, 140, 190, 3, false},
      {"BtnArrowLeft", "←", 0x35505E, 44, 60, 3, false},
      {"BtnArrowRight", "→", 0x35505E, 44, 60, 3, false},
      {"SiteCard", " ", 0x2A9D9D, 140, 190, 3, false},
      {"PrizeCard", " ", 0x2A9D9D, 220, 190, 3, false},
      {"BtnQuickStart", "快速开始", 0xE07B1A, 150, 50, 3, false},
      {"BtnSignIn", "签到", 0x8E44AD, 110, 46, 3, false},
      {"BtnShare", "分享", 0x2F6FB8, 110, 46, 3, false},
      {"TabExchange", "话费兑换", 0x3F8FE8, 130, 46, 2, false},
      {"TabRecords", "兑换记录", 0x3F8FE8, 130, 46, 2, false},
      {"ArrowUp", "↑", 0x35505E, 60, 44, 3, false},
      {"ArrowDown", "↓", 0x35505E, 60, 44, 3, false},
      {"CheckBug", "问题", 0xE07B1A, 90, 38, 2, false},
      {"CheckSug", "建议", 0xE07B1A, 90, 38, 2, false},
      {"CheckCom", "其他", 0xE07B1A, 90, 38, 2, false},
      {"CheckWoman", "女", 0xE07B1A, 60, 38, 2, false},
      {"CheckAgree", "同意", 0x2E9E4F, 70, 34, 2, false},
      {"TabMobile", "手机注册", 0x3F8FE8, 130, 40, 2, false},
      {"TabCustomer", "用户名注册", 0x3F8FE8, 130, 40, 2, false},
      {"TabQuick", "快速注册", 0x3F8FE8, 130, 40, 2, false},
      {"MarkPanel", "×|√", 0xC8392B, 34, 34, 2, true},
      {"MarkName", "√|×", 0x2E9E4F, 34, 34, 2, true},
      {"BtnRefresh", "刷新", 0x2F6FB8, 96, 44, 3, false},
      {"BtnNextStep", "下一步", 0x2E9E4F, 110, 46, 3, false},
      {"BtnPreStep", "上一步", 0x35505E, 110, 46, 3, false},
      {"BtnGetCode", "请稍候|获取验证码", 0x6E7A80, 130, 40, 2, false},
      {"BtnGetPicture", "获取图片码", 0x2F6FB8, 130, 40, 3, false},
      {"BtnQuickReg", "一键注册", 0xE07B1A, 150, 50, 3, false},
      {"TabResAnimate", "动画", 0x3F8FE8, 110, 40, 2, false},
      {"TabResSound", "声音", 0x3F8FE8, 110, 40, 2, false},
      {"TabResEmotion", "表情", 0x3F8FE8, 110, 40, 2, false},
      {"TabResSkin", "皮肤", 0x3F8FE8, 110, 40, 2, false},
      {"ResRow", " ", 0x35505E, 640, 76, 3, false},
      {"BtnResDownload", "下载", 0x2E9E4F, 90, 40, 3, false},
      {"BtnResApply", "应用", 0x2F6FB8, 90, 40, 3, false},
      {"BtnResPause", "暂停", 0xE07B1A, 90, 40, 3, false},
      {"ResApplied", "已应用", 0x6E7A80, 90, 40, 1, false},
  };
  return specs;
}

void WidgetArt::write(Output& output) const {
  writeCloth(output);
  writePanels(output);
  writeButtons(output);
  writeDigits(output);
  writeClock(output);
  writeStatus(output);
  writeFaces(output);
  writeDice(output);
  writeEffects(output);
  writeSigns(output);
  writeFocusAndParticles(output);
  writeCards(output);
  writeLobby(output);
  writeLogo(output);
}

Canvas WidgetArt::label(int width, int height, const std::string& text, int size, Color colour, Color back) const {
  Canvas c(width, height);
  // A back colour with alpha 0 means no plate at all, just the characters, as used for the percent
  // and times signs.
  if (back.a) c.roundRect(0, 0, static_cast<float>(width), static_cast<float>(height), height / 2.5f, back);
  // The size is used as given and not fitted to the width, so the caller must choose one that
  // suits the text.
  font_.drawCentred(c, text, width / 2.0f, height / 2.0f, size, colour, true);
  return c;
}

void WidgetArt::writeCloth(Output& output) const {
  ResourceSet& set = output.resources("Res/Game.xml");
  Canvas cloth(960, 640);
  // The seed is fixed and one value is drawn per pixel, row by row. Another seed, loop order or
  // number of draws would change the whole picture.
  Noise noise(20240601u);
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 960; ++x) {
      // An elliptical distance from the centre: 0 in the middle and about 1.15 in the corners.
      const float d = std::hypot((x - 480.0f) / 560.0f, (y - 320.0f) / 420.0f);
      // The light falls with the square of the distance, from 1.08 in the middle to about 0.62 in
      // the corners. The noise moves it by at most 0.03 either way.
      const float light = 1.08f - 0.35f * d * d + (noise.next() - 0.5f) * 0.06f;
      cloth.set(x, y, Color::rgb(0x1F7048).scaled(light));
    }
  // The frames come after the loop, which sets every pixel and would wipe them out.
  cloth.roundFrame(150, 92, 660, 420, 40, 2, Color::rgb(0xFFFFFF, 40));
  cloth.roundFrame(0, 0, 960, 640, 0, 6, Color::rgb(0x3B2412));
  Atlas atlas("Game.Cloth", "Game/cloth.png", 1024);
  const int index = atlas.add(cloth);
  output.writeAtlas(set, atlas);
  output.animation(set, atlas, "Game", "TableCloth", index, 1);
}

void WidgetArt::writePanels(Output& output) const {
  ResourceSet& set = output.resources("Res/Common.xml");
  Atlas atlas("Common.Panels", "Common/panels.png", 512);
  Canvas panel(64, 64);
  panel.roundRect(0, 0, 64, 64, 14, kDarkPanel);
  panel.roundFrame(0, 0, 64, 64, 14, 3, kGold);
  // The corner of 20 is larger than the radius of 14, so the whole curve lies in the corner pieces
  // and the edge pieces are straight and can be stretched.
  declareNineSlice(output, set, atlas, "Common", "Panel", panel, 20);
  Canvas dialog(64, 64);
  dialog.roundRect(0, 0, 64, 64, 14, Color::rgb(0xF7EBD0));
  dialog.roundFrame(0, 0, 64, 64, 14, 4, Color::rgb(0x9C6A2E));
  declareNineSlice(output, set, atlas, "Common", "Dialog", dialog, 20);
  Canvas bubble(48, 48);
  bubble.roundRect(0, 0, 48, 48, 16, Color::rgb(0xFFFFFF, 235));
  bubble.roundFrame(0, 0, 48, 48, 16, 2, Color::rgb(0x8AA0B0));
  // The radius is 16 here, so the corner of 18 still covers the curve and leaves a middle of 12.
  declareNineSlice(output, set, atlas, "Common", "Bubble", bubble, 18);
  Canvas nameBack(40, 28);
  nameBack.roundRect(0, 0, 40, 28, 12, Color::rgb(0x000000, 140));
  // At a height of 28 the two corners of 13 leave a middle row only 2 pixels high, so the picture
  // cannot get much lower with this corner.
  declareNineSlice(output, set, atlas, "Common", "NameBack", nameBack, 13);
  Canvas bar(40, 16);
  // The radius is half the height, which makes both ends of the bar half circles. The fill below
  // has the same size and radius, so it covers the same outline.
  bar.roundRect(0, 0, 40, 16, 8, Color::rgb(0x0B1A12, 200));
  bar.roundFrame(0, 0, 40, 16, 8, 1.5f, Color::rgb(0x7FA08A));
  const int barIndex = atlas.add(bar);
  output.animation(set, atlas, "Common", "BarBack", barIndex, 1);
  Canvas fill(40, 16);
  fill.roundRect(0, 0, 40, 16, 8, Color::rgb(0x3FBF6A));
  const int fillIndex = atlas.add(fill);
  output.animation(set, atlas, "Common", "BarFill", fillIndex, 1);
  Canvas thumb(28, 28);
  thumb.circle(14, 14, 13, kGold);
  thumb.circle(14, 14, 8, Color::rgb(0xFFF2C0));
  const int thumbIndex = atlas.add(thumb);
  output.animation(set, atlas, "Common", "BarThumb", thumbIndex, 1);
  // A download's progress: a long bar, its fill and the percent sign.
  Canvas longBar(160, 16);
  longBar.roundRect(0, 0, 160, 16, 8, Color::rgb(0x0B1A12, 200));
  longBar.roundFrame(0, 0, 160, 16, 8, 1.5f, Color::rgb(0x7FA08A));
  // The picture is added inside the call, which hands its new index straight to the declaration.
  // That works for single frames, where no first index has to be remembered.
  output.animation(set, atlas, "Common", "LongBarBack", atlas.add(longBar), 1);
  Canvas longFill(160, 16);
  longFill.roundRect(0, 0, 160, 16, 8, Color::rgb(0x3FBF6A));
  output.animation(set, atlas, "Common", "LongBarFill", atlas.add(longFill), 1);
  output.animation(set, atlas, "Common", "PercentSign",
                   atlas.add(label(24, 24, "%", 18, Color::rgb(0xFFFFFF), Color::rgb(0x000000, 0))), 1);
  // A cell of the pickers and phrase lists, as a button's three looks:
  // faint, brighter while pressed, faint again when disabled.
  Canvas cell(52, 52), cellPressed(52, 52);
  cell.roundRect(0, 0, 52, 52, 10, Color::rgb(0xFFFFFF, 36));
  cellPressed.roundRect(0, 0, 52, 52, 10, Color::rgb(0xFFFFFF, 110));
  const int cellIndex = atlas.add(cell);
  atlas.add(cellPressed);
  // The faint cell is added a second time so that the disabled look is a real third frame right
  // after the pressed one.
  atlas.add(cell);
  output.animation(set, atlas, "Common", "Cell", cellIndex, 3);
  // One flat colour over the whole picture, so scaling it to any size does not show.
  Canvas veil(16, 16, Color::rgb(0x000000, 150));
  const int veilIndex = atlas.add(veil);
  output.animation(set, atlas, "Common", "Veil", veilIndex, 1);
  output.writeAtlas(set, atlas);
}

// Draws one look of a button. For two-frame buttons the state means unchecked or checked, for the
// others normal, pressed or disabled; the first block turns the first meaning into the second.
Canvas WidgetArt::button(const ButtonSpec& spec, int state) const {
  const float w = static_cast<float>(spec.width), h = static_cast<float>(spec.height);
  Color base = Color::rgb(spec.colour);
  std::string text = spec.label;
  if (spec.frames == 2) {
    // Unchecked is the dim look of the button, checked its own colour.
    const std::size_t bar = text.find('|');
    // For "开|关" the checked state 1 takes "开" and state 0 takes "关". A label without a bar is the
    // same in both.
    if (bar != std::string::npos) text = state == 1 ? text.substr(0, bar) : text.substr(bar + 1);
    if (state == 0) base = Color::rgb(0x4A5560);
    // Label and colour are chosen by now. Without this reset a checked button would also be
    // darkened and shrunk like a pressed one.
    state = 0;
  }
  if (state == 1) base = base.scaled(0.75f);
  if (state == 2) base = Color::rgb(0x8A8A8A);
  Canvas c(spec.width, spec.height);
  // The pressed look is 1.5 pixels smaller on every side, so the button seems to give way.
  const float inset = state == 1 ? 1.5f : 0.0f;
  if (spec.round) {
    // Taken from the width alone: 76 pixels give a radius of 37, less the inset, and the one pixel
    // left over makes room for the shadow set one pixel lower.
    const float r = w / 2 - 1 - inset;
    c.circle(w / 2, h / 2 + 1, r, Color::rgb(0x000000, 90));
    c.circle(w / 2, h / 2, r, base);
    c.ring(w / 2, h / 2, r, 3, kWhite.withAlpha(state == 2 ? 120 : 230));
    // A faint white disc above the middle, drawn over the colour but before the text, gives a
    // shine that does not pale the label.
    c.circle(w / 2, h / 2 - r * 0.35f, r * 0.6f, kWhite.withAlpha(40));
    // Round buttons take half the height as text size without looking at the length, so their
    // labels must stay very short.
    font_.drawCentred(c, text, w / 2, h / 2, static_cast<int>(h * 0.5f), kWhite, true);
    return c;
  }
  const float r = h / 3;
  // The shadow lies two pixels lower than the body. Both are two pixels less high than the
  // picture, so the shadow still ends inside it.
  c.roundRect(inset, inset + 2, w - 2 * inset, h - 2 - 2 * inset, r, Color::rgb(0x000000, 90));
  c.roundRect(inset, inset, w - 2 * inset, h - 2 - 2 * inset, r, base);
  c.roundRect(inset + 3, inset + 3, w - 2 * inset - 6, (h - 2) / 2 - 3, r / 1.5f, kWhite.withAlpha(45));
  c.roundFrame(inset, inset, w - 2 * inset, h - 2 - 2 * inset, r, 2, kWhite.withAlpha(state == 2 ? 110 : 200));
  // The smaller of 48 percent of the height and the width, less 16, shared among the characters.
  // Five letters on 105 by 40 get min(19, 17) = 17. Characters are counted after decoding, since a
  // Chinese one takes three bytes, and the lower limit of 1 avoids a division by zero for an empty
  // label.
  const int size = std::min(static_cast<int>(h * 0.48f),
                            static_cast<int>((w - 16) / std::max<std::size_t>(1, decodeUtf8(text).size())));
  font_.drawCentred(c, text, w / 2, (h - 2) / 2, size, state == 2 ? Color::rgb(0xDDDDDD) : kWhite, true);
  return c;
}

void WidgetArt::writeButtons(Output& output) const {
  ResourceSet& set = output.resources("Res/Game.xml");
  Atlas atlas("Game.Buttons", "Game/buttons.png", 1024);
  for (const ButtonSpec& spec : buttons()) {
    int first = -1;
    for (int state = 0; state < spec.frames; ++state) {
      // The looks of one button are added one after another, so state s is found at first + s,
      // both here and in the strip below.
      const int index = atlas.add(button(spec, state));
      if (first < 0) first = index;
    }
    AnimationSpec animation = atlas.animation(first, spec.frames);
    // The pressed look clicks: frame 1 of a three-frame button, the only
    // frame of a one-frame button, both looks of a push button.
    if (spec.frames == 2) animation.frames[0].effect = "Game.snd_Click";
    animation.frames[spec.frames == 1 ? 0 : 1].effect = "Game.snd_Click";
    output.animation(set, atlas, "Game", spec.name, animation, first);
    // The looks stand side by side with gaps of 4 and none after the last: three frames of 120
    // make 3 * 120 + 2 * 4 = 368.
    Canvas strip(spec.width * spec.frames + 4 * (spec.frames - 1), spec.height);
    for (int state = 0; state < spec.frames; ++state)
      strip.draw(atlas.picture(first + state), state * (spec.width + 4), 0);
    output.show(std::string("Game.") + spec.name, strip);
  }
  // All buttons share this atlas, so it is written only after the loop has added the last one.
  output.writeAtlas(set, atlas);
}

void WidgetArt::writeDigits(Output& output) const {
  ResourceSet& set = output.resources("Res/Game.xml");
  Atlas atlas("Game.Digits", "Game/digits.png", 512);
  // The order fixes the frame numbers: sign s in colour k is frame 12 * k + s. Plus is 10 and
  // minus 11 in yellow, 22 and 23 in red.
  static const char* const kSigns[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "-"};
  const Color styles[] = {Color::rgb(0xFFD34D), Color::rgb(0xFF4A3A)};
  int first = -1;
  for (const Color colour : styles)
    for (const char* sign : kSigns) {
      Canvas digit(22, 30);
      // A dark copy, slightly larger and set off to the lower right, goes first and remains as an
      // outline and shadow around the coloured sign.
      font_.drawCentred(digit, sign, 11.5f, 16, 30, Color::rgb(0x3A1A00), true);
      font_.drawCentred(digit, sign, 11, 15, 28, colour, true);
      const int index = atlas.add(digit);
      if (first < 0) first = index;
    }
  output.animation(set, atlas, "Game", "Number", first, 24);
  // The clock digits are a second run with a smaller cell, so they need a first index of their
  // own.
  int time = -1;
  for (int d = 0; d < 10; ++d) {
    Canvas digit(16, 24);
    font_.drawCentred(digit, std::to_string(d), 8, 12, 22, kWhite, true);
    const int index = atlas.add(digit);
    if (time < 0) time = index;
  }
  output.animation(set, atlas, "Game", "TimeDigits", time, 10);
  // The colon is drawn as two dots and declared alone, because its cell is narrower than that of
  // the digits.
  Canvas colon(10, 24);
  colon.circle(5, 8, 2, kWhite);
  colon.circle(5, 17, 2, kWhite);
  const int colonIndex = atlas.add(colon);
  output.animation(set, atlas, "Game", "TimeColon", colonIndex, 1);
  output.writeAtlas(set, atlas);

  Canvas strip(24 * 12, 64);
  // Twelve signs to a row in cells of 24 by 32: frame 13 goes to column 1, row 1, at (24, 32).
  // That puts each colour in its own row.
  for (int i = 0; i < 24; ++i) strip.draw(atlas.picture(first + i), (i % 12) * 24, (i / 12) * 32);
  output.show("Game.Number", strip);
  Canvas clockStrip(18 * 10, 24);
  for (int i = 0; i < 10; ++i) clockStrip.draw(atlas.picture(time + i), i * 18, 0);
  output.show("Game.TimeDigits", clockStrip);
}

void WidgetArt::writeClock(Output& output) const {
  ResourceSet& set = output.resources("Res/Game.xml");
  Atlas atlas("Game.Clock", "Game/clock.png", 512);
  int face = -1;
  for (int frame = 0; frame < 4; ++frame) {
    Canvas c(88, 88);
    // Frame 0 is the calm clock with a gold ring. Frames 1 and 3 have a red ring, and frame 2
    // mixes in half yellow, so the ring flickers.
    const Color ring = frame == 0 ? kGold : kRed.mixed(Color::rgb(0xFFE000), frame == 2 ? 0.5f : 0.0f);
    // The glow grows with the frame, with alpha 110, 160 and 210. It is drawn before the dial,
    // which covers its middle and leaves a halo.
    if (frame) c.glow(44, 44, 44, kRed.withAlpha(static_cast<std::uint8_t>(60 + 50 * frame)));
    c.circle(44, 44, 36, Color::rgb(0x10261A));
    c.ring(44, 44, 36, 5, ring);
    for (int tick = 0; tick < 12; ++tick) {
      // Twelve ticks a twelfth of a turn apart, drawn between the radii 27 and 31, inside the ring
      // at 36.
      const float a = tick * 3.14159265f / 6;
      c.line(44 + 27 * std::cos(a), 44 + 27 * std::sin(a), 44 + 31 * std::cos(a), 44 + 31 * std::sin(a), 2,
             ring.withAlpha(200));
    }
    const int index = atlas.add(c);
    if (face < 0) face = index;
  }
  AnimationSpec faceSpec = atlas.animation(face, 4);
  // Sets the time of each of the four frames; the pictures in the atlas are not touched.
  for (AniFrameSpec& frame : faceSpec.frames) frame.waittime = 10;
  output.animation(set, atlas, "Game", "ClockFace", faceSpec, face);
  // The pointer has the size of the dial's picture with its tip level with the centre, so both
  // turn and align around the same point.
  Canvas pointer(88, 88);
  // Rotation 0 points at seat 0, the left.
  pointer.polygon({{2, 44}, {14, 34}, {14, 54}}, kGold);
  const int pointerIndex = atlas.add(pointer);
  output.animation(set, atlas, "Game", "ClockPointer", pointerIndex, 1);
  Canvas blink(100, 100);
  blink.glow(50, 50, 50, kRed.withAlpha(220));
  const int blinkIndex = atlas.add(blink);
  output.animation(set, atlas, "Game", "ClockBlink", blinkIndex, 1);
  output.writeAtlas(set, atlas);
  Canvas strip(92 * 4, 88);
  for (int i = 0; i < 4; ++i) strip.draw(atlas.picture(face + i), i * 92, 0);
  // The pointer is laid over the first dial in the strip only.
  strip.draw(pointer, 0, 0);
  output.show("Game.ClockFace", strip);
}

void WidgetArt::writeStatus(Output& output) const {
  ResourceSet& set = output.resources("Res/Game.xml");
  Atlas atlas("Game.Status", "Game/status.png", 512);
  int wifi = -1;
  for (int level = 0; level < 4; ++level) {
    Canvas c(32, 26);
    for (int arc = 0; arc < 3; ++arc) {
      // The level is the number of lit arcs: at 0 all three are faint, and at 3 all are bright.
      // The dot below lights up from level 1.
      const Color colour = arc < level ? kWhite : kWhite.withAlpha(60);
      const float r = 8.0f + arc * 7.0f;
      for (int step = 0; step <= 12; ++step) {
        // Runs from 1.25 to 1.75 times pi. As y grows downwards, that is the quarter circle above
        // the dot. Thirteen small circles close together make up each arc.
        const float a = 3.14159265f * (1.25f + 0.5f * step / 12.0f);
        c.circle(16 + r * std::cos(a), 24 + r * std::sin(a), 1.6f, colour);
      }
    }
    c.circle(16, 23, 2.5f, level ? kWhite : kWhite.withAlpha(60));
    const int index = atlas.add(c);
    if (wifi < 0) wifi = index;
  }
  output.animation(set, atlas, "Game", "Wifi", wifi, 4);
  Canvas battery(40, 20);
  battery.roundFrame(0, 0, 36, 20, 4, 2, kWhite);
  battery.roundRect(36, 6, 4, 8, 1, kWhite);
  const int batteryIndex = atlas.add(battery);
  output.animation(set, atlas, "Game", "BatteryFrame", batteryIndex, 1);
  // 32 by 14 fits inside the outline of 36 by 20 with its line of 2, so the fill never hides the
  // frame when placed within it.
  Canvas fill(32, 14, Color::rgb(0x52D273));
  const int fillIndex = atlas.add(fill);
  output.animation(set, atlas, "Game", "BatteryFill", fillIndex, 1);
  Canvas mobile(20, 30);
  mobile.roundRect(1, 1, 18, 28, 4, Color::rgb(0x2F6FB8));
  mobile.roundRect(4, 5, 12, 17, 1, Color::rgb(0xCFE6FF));
  mobile.circle(10, 25.5f, 1.8f, kWhite);
  const int mobileIndex = atlas.add(mobile);
  output.animation(set, atlas, "Game", "Mobile", mobileIndex, 1);
  output.writeAtlas(set, atlas);
}

void WidgetArt::writeFaces(Output& output) const {
  ResourceSet& set = output.resources("Res/Game.xml");
  Atlas atlas("Game.Faces", "Game/faces.png", 1024);
  // Frame 1 is the man's picture, as the table and the lobby pick a
  // picture by the sex flag (1 for a man).
  const Color tones[] = {Color::rgb(0xD9668F), Color::rgb(0x3D7CC9)};
  int face = -1, panel = -1;
  for (int sex = 0; sex < 2; ++sex) {
    Canvas c(72, 72);
    // The darker disc is 3 pixels larger in radius, so it is left showing as a rim around the
    // lighter one.
    c.circle(36, 36, 35, tones[sex].scaled(0.6f));
    c.circle(36, 36, 32, tones[sex]);
    c.circle(36, 28, 12, Color::rgb(0xFCE3C8));
    c.roundRect(16, 44, 40, 26, 14, Color::rgb(0xFCE3C8));
    if (sex == 0)
      c.roundRect(20, 14, 32, 10, 5, Color::rgb(0x5A2A1A));
    else
      c.roundRect(24, 15, 24, 7, 3, Color::rgb(0x2A1A0A));
    const int index = atlas.add(c);
    if (face < 0) face = index;
  }
  output.animation(set, atlas, "Game", "FaceDefault", face, 2);
  for (int sex = 0; sex < 2; ++sex) {
    Canvas c(84, 84);
    // The ring uses the same order as the faces, so one flag picks matching frames from both
    // animations.
    c.ring(42, 42, 41, 5, tones[sex].scaled(1.2f));
    c.ring(42, 42, 41, 1.5f, kGold);
    const int index = atlas.add(c);
    if (panel < 0) panel = index;
  }
  output.animation(set, atlas, "Game", "FacePanel", panel, 2);
  // Sixteen emotions: a round face whose eyes and mouth change.
  int emotion = -1;
  // The features change with different periods, so no two faces are alike. Mouth and eye size
  // together repeat after 12, and the cheek from number 8 on tells 12 to 15 from 0 to 3.
  for (int e = 0; e < 16; ++e) {
    Canvas c(48, 48);
    const Color skin = e % 4 == 3 ? Color::rgb(0xFF8A65) : Color::rgb(0xFFD54F);
    c.circle(24, 24, 22, skin.scaled(0.8f));
    c.circle(24, 24, 20, skin);
    const float eyeY = 19, eyeR = 2.5f + (e % 3);
    // Numbers 4, 9 and 14 have closed eyes, drawn as lines; the eye size has no effect on them.
    if (e % 5 == 4) {
      c.line(13, eyeY, 20, eyeY, 2.5f, Color::rgb(0x3A2A10));
      c.line(28, eyeY, 35, eyeY, 2.5f, Color::rgb(0x3A2A10));
    } else {
      c.circle(16, eyeY, eyeR, Color::rgb(0x3A2A10));
      c.circle(32, eyeY, eyeR, Color::rgb(0x3A2A10));
    }
    // Takes the values -1.5, -0.5, 0.5 and 1.5. At 1.5 the corners lie at 30.5 and the middle at
    // 35, lower on the picture, which makes a smile. At -1.5 they lie at 33.5 and 29.
    const float mouth = (e % 4) - 1.5f;  // below 0 sad, above 0 happy
    c.line(15, 32 - mouth, 24, 32 + mouth * 2, 2.5f, Color::rgb(0x7A2A10));
    c.line(24, 32 + mouth * 2, 33, 32 - mouth, 2.5f, Color::rgb(0x7A2A10));
    // The cheek is at x = 10 for even numbers and at x = 38 for odd ones.
    if (e >= 8) c.circle(10 + (e % 2) * 28, 28, 3, Color::rgb(0xFF6F61, 160));
    const int index = atlas.add(c);
    if (emotion < 0) emotion = index;
  }
  output.animation(set, atlas, "Game", "Emotion", emotion, 16);
  output.writeAtlas(set, atlas);
  Canvas strip(50 * 8, 100);
  for (int i = 0; i < 16; ++i) strip.draw(atlas.picture(emotion + i), (i % 8) * 50, (i / 8) * 50);
  output.show("Game.Emotion", strip);
}

void WidgetArt::writeDice(Output& output) const {
  ResourceSet& set = output.resources("Res/Game.xml");
  Atlas atlas("Game.Dice", "Game/dice.png", 512);
  // Pip places as fractions of the die's side, so they shrink together with the die.
  static const std::vector<std::vector<std::pair<float, float>>> pips = {
      {{0.5f, 0.5f}},
      {{0.28f, 0.28f}, {0.72f, 0.72f}},
      {{0.26f, 0.26f}, {0.5f, 0.5f}, {0.74f, 0.74f}},
      {{0.28f, 0.28f}, {0.72f, 0.28f}, {0.28f, 0.72f}, {0.72f, 0.72f}},
      {{0.26f, 0.26f}, {0.74f, 0.26f}, {0.5f, 0.5f}, {0.26f, 0.74f}, {0.74f, 0.74f}},
      {{0.3f, 0.24f}, {0.7f, 0.24f}, {0.3f, 0.5f}, {0.7f, 0.5f}, {0.3f, 0.76f}, {0.7f, 0.76f}}};
  // The turn does not rotate anything; it only shrinks the square, by up to 15 percent. At 0 the
  // side is the full 36, at 1.6 about 30.6. The value must be 1 to 6, as it indexes the pips.
  const auto die = [&](int value, float turn) {
    Canvas c(44, 44);
    const float s = 36 * (1 - 0.15f * std::abs(std::sin(turn)));
    c.roundRect(22 - s / 2, 22 - s / 2 + 2, s, s, 7, Color::rgb(0x000000, 80));
    c.roundRect(22 - s / 2, 22 - s / 2, s, s, 7, Color::rgb(0xFDFDF8));
    c.roundFrame(22 - s / 2, 22 - s / 2, s, s, 7, 1.5f, Color::rgb(0xB0B0A0));
    for (const auto& [px, py] : pips[static_cast<std::size_t>(value - 1)])
      c.circle(22 - s / 2 + px * s, 22 - s / 2 + py * s, s * (value == 1 ? 0.14f : 0.09f),
               value == 1 || value == 4 ? Color::rgb(0xC62A1F) : Color::rgb(0x1B2459));
    return c;
  };
  std::vector<int> faces;
  for (int v = 1; v <= 6; ++v) faces.push_back(atlas.add(die(v, 0)));
  std::vector<int> tumbles;
  // Three shrunken dice showing 1, 3 and 5, used as the frames between the faces in all six
  // animations.
  for (int t = 0; t < 3; ++t) tumbles.push_back(atlas.add(die((t * 2) % 6 + 1, 0.6f + t)));
  // The six throws share nine pictures and differ only in which frames they list. Each has six
  // moving steps and one resting frame.
  for (int v = 1; v <= 6; ++v) {
    AnimationSpec spec;
    for (int step = 0; step < 6; ++step) {
      // Even steps take a tumbling die, odd ones a full face. For v = 1 the faces shown are 3, 5
      // and 1; step 5 always shows the result, since (v + 5) % 6 equals v - 1.
      AniFrameSpec frame = atlas.frame(step % 2 ? faces[static_cast<std::size_t>((v + step) % 6)]
                                                : tumbles[static_cast<std::size_t>(step / 2)]);
      frame.waittime = 4;
      // The die starts 18 pixels up and comes down by 3 at each step. The last frame keeps the
      // normal offset and so lies on the ground.
      frame.offsetY = -(6 - step) * 3;
      // The sound hangs on the first frame alone, so it starts once for each pass through the
      // animation.
      if (step == 0) frame.effect = "Game.snd_Dice";
      spec.frames.push_back(frame);
    }
    AniFrameSpec last = atlas.frame(faces[static_cast<std::size_t>(v - 1)]);
    // The result stays for 40, longer than the 6 * 4 = 24 of all the moving steps.
    last.waittime = 40;
    spec.frames.push_back(last);
    spec.width = 44, spec.height = 44;
    output.animation(set, atlas, "Game", "Chip" + std::to_string(v), spec, faces[static_cast<std::size_t>(v - 1)]);
  }
  output.writeAtlas(set, atlas);
  Canvas strip(46 * 6, 44);
  for (int v = 0; v < 6; ++v) strip.draw(atlas.picture(faces[static_cast<std::size_t>(v)]), v * 46, 0);
  output.show("Game.Chip1-6", strip);
}

void WidgetArt::writeEffects(Output& output) const {
  ResourceSet& set = output.resources("Res/Game.xml");
  Atlas atlas("Game.Effects", "Game/effects.png", 1024);
  int spinner = -1;
  for (int frame = 0; frame < 8; ++frame) {
    Canvas c(64, 64);
    for (int dot = 0; dot < 8; ++dot) {
      const float a = dot * 3.14159265f / 4;
      // The dot whose number equals the frame has age 0 and is the largest and brightest, so the
      // bright spot moves one place per frame. Adding 8 keeps the remainder from going negative.
      // At age 7 the radius is 2.7 and the alpha 59.
      const int age = (dot - frame + 8) % 8;
      c.circle(32 + 22 * std::cos(a), 32 + 22 * std::sin(a), 5.5f - age * 0.4f,
               kWhite.withAlpha(static_cast<std::uint8_t>(255 - age * 28)));
    }
    const int index = atlas.add(c);
    if (spinner < 0) spinner = index;
  }
  AnimationSpec loading = atlas.animation(spinner, 8);
  for (AniFrameSpec& frame : loading.frames) frame.waittime = 5;
  output.animation(set, atlas, "Game", "Loading", loading, spinner);

  struct Action {
    const char* name;
    const char* text;
    std::uint32_t colour;
  };
  static const Action kActions[] = {{"AniChow", "吃", 0x39C26A},
                                    {"AniPung", "碰", 0x3F8FE8},
                                    {"AniKong", "杠", 0xA56BE8},
                                    {"AniHu", "胡", 0xFF4A3A},
                                    {"AniStart", "开始", 0xF4C542}};
  for (const Action& action : kActions) {
    Canvas c(180, 120);
    c.glow(90, 60, 70, Color::rgb(action.colour, 200));
    for (int ray = 0; ray < 12; ++ray) {
      const float a = ray * 3.14159265f / 6;
      c.line(90 + 30 * std::cos(a), 60 + 30 * std::sin(a), 90 + 58 * std::cos(a), 60 + 58 * std::sin(a), 3,
             Color::rgb(0xFFFFFF, 120));
    }
    // Two characters at 84 would need about 168 of the 180 pixels, so longer words get 48.
    const int size = decodeUtf8(action.text).size() > 1 ? 48 : 84;
    // The dark copy comes first, 2 to the right and 3 down, and remains as a shadow.
    font_.drawCentred(c, action.text, 92, 63, size, Color::rgb(0x000000, 160), true);
    font_.drawCentred(c, action.text, 90, 60, size, kWhite, true);
    const int index = atlas.add(c);
    AnimationSpec spec;
    // The three lists belong together step by step. The word grows past its size to 1.2, settles,
    // stays for 30 and then fades out to alpha 80; all waits add up to 51.
    const float scales[] = {0.4f, 0.8f, 1.2f, 1.0f, 1.0f, 1.0f};
    const int alphas[] = {140, 220, 255, 255, 180, 80};
    const int waits[] = {3, 3, 3, 30, 6, 6};
    for (int step = 0; step < 6; ++step) {
      // All six frames use the one picture and differ in scale, alpha and time, so the movement
      // takes no more room in the atlas.
      AniFrameSpec frame = atlas.frame(index);
      frame.scale = scales[step], frame.alpha = alphas[step], frame.waittime = waits[step];
      spec.frames.push_back(frame);
    }
    output.animation(set, atlas, "Game", action.name, spec, index);
    output.show(std::string("Game.") + action.name, c);
  }
  output.writeAtlas(set, atlas);
}

void WidgetArt::writeSigns(Output& output) const {
  ResourceSet& set = output.resources("Res/Game.xml");
  Atlas atlas("Game.Signs", "Game/signs.png", 1024);
  // Adds one picture and declares it as an animation of a single frame.
  const auto one = [&](const char* name, const Canvas& picture) {
    const int index = atlas.add(picture);
    output.animation(set, atlas, "Game", name, index, 1);
  };
  one("Ready", label(80, 36, "准备", 22, kWhite, Color::rgb(0x2E9E4F, 230)));
  one("WaitSign", label(40, 40, "听", 26, kWhite, Color::rgb(0xE07B1A, 240)));
  one("Banker", label(34, 34, "庄", 22, Color::rgb(0x5A2A00), kGold));
  one("Trusting", label(260, 56, "托管中…", 30, kWhite, Color::rgb(0x000000, 170)));
  one("BaseScoreBack", [&] {
    // The score's digits stand right of the word.
    Canvas c(150, 34);
    c.roundRect(0, 0, 150, 34, 13, Color::rgb(0x000000, 150));
    font_.drawCentred(c, "底分", 32, 17, 18, kGold, true);
    return c;
  }());
  one("GameMain", label(220, 40, "单机对战", 24, kGold, Color::rgb(0x000000, 120)));
  one("EndDrawn", label(200, 70, "流局", 44, kWhite, Color::rgb(0x6E7A80, 230)));
  one("MahCircle", [] {
    Canvas c(52, 70);
    c.roundFrame(1, 1, 50, 68, 8, 3, Color::rgb(0xFF4A3A));
    return c;
  }());
  // Adds a list of pictures as one animation, in list order. The list must not be empty, and the
  // pictures must be of one size, because the strip is laid out by the first.
  const auto run = [&](const char* name, const std::vector<Canvas>& pictures) {
    int first = -1;
    for (const Canvas& picture : pictures) {
      const int index = atlas.add(picture);
      if (first < 0) first = index;
    }
    output.animation(set, atlas, "Game", name, first, static_cast<int>(pictures.size()));
    Canvas strip(static_cast<int>(pictures.size()) * (pictures[0].width() + 4), pictures[0].height());
    for (std::size_t i = 0; i < pictures.size(); ++i)
      strip.draw(pictures[i], static_cast<int>(i) * (pictures[0].width() + 4), 0);
    output.show(std::string("Game.") + name, strip);
  };
  static const char* const kWinds[] = {"东", "南", "西", "北"};
  std::vector<Canvas> menFeng, quanFeng, laoZhuang;
  // Four winds in plain colours, then the same four in the dealer's gold, so the frame is 4 *
  // dealer + wind.
  for (int dealer = 0; dealer < 2; ++dealer)
    for (const char* wind : kWinds) {
      Canvas c =
          label(36, 36, wind, 22, dealer ? Color::rgb(0x5A2A00) : kWhite, dealer ? kGold : Color::rgb(0x1B2459, 220));
      menFeng.push_back(c);
    }
  run("MenFeng", menFeng);
  for (const char* wind : kWinds)
    quanFeng.push_back(label(90, 34, std::string(wind) + "风圈", 20, kGold, Color::rgb(0x000000, 150)));
  run("QuanFeng", quanFeng);
  // Frame 0 stands for a count of 1, so a count is shown by frame count - 1, up to 9.
  for (int count = 1; count <= 9; ++count)
    laoZhuang.push_back(label(56, 28, "连" + std::to_string(count), 18, kWhite, Color::rgb(0xC8392B, 230)));
  run("LaoZhuang", laoZhuang);
  std::vector<Canvas> laoZhuangText;
  // The same rule with fewer frames: counts 1 to 3 are frames 0 to 2.
  for (int count = 1; count <= 3; ++count)
    laoZhuangText.push_back(label(96, 30, "连庄×" + std::to_string(count), 18, kGold, Color::rgb(0x000000, 150)));
  run("LaoZhuangText", laoZhuangText);
  // The guide arrow points down and bounces.
  Canvas arrow(40, 48);
  arrow.polygon({{8, 0}, {32, 0}, {32, 22}, {40, 22}, {20, 46}, {0, 22}, {8, 22}}, Color::rgb(0xFFB300));
  const int arrowIndex = atlas.add(arrow);
  AnimationSpec bounce = atlas.animation(arrowIndex, 1);
  bounce.frames[0].waittime = 15;
  // The wait is set before this copy, so both frames last 15. The second then gets its offset of
  // 8, which makes the arrow hop between two heights.
  bounce.frames.push_back(bounce.frames[0]);
  bounce.frames[1].offsetY = 8;
  output.animation(set, atlas, "Game", "GuideArrow", bounce, arrowIndex);
  std::vector<Canvas> rank;
  for (int down = 0; down < 2; ++down) {
    Canvas c(24, 24);
    // Frame 0 points up and frame 1 down, since a smaller y is higher on the picture.
    c.polygon(down ? std::vector<std::pair<float, float>>{{2, 6}, {22, 6}, {12, 20}}
                   : std::vector<std::pair<float, float>>{{2, 18}, {22, 18}, {12, 4}},
              kGold);
    rank.push_back(c);
  }
  run("RankSign", rank);
  // The places of the match ranking's rows, first to fifth.
  std::vector<Canvas> places;
  // Place n is frame n - 1. The first has a red plate, the others a blue one.
  for (int place = 1; place <= 5; ++place)
    places.push_back(label(24, 24, std::to_string(place), 16, kWhite, Color::rgb(place == 1 ? 0xC8392B : 0x2F5D8A)));
  run("RankNo", places);
  // Uses the same plate and word position as BaseScoreBack, so the right part stays free here too.
  one("WallLeft", [&] {
    Canvas c(150, 34);
    c.roundRect(0, 0, 150, 34, 13, Color::rgb(0x000000, 150));
    font_.drawCentred(c, "余牌", 32, 17, 18, kGold, true);
    return c;
  }());
  one("Times", label(24, 24, "×", 20, kGold, Color::rgb(0x000000, 0)));
  one("TotalBack", label(80, 30, "总分", 18, kGold, Color::rgb(0x000000, 150)));
  struct Flag {
    const char* name;
    const char* text;
  };
  static const Flag kFlags[] = {{"FlagLJ", "流局"}, {"FlagLZ", "连庄"},    {"FlagFQ", "点炮"}, {"FlagZM", "自摸"},
                                {"FlagCB", "承包"}, {"FlagFCB", "放承包"}, {"FlagHU", "胡"}};
  // The longest text has three characters, about 54 pixels at size 18, and so fits the plate of
  // 72.
  for (const Flag& flag : kFlags) one(flag.name, label(72, 30, flag.text, 18, kWhite, Color::rgb(0x9C3B1E, 230)));
  // All signs of this step share one atlas, so it is written after the last of them is added.
  output.writeAtlas(set, atlas);
}

}  // namespace assetgen
