/*
 * Reads settings text into a Settings value and writes one back, either as a new file or into the
 * player's own text. Parsing goes line by line and sets view and game values at once, but holds
 * key lines back until finish(), since whether a key is free depends on the whole file. Writing
 * numbers the settings 0 to 12, actions first, marks those the text names and makes lines for the
 * rest by section. Both sides read headers through sectionOfHeader, so they agree on the section a
 * line stands in.
 */
#include "shell/profile/settings_file.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "shell/profile/ascii_text.h"
#include "shell/profile/key_names.h"

namespace {

enum class Section { None, Keys, View, Game, Unknown };

// The diagnostics shown of a file: a file of junk would otherwise give a
// line of output for each of its lines at every start.
constexpr std::size_t kShownDiagnostics = 10;

// A [keys] line whose names were all understood, waiting for the check
// against the keys other actions hold.
struct KeyLine {
    std::size_t lineNumber;
    Action action;
    std::vector<int> keys;
};

// Keeps the line number beside the finished text because finish() sorts by it.
struct Diagnostic {
    std::size_t lineNumber;
    std::string text;
};

// Who holds a key while the lines are checked.
struct KeyOwner {
    Action action;
    // True for a key held from the defaults rather than through a line of the file; the refusal
    // then says "by default".
    bool byDefault;
};

std::size_t indexOf(Action action) {
    return static_cast<std::size_t>(action);
}

// Splits a key list at its commas; a comma where a name is due is a name.
// None, with the problem, when a name or a comma is missing.
std::optional<std::vector<std::string_view>> splitKeyList(std::string_view list,
                                                          std::string& problem) {
    // An empty list skips the loop and gives no names, which is no problem: "left =" leaves the
    // action without a key.
    std::vector<std::string_view> names;
    std::string_view rest = trimmed(list);
    while (!rest.empty()) {
        // A name runs to the next comma or the end and may hold spaces, as "Keypad 4" does. In
        // "Left, ,", "Left" is taken first, its comma is skipped, and the comma that remains
        // stands where a name is due, so it becomes the second name.
        const std::size_t length = rest.front() == ',' ? 1 : std::min(rest.find(','), rest.size());
        names.push_back(trimmed(rest.substr(0, length)));
        rest = trimmed(rest.substr(length));
        if (rest.empty()) {
            break;
        }
        // Reached only after a comma was taken as a name: in ", A" the first comma is the name and
        // "A" follows without a separator.
        if (rest.front() != ',') {
            problem = "no comma between the key names in " + quoted(list);
            return std::nullopt;
        }
        rest = trimmed(rest.substr(1));
        if (rest.empty()) {
            problem = "a key name is missing after the last comma in " + quoted(list);
            return std::nullopt;
        }
    }
    return names;
}

// The section a header line "[NAME]" opens.
Section sectionOfHeader(std::string_view line) {
    // The line must not be empty and must start with "[". A closing "]" then makes it at least two
    // long, so the subtraction cannot wrap; "[" alone and "[]" both give an empty name and so
    // Unknown.
    const std::string_view name =
        line.back() == ']' ? trimmed(line.substr(1, line.size() - 2)) : std::string_view{};
    if (equalIgnoringAsciiCase(name, "keys")) {
        return Section::Keys;
    }
    if (equalIgnoringAsciiCase(name, "view")) {
        return Section::View;
    }
    if (equalIgnoringAsciiCase(name, "game")) {
        return Section::Game;
    }
    return Section::Unknown;
}

// Calls read(line, number) for each line of text, counted from 1, with the
// CR before its LF removed and the spaces and tabs at its ends.
template <class Read>
void forEachLine(std::string_view text, Read read) {
    std::size_t lineNumber = 1;
    while (true) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Text that ends in LF gives one more, empty line here, and empty text gives a single
        // empty one; readLine skips both.
        read(trimmed(line), lineNumber);
        if (end == std::string_view::npos) {
            return;
        }
        text.remove_prefix(end + 1);
        ++lineNumber;
    }
}

// Takes the lines in file order through readLine, then one call of finish(), which moves the
// diagnostics out. A line that is refused adds a diagnostic and leaves the settings as they were.
// The label is only viewed, so its text must outlive the parser.
class SettingsParser {
  public:
    explicit SettingsParser(std::string_view label) : label_(label) {}

