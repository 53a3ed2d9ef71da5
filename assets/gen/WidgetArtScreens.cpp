// WidgetArt, second part: the TV focus frame, particle textures, card
// faces, the lobby's first screens and the splash logo.
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "assets/gen/WidgetArt.h"

namespace assetgen {

namespace {

// Draws small pictures in code, each on its own canvas, and hands them to the output as atlas
// frames, loose pictures or whole PNG files. Frames go the same way in the focus, card and lobby
// code: a canvas is added to an atlas, the index it gets back names the frame in an animation, and
// the atlas is written after its last add. An animation is given as a first index and a count, so
// its frames must be added one after another. The lobby method lends its half-filled atlas to the
// room method and writes it afterwards.
constexpr Color kWhite = Color::rgb(0xFFFFFF);
constexpr Color kGold = Color::rgb(0xF4C542);
constexpr Color kCardRed = Color::rgb(0xC62A1F);
constexpr Color kCardBlack = Color::rgb(0x1A1A1A);

// Card frames 0-51 run through the suits spades, hearts, clubs and
// diamonds, each from ace to king; 52 and 53 are the small and the big
// joker, 54 the back.
constexpr const char* kSuits[] = {"♠", "♥", "♣", "♦"};
// The entry at index 9, "10", is the one label of two characters; card() draws it smaller for that
// reason.
constexpr const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

}  // namespace

void WidgetArt::writeFocusAndParticles(Output& output) const {
  ResourceSet& tv = output.resources("Res/TV.xml");
  Atlas focus("TV.Focus", "TV/focus.png", 256);
  Canvas frame(96, 64);
  frame.roundFrame(0, 0, 96, 64, 12, 4, kGold);
  // The inner line is inset by 4, the width of the gold stroke, so it starts where the gold ends:
  // 96 - 8 = 88 wide and 64 - 8 = 56 high.
  frame.roundFrame(4, 4, 88, 56, 9, 1.5f, kWhite.withAlpha(180));
  const int index = focus.add(frame);
  output.writeAtlas(tv, focus);
  output.animation(tv, focus, "TV", "TVFocus", index, 1);
  output.show("TV.TVFocus", frame);

  ResourceSet& particles = output.resources("Res/Particle.xml");
  struct Spark {
    const char* name;
    std::uint32_t colour;
    bool star;
  };
  // Each name serves twice, as the picture's name in the resource set and as its file name, so
  // renaming a spark moves its PNG too.
  static const Spark kSparks[] = {{"Pen", 0xFFD75E, false},
                                  {"Hu2", 0xFF6A3D, true},
                                  {"Piao", 0xFFFFFF, true},
                                  {"Pin", 0x7FE0FF, false},
                                  {"Pout", 0xC0C0C0, false}};
  for (const Spark& spark : kSparks) {
    Canvas c(32, 32);
    c.glow(16, 16, 16, Color::rgb(spark.colour));
    if (spark.star) {
      c.line(16, 2, 16, 30, 2, kWhite.withAlpha(200));
      c.line(2, 16, 30, 16, 2, kWhite.withAlpha(200));
    }
    output.writePicture(particles, "Particle", spark.name, std::string("Particle/") + spark.name + ".png", c);
  }
}

// Takes an index from 0 to 54 and tests from the top down: the back first, since 54 would also
// pass the joker test, then the jokers, then the suited cards.
Canvas WidgetArt::card(int index) const {
  Canvas c(60, 84);
  if (index == 54) {
    c.roundRect(0, 0, 60, 84, 6, Color::rgb(0x1F4FA3));
    c.roundFrame(4, 4, 52, 76, 4, 2, kWhite);
    // Six slanted stripes, each falling 8 pixels; the last runs from y 70 to y 78 and so stays
    // inside the white frame, which ends at y 80.
    for (int k = 0; k < 6; ++k) c.line(8, 10 + k * 12.0f, 52, 18 + k * 12.0f, 2, kWhite.withAlpha(90));
    return c;
  }
  c.roundRect(0, 0, 60, 84, 6, Color::rgb(0xFDFDFB));
  c.roundFrame(0, 0, 60, 84, 6, 1, Color::rgb(0x9A9A9A));
  // The jokers must leave before the division below: 52 / 13 is 4, one past the last suit.
  if (index >= 52) {
    const Color colour = index == 52 ? kCardBlack : kCardRed;
    font_.drawCentred(c, "王", 30, 46, 34, colour, true);
    font_.drawCentred(c, index == 52 ? "小" : "大", 12, 14, 14, colour, true);
    return c;
  }
  // Index 22 gives suit 1 and rank 9, the ten of hearts. The odd suits, 1 and 3, are the red ones.
  const int suit = index / 13, rank = index % 13;
  const Color colour = suit % 2 ? kCardRed : kCardBlack;
  font_.drawCentred(c, kRanks[rank], 13, 13, rank == 9 ? 14 : 18, colour, true);
  font_.drawCentred(c, kSuits[suit], 13, 30, 14, colour, false);
  font_.drawCentred(c, kSuits[suit], 34, 56, 34, colour, false);
  return c;
}

void WidgetArt::writeCards(Output& output) const {
  ResourceSet& set = output.resources("Res/Card.xml");
  Atlas atlas("Card.Cards", "Card/cards.png", 1024);
  int first = -1;
  // The faces go in by card number without a gap, so card i is frame first + i; both the animation
  // and the preview strip below count on it.
  for (int i = 0; i < 55; ++i) {
    const int index = atlas.add(card(i));
    if (first < 0) first = index;
  }
  output.animation(set, atlas, "Card", "Faces", first, 55);
  Canvas shadow(64, 88);
  // The shadow is as large as a card and sits 2 pixels in from the left and right and 4 down,
  // ending on the canvas's bottom edge.
  shadow.roundRect(2, 4, 60, 84, 8, Color::rgb(0x000000, 90));
  output.animation(set, atlas, "Card", "Shadow", atlas.add(shadow), 1);
  Canvas checked(60, 84);
  checked.roundRect(0, 0, 60, 84, 6, Color::rgb(0xFFE066, 90));
  checked.roundFrame(0, 0, 60, 84, 6, 3, kGold);
  output.animation(set, atlas, "Card", "Checked", atlas.add(checked), 1);
  Canvas overlay(60, 84);
  overlay.roundRect(0, 0, 60, 84, 6, Color::rgb(0x3F8FE8, 110));
  output.animation(set, atlas, "Card", "Overlay", atlas.add(overlay), 1);
  // The canvas is 8 pixels larger than a card each way. Centred on one, its 4-pixel stroke lies
  // just outside the card's edge.
  Canvas glow(68, 92);
  glow.roundFrame(0, 0, 68, 92, 10, 4, Color::rgb(0xFFFFFF, 150));
  output.animation(set, atlas, "Card", "Glow", atlas.add(glow), 1);
  output.writeAtlas(set, atlas);
  Canvas strip(14 * 62, 5 * 86);
  // Cells of 62 x 86 leave a 2-pixel gap around 60 x 84 cards. Card 54 falls in column 12 of row
  // 3, at x 744 and y 258.
  for (int i = 0; i < 55; ++i) strip.draw(atlas.picture(first + i), (i % 14) * 62, (i / 14) * 86);
  output.show("Card.Faces", strip);
}

void WidgetArt::writeLobby(Output& output) const {
  ResourceSet& set = output.resources("Res/MainMenu.xml");
  Atlas back("MainMenu.Back", "MainMenu/background.png", 1024);
  Canvas background(960, 640);
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 960; ++x) {
      // Dividing by 639, not 640, makes t exactly 1 on the last row, so the blend covers its full
      // range.
      const float t = static_cast<float>(y) / 639;
      // The sine shifts the brightness by at most 4 percent either way; as its phase grows with
      // both x and y, the bands run aslant.
      const float wave = 0.04f * std::sin(x / 60.0f + y / 90.0f);
      background.set(x, y, Color::rgb(0x8E2A1E).mixed(Color::rgb(0x3A0E0A), t).scaled(1.0f + wave));
    }
  // The rings' centre lies 60 pixels below the picture, so just their upper arcs show. The radii
  // go from 260 to 680, putting the tops between y 440 and y 20.
  for (int k = 0; k < 7; ++k) background.ring(480, 700, 260.0f + k * 70, 2, Color::rgb(0xF4C542, 30));
  output.animation(set, back, "MainMenu", "Background", back.add(background), 1);
  output.writeAtlas(set, back);

