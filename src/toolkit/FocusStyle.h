// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace tavrolin {

// The platform's style with a focus mark anyone can see: a 2-pixel frame in
// the window's text colour (black on silver, 10 : 1) around the focused
// button, and around the focused entry box, where the style's own mark is a
// thin line in the highlight colour of under 3 : 1.
class FocusStyle : public QProxyStyle {
public:
    FocusStyle() = default;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// The width of the mark, in device-independent pixels.
inline constexpr int kFocusMarkWidth = 2;

} // namespace tavrolin
