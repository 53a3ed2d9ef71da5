#include "config/uiTVTool.h"

int uiTVTool::ms_nTVMode = 0;