  Atlas menu("MainMenu.Menu", "MainMenu/menu.png", 1024);
  Canvas title(480, 130);
  // The dark copy, 3 pixels right and 4 down, must be drawn first so that the gold text covers it
  // and leaves a shadow.
  font_.drawCentred(title, "单机麻将", 243, 68, 96, Color::rgb(0x000000, 150), true);
  font_.drawCentred(title, "单机麻将", 240, 64, 96, kGold, true);
  output.animation(set, menu, "MainMenu", "Title", menu.add(title), 1);
  const ButtonSpec console{"BtnConsole", "单机游戏", 0xE07B1A, 240, 76, 3, false};
  int first = -1;
  for (int state = 0; state < 3; ++state) {
    const int index = menu.add(button(console, state));
    if (first < 0) first = index;
  }
  AnimationSpec consoleSpec = menu.animation(first, 3);
  // The click effect is set on the second frame alone, the picture drawn for state 1.
  consoleSpec.frames[1].effect = "Game.snd_Click";
  output.animation(set, menu, "MainMenu", "BtnConsole", consoleSpec, first);
  output.show("MainMenu.BtnConsole", menu.picture(first));
  // The lobby's scene buttons: one labelled button each, in three states.
  const ButtonSpec scenes[] = {
      {"BtnSet", "设置", 0x2F6FB0, 120, 48, 3, false},     {"BtnHelp", "帮助", 0x2F6FB0, 120, 48, 3, false},
      {"BtnStore", "商城", 0xC0392B, 120, 48, 3, false},   {"BtnActivity", "活动", 0x8E44AD, 120, 48, 3, false},
      {"BtnAnnounce", "公告", 0x16A085, 120, 48, 3, false}, {"BtnCancelWait", "取消", 0x7F8C8D, 120, 48, 3, false},
      {"BtnSignIn", "签到", 0xD35400, 120, 48, 3, false},   {"BtnMatch", "比赛", 0x27AE60, 120, 48, 3, false},
      {"BtnPrizes", "兑奖", 0xB8860B, 120, 48, 3, false},   {"BtnBank", "银行", 0x2C3E50, 120, 48, 3, false},
  };
  for (const ButtonSpec& spec : scenes) {
    // Starts again at -1 for each button, so that every button's animation begins at its own state
    // 0.
    int at = -1;
    for (int state = 0; state < 3; ++state) {
      const int index = menu.add(button(spec, state));
      if (at < 0) at = index;
    }
    AnimationSpec sceneSpec = menu.animation(at, 3);
    sceneSpec.frames[1].effect = "Game.snd_Click";
    output.animation(set, menu, "MainMenu", spec.name, sceneSpec, at);
  }
  // The announcement badge: a red disc the count is written on.
  Canvas badge(32, 32);
  // A corner radius of 16, half the side, turns the square into a disc.
  badge.roundRect(0, 0, 32, 32, 16, Color::rgb(0xE74C3C));
  output.animation(set, menu, "MainMenu", "Badge", menu.add(badge), 1);
  // Called between finished runs of frames, since the pictures it adds to this atlas would break
  // up a run still being added.
  writeRooms(output, set, menu);
  // The sign-in button's glow, on and off; a day slot's five day numbers;
  // today's slot border, on and off.
  const int glow = menu.add([] {
    Canvas on(128, 56);
    on.roundRect(0, 0, 128, 56, 12, Color::rgb(0xF4C542, 170));
    return on;
  }());
  // The empty canvas is the "off" frame. It has the lit frame's size and must follow it directly,
  // as the animation takes two frames from glow on.
  menu.add(Canvas(128, 56));
  output.animation(set, menu, "MainMenu", "SignInGlow", glow, 2);
  int firstDay = -1;
  // Day d is frame d - 1 of the animation: day 3 is the third picture, at firstDay + 2.
  for (int day = 1; day <= 5; ++day) {
    Canvas number(72, 24);
    number.roundRect(0, 0, 72, 24, 8, Color::rgb(0x7A4E1D));
    font_.drawCentred(number, "第" + std::to_string(day) + "天", 36, 18, 16, kGold, true);
    const int index = menu.add(number);
    if (firstDay < 0) firstDay = index;
  }
  output.animation(set, menu, "MainMenu", "SignInDays", firstDay, 5);
  Canvas border(84, 120);
  // Each row is x, y, width and height; the right and bottom strips start at 84 - 4 = 80 and 120 -
  // 4 = 116.
  const float edges[][4] = {{0, 0, 84, 4}, {0, 116, 84, 4}, {0, 0, 4, 120}, {80, 0, 4, 120}};
  for (const auto& edge : edges) border.roundRect(edge[0], edge[1], edge[2], edge[3], 1, Color::rgb(0xF4C542));
  const int lit = menu.add(border);
  menu.add(Canvas(84, 120));
  output.animation(set, menu, "MainMenu", "SignInBorder", lit, 2);
  output.writeAtlas(set, menu);
}

