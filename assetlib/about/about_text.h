// The texts of the library's about box.
#pragma once

// The caption, "说明" in UTF-8.
extern const char kAboutCaption[];

// Three lines separated by single line feeds, none at the end.
extern const char kAboutText[];
