// A contact sheet: pictures pasted side by side on a dark ground and saved
// as one PNG, for a person to look the game's art over at a glance.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A decoded picture, top row first.
struct SheetPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

class ContactSheet {
  public:
    ContactSheet(int width, int height);

    // Pastes the picture with its top-left corner at (left, top); whatever
    // falls outside the sheet is cut off.
    void paste(const SheetPicture& picture, int left, int top);

    bool save(const std::string& path) const;

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgb_;
};
