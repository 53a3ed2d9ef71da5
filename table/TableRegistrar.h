#pragma once
// Fills the widget type table's rows of the classes this folder owns and
// installs its UI-event operations, the tile views the client logic
// reaches and the table scene's hooks of the scene flow. The shared
// library runs it from a static registrar; tests call it. Calling it again
// changes nothing.
bool RegisterTableTypes();
