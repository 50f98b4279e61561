#include "shell/profile/settings_file.h"

#include <algorithm>
#include <map>
#include <optional>

#include "shell/profile/ascii_text.h"
#include "shell/profile/key_names.h"

namespace {

enum class Section { None, Keys, View, Unknown };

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

struct Diagnostic {
    std::size_t lineNumber;
    std::string text;
};

// Who holds a key while the lines are checked.
struct KeyOwner {
    Action action;
    bool byDefault;
};

std::size_t indexOf(Action action) {
    return static_cast<std::size_t>(action);
}

// Splits a key list at its commas; a comma where a name is due is a name.
// None, with the problem, when a name or a comma is missing.
std::optional<std::vector<std::string_view>> splitKeyList(std::string_view list,
                                                          std::string& problem) {
    std::vector<std::string_view> names;
    std::string_view rest = trimmed(list);
    while (!rest.empty()) {
        const std::size_t length = rest.front() == ',' ? 1 : std::min(rest.find(','), rest.size());
        names.push_back(trimmed(rest.substr(0, length)));
        rest = trimmed(rest.substr(length));
        if (rest.empty()) {
            break;
        }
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
    const std::string_view name =
        line.back() == ']' ? trimmed(line.substr(1, line.size() - 2)) : std::string_view{};
    if (equalIgnoringAsciiCase(name, "keys")) {
        return Section::Keys;
    }
    if (equalIgnoringAsciiCase(name, "view")) {
        return Section::View;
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
        read(trimmed(line), lineNumber);
        if (end == std::string_view::npos) {
            return;
        }
        text.remove_prefix(end + 1);
        ++lineNumber;
    }
}

class SettingsParser {
  public:
    explicit SettingsParser(std::string_view label) : label_(label) {}

    void readLine(std::string_view line, std::size_t lineNumber) {
        if (line.empty() || line.front() == '#') {
            return;
        }
        if (line.front() == '[') {
            readSectionHeader(line, lineNumber);
            return;
        }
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
                return;
            case Section::Keys:
                readKeyLine(name, value, lineNumber);
                return;
            case Section::View:
                readViewLine(name, value, lineNumber);
                return;
        }
    }

    SettingsReading finish() {
        bindKeys();
        settleThePanel();
        std::stable_sort(
            diagnostics_.begin(), diagnostics_.end(),
            [](const Diagnostic& a, const Diagnostic& b) { return a.lineNumber < b.lineNumber; });
        SettingsReading reading{settings_, {}};
        for (std::size_t i = 0; i < diagnostics_.size() && i < kShownDiagnostics; ++i) {
            reading.diagnostics.push_back(std::move(diagnostics_[i].text));
        }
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

    void readPanel(std::string_view value, std::size_t lineNumber) {
        if (readOnOff("panel", value, lineNumber, settings_.panelOn)) {
            panelNamed_ = true;
        }
    }

    void readClassic(std::string_view value, std::size_t lineNumber) {
        readOnOff("classic", value, lineNumber, settings_.classicView);
    }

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
        if (!panelNamed_ && settings_.classicView) {
            settings_.panelOn = false;
        }
    }

    void readLanguage(std::string_view value, std::size_t lineNumber) {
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
        std::array<bool, kActionCount> named{};
        for (const KeyLine& line : keyLines_) {
            named[indexOf(line.action)] = true;
        }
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
        std::array<bool, kActionCount> accepted{};
        for (const KeyLine& line : keyLines_) {
            if (acceptKeyLine(line, owners)) {
                accepted[indexOf(line.action)] = true;
            }
        }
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
        if (name.empty()) {
            continue;
        }
        list += list.empty() ? "" : ", ";
        list += name;
    }
    return list;
}

std::string keysLineOf(const Settings& settings, std::size_t action) {
    const std::string list = keyListOf(settings.bindings[action]);
    return std::string(nameOf(static_cast<Action>(action))) + " =" + (list.empty() ? "" : " ") +
           list;
}

std::string panelLineOf(const Settings& settings) {
    return std::string("panel = ") + (settings.panelOn ? "on" : "off");
}

std::string classicLineOf(const Settings& settings) {
    return std::string("classic = ") + (settings.classicView ? "on" : "off");
}

std::string languageLineOf(const Settings& settings) {
    return "language = " + settings.language;
}

// What the lines of a settings file name, whether they could be used or
// not: a line of the player's is never joined by a second of the same name.
struct NamedSettings {
    std::array<bool, kActionCount> actions{};
    bool panel = false;
    bool classic = false;
    bool language = false;
};

NamedSettings settingsNamedIn(std::string_view text) {
    NamedSettings named;
    Section section = Section::None;
    forEachLine(text, [&](std::string_view line, std::size_t) {
        if (line.empty() || line.front() == '#') {
            return;
        }
        if (line.front() == '[') {
            section = sectionOfHeader(line);
            return;
        }
        const std::string_view name = trimmed(line.substr(0, line.find('=')));
        if (section == Section::Keys) {
            if (const std::optional<Action> action = actionNamed(name)) {
                named.actions[indexOf(*action)] = true;
            }
        } else if (section == Section::View) {
            named.panel = named.panel || equalIgnoringAsciiCase(name, "panel");
            named.classic = named.classic || equalIgnoringAsciiCase(name, "classic");
            named.language = named.language || equalIgnoringAsciiCase(name, "language");
        }
    });
    return named;
}

// The lines of the settings in force that text leaves out, by section.
struct MissingLines {
    std::vector<std::string> keys;
    std::vector<std::string> view;
};

MissingLines linesMissingFrom(std::string_view text, const Settings& inForce) {
    const NamedSettings named = settingsNamedIn(text);
    MissingLines missing;
    for (std::size_t i = 0; i < kActionCount; ++i) {
        if (!named.actions[i]) {
            missing.keys.push_back(keysLineOf(inForce, i));
        }
    }
    if (!named.panel) {
        missing.view.push_back(panelLineOf(inForce));
    }
    if (!named.classic) {
        missing.view.push_back(classicLineOf(inForce));
    }
    if (!named.language && !inForce.language.empty()) {
        missing.view.push_back(languageLineOf(inForce));
    }
    return missing;
}

void appendSection(std::string& text, const char* header, const std::vector<std::string>& lines,
                   std::string_view lineEnd) {
    if (lines.empty()) {
        return;
    }
    text += header;
    text += lineEnd;
    for (const std::string& line : lines) {
        text += line;
        text += lineEnd;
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
        "# bound.\n"
        "[keys]\n";
    for (std::size_t i = 0; i < kActionCount; ++i) {
        text += keysLineOf(settings, i) + "\n";
    }
    text += "[view]\n" + panelLineOf(settings) + "\n" + classicLineOf(settings) + "\n";
    if (!settings.language.empty()) {
        text += languageLineOf(settings) + "\n";
    }
    return text;
}

std::string completedSettings(std::string_view ownText, const Settings& inForce) {
    if (ownText.empty()) {
        return formatSettings(inForce);
    }
    const MissingLines missing = linesMissingFrom(withoutByteOrderMark(ownText), inForce);
    std::string text(ownText);
    if (missing.keys.empty() && missing.view.empty()) {
        return text;
    }
    const std::string_view lineEnd = ownText.find("\r\n") == std::string_view::npos ? "\n" : "\r\n";
    if (!text.ends_with('\n')) {
        text += lineEnd;
    }
    text += "# The settings in force that the lines above leave out, written by";
    text += lineEnd;
    text += "# calvex --write-settings:";
    text += lineEnd;
    appendSection(text, "[keys]", missing.keys, lineEnd);
    appendSection(text, "[view]", missing.view, lineEnd);
    return text;
}