    void readLine(std::string_view line, std::size_t lineNumber) {
        // "#" starts a comment at the front of a line only; in "panel = on # x" the value is "on #
        // x", which is refused.
        if (line.empty() || line.front() == '#') {
            return;
        }
        if (line.front() == '[') {
            readSectionHeader(line, lineNumber);
            return;
        }
        // The first "=" divides the line, so a value may itself be or hold "=", as in "drop = =".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            diagnose(lineNumber, "not a setting (no \"=\"): " + quoted(line));
            return;
        }
        const std::string_view name = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        switch (section_) {
            case Section::None:
                diagnose(lineNumber, quoted(name) + " stands before any section");
                return;
            case Section::Unknown:
                // The header has already had its diagnostic, so the settings under it add none.
                return;
            case Section::Keys:
                readKeyLine(name, value, lineNumber);
                return;
            case Section::View:
                readViewLine(name, value, lineNumber);
                return;
            case Section::Game:
                readGameLine(name, value, lineNumber);
                return;
        }
    }

    SettingsReading finish() {
        // The key lines are judged only now, so their diagnostics come after those of later lines
        // and the sort puts them back in file order.
        bindKeys();
        settleThePanel();
        std::stable_sort(
            diagnostics_.begin(), diagnostics_.end(),
            [](const Diagnostic& a, const Diagnostic& b) { return a.lineNumber < b.lineNumber; });
        SettingsReading reading{settings_, {}};
        for (std::size_t i = 0; i < diagnostics_.size() && i < kShownDiagnostics; ++i) {
            reading.diagnostics.push_back(std::move(diagnostics_[i].text));
        }
        // A line gives at most one diagnostic, as a key line refused while reading never reaches
        // bindKeys(), so the surplus counts lines: 14 diagnostics show 10 and then "4 more lines".
        if (diagnostics_.size() > kShownDiagnostics) {
            reading.diagnostics.push_back(std::string(label_) + ": " +
                                          std::to_string(diagnostics_.size() - kShownDiagnostics) +
                                          " more lines cannot be used and are ignored");
        }
        return reading;
    }

  private:
    void diagnose(std::size_t lineNumber, const std::string& what) {
        diagnostics_.push_back(
            {lineNumber, std::string(label_) + ":" + std::to_string(lineNumber) + ": " + what});
    }

    void readSectionHeader(std::string_view line, std::size_t lineNumber) {
        section_ = sectionOfHeader(line);
        if (section_ == Section::Unknown) {
            diagnose(lineNumber,
                     "unknown section " + quoted(line) + "; the lines under it are ignored");
        }
    }

    // Stores the line only when all its names are good. One bad name drops it whole, and an action
    // with no stored line counts as not named in bindKeys() and keeps its default keys.
    void readKeyLine(std::string_view name, std::string_view value, std::size_t lineNumber) {
        const std::optional<Action> action = actionNamed(name);
        if (!action) {
            diagnose(lineNumber, "unknown action " + quoted(name));
            return;
        }
        std::string problem;
        const std::optional<std::vector<std::string_view>> names = splitKeyList(value, problem);
        if (!names) {
            diagnose(lineNumber, problem);
            return;
        }
        KeyLine keyLine{lineNumber, *action, {}};
        for (const std::string_view keyName : *names) {
            const std::optional<int> key = virtualKeyNamed(keyName);
            if (!key) {
                diagnose(lineNumber, "unknown key name " + quoted(keyName));
                return;
            }
            if (isFixedKey(*key)) {
                diagnose(lineNumber, "key " + quoted(keyName) + " is fixed and cannot be bound");
                return;
            }
            // A key written twice in one line is kept once, at its first place.
            if (std::find(keyLine.keys.begin(), keyLine.keys.end(), *key) == keyLine.keys.end()) {
                keyLine.keys.push_back(*key);
            }
        }
        keyLines_.push_back(std::move(keyLine));
    }

    void readViewLine(std::string_view name, std::string_view value, std::size_t lineNumber) {
        if (equalIgnoringAsciiCase(name, "panel")) {
            readPanel(value, lineNumber);
            return;
        }
        if (equalIgnoringAsciiCase(name, "classic")) {
            readClassic(value, lineNumber);
            return;
        }
        if (equalIgnoringAsciiCase(name, "language")) {
            readLanguage(value, lineNumber);
            return;
        }
        diagnose(lineNumber, "unknown view setting " + quoted(name));
    }

    void readGameLine(std::string_view name, std::string_view value, std::size_t lineNumber) {
        if (equalIgnoringAsciiCase(name, "level")) {
            readLevel(value, lineNumber);
            return;
        }
        if (equalIgnoringAsciiCase(name, "sound")) {
            readOnOff("sound", value, lineNumber, settings_.soundOn);
            return;
        }
        diagnose(lineNumber, "unknown game setting " + quoted(name));
    }

    void readLevel(std::string_view value, std::size_t lineNumber) {
        // Exactly one digit is accepted, so "07", "+3" and "10" are refused and the level set
        // before stays.
        if (value.size() == 1 && value[0] >= '1' && value[0] <= '7') {
            settings_.startingLevel = value[0] - '0';
            return;
        }
        diagnose(lineNumber, "level is a number from 1 to 7, not " + quoted(value));
    }

    void readPanel(std::string_view value, std::size_t lineNumber) {
        // A refused value does not count as naming the panel, so "panel = maybe" still lets the
        // classic view turn it off.
        if (readOnOff("panel", value, lineNumber, settings_.panelOn)) {
            panelNamed_ = true;
        }
    }

    void readClassic(std::string_view value, std::size_t lineNumber) {
        readOnOff("classic", value, lineNumber, settings_.classicView);
    }

    // Returns whether the value was understood; setting is written only then.
    bool readOnOff(std::string_view name, std::string_view value, std::size_t lineNumber,
                   bool& setting) {
        if (equalIgnoringAsciiCase(value, "on") || equalIgnoringAsciiCase(value, "off")) {
            setting = equalIgnoringAsciiCase(value, "on");
            return true;
        }
        diagnose(lineNumber, std::string(name) + " is on or off, not " + quoted(value));
        return false;
    }

    // The classic view starts without the panel, unless the file names it.
    void settleThePanel() {
        // Runs after the last line because "panel" and "classic" may come in either order, and a
        // panel the file names wins over the classic view.
        if (!panelNamed_ && settings_.classicView) {
            settings_.panelOn = false;
        }
    }

    void readLanguage(std::string_view value, std::size_t lineNumber) {
        // The empty value is accepted as no language chosen. The word stored is the list's own, so
        // "EN" becomes "en".
        for (const std::string_view language : {"", "zh", "en"}) {
            if (equalIgnoringAsciiCase(value, language)) {
                settings_.language = language;
                return;
            }
        }
        diagnose(lineNumber, "language is zh or en, not " + quoted(value));
    }

    // Gives each action the keys of its lines, refusing lines with a key that
    // is held already; see settings_file.h.
    void bindKeys() {
        // Actions with a stored line give up their defaults before any line is checked. With
        // "right = Left" and "left = A", Right can take the Left key even though its line comes
        // first.
        std::array<bool, kActionCount> named{};
        for (const KeyLine& line : keyLines_) {
            named[indexOf(line.action)] = true;
        }
        // Starts with the default keys of the actions no line names; those stay bound and cannot
        // be taken by a line.
        std::map<int, KeyOwner> owners;
        for (std::size_t i = 0; i < kActionCount; ++i) {
            if (named[i]) {
                settings_.bindings[i].clear();
                continue;
            }
            for (const int key : settings_.bindings[i]) {
                owners[key] = {static_cast<Action>(i), true};
            }
        }
        // Lines are taken in file order, so of two actions that want the same key the earlier line
        // gets it.
        std::array<bool, kActionCount> accepted{};
        for (const KeyLine& line : keyLines_) {
            if (acceptKeyLine(line, owners)) {
                accepted[indexOf(line.action)] = true;
            }
        }
        // An action whose lines were all refused falls back on its defaults, as far as they are
        // still free. With "left = P" and "right = Left", the first line is refused because P
        // pauses by default, Right takes the Left key, and Left ends without a key.
        const Settings defaults = defaultSettings();
        for (std::size_t i = 0; i < kActionCount; ++i) {
            if (named[i] && !accepted[i]) {
                for (const int key : defaults.bindings[i]) {
                    if (owners.emplace(key, KeyOwner{static_cast<Action>(i), true}).second) {
                        settings_.bindings[i].push_back(key);
                    }
                }
            }
        }
    }

    bool acceptKeyLine(const KeyLine& line, std::map<int, KeyOwner>& owners) {
        // All keys are checked before one is bound, so a refused line leaves neither bindings nor
        // owners changed. A key the same action holds already is no conflict.
        for (const int key : line.keys) {
            const auto owner = owners.find(key);
            if (owner != owners.end() && owner->second.action != line.action) {
                diagnose(line.lineNumber, "key " + quoted(nameOfVirtualKey(key)) +
                                              " is already bound to " +
                                              quoted(nameOf(owner->second.action)) +
                                              (owner->second.byDefault ? " by default" : ""));
                return false;
            }
        }
        std::vector<int>& bound = settings_.bindings[indexOf(line.action)];
        for (const int key : line.keys) {
            // Several lines for one action add up, and emplace fails for a key it already has:
            // "left = A" and then "left = A, B" bind A and B once each.
            if (owners.emplace(key, KeyOwner{line.action, false}).second) {
                bound.push_back(key);
            }
        }
        return true;
    }

    std::string_view label_;
    Section section_ = Section::None;
    Settings settings_ = defaultSettings();
    bool panelNamed_ = false;
    std::vector<KeyLine> keyLines_;
    std::vector<Diagnostic> diagnostics_;
};

