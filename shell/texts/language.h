// The language the game speaks to the player (common/language.h). Chosen
// at start-up, before the window opens and the timer starts, and changed
// only by the settings screen, on the main thread; any thread reads it.
#pragma once

#include <string_view>

#include "common/language.h"

Language interfaceLanguage();
void setInterfaceLanguage(Language language);

// The language's name in its own words, as language choosers show it:
// "中文", "English".
std::string_view ownNameOf(Language language);
