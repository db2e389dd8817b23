// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangeDialog.h"

#include "entry/ChangeEntry.h"
#include "entry/ChangeKinds.h"
#include "toolkit/Language.h"
#include "toolkit/RefusalBox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tavrolin {

ChangeDialog::ChangeDialog(QWidget* parent, Check check)
    : QDialog(parent), Kind(new QButtonGroup(this)), Species(new QComboBox(this)),
      Value(new QLineEdit(this)), ValueLabel(new QLabel(this)), ValueRange(new QLabel(this)),
      check_(std::move(check)) {
    setWindowTitle(Tr("ChangeDialog", "Change"));
    // A small fixed dialog with a close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* kinds = new QVBoxLayout;
    for (const ChangeKindText& kind : kChangeKinds) {
        auto* choice = new QRadioButton(Tr("ChangeDialog", kind.Choice), this);
        Kind->addButton(choice, static_cast<int>(kind.Kind));
        kinds->addWidget(choice);
    }
    Kind->button(static_cast<int>(ChangeKind::Add))->setChecked(true);
    Species->addItems({QStringLiteral("H2"), QStringLiteral("I2"), QStringLiteral("HI")});
    Species->setAccessibleName(Tr("ChangeDialog", "Gas"));

    auto* form = new QFormLayout;
    auto* gasLabel = new QLabel(Tr("ChangeDialog", "&Gas:"), this);
    gasLabel->setBuddy(Species);
    form->addRow(gasLabel, Species);
    ValueLabel->setBuddy(Value);
    form->addRow(ValueLabel, Value);
    form->addRow(QString(), ValueRange);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ChangeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ChangeDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Tr("ChangeDialog", "After this run, change the vessel:"), this));
    layout->addLayout(kinds);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The kind, the gas, the value, then the buttons, as they stand.
    QWidget::setTabOrder(Kind->button(static_cast<int>(ChangeKind::Volume)), Species);
    QWidget::setTabOrder(Species, Value);
    QWidget::setTabOrder(Value, buttons);

    connect(Kind, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            FollowKind();
        }
    });
    FollowKind();
    Value->setFocus();
}

ChangeKind ChangeDialog::ChosenKind() const {
    return static_cast<ChangeKind>(Kind->checkedId());
}

// The value's label and range follow the kind; a gas is chosen only for
// adding and removing.
void ChangeDialog::FollowKind() {
    const ChangeKindText& kind = kChangeKinds.at(static_cast<std::size_t>(ChosenKind()));
    ValueLabel->setText(Tr("ChangeDialog", kind.Value));
    ValueRange->setText(Tr("ChangeDialog", kind.Range));
    Value->setAccessibleName(ValueLabel->text().remove(u'&').remove(u':'));
    Species->setEnabled(kind.NeedsGas);
}

void ChangeDialog::accept() {
    const ChangeReading reading =
        ReadChange(ChosenKind(), static_cast<Gas>(Species->currentIndex()),
                   Value->text().toStdString(), TypedDecimalMarks());
    if (!reading.Change) {
        Refuse(Tr("Entry", reading.Message));
        return;
    }
    if (const auto refusal = check_(*reading.Change)) {
        Refuse(*refusal);
        return;
    }
    made_ = reading.Change;
    QDialog::accept();
}

void ChangeDialog::Refuse(const QString& message) {
    ShowRefusal(this, message);
    Value->setFocus();
    Value->selectAll();
}

} // namespace tavrolin
