// The language the game speaks to the player: the Chinese of its design,
// or English. Chosen once at start-up, before the window opens and the
// timer starts, and only read afterwards.
#pragma once

enum class Language { Chinese, English };

Language interfaceLanguage();
void setInterfaceLanguage(Language language);
