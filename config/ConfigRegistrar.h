#pragma once
// Fills the widget type table's rows of the records this folder owns
// and the binders of the widgets ("Gui", "StyleCtrl", "TextCtrl", ...). The shared library runs it from a
// static registrar; tests call it. Calling it again changes nothing.
bool RegisterConfigTypes();
