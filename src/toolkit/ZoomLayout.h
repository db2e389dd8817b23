// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

namespace tavrolin {

// A window's controls at their design geometry, fonts and glyphs, and the
// same times a zoom: positions and sizes scale, fonts grow in pixel size,
// glyphs are enlarged, and a label that sizes itself to its text does so
// again.
class ZoomLayout {
public:
    // Takes the window's font and these controls of it as they are now.
    ZoomLayout(QWidget* window, const QList<QWidget*>& controls);

    // Lays the controls out at percent of their design; 100 puts everything
    // back as it was taken.
    void Apply(int percent);
    [[nodiscard]] int Percent() const { return percent_; }
    // A design rectangle as it lies at the zoom applied.
    [[nodiscard]] QRect Zoomed(const QRect& design) const;
    // A font of the design at the zoom applied.
    [[nodiscard]] QFont Zoomed(QFont design) const;

private:
    struct Control {
        QPointer<QWidget> Widget;
        QRect Geometry;
        QFont Font;
        bool OwnFont;
        QSize GlyphSize;
        QIcon Glyph;
        bool SizedToText;
    };

    QWidget* window_;
    QFont windowFont_;
    std::vector<Control> controls_;
    int percent_ = 100;
};

} // namespace tavrolin
