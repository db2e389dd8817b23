// SPDX-License-Identifier: GPL-3.0-or-later
#include "StepNotice.h"

#include "plot/PlotDescription.h"
#include "toolkit/ErrorBox.h"
#include "toolkit/Language.h"
#include "toolkit/ZoomLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tavrolin {

// A framed note with a button, laid over its parent window and hidden until Offer has something to
// say. Offer fills and shows it, Place puts it at the current zoom, and Withdraw hides it. The
// button runs the callback given here, under RunGuarded, and only while the note is visible.
StepNotice::StepNotice(QWidget* window, std::function<void()> runAgain)
    : QFrame(window), Button(new QPushButton(this)), text_(new QLabel(this)),
      runAgain_(std::move(runAgain)) {
    setObjectName(QStringLiteral("StepNotice"));
    Button->setObjectName(QStringLiteral("RunAgainButton"));
    setFrameShape(QFrame::Box);
    // Dark text on pale yellow in either colour scheme: a note, apart from
    // the plot it lies on.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xFF, 0xF8, 0xC4));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    text_->setTextFormat(Qt::PlainText);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 4, 4);
    row->addWidget(text_);
    row->addWidget(Button);
    connect(Button, &QPushButton::clicked, this, [this] {
        if (isVisible()) {
            RunGuarded([this] { runAgain_(); });
        }
    });
    Retranslate();
    hide();
}

QString StepNotice::Offer(const GraphSession& session, const PlotLanguage& language) {
    QString notice = QString::fromStdString(TooLongStepNotice(
        session.Current(), session.End(), language.DecimalSeparator, language.Words.Description));
    // An empty text means there is nothing to report, so a notice left from an earlier run must
    // go.
    if (notice.isEmpty()) {
        Withdraw();
        return notice;
    }
    text_->setText(notice);
    setAccessibleName(notice);
    // The new text can be longer or shorter than the last, so the frame is fitted to it again.
    adjustSize();
    show();
    // Siblings raised after this widget was created would otherwise cover it.
    raise();
    return notice;
}

void StepNotice::Place(const ZoomLayout& layout) {
    // Only the corner is taken from the zoomed rectangle; the size comes from the contents.
    move(layout.Zoomed(QRect(90, 62, 1, 1)).topLeft());
    adjustSize();
}

void StepNotice::Withdraw() {
    hide();
}

void StepNotice::Retranslate() {
    Button->setText(Tr("StepNotice", "Run again with 1-second steps"));
    Button->setToolTip(WithKeys(
        Tr("StepNotice", "The same experiment, each minute made of 60 steps of one second"),
        QStringLiteral("F")));
}

} // namespace tavrolin
