// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace tavrolin {
namespace {

void DrawMark(const QStyleOption& option, QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(option.palette.color(QPalette::WindowText), kFocusMarkWidth, Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    const qreal half = kFocusMarkWidth / 2.0;
    painter.drawRect(QRectF(option.rect).adjusted(half, half, -half, -half));
    painter.restore();
}

} // namespace

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    switch (element) {
    case PE_FrameFocusRect:
        DrawMark(*option, *painter);
        return;
    case PE_PanelButtonCommand: // where the style marks a focused push button
    case PE_FrameLineEdit:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (option->state.testFlag(State_HasFocus)) {
            DrawMark(*option, *painter);
        }
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

} // namespace tavrolin