std::string keyListOf(const std::vector<int>& keys) {
    std::string list;
    for (const int key : keys) {
        const std::string_view name = nameOfVirtualKey(key);
        // A key without a name could not be written as text that parses back, so it is left out of
        // the list.
        if (name.empty()) {
            continue;
        }
        list += list.empty() ? "" : ", ";
        list += name;
    }
    return list;
}

std::string_view onOrOff(bool on) {
    return on ? "on" : "off";
}

// The settings a file's lines can name: the actions in their order, then
// the view's and the game's settings.
enum class Named : std::size_t { Panel = kActionCount, Classic, Language, Level, Sound, Count };
// With eight actions the numbers 0 to 7 are the actions, Panel is 8 and Sound 12, which makes 13
// settings. The arrays of named settings are indexed this way.
inline constexpr std::size_t kNamedCount = static_cast<std::size_t>(Named::Count);

struct NamedSetting {
    Section section;
    std::string_view name;
};

// The index must be below kNamedCount. Numbers under kActionCount match no enumerator of Named and
// reach the default branch, where they are cast back to the action.
NamedSetting namedSetting(std::size_t index) {
    switch (static_cast<Named>(index)) {
        case Named::Panel:
            return {Section::View, "panel"};
        case Named::Classic:
            return {Section::View, "classic"};
        case Named::Language:
            return {Section::View, "language"};
        case Named::Level:
            return {Section::Game, "level"};
        case Named::Sound:
            return {Section::Game, "sound"};
        default:
            return {Section::Keys, nameOf(static_cast<Action>(index))};
    }
}

