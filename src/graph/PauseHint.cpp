// SPDX-License-Identifier: GPL-3.0-or-later
#include "PauseHint.h"

#include "plot/PauseHintText.h"
#include "toolkit/Fonts.h"
#include "toolkit/LabelColours.h"
#include "toolkit/Language.h"
#include "toolkit/ZoomLayout.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace tavrolin {

PauseHint::PauseHint(QWidget* window) : QObject(window), label_(new QLabel(window)) {
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setFont(Arial(11));
    label_->setAutoFillBackground(true); // labels paint an opaque background
    label_->move(88, 436);
    Say(false);
}

bool PauseHint::Showing() const {
    return label_->isVisible();
}

void PauseHint::Show(bool resume) {
    Say(resume);
    label_->show();
}

void PauseHint::Hide() {
    label_->hide();
}

void PauseHint::Retranslate() {
    Say(resume_);
}

void PauseHint::Say(bool resume) {
    resume_ = resume;
    label_->setText(Tr("TShowGraph", PauseHintText(resume)));
    label_->adjustSize();
}

void PauseHint::Place(ZoomLayout& layout, int closeRight, int plotRight) {
    const QFontMetrics metrics(Arial(11));
    int widest = 0;
    for (const bool resume : {false, true}) {
        widest =
            std::max(widest, metrics.horizontalAdvance(Tr("TShowGraph", PauseHintText(resume))));
    }
    const QMargins margins = label_->contentsMargins();
    const HintPlace place =
        PauseHintPlace(closeRight, widest + margins.left() + margins.right(), plotRight);
    layout.Redesign(label_, QRect(QPoint(place.X, place.Y), label_->size()));
    layout.Apply(layout.Percent());
}

void PauseHint::Colour(const PlotColours& colours) {
    ColourLabel(label_, colours.Hint, colours.Background);
}

} // namespace tavrolin
