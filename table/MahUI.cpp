/*
 * Supplies the definitions behind MahUI's GUI_DECLARE_CLASS, with GUI as the base.
 */
#include "table/MahUI.h"

GUI_IMPLEMENT_CLASS(MahUI, GUI)
