// The texts of the about box, the same on every platform.
#include "assetlib/about/about_text.h"

const char kAboutCaption[] = "说明";
const char kAboutText[] =
    "The Calvex project  ID 1\n"
    "E-mail:none, write through the Calvex project's issue tracker\n"
    "File name:Tessork.dll 1.0.1";
