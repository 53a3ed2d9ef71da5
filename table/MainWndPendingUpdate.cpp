// The frame window: the timer, close, scene and command operations answer
// as a frame without them until their section is built.
#include "table/MainWnd.h"

bool MainWnd::SetGameTimer(unsigned int, unsigned int) { return true; }
void MainWnd::GameClientClose(int) {}
void MainWnd::OnEnter() {}
void MainWnd::OnExit() {}
int MainWnd::OnEventChildCommand(IClientUnknown*, const char*, unsigned) { return -1; }
