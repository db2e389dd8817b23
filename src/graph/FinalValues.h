// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Reaction.h"
#include "plot/PlotColours.h"

#include <QList>
#include <QObject>
#include <string>

class QLabel;
class QWidget;

namespace tavrolin {

// The final values over the plot at the end of a run, each in its
// species' colour above its column of the equation: Label4 [H2], Label3
// [I2] and Label2 [HI]. A screen reader reads each as "H2 0.227 mol/L".
class FinalValues : public QObject {
public:
    explicit FinalValues(QWidget* window);

    // Label2, Label3 and Label4, in that order.
    [[nodiscard]] QList<QLabel*> Labels() const;
    // Sets the three captions, then shows the HI, I2 and H2 labels in that
    // order; ended is the state they are the values of.
    void Show(const std::string& hi, const std::string& i2, const std::string& h2,
              const TReactionState& ended, const std::string& decimalSeparator);
    void Hide();
    // Captions and names the shown values of ended again with this
    // separator, in the language spoken now.
    void Retranslate(const TReactionState& ended, const std::string& decimalSeparator);
    void Colour(const PlotColours& colours);

private:
    void Name(const TReactionState& ended, const std::string& decimalSeparator);

    QLabel* hi_;
    QLabel* i2_;
    QLabel* h2_;
};

} // namespace tavrolin
