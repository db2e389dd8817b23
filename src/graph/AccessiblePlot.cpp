// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessiblePlot.h"

#include "toolkit/AccessibleRole.h"
#include "toolkit/Language.h"
#include "toolkit/PainterCanvas.h"

#include <QPainter>

namespace tavrolin {
namespace {

// The focus mark: 2 pixels wide, right outside the plot's frame, clear of
// the axis labels and of the projector's names at the curves' ends.
constexpr int kMarkWidth = 2;
constexpr int kMarkGap = 0;

} // namespace

AccessiblePlot::AccessiblePlot(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Plot"));
    SetAccessibleRole(this, QAccessible::Graphic);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
}

void AccessiblePlot::Place(const QRect& frame, const PlotColours& colours) {
    const int margin = kMarkGap + kMarkWidth;
    setGeometry(frame.adjusted(-margin, -margin, margin, margin));
    mark_ = colours.Text;
    update();
}

void AccessiblePlot::SetViewName(const QString& name) {
    //: What a screen reader calls the plot; {view} the view: "Concentrations".
    viewName_ = Tr("AccessiblePlot", "Plot: {view}").replace(QStringLiteral("{view}"), name);
    Describe();
}

void AccessiblePlot::SetDescription(const QString& description) {
    description_ = description;
    Describe();
}

void AccessiblePlot::SetReading(const QString& reading) {
    reading_ = reading;
    Describe();
}

// A screen reader speaks the focused object's name again when it changes,
// not its description: the reading goes into the name, a line to a phrase.
void AccessiblePlot::Describe() {
    const QString name =
        reading_.isEmpty() ? viewName_ : QString(reading_).replace(u'\n', QStringLiteral(", "));
    if (name != accessibleName()) {
        setAccessibleName(name);
    }
    if (description_ != accessibleDescription()) {
        setAccessibleDescription(description_);
    }
}

void AccessiblePlot::paintEvent(QPaintEvent* /*event*/) {
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(ToQColor(mark_), kMarkWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(kMarkWidth / 2.0, kMarkWidth / 2.0, -kMarkWidth / 2.0,
                                             -kMarkWidth / 2.0));
}

void AccessiblePlot::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void AccessiblePlot::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

} // namespace tavrolin
