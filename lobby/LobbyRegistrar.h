#pragma once
// Fills the widget type table's rows of the classes this folder owns
// ("Button", "PushButton", "ListBox", "Panel", "ChatPanel",
// "EmotionPanel"), installs the table frame's check and chat seams for the
// push button and the chat panel, registers the scenes it knows (the table,
// 13 and 14; the splash, 15; the help, 4; the loading screen, 12),
// installs the lobby screens' hooks, the login flow, the play-time service, the web-request manager's factory
// and the scene factory. The shared library runs it from a static
// registrar; tests call it. Calling it again changes nothing.
bool RegisterLobbyTypes();
