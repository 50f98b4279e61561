// Words in Latin capitals set on a tile, the way the English menu items and
// label letter them: in one row or two, each row set letter by letter at
// the font's advances and bearings, the rows together as large as a box
// holds and centred in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "colour.h"
#include "font_face.h"
#include "lettering.h"

// Where a word may be broken, as in typesetting: a soft hyphen, unseen
// unless the word breaks there, where a hyphen ends the first row.
inline constexpr char32_t kSoftHyphen = U'\u00AD';

using RowTexts = std::vector<std::u32string>;

// The ways to set a text in rows without breaking a word, the most natural
// first: the whole text on one row; two words one to a row. No row shows a
// soft hyphen.
std::vector<RowTexts> wholeWordRows(std::u32string_view text);

// The ways to set a word in two rows broken at one of its soft hyphens,
// the first row ending in a hyphen; none for a word without one.
std::vector<RowTexts> brokenWordRows(std::u32string_view word);

// How the letters are set, in fractions of the em: the strokes thickened,
// the space added between letters, and the gap between rows; and the
// letters' width as a fraction of the font's, below 1 for condensed ones.
struct RowSetting {
    double emboldenEm = 0;
    double trackingEm = 0;
    double rowGapEm = 0;
    double widthScale = 1;
};

class LatinRows {
  public:
    LatinRows(const FontFace& font, RowTexts rows, RowSetting setting);

    const RowTexts& rows() const { return rows_; }

    // The height of a row's ink at emSize, from its highest letter's top to
    // its lowest letter's foot.
    double letterHeight(double emSize) const;

    // The largest em size, in picture pixels, at which every row's ink is
    // at most `width` wide and the rows' ink, gaps included, at most
    // `height` high.
    double fittingEm(double width, double height) const;

    // The rows at emSize, their ink centred on (centreX, centreY), lettered
    // in the style; each row's ink shades from its own top to its bottom.
    std::vector<Lettering> lettering(double emSize, double centreX, double centreY,
                                     const LetteringStyle& style) const;

  private:
    // A row as set at one em: the pen of each letter and the row's ink
    // from its left to its right edge, relative to the first pen.
    struct RowMetrics {
        std::vector<double> pens;
        double inkLeft = 0;
        double inkRight = 0;
    };

    double blockHeightEm() const;

    const FontFace& font_;
    RowTexts rows_;
    RowSetting setting_;
    std::vector<RowMetrics> metrics_;  // in ems
    double capTopEm_ = 0;              // the highest ink above the baseline
    double capBottomEm_ = 0;           // the lowest ink, negative below it
};

// The background at (x, y) with every row of lettering laid over it.
Colour overAll(const std::vector<Lettering>& rows, Colour background, double x, double y);