// The setting a "name = value" line names in its section, if any.
std::optional<std::size_t> settingNamedBy(Section section, std::string_view line) {
    // Only the name counts here: a line whose value the parser refuses still names its setting.
    const std::string_view name = trimmed(line.substr(0, line.find('=')));
    if (section == Section::Keys) {
        const std::optional<Action> action = actionNamed(name);
        return action ? std::optional(indexOf(*action)) : std::nullopt;
    }
    // No setting belongs to None or Unknown, so lines before the first section or under an unknown
    // one find nothing and are later kept as they are.
    for (std::size_t i = kActionCount; i < kNamedCount; ++i) {
        if (namedSetting(i).section == section &&
            equalIgnoringAsciiCase(namedSetting(i).name, name)) {
            return i;
        }
    }
    return std::nullopt;
}

// The line that gives a setting its value in `settings`.
std::string lineOf(const Settings& settings, std::size_t index) {
    std::string value;
    switch (static_cast<Named>(index)) {
        case Named::Panel:
            value = onOrOff(settings.panelOn);
            break;
        case Named::Classic:
            value = onOrOff(settings.classicView);
            break;
        case Named::Language:
            value = settings.language;
            break;
        case Named::Level:
            value = std::to_string(settings.startingLevel);
            break;
        case Named::Sound:
            value = onOrOff(settings.soundOn);
            break;
        default:
            value = keyListOf(settings.bindings[index]);
            break;
    }
    // An empty value leaves no space after the sign: "left =" for an action without keys, which
    // parses back to the same.
    return std::string(namedSetting(index).name) + " =" + (value.empty() ? "" : " ") + value;
}

