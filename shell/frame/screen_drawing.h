// Drawing the records and settings screens and the notices of the player's
// files (screen_pages.h), left of the well: the records and settings
// screens with the board scene in the menu's place and nothing else drawn
// beside the well; the notices in the top left corner on a shade, their
// first kNoticeLines lines. Main
// thread, context current, model-view the current matrix mode.
#pragma once

#include <string>
#include <vector>

#include "shell/frame/screen_pages.h"

void drawRecordsPage(const RecordsPage& page);
void drawSettingsPage(const SettingsPage& page);
void drawFileNotices(const std::vector<std::u16string>& lines);
