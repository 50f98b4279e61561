#include "shell/texts/language.h"

#include <atomic>

namespace {

// Both threads that picture frames read it.
std::atomic<Language> chosen{Language::Chinese};

}  // namespace

Language interfaceLanguage() {
    return chosen.load();
}

void setInterfaceLanguage(Language language) {
    chosen.store(language);
}

std::string_view ownNameOf(Language language) {
    return language == Language::English ? "English" : "中文";
}
