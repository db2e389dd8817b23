// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Change.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace tavrolin {

// The small dialog that asks for the change before an experiment's next
// run: add or remove a gas, a new temperature, or a new volume. Its value is
// read as the parameter window reads its boxes, and refused the same way:
// the Error box with Retry, and the focus back in the box.
class ChangeDialog : public QDialog {
public:
    // Tells why the state the run ended in cannot take a change; nothing
    // when it can, and the change is then made.
    using Check = std::function<std::optional<QString>(const ReactionChange&)>;

    ChangeDialog(QWidget* parent, Check check);

    QButtonGroup* Kind;    // Add gas, Remove gas, Temperature, Volume, Label iodine
    QButtonGroup* Species; // H2, I2, HI: a radio group a screen reader speaks
                           // with its state, as it does the kind
    QLineEdit* Value;      // the amount, temperature or factor
    QLabel* ValueLabel;    // what Value holds, with its unit
    QLabel* ValueRange;    // the values it takes

    // The change made, once the dialog was accepted.
    [[nodiscard]] const std::optional<ReactionChange>& Made() const { return made_; }

    // A kind the state the run ended in cannot take, shown but not offered.
    void Withhold(ChangeKind kind);

    void accept() override;

private:
    [[nodiscard]] ChangeKind ChosenKind() const;
    void FollowKind();
    void Refuse(const QString& message);

    QGroupBox* gases_;
    Check check_;
    std::optional<ReactionChange> made_;
};

} // namespace tavrolin
