// SPDX-License-Identifier: GPL-3.0-or-later
#include "StepLengthMenu.h"

#include "ErrorBox.h"
#include "Language.h"
#include "UserSettings.h"

#include <QActionGroup>
#include <QEvent>

namespace tavrolin {

StepLengthMenu::StepLengthMenu(QWidget* parent)
    : QMenu(parent), sixty_(addAction(QString())), one_(addAction(QString())) {
    setObjectName(QStringLiteral("StepLengthMenu"));
    auto* group = new QActionGroup(this);
    for (QAction* action : {sixty_, one_}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    connect(group, &QActionGroup::triggered, this, [this](QAction* action) {
        RunGuarded([this, action] {
            KeepStepLength(action == one_ ? StepLength::One : StepLength::Sixty);
        });
    });
    connect(this, &QMenu::aboutToShow, this, [this] { ShowChoice(); });
    Retranslate();
    ShowChoice();
}

void StepLengthMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QMenu::changeEvent(event);
}

void StepLengthMenu::Retranslate() {
    setTitle(Tr("StepLengthMenu", "&Steps"));
    sixty_->setText(Tr("StepLengthMenu", "60-second steps (as designed)"));
    one_->setText(Tr("StepLengthMenu", "1-second steps"));
}

void StepLengthMenu::ShowChoice() {
    const bool one = KeptStepLength() == StepLength::One;
    one_->setChecked(one);
    sixty_->setChecked(!one);
}

} // namespace tavrolin
