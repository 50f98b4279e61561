// The texts of the records and settings screens and of the notices of the
// player's files, as frames draw them: plain lines, already in the
// interface's language (the program words them), so two equal pages draw
// the same pixels.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The records screen: the title, then for each mode its title, the column
// headings and its rows (or the words of no records), one of them chosen,
// then how to close it.
struct RecordsPage {
    static constexpr std::size_t kColumns = 6;
    using Cells = std::array<std::u16string, kColumns>;

    struct Mode {
        std::u16string title;
        std::vector<Cells> rows;
        // The row of the last game, or none.
        std::size_t lastGameRow = kNoRow;
        // The row highlighted, whose replay Enter plays, or none.
        std::size_t chosenRow = kNoRow;

        bool operator==(const Mode&) const = default;
    };
    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

    std::u16string title;
    Cells headings;
    std::array<Mode, 2> modes;
    std::u16string noRecords;
    std::u16string lastGameMark;
    std::u16string close;

    bool operator==(const RecordsPage&) const = default;
};

// The settings screen: the title, a label and a value a row, the row
// chosen (drawn marked, its value waiting while a key is captured), the
// lines of the notice under the rows, and how to work the screen.
struct SettingsPage {
    struct Row {
        std::u16string label;
        std::u16string value;

        bool operator==(const Row&) const = default;
    };

    std::u16string title;
    std::vector<Row> rows;
    std::size_t chosenRow = 0;
    bool capturing = false;
    std::vector<std::u16string> notice;
    std::vector<std::u16string> hint;

    bool operator==(const SettingsPage&) const = default;
};

// How wide a line of a page or notice may be, in columns of half a
// Chinese character (an ASCII letter is one): what fits left of the well.
inline constexpr std::size_t kPageLineColumns = 40;

// The most lines of notices shown at once, in the top left corner.
inline constexpr std::size_t kNoticeLines = 4;
