// Which language the game speaks, chosen as desktop programs choose theirs:
// --lang, else the settings file's [view] language, else the system: on
// Linux the locale's variables in POSIX order, on Windows the user's
// interface language. Chinese, the game's own, wherever the language is
// Chinese or not set at all (C, POSIX or no locale).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "shell/profile/settings.h"
#include "shell/texts/language.h"

// "zh" or "en" in either case, as the settings file reads its values; none
// for any other code.
std::optional<Language> languageOfCode(std::string_view code);
std::string_view codeOf(Language language);

// The language a locale name such as "zh_CN.UTF-8", "en_GB" or "C" stands
// for.
Language languageOfLocale(std::string_view locale);

// The locale that decides: the first entry of LANGUAGE, else LC_ALL, else
// LC_MESSAGES, else LANG, each when set and not empty; empty when none is.
using EnvironmentLookup = std::function<const char*(const char* name)>;
std::string_view decidingLocale(const EnvironmentLookup& environment);

// The language of a Windows language identifier: its primary language.
Language languageOfLanguageId(std::uint16_t languageId);

// The system's language: Windows' interface language where the system names
// one, else the locale of the process's environment.
Language systemLanguage();

// The first of the option, the setting (empty: not set) and the system's.
Language chooseLanguage(std::optional<Language> option, std::string_view setting, Language system);

// The language of this run, from --lang, the player's settings and the
// system: what the game speaks and what --print-settings prints.
Language languageInForce(std::optional<Language> option, const Settings& settings);
