// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomLayout.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtMath>

namespace tavrolin {
namespace {

// Rounds to the nearest whole pixel: 13 at 150 percent is 19.5 and gives 20.
int Scaled(int value, int percent) {
    return qRound(value * percent / 100.0);
}

} // namespace

ZoomLayout::ZoomLayout(QWidget* window, const QList<QWidget*>& controls, Mirroring mirroring)
    : window_(window), mirroring_(mirroring), designSize_(window->size()),
      windowFont_(window->font()) {
    for (QWidget* widget : controls) {
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        // The WA_SetFont flag records whether the control had a font set on it; without one it
        // follows the window's font.
        controls_.push_back({widget, widget->geometry(), widget->font(),
                             widget->testAttribute(Qt::WA_SetFont),
                             button != nullptr ? button->iconSize() : QSize(),
                             button != nullptr ? button->icon() : QIcon(),
                             qobject_cast<QLabel*>(widget) != nullptr});
    }
}

// QRect's right and bottom lie one pixel inside the edge, hence the + 1 before scaling and the - 1
// after. At 150 percent, a control spanning 10 to 24 ends at 37 and its neighbour from 25 starts
// at 38.
QRect ZoomLayout::Zoomed(const QRect& design) const {
    // Edges, not sizes, are scaled, so controls that meet still meet.
    return {QPoint(Scaled(design.left(), percent_), Scaled(design.top(), percent_)),
            QPoint(Scaled(design.right() + 1, percent_) - 1,
                   Scaled(design.bottom() + 1, percent_) - 1)};
}

QFont ZoomLayout::Zoomed(QFont design) const {
    // pixelSize() is -1 for a font set in points, which is scaled by its point size instead.
    if (design.pixelSize() > 0) {
        design.setPixelSize(std::max(1, Scaled(design.pixelSize(), percent_)));
    } else {
        design.setPointSizeF(design.pointSizeF() * percent_ / 100.0);
    }
    return design;
}

void ZoomLayout::Apply(int percent) {
    // Set first, because both Zoomed functions read it.
    percent_ = percent;
    window_->setFont(Zoomed(windowFont_));
    for (const Control& control : controls_) {
        QWidget* widget = control.Widget;
        // The QPointer turns null once its widget is destroyed.
        if (widget == nullptr) {
            continue;
        }
        if (control.OwnFont) {
            widget->setFont(Zoomed(control.Font));
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // The glyphs are small pictures, which an icon never enlarges by
            // itself.
            const QSize size = control.GlyphSize * (percent / 100.0);
            button->setIconSize(size);
            // Each zoom starts from the stored glyph, so repeated zooming doesn't add up blur.
            button->setIcon(
                percent == 100 || control.Glyph.isNull()
                    ? control.Glyph
                    : QIcon(control.Glyph.pixmap(control.GlyphSize)
                                .scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        }
        QRect place = Zoomed(control.Geometry);
        // Measured after the font is set and before mirroring, which needs the final width.
        if (control.SizedToText) {
            widget->adjustSize();
            place.setSize(widget->size());
        }
        if (mirroring_ == Mirroring::RightToLeft && widget->layoutDirection() == Qt::RightToLeft) {
            // In a parent 400 wide, a control at 10 that is 100 wide moves to 400 - 10 - 100 =
            // 290.
            const int parentWidth = Zoomed(QRect(0, 0, ParentWidth(widget), 1)).width();
            place.moveLeft(parentWidth - place.left() - place.width());
        }
        widget->setGeometry(place);
    }
}

// Only the stored design changes; the widget moves at the next Apply.
void ZoomLayout::Redesign(QWidget* widget, const QRect& geometry) {
    for (Control& control : controls_) {
        if (control.Widget == widget) {
            control.Geometry = geometry;
        }
    }
}

// A parent that isn't among the controls counts as the window.
int ZoomLayout::ParentWidth(const QWidget* widget) const {
    for (const Control& control : controls_) {
        if (control.Widget == widget->parentWidget()) {
            return control.Geometry.width();
        }
    }
    return designSize_.width();
}

} // namespace tavrolin
