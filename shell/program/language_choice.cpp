/*
 * Settles on Chinese or English from three sources in turn: the option, the setting and the
 * system. The system's answer comes from a numeric identifier if the platform gives one, otherwise
 * from a locale name picked out of the environment. The environment is passed in as a function, so
 * the choice of locale does not depend on the real process.
 */
#include "shell/program/language_choice.h"

#include <cstdlib>

#include "shell/platform/platform.h"
#include "shell/profile/ascii_text.h"

namespace {

constexpr std::uint16_t kPrimaryLanguageMask = 0x3FF;
constexpr std::uint16_t kPrimaryChinese = 0x04;

bool isSet(const char* value) {
    return value != nullptr && value[0] != '\0';
}

}  // namespace

std::optional<Language> languageOfCode(std::string_view code) {
    if (equalIgnoringAsciiCase(code, "zh")) {
        return Language::Chinese;
    }
    if (equalIgnoringAsciiCase(code, "en")) {
        return Language::English;
    }
    return std::nullopt;
}

std::string_view codeOf(Language language) {
    return language == Language::English ? "en" : "zh";
}

Language languageOfLocale(std::string_view locale) {
    // Cuts territory, encoding and modifier: "zh_CN.UTF-8" gives "zh" and "C.UTF-8" gives "C".
    // Without a separator the whole name stays. The comparison below is case-sensitive, and a
    // language such as "fr" falls to English.
    const std::string_view name = locale.substr(0, locale.find_first_of("_.@"));
    if (name.empty() || name == "zh" || name == "C" || name == "POSIX") {
        return Language::Chinese;
    }
    return Language::English;
}

std::string_view decidingLocale(const EnvironmentLookup& environment) {
    if (const char* list = environment("LANGUAGE"); isSet(list)) {
        const std::string_view entries(list);
        const std::string_view first = entries.substr(0, entries.find(':'));
        // A list such as ":en" has an empty first entry; its later entries are passed over and
        // LC_ALL is asked next.
        if (!first.empty()) {
            return first;
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = environment(name); isSet(value)) {
            // The view points into the string the lookup returned, so it is good only while that
            // string lives.
            return value;
        }
    }
    return {};
}

Language languageOfLanguageId(std::uint16_t languageId) {
    // The mask keeps the low ten bits: 0x0804 gives 0x04, Chinese, while 0x0409 gives 0x09,
    // English.
    return (languageId & kPrimaryLanguageMask) == kPrimaryChinese ? Language::Chinese
                                                                  : Language::English;
}

Language systemLanguage() {
    if (const std::optional<std::uint16_t> id = platform::userInterfaceLanguageId()) {
        return languageOfLanguageId(*id);
    }
    return languageOfLocale(decidingLocale([](const char* name) { return std::getenv(name); }));
}

Language chooseLanguage(std::optional<Language> option, std::string_view setting, Language system) {
    if (option) {
        return *option;
    }
    // An unknown code counts like an empty one and leaves the choice to the system.
    if (const std::optional<Language> set = languageOfCode(setting)) {
        return *set;
    }
    return system;
}

Language languageInForce(std::optional<Language> option, const Settings& settings) {
    return chooseLanguage(option, settings.language, systemLanguage());
}
