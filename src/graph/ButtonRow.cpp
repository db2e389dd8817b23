// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonRow.h"

#include "toolkit/Fonts.h"
#include "toolkit/ZoomLayout.h"

#include <QFontMetrics>
#include <QPushButton>
#include <algorithm>

namespace tavrolin {

int FitButtonRow(ZoomLayout& layout, QPushButton* close, QPushButton* change, QPushButton* undo) {
    const QFontMetrics metrics(MsSansSerif(13));
    const auto needs = [&metrics](const QPushButton* button) {
        return (button->icon().isNull() ? 0 : button->iconSize().width() + 4) +
               metrics.horizontalAdvance(button->text()) + 12;
    };
    const int closeWidth = std::max(69, needs(close));
    const int changeWidth = std::max(80, needs(change));
    layout.Redesign(close, QRect(12, 425, closeWidth, 25));
    layout.Redesign(change, QRect(12 + closeWidth + 7, 425, changeWidth, 25));
    layout.Redesign(undo, QRect(12 + closeWidth + 7 + changeWidth + 7, 425, needs(undo), 25));
    layout.Apply(layout.Percent());
    return 12 + closeWidth;
}

} // namespace tavrolin
