/*
 * Splits words into candidate rows, measures them once in ems and sets them at whatever size is
 * asked. The constructor does the measuring, so fittingEm and lettering only scale stored numbers.
 * Callers usually take a size from fittingEm and pass it to lettering, then lay the result over a
 * background with overAll. The font is held by reference and must outlive the LatinRows.
 */
#include "latin_rows.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <utility>

#include "glyph_stamp.h"

namespace {

// Rows are measured at this size and scaled: the font is not hinted, so its
// outlines and advances grow in proportion to the em.
constexpr int kMeasuringPixels = 400;

// Applied after a text is cut, because the cuts are found by the soft hyphens themselves.
std::u32string withoutSoftHyphens(std::u32string_view text) {
    std::u32string shown(text);
    std::erase(shown, kSoftHyphen);
    return shown;
}

}  // namespace

// Splits at the first space only: HOW TO gives one row, then HOW over TO. A third word would stay
// on the second row.
std::vector<RowTexts> wholeWordRows(std::u32string_view text) {
    std::vector<RowTexts> choices = {{withoutSoftHyphens(text)}};
    const std::size_t space = text.find(U' ');
    if (space != std::u32string_view::npos) {
        choices.push_back({withoutSoftHyphens(text.substr(0, space)),
                           withoutSoftHyphens(text.substr(space + 1))});
    }
    return choices;
}

// Gives one choice per soft hyphen, so CHAL, soft hyphen, LENGE becomes CHAL- over LENGE.
std::vector<RowTexts> brokenWordRows(std::u32string_view word) {
    std::vector<RowTexts> choices;
    for (std::size_t at = word.find(kSoftHyphen); at != std::u32string_view::npos;
         at = word.find(kSoftHyphen, at + 1)) {
        choices.push_back({withoutSoftHyphens(word.substr(0, at)) + U'-',
                           withoutSoftHyphens(word.substr(at + 1))});
    }
    return choices;
}

LatinRows::LatinRows(const FontFace& font, RowTexts rows, RowSetting setting)
    : font_(font), rows_(std::move(rows)), setting_(setting) {
    if (rows_.empty()) {
        throw std::invalid_argument("no rows to set");
    }
    constexpr double kEm = kMeasuringPixels;
    capTopEm_ = -std::numeric_limits<double>::infinity();
    capBottomEm_ = std::numeric_limits<double>::infinity();
    for (const std::u32string& row : rows_) {
        RowMetrics metrics;
        metrics.inkLeft = std::numeric_limits<double>::infinity();
        metrics.inkRight = -std::numeric_limits<double>::infinity();
        double pen = 0;
        for (const char32_t letter : row) {
            const FontFace::PlacedGlyph glyph = font_.placedGlyph(
                letter, kMeasuringPixels, setting_.emboldenEm * kEm, setting_.widthScale);
            // Stored before the pen advances, so pens[i] belongs to letter i of the row.
            metrics.pens.push_back(pen / kEm);
            metrics.inkLeft = std::min(metrics.inkLeft, (pen + glyph.left) / kEm);
            metrics.inkRight =
                std::max(metrics.inkRight, (pen + glyph.left + glyph.mask.width()) / kEm);
            // Top and bottom are shared by all rows, which gives every row the same height and an
            // even pitch.
            capTopEm_ = std::max(capTopEm_, glyph.top / kEm);
            capBottomEm_ = std::min(capBottomEm_, (glyph.top - glyph.mask.height()) / kEm);
            // Tracking also follows the last letter, but the ink edges come from the masks and so
            // leave it out.
            pen += glyph.advance + setting_.trackingEm * kEm;
        }
        metrics_.push_back(std::move(metrics));
    }
}

double LatinRows::letterHeight(double emSize) const {
    return (capTopEm_ - capBottomEm_) * emSize;
}

// Gaps lie only between rows: two rows of 0.7 em with a gap of 0.22 make 1.62 em.
double LatinRows::blockHeightEm() const {
    const double rows = static_cast<double>(rows_.size());
    return rows * (capTopEm_ - capBottomEm_) + (rows - 1) * setting_.rowGapEm;
}

double LatinRows::fittingEm(double width, double height) const {
    double widest = 0;
    for (const RowMetrics& row : metrics_) {
        widest = std::max(widest, row.inkRight - row.inkLeft);
    }
    // The tighter limit wins: 2.8 em of ink in a width of 98 allows 35, even if the height would
    // allow 96.
    return std::min(width / widest, height / blockHeightEm());
}

std::vector<Lettering> LatinRows::lettering(double emSize, double centreX, double centreY,
                                            const LetteringStyle& style) const {
    const double rowPitch = (capTopEm_ - capBottomEm_ + setting_.rowGapEm) * emSize;
    double inkTop = centreY - blockHeightEm() * emSize / 2;
    std::vector<Lettering> rows;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const RowMetrics& metrics = metrics_[r];
        const double baseline = inkTop + capTopEm_ * emSize;
        // Centres the ink, not the advances. With ink from 0.05 to 2.05 em at size 40 and centre
        // 64, the pen starts at 22 and the ink runs from 24 to 104.
        const double firstPen = centreX - (metrics.inkLeft + metrics.inkRight) / 2 * emSize;
        std::vector<GlyphStamp> glyphs;
        for (std::size_t i = 0; i < rows_[r].size(); ++i) {
            // Emboldening and width scale must match those used for measuring, or the stored pens
            // would not suit the glyphs.
            glyphs.push_back(GlyphStamp::onBaseline(font_, rows_[r][i], emSize,
                                                    firstPen + metrics.pens[i] * emSize, baseline,
                                                    setting_.emboldenEm, setting_.widthScale));
        }
        rows.emplace_back(std::move(glyphs), style, inkTop, baseline - capBottomEm_ * emSize);
        inkTop += rowPitch;
    }
    return rows;
}

Colour overAll(const std::vector<Lettering>& rows, Colour background, double x, double y) {
    Colour colour = background;
    for (const Lettering& row : rows) {
        colour = row.over(colour, x, y);
    }
    return colour;
}
