#pragma once
// What the application frame installs at start-up in the layers below it:
// the renderer's native-init handler (NativeInit), the bridge's screen-size
// query (the director's view) and the client logic's services
// (ClientServices). The shared library runs it before anything else;
// tests that link the folder alone call it themselves.

bool RegisterAppEntry();
