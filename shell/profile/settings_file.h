// The settings file's text: sections of "name = value" lines.
//
//   # a comment; blank lines are ignored too
//   [keys]
//   left = Left, A        (the keys of an action, named as in key_names.h)
//   pause = P, Pause
//   [view]
//   panel = off           (on or off; unless named, on but in the classic view)
//   classic = on          (on or off: the game's first look and keys)
//   language = zh         (zh, en, or empty for the game's own choice)
//   [game]
//   level = 1             (the level games start at, 1 to 7)
//   sound = on            (the sound effects at the start, on or off)
//
// Names of sections, actions, settings and keys are read without regard to
// case. A key list is split at commas; a comma where a key name is due is
// the comma key itself ("drop = ," binds it, "drop = ,, A" it and A).
//
// Naming keys for an action replaces that action's default keys; an empty
// list leaves it with none, and an action named on several lines has the
// keys of all of them. A key belongs to one action at most: a line is
// refused when one of its keys is already held, by an earlier line of the
// file or by the default keys of an action the file does not name, so
// "down = Left" is refused while left keeps its default, wherever the lines
// stand. An action whose every line was refused keeps those of its default
// keys that no other action took.
//
// A bad line gives one diagnostic, "LABEL:LINE: what is wrong", and is
// ignored; the rest of the file still counts. Lines under an unknown
// section are ignored with the section's one diagnostic. Past the first ten
// diagnostics one more line says how many bad lines were not named. A
// UTF-8 byte order mark at the start (Notepad writes one) is skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/profile/settings.h"

struct SettingsReading {
    Settings settings;
    // One line each, for standard error, in the order of the file.
    std::vector<std::string> diagnostics;
};

// The settings that text gives on top of the defaults; label names the file
// in diagnostics. Any bytes at all are read without harm.
SettingsReading parseSettings(std::string_view text, std::string_view label);

// The settings as a file with every action, view and game setting, which
// parseSettings reads back as the same settings. Keys without a name in
// key_names.h cannot be written and are left out.
std::string formatSettings(const Settings& settings);

// The settings file's own text, ownText, completed with the settings in
// force that its lines leave out, for `calvex --write-settings`: every line
// of the player's stays as it is, comments and lines that cannot be used
// among them, and what no line names (an action, panel, language, level,
// sound) follows at the end under its section, in the file's own line
// ends. A setting
// already named, even on a line that cannot be used, is not named again,
// so what the file means is what the player wrote. Empty text gives the
// whole of formatSettings; a text that names every setting comes back as
// it is.
std::string completedSettings(std::string_view ownText, const Settings& inForce);

// The settings file's own text, ownText, changed to hold `settings`, as the
// game's settings screen saves them: each line that names a setting of the
// settings sections ([keys], [view], [game]), usable or not, is rewritten
// in place to the setting's value, and a later line naming the same
// setting is dropped, so the file means what the screen shows. Every
// other line (comments, blank lines, unknown sections and names) stays as
// it is. A setting no line names joins the last section of its kind, after
// its last setting, or a new section at the end; an empty language is
// named only where a line named one. The file's line ends and byte order
// mark are kept, and the text ends with a line end.
std::string updatedSettings(std::string_view ownText, const Settings& settings);
