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
    // Whether the controls' places are mirrored in a language written right
    // to left: a form's are; a chart's stay where its drawing puts them.
    enum class Mirroring { RightToLeft, Never };

    // Takes the window's font and these controls of it as they are now.
    ZoomLayout(QWidget* window, const QList<QWidget*>& controls,
               Mirroring mirroring = Mirroring::RightToLeft);

    // Lays the controls out at percent of their design; 100 puts everything
    // back as it was taken. In a language written right to left each
    // control's place is mirrored in its parent.
    void Apply(int percent);
    // A control's design geometry from now on (a translation's wider text),
    // and the window's design size, which its controls are mirrored in.
    void Redesign(QWidget* widget, const QRect& geometry);
    void SetDesignSize(const QSize& size) { designSize_ = size; }
    [[nodiscard]] QSize DesignSize() const { return designSize_; }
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

    // The design width of a control's parent: the window's or a control's.
    [[nodiscard]] int ParentWidth(const QWidget* widget) const;

    QWidget* window_;
    Mirroring mirroring_;
    QSize designSize_;
    QFont windowFont_;
    std::vector<Control> controls_;
    int percent_ = 100;
};

} // namespace tavrolin