// Whether a file that names no language should gain a line for it: only
// for a language chosen, so that the game's own choice stays the default.
bool namesItselfWhenLeftOut(const Settings& settings, std::size_t index) {
    return static_cast<Named>(index) != Named::Language || !settings.language.empty();
}

// Meant for the sections of kSettingsSections; anything that is not Keys or View gives the game's
// header.
const char* headerOf(Section section) {
    switch (section) {
        case Section::Keys:
            return "[keys]";
        case Section::View:
            return "[view]";
        default:
            return "[game]";
    }
}

// This order is also the index order of SectionLines and the order in which appended sections are
// written.
constexpr std::array<Section, 3> kSettingsSections = {Section::Keys, Section::View, Section::Game};

// Gives 3, one past the last index, for None and Unknown; a caller that may hold those must check
// before indexing.
std::size_t sectionIndex(Section section) {
    return static_cast<std::size_t>(
        std::find(kSettingsSections.begin(), kSettingsSections.end(), section) -
        kSettingsSections.begin());
}

// A line of a settings file as the player wrote it: its text without its
// end, the section it stands in and the setting it names.
struct FileLine {
    std::string_view text;
    Section section;
    std::optional<std::size_t> names;
    bool isHeader = false;
    bool isSetting = false;
};

// Unlike forEachLine, drops one final LF first, so that "a\n" is one line and writing it back adds
// no blank one. The text is kept untrimmed, with its indentation, and views the argument, which
// must outlive the result.
std::vector<FileLine> linesOf(std::string_view text) {
    std::vector<FileLine> lines;
    if (text.empty()) {
        return lines;
    }
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    Section section = Section::None;
    while (true) {
        const std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
        }
        FileLine line{raw, section, std::nullopt};
        const std::string_view content = trimmed(raw);
        if (!content.empty() && content.front() == '[') {
            section = sectionOfHeader(content);
            // A header belongs to the section it opens, not to the one before, so that lines can
            // later join right below it.
            line.section = section;
            line.isHeader = true;
        } else if (!content.empty() && content.front() != '#') {
            line.isSetting = true;
            line.names = settingNamedBy(section, content);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            return lines;
        }
        text.remove_prefix(end + 1);
    }
}

std::string_view lineEndOf(std::string_view text) {
    // A single CRLF anywhere decides for CRLF; text without one, empty text included, gets LF.
    return text.find("\r\n") == std::string_view::npos ? "\n" : "\r\n";
}

std::array<bool, kNamedCount> settingsNamedIn(std::string_view text) {
    std::array<bool, kNamedCount> named{};
    for (const FileLine& line : linesOf(text)) {
        if (line.names) {
            named[*line.names] = true;
        }
    }
    return named;
}

// The lines of the settings that the named ones leave out, by section.
using SectionLines = std::array<std::vector<std::string>, kSettingsSections.size()>;

// Makes a line for each setting not marked in named, apart from a language that was never chosen.
// If only the sound is unmarked, the result holds "sound = on" or "sound = off" at index 2 and
// nothing else.
SectionLines linesLeftOut(const std::array<bool, kNamedCount>& named, const Settings& settings) {
    SectionLines missing;
    for (std::size_t i = 0; i < kNamedCount; ++i) {
        if (!named[i] && namesItselfWhenLeftOut(settings, i)) {
            missing[sectionIndex(namedSetting(i).section)].push_back(lineOf(settings, i));
        }
    }
    return missing;
}

bool noLines(const SectionLines& lines) {
    return std::all_of(lines.begin(), lines.end(), [](const auto& some) { return some.empty(); });
}

void appendSections(std::string& text, const SectionLines& lines, std::string_view lineEnd) {
    for (std::size_t i = 0; i < kSettingsSections.size(); ++i) {
        if (lines[i].empty()) {
            continue;
        }
        // The section may already stand earlier in the text: a repeated header simply makes the
        // parser go on with that section.
        text += headerOf(kSettingsSections[i]);
        text += lineEnd;
        for (const std::string& line : lines[i]) {
            text += line;
            text += lineEnd;
        }
    }
}

}  // namespace

