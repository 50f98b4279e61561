#include "shell/profile/settings_file.h"

#include <algorithm>
#include <map>
#include <optional>

#include "shell/profile/ascii_text.h"
#include "shell/profile/key_names.h"

namespace {

enum class Section { None, Keys, View, Unknown };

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

class SettingsParser {
  public:
    explicit SettingsParser(std::string_view label) : label_(label) {}

    void readLine(std::string_view line, std::size_t lineNumber) {
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        line = trimmed(line);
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
        for (Diagnostic& diagnostic : diagnostics_) {
            reading.diagnostics.push_back(std::move(diagnostic.text));
        }
        return reading;
    }

  private:
    void diagnose(std::size_t lineNumber, const std::string& what) {
        diagnostics_.push_back(
            {lineNumber, std::string(label_) + ":" + std::to_string(lineNumber) + ": " + what});
    }

    void readSectionHeader(std::string_view line, std::size_t lineNumber) {
        const std::string_view name =
            line.back() == ']' ? trimmed(line.substr(1, line.size() - 2)) : std::string_view{};
        if (equalIgnoringAsciiCase(name, "keys")) {
            section_ = Section::Keys;
            return;
        }
        if (equalIgnoringAsciiCase(name, "view")) {
            section_ = Section::View;
            return;
        }
        section_ = Section::Unknown;
        diagnose(lineNumber,
                 "unknown section " + quoted(line) + "; the lines under it are ignored");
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

}  // namespace

SettingsReading parseSettings(std::string_view text, std::string_view label) {
    SettingsParser parser(label);
    std::size_t lineNumber = 1;
    while (true) {
        const std::size_t end = text.find('\n');
        parser.readLine(text.substr(0, end), lineNumber);
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
        ++lineNumber;
    }
    return parser.finish();
}

std::string formatSettings(const Settings& settings) {
    std::string text =
        "# Calvex settings. Keys are named as SDL names them (Left, Space, A, F1,\n"
        "# Keypad 4, ...), several separated by commas; naming keys for an action\n"
        "# replaces its default keys. Escape, Return, X, Q, F10 and F11 cannot be\n"
        "# bound.\n"
        "[keys]\n";
    for (std::size_t i = 0; i < kActionCount; ++i) {
        const std::string list = keyListOf(settings.bindings[i]);
        text += std::string(nameOf(static_cast<Action>(i))) + " =" + (list.empty() ? "" : " ") +
                list + "\n";
    }
    text += "[view]\n";
    text += std::string("panel = ") + (settings.panelOn ? "on" : "off") + "\n";
    text += std::string("classic = ") + (settings.classicView ? "on" : "off") + "\n";
    if (!settings.language.empty()) {
        text += "language = " + settings.language + "\n";
    }
    return text;
}
