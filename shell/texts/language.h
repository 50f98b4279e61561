// The language the game speaks to the player (common/language.h). Chosen
// at start-up, before the window opens and the timer starts, and changed
// only by the settings screen, on the main thread; any thread reads it.
#pragma once

#include "common/language.h"

Language interfaceLanguage();
void setInterfaceLanguage(Language language);