SettingsReading parseSettings(std::string_view text, std::string_view label) {
    SettingsParser parser(label);
    forEachLine(withoutByteOrderMark(text), [&parser](std::string_view line, std::size_t number) {
        parser.readLine(line, number);
    });
    return parser.finish();
}

std::string formatSettings(const Settings& settings) {
    std::string text =
        "# Calvex settings. Keys are named as SDL names them (Left, Space, A, F1,\n"
        "# Keypad 4, ...), several separated by commas; naming keys for an action\n"
        "# replaces its default keys. " +
        std::string(kFixedKeysText) +
        " cannot be\n"
        "# bound.\n";
    // The empty array marks no setting as named, so the whole of settings is written.
    appendSections(text, linesLeftOut({}, settings), "\n");
    return text;
}

std::string completedSettings(std::string_view ownText, const Settings& inForce) {
    if (ownText.empty()) {
        return formatSettings(inForce);
    }
    // The mark is taken off for reading only, since a first line "[keys]" behind it would not
    // start with "[" and would pass for no header. The copy below keeps the mark and the player's
    // text unchanged.
    const SectionLines missing =
        linesLeftOut(settingsNamedIn(withoutByteOrderMark(ownText)), inForce);
    std::string text(ownText);
    if (noLines(missing)) {
        return text;
    }
    const std::string_view lineEnd = lineEndOf(ownText);
    // Without this an unfinished last line would run into the comment that follows.
    if (!text.ends_with('\n')) {
        text += lineEnd;
    }
    text += "# The settings in force that the lines above leave out, written by";
    text += lineEnd;
    text += "# calvex --write-settings:";
    text += lineEnd;
    appendSections(text, missing, lineEnd);
    return text;
}

// Rewrites the lines that name a setting and keeps the others, comments and unknown lines among
// them. Given "[view]" and "panel = on" with the panel now off, it changes that line to "panel =
// off", puts "classic = ..." below it and appends new [keys] and [game] sections.
std::string updatedSettings(std::string_view ownText, const Settings& settings) {
    const std::string_view withoutMark = withoutByteOrderMark(ownText);
    const std::vector<FileLine> lines = linesOf(withoutMark);
    std::vector<std::string> kept;
    std::array<bool, kNamedCount> named{};
    // Where the settings left out join each section: after the last setting
    // (or the header) of its last occurrence.
    std::array<std::optional<std::size_t>, kSettingsSections.size()> joinAt{};
    for (const FileLine& line : lines) {
        // exchange marks the setting and tells whether it was marked before. The first line that
        // names a setting is rewritten with the full value, so later ones are dropped; a second
        // key line would otherwise add its old keys to the new ones.
        if (line.names && std::exchange(named[*line.names], true)) {
            continue;
        }
        kept.push_back(line.names ? lineOf(settings, *line.names) : std::string(line.text));
        const std::size_t section = sectionIndex(line.section);
        if (section < kSettingsSections.size() && (line.isHeader || line.isSetting)) {
            // The size after the push is the position just below this line. Blank lines and
            // comments do not move it, so those that trail a section stay below the lines that
            // join.
            joinAt[section] = kept.size();
        }
    }
    SectionLines missing = linesLeftOut(named, settings);
    // Joined from the last place up, so that the places before stay where
    // they are.
    std::vector<std::pair<std::size_t, std::size_t>> joins;
    for (std::size_t i = 0; i < kSettingsSections.size(); ++i) {
        if (joinAt[i] && !missing[i].empty()) {
            joins.emplace_back(*joinAt[i], i);
        }
    }
    // With joins at 3 and 6, the one at 6 is inserted first; starting at 3 would push the other
    // place further down.
    std::sort(joins.begin(), joins.end(), std::greater<>());
    for (const auto& [at, section] : joins) {
        kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(at), missing[section].begin(),
                    missing[section].end());
        // Emptied so that appendSections writes only the sections for which the text has no place.
        missing[section].clear();
    }
    const std::string_view lineEnd = lineEndOf(withoutMark);
    // The part of the text cut off in front, which is the byte order mark or nothing, goes back
    // first.
    std::string text(ownText.substr(0, ownText.size() - withoutMark.size()));
    // All lines get the same end here, so mixed line ends become uniform and an unfinished last
    // line is ended.
    for (const std::string& line : kept) {
        text += line;
        text += lineEnd;
    }
    appendSections(text, missing, lineEnd);
    return text;
}
