// The language the game speaks to the player (common/language.h). Chosen
// once at start-up, before the window opens and the timer starts, and only
// read afterwards.
#pragma once

#include "common/language.h"

Language interfaceLanguage();
void setInterfaceLanguage(Language language);
