#pragma once
// Which app id a request carries in its packet header, by message family:
// the room joined (the core, key exchange, room and game-server families),
// the default app id text (the lobby tools), the match app id, or the game
// id text (room dispatch). A text that is empty or holds no number gives 0.

enum class AppIdFamily { Room, Default, Match, Game };

// The family's app id as the lobby data cache holds it now.
unsigned int AppIdOf(AppIdFamily family);
