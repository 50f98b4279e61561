#include "shell/texts/language.h"

namespace {

Language chosen = Language::Chinese;

}  // namespace

Language interfaceLanguage() {
    return chosen;
}

void setInterfaceLanguage(Language language) {
    chosen = language;
}
