#pragma once
// The table's player face: a default face picture with a male and a female
// frame, a face panel with the same two frames, and an information panel
// with text fields that opens when the face is clicked and closes by itself
// after the elapse time or when the player touches anywhere else.
//
//   face->SetLPDefFace(picture);             // children found by the binder
//   face->SetLPInfo(panel);
//   face->SetLPTextName(name);
//   face->SetElapseTime(3000);
//   face->SetNameText("东风");
//   face->SetSex(1);                          // frame 1 of both faces
//
// Every wired widget belongs to the widget tree; the face only points at
// them. The face must take touches (SetCapture) to see the touches
// elsewhere. Main thread only.

#include "GUI/Source/CTickTimer.h"
#include "GUI/Source/GUI.h"

#include <cstdint>
#include <string>

class uiBMText;
class uiStyleCtrl;

class uiPlayerFace : public GUI {
  GUI_DECLARE_CLASS(uiPlayerFace)

 public:
  // The last values given by SetPlayerInfo; each text at most 31 bytes,
  // cut back to its last whole character.
  struct PlayerInfo {
    std::int32_t nSex = 0;
    std::string strNickName;
    std::string strID;
    std::string strScore;
    std::int32_t nWin = 0;
    std::int32_t nLost = 0;
    std::int32_t nDraw = 0;
    std::int32_t nEscape = 0;
    std::string strCity;
  };
  static constexpr std::size_t kTextBytes = 31;

  ~uiPlayerFace() override;

  BOOL OnCreate(LONG w, LONG h) override;
  // A press outside the face closes an open panel.
  void OnCursorDown(UINT id, FLOAT x, FLOAT y) override;
  // A click on the face opens the panel and (re)starts its timer.
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
  // The panel's timer.
  BOOL OnUpdate(FLOAT dt) override;

  void SetLPInfo(uiStyleCtrl* panel) { m_lpInfo = panel; }
  // The widget shown and hidden together with the info panel.
  void SetLPInfo2(HGUI widget) { m_lpInfo2 = widget; }
  void SetLPDefFace(HGUI face) { m_lpDefFace = face; }
  void SetLPPanelFace(HGUI face) { m_lpPanelFace = face; }
  void SetLPTextName(uiBMText* text) { m_lpTextName = text; }
  void SetLPTextID(uiBMText* text) { m_lpTextID = text; }
  void SetLPTextScore(uiBMText* text) { m_lpTextScore = text; }
  void SetLPTextRank(uiBMText* text) { m_lpTextRank = text; }
  void SetLPTextBlog(uiBMText* text) { m_lpTextBlog = text; }
  void SetLPTextWinlost(uiBMText* text) { m_lpTextWinlost = text; }
  void SetLPTextEscape(uiBMText* text) { m_lpTextEscape = text; }
  void SetLPTextAllRound(uiBMText* text) { m_lpTextAllRound = text; }
  void SetLPTextCity(uiBMText* text) { m_lpTextCity = text; }
  uiStyleCtrl* GetLPInfo() const { return m_lpInfo; }
  HGUI GetLPInfo2() const { return m_lpInfo2; }
  HGUI GetLPDefFace() const { return m_lpDefFace; }
  HGUI GetLPPanelFace() const { return m_lpPanelFace; }
  uiBMText* GetLPTextName() const { return m_lpTextName; }
  uiBMText* GetLPTextID() const { return m_lpTextID; }
  uiBMText* GetLPTextScore() const { return m_lpTextScore; }
  uiBMText* GetLPTextRank() const { return m_lpTextRank; }
  uiBMText* GetLPTextBlog() const { return m_lpTextBlog; }
  uiBMText* GetLPTextWinlost() const { return m_lpTextWinlost; }
  uiBMText* GetLPTextEscape() const { return m_lpTextEscape; }
  uiBMText* GetLPTextAllRound() const { return m_lpTextAllRound; }
  uiBMText* GetLPTextCity() const { return m_lpTextCity; }
  // Milliseconds the panel stays open.
  void SetElapseTime(int ms) { m_nElapseTime = ms; }
  int GetElapseTime() const { return m_nElapseTime; }

  // Each sets its field's text when the field is wired.
  void SetNameText(LPCSTR text) { SetField(m_lpTextName, text); }
  void SetIDText(LPCSTR text) { SetField(m_lpTextID, text); }
  void SetScoreText(LPCSTR text) { SetField(m_lpTextScore, text); }
  void SetRankText(LPCSTR text) { SetField(m_lpTextRank, text); }
  void SetBlogText(LPCSTR text) { SetField(m_lpTextBlog, text); }
  void SetWinlostText(LPCSTR text) { SetField(m_lpTextWinlost, text); }
  void SetEscapeText(LPCSTR text) { SetField(m_lpTextEscape, text); }
  void SetAllRoundText(LPCSTR text) { SetField(m_lpTextAllRound, text); }
  void SetCity(LPCSTR text) { SetField(m_lpTextCity, text); }

  // Frame 1 of the default face (and the panel face) for a non-zero sex,
  // frame 0 otherwise; nothing without a default face.
  void SetSex(int sex);
  void SetPlayerInfo(int sex, LPCSTR nickName, LPCSTR id, LPCSTR score, int win, int lost, int draw, int escape,
                     LPCSTR city);
  const PlayerInfo& GetPlayerInfo() const { return m_info; }
  // Shows or hides the info panel and the second info widget.
  void RenderInfo(BOOL show);
  // Shows both for the elapse time, as a tap on the face does.
  void OpenInfo();
  BOOL IsInfoHidden() const { return m_bInfoHidden; }

 private:
  static void SetField(uiBMText* field, LPCSTR text);
  void CloseInfo();

  HGUI m_lpDefFace = nullptr;
  HGUI m_lpPanelFace = nullptr;
  uiStyleCtrl* m_lpInfo = nullptr;
  uiBMText* m_lpTextName = nullptr;
  uiBMText* m_lpTextID = nullptr;
  uiBMText* m_lpTextScore = nullptr;
  uiBMText* m_lpTextRank = nullptr;
  uiBMText* m_lpTextBlog = nullptr;
  uiBMText* m_lpTextWinlost = nullptr;
  uiBMText* m_lpTextEscape = nullptr;
  uiBMText* m_lpTextAllRound = nullptr;
  uiBMText* m_lpTextCity = nullptr;
  HGUI m_lpInfo2 = nullptr;
  PlayerInfo m_info;
  BOOL m_bInfoHidden = TRUE;
  CTickTimer m_timer;
  int m_nElapseTime = 0;
};
