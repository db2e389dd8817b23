// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadingView.h"

#include "plot/PlotGeometry.h"
#include "toolkit/Language.h"
#include "toolkit/PainterCanvas.h"

#include <QFontMetrics>
#include <QPainter>

namespace tavrolin {
namespace {

constexpr int kGap = 6;     // between the line and the box, in plot pixels
constexpr int kPadding = 4; // inside the box
// A value's swatch of its curve's colour, left of its line, outlined in the
// text colour so that even white on silver shows.
constexpr int kSwatchWidth = 12;
constexpr int kSwatchHeight = 5;
constexpr int kSwatchGap = 4;

} // namespace

ReadingView::ReadingView(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("ReadingCursor"));
    hide();
}

void ReadingView::Show(const Reading& reading, int plotX, int zoom, const PlotColours& colours,
                       const QFont& font, PlotView view) {
    reading_ = reading;
    words_ = TranslatedPlotWords();
    view_ = view;
    plotX_ = plotX;
    zoom_ = zoom;
    colours_ = colours;
    font_ = font;
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
}

QStringList ReadingView::Lines() const {
    QStringList lines;
    for (const std::string& line : reading_.Lines(view_, words_)) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

QString ReadingView::Text() const {
    return Lines().join(u'\n');
}

void ReadingView::paintEvent(QPaintEvent* /*event*/) {
    const qreal zoom = zoom_ / 100.0;
    const qreal x = (plotX_ + 0.5) * zoom;
    QPainter painter(this);
    painter.setPen(QPen(ToQColor(colours_.Text), 1));
    painter.drawLine(QPointF(x, kPlotTop * zoom), QPointF(x, kPlotBottom * zoom));

    const QStringList lines = Lines();
    painter.setFont(font_);
    const QFontMetrics metrics(font_);
    int textWidth = 0;
    for (const QString& line : lines) {
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    }
    const int padding = qRound(kPadding * zoom);
    const int swatch = qRound((kSwatchWidth + kSwatchGap) * zoom);
    const QSize box(textWidth + swatch + (2 * padding),
                    (metrics.height() * static_cast<int>(lines.size())) + (2 * padding));
    // Right of the line, or left of it where the window ends.
    int left = qRound(x + (kGap * zoom));
    if (left + box.width() > width() - padding) {
        left = qRound(x - (kGap * zoom)) - box.width();
    }
    const QRect frame(QPoint(left, qRound((kPlotTop + kGap) * zoom)), box);
    painter.fillRect(frame, ToQColor(colours_.Background));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    // Every line in the text colour, which reads on the background in both
    // schemes; the curves' colours only in the swatches.
    const std::array<Rgb, 5> ink = ReadingInk(view_, colours_);
    int top = frame.top() + padding;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Rgb curve = ink.at(static_cast<std::size_t>(i));
        if (curve != colours_.Text) {
            const QRectF mark(frame.left() + padding,
                              top + ((metrics.height() - (kSwatchHeight * zoom)) / 2),
                              kSwatchWidth * zoom, kSwatchHeight * zoom);
            painter.fillRect(mark, ToQColor(curve));
            painter.drawRect(mark);
        }
        painter.drawText(frame.left() + padding + swatch, top + metrics.ascent(), lines[i]);
        top += metrics.height();
    }
}

} // namespace tavrolin
