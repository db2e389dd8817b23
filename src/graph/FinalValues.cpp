// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinalValues.h"

#include "plot/Animation.h"
#include "plot/PlotDescription.h"
#include "plot/PlotGeometry.h"
#include "toolkit/Fonts.h"
#include "toolkit/LabelColours.h"

#include <QLabel>
#include <utility>

namespace tavrolin {
namespace {

QLabel* MakeLabel(QWidget* window, const QString& name, int left) {
    auto* label = new QLabel(name, window);
    label->setObjectName(name);
    label->setFont(MsSansSerif(13));
    label->setAutoFillBackground(true); // labels paint an opaque background
    label->move(left, kFinalValuesTop);
    label->adjustSize();
    label->hide();
    return label;
}

} // namespace

FinalValues::FinalValues(QWidget* window)
    : QObject(window), hi_(MakeLabel(window, QStringLiteral("Label2"), kFinalValueLefts[0])),
      i2_(MakeLabel(window, QStringLiteral("Label3"), kFinalValueLefts[1])),
      h2_(MakeLabel(window, QStringLiteral("Label4"), kFinalValueLefts[2])) {}

QList<QLabel*> FinalValues::Labels() const {
    return {hi_, i2_, h2_};
}

void FinalValues::Show(const std::string& hi, const std::string& i2, const std::string& h2,
                       const TReactionState& ended, const std::string& decimalSeparator) {
    hi_->setText(QString::fromStdString(hi));
    i2_->setText(QString::fromStdString(i2));
    h2_->setText(QString::fromStdString(h2));
    for (QLabel* label : Labels()) {
        label->adjustSize();
        label->show();
    }
    Name(ended, decimalSeparator);
}

void FinalValues::Hide() {
    for (QLabel* label : {i2_, h2_, hi_}) {
        label->hide();
    }
}

void FinalValues::Retranslate(const TReactionState& ended, const std::string& decimalSeparator) {
    if (!hi_->isVisible()) {
        return;
    }
    for (const auto& [label, gas] : {std::pair{h2_, Gas::H2}, {i2_, Gas::I2}, {hi_, Gas::HI}}) {
        label->setText(QString::fromStdString(
            FinalValueCaption(ConcentrationOf(ended, gas), decimalSeparator)));
        label->adjustSize();
    }
    Name(ended, decimalSeparator);
}

void FinalValues::Name(const TReactionState& ended, const std::string& decimalSeparator) {
    // Read out as "H2 0.227 mol/L": the species a caption's colour and place
    // tell, and the unit its title gives.
    for (const auto& [label, gas] : {std::pair{h2_, Gas::H2}, {i2_, Gas::I2}, {hi_, Gas::HI}}) {
        label->setAccessibleName(
            QString::fromStdString(SpokenFinalValue(ended, gas, decimalSeparator)));
    }
}

void FinalValues::Colour(const PlotColours& colours) {
    ColourLabel(hi_, colours.HI, colours.Background);
    ColourLabel(i2_, colours.I2, colours.Background);
    ColourLabel(h2_, colours.H2, colours.Background);
}

} // namespace tavrolin
