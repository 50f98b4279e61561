// The about box family in the browser: the page's own alert box, which
// blocks the page's one thread until it is closed, as a modal box does.
#include "assetlib/about/about_text.h"

#include <emscripten/emscripten.h>

#include "tessork.h"

namespace {

EM_JS(void, showAlert, (const char* caption, const char* text),
      { window.alert(UTF8ToString(caption) + "\n\n" + UTF8ToString(text)); });

}  // namespace

int Tessork() {
    showAlert(kAboutCaption, kAboutText);
    return 1;
}
