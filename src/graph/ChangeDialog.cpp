// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangeDialog.h"

#include "entry/ChangeEntry.h"
#include "entry/ChangeKinds.h"
#include "toolkit/Language.h"
#include "toolkit/RadioChoice.h"
#include "toolkit/RefusalBox.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace tavrolin {

ChangeDialog::ChangeDialog(QWidget* parent, Check check)
    : QDialog(parent), Kind(new QButtonGroup(this)), Species(new QButtonGroup(this)),
      Value(new QLineEdit(this)), ValueLabel(new QLabel(this)), ValueRange(new QLabel(this)),
      gases_(new QGroupBox(
          Tr("ChangeDialog", "&Gas:").remove(QRegularExpression(QStringLiteral(u"[:：]$"))), this)),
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
    auto* gases = new QHBoxLayout;
    for (const Gas gas : {Gas::H2, Gas::I2, Gas::HI}) {
        auto* choice = new QRadioButton(QString::fromStdString(std::string(Formula(gas))), gases_);
        Species->addButton(choice, static_cast<int>(gas));
        gases->addWidget(choice);
    }
    gases_->setLayout(gases);
    Species->button(static_cast<int>(Gas::H2))->setChecked(true);
    ChooseWithArrows(*Kind);
    ChooseWithArrows(*Species);

    auto* form = new QFormLayout;
    form->addRow(gases_);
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
    QWidget::setTabOrder(Kind->button(static_cast<int>(kChangeKinds.back().Kind)),
                         Species->button(static_cast<int>(Gas::H2)));
    QWidget::setTabOrder(Species->button(static_cast<int>(Gas::HI)), Value);
    QWidget::setTabOrder(Value, buttons);

    connect(Kind, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            FollowKind();
        }
    });
    FollowKind();
    Value->setFocus();
}

void ChangeDialog::Withhold(ChangeKind kind) {
    Kind->button(static_cast<int>(kind))->setEnabled(false);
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
    gases_->setEnabled(kind.NeedsGas);
}

void ChangeDialog::accept() {
    const ChangeReading reading = ReadChange(ChosenKind(), static_cast<Gas>(Species->checkedId()),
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