// Adds its pictures to the caller's atlas and names their animations in the caller's set, but does
// not write the atlas; the caller does so once its own last pictures are in.
void WidgetArt::writeRooms(Output& output, ResourceSet& set, Atlas& menu) const {
  // The group tiles (single-player and online) and a room row, unlabelled:
  // the group's and room's texts stand on them; and the sign-up and
  // withdrawal buttons of a match row.
  const ButtonSpec tiles[] = {
      {"GroupSingle", "", 0x2E9E4F, 160, 110, 3, false}, {"GroupOnline", "", 0x2F6FB0, 160, 110, 3, false},
      {"RoomRow", "", 0x35505E, 200, 64, 3, false},      {"BtnSignUp", "报名", 0xE07B1A, 72, 30, 3, false},
      {"BtnQuit", "退赛", 0x7F8C8D, 72, 30, 3, false},
  };
  for (const ButtonSpec& spec : tiles) {
    int at = -1;
    for (int state = 0; state < 3; ++state) {
      const int index = menu.add(button(spec, state));
      if (at < 0) at = index;
    }
    AnimationSpec tileSpec = menu.animation(at, 3);
    tileSpec.frames[1].effect = "Game.snd_Click";
    output.animation(set, menu, "MainMenu", spec.name, tileSpec, at);
  }
  // The announcement list's scroll arrows, gold on a dark disc.
  const struct {
    const char* name;
    std::vector<std::pair<float, float>> points;
  } arrows[] = {
      {"ArrowUp", {{8, 26}, {32, 26}, {20, 12}}},
      {"ArrowDown", {{8, 14}, {32, 14}, {20, 28}}},
  };
  for (const auto& arrow : arrows) {
    Canvas c(40, 40);
    c.circle(20, 20, 19, Color::rgb(0x000000, 120));
    c.polygon(arrow.points, kGold);
    output.animation(set, menu, "MainMenu", arrow.name, menu.add(c), 1);
  }
  // A full room's mark, an activity sign and the hint's pointing hand.
  Canvas full(36, 36);
  full.circle(18, 18, 17, Color::rgb(0xC0392B));
  font_.drawCentred(full, "满", 18, 18, 22, kWhite, true);
  output.animation(set, menu, "MainMenu", "RoomFull", menu.add(full), 1);
  Canvas sign(30, 30);
  sign.circle(15, 15, 14, Color::rgb(0xE67E22));
  font_.drawCentred(sign, "新", 15, 15, 18, kWhite, true);
  output.animation(set, menu, "MainMenu", "Sign", menu.add(sign), 1);
  Canvas hand(44, 52);
  // Finger and palm overlap between y 22 and y 30. Both are filled before either is outlined, or
  // the palm's fill would cover the finger's lower outline.
  hand.roundRect(14, 0, 16, 30, 8, Color::rgb(0xFFE0B8));
  hand.roundRect(4, 22, 36, 28, 12, Color::rgb(0xFFE0B8));
  hand.roundFrame(4, 22, 36, 28, 12, 2, Color::rgb(0x9C6A2E));
  hand.roundFrame(14, 0, 16, 30, 8, 2, Color::rgb(0x9C6A2E));
  output.animation(set, menu, "MainMenu", "Hand", menu.add(hand), 1);
}

