// The table area's panels: the in-game menu, the disband vote, the robot
// strength, the single-player reset and its countdown, and the task panel.
#include "table/uiGameArea.h"

void uiGameArea::ShowMenu(signed char) {}
void uiGameArea::OnCursorDown(unsigned int, long, long) {}
void uiGameArea::ShowSanZhuo(long, int) {}
void uiGameArea::HideSanZhuo() {}
void uiGameArea::OnSanZhuoOk() {}
void uiGameArea::OnSanZhuoCancel() {}
int uiGameArea::OnMsgReqJieSan(const char*, unsigned short) { return 1; }
void uiGameArea::ShowRobotScroll(long) {}
void uiGameArea::SendRobotLevel(unsigned char) {}
void uiGameArea::ConsoleResetGame() {}
void uiGameArea::StepResetCountdown() {}
void uiGameArea::switchConsoleTaskPanel(signed char) {}
void uiGameArea::ShowConsoleTaskButton() {}
