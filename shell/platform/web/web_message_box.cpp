// The web port's message box: a dialog of the page with the caption, the
// text and an OK button. The page cannot block, so the box stays open over
// whatever the page shows while the program goes on (at start-up it ends).
// window.calvexMessageBox holds the last box's texts for whoever checks the
// page.
#include <emscripten/emscripten.h>

#include <string>

#include "shell/platform/platform.h"

namespace {

EM_JS(void, openDialog, (const char* captionText, const char* bodyText), {
    const caption = UTF8ToString(captionText);
    const text = UTF8ToString(bodyText);
    window.calvexMessageBox = {caption : caption, text : text};
    const dialog = document.createElement("dialog");
    dialog.className = "calvex-box";
    const title = document.createElement("h2");
    title.textContent = caption;
    const body = document.createElement("p");
    body.textContent = text;
    const form = document.createElement("form");
    form.method = "dialog";
    const button = document.createElement("button");
    button.textContent = "OK";
    form.appendChild(button);
    dialog.append(title, body, form);
    document.body.appendChild(dialog);
    dialog.showModal();
    button.focus();
});

}  // namespace

namespace platform {

void showMessageBox(std::string_view caption, std::string_view text) {
    openDialog(std::string(caption).c_str(), std::string(text).c_str());
}

}  // namespace platform