void WidgetArt::writeLogo(Output& output) const {
  Canvas logo(480, 320);
  logo.gradientRect(0, 0, 480, 320, Color::rgb(0x1F7048), Color::rgb(0x0E3A24));
  // The green tile lies under the cream one and reaches y 210 where the cream stops at y 200,
  // which leaves a green edge below like a tile's thick back.
  logo.roundRect(190, 70, 100, 140, 14, Color::rgb(0x2F8F5B));
  logo.roundRect(190, 64, 100, 136, 14, Color::rgb(0xFBF6E6));
  font_.drawCentred(logo, "中", 240, 132, 90, Color::rgb(0xC62A1F), true);
  font_.drawCentred(logo, "麻将", 240, 262, 44, kGold, true);
  // The splash turns its logos back by three quarters, so the file holds
  // the picture turned a quarter clockwise.
  if (!logo.turned(1).writePng(output.path("Logo@2x_0.png"))) throw std::runtime_error("cannot write the logo");
  output.show("Logo@2x_0.png", logo.turned(1));
  // The plain start image, stored turned as the logos are.
  Canvas start(480, 320);
  // Uses the same two reds as the lobby's background, so a change of colour there needs one here
  // to keep them alike.
  start.gradientRect(0, 0, 480, 320, Color::rgb(0x8E2A1E), Color::rgb(0x3A0E0A));
  font_.drawCentred(start, "单机麻将", 240, 170, 64, kGold, true);
  if (!start.turned(1).writePng(output.path("Default@2x.png"))) throw std::runtime_error("cannot write the start image");
}

}  // namespace assetgen
