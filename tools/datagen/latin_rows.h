// Words in Latin capitals set on a tile, the way the English menu items and
// label letter them: a long word split into two rows, each row set letter
// by letter at the font's advances and bearings, the rows together as large
// as a box holds and centred in it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "colour.h"
#include "font_face.h"
#include "lettering.h"

// The rows a word is set in: one for a word of up to five letters; two for
// a longer word, split at the middle (between doubled letters where the
// middle falls beside them, as CLAS-SIC), or for two words, one a row.
std::vector<std::u32string> wordRows(std::u32string_view word);

// How the letters are set, in fractions of the em: the strokes thickened,
// the space added between letters, and the gap between rows.
struct RowSetting {
    double emboldenEm = 0;
    double trackingEm = 0;
    double rowGapEm = 0;
};

class LatinRows {
  public:
    LatinRows(const FontFace& font, std::vector<std::u32string> rows, RowSetting setting);

    std::size_t rowCount() const { return rows_.size(); }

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
    std::vector<std::u32string> rows_;
    RowSetting setting_;
    std::vector<RowMetrics> metrics_;  // in ems
    double capTopEm_ = 0;              // the highest ink above the baseline
    double capBottomEm_ = 0;           // the lowest ink, negative below it
};

// The background at (x, y) with every row of lettering laid over it.
Colour overAll(const std::vector<Lettering>& rows, Colour background, double x, double y);
