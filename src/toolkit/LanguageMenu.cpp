// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageMenu.h"

#include "ErrorBox.h"
#include "Language.h"
#include "UserSettings.h"

#include <QActionGroup>
#include <QEvent>

namespace tavrolin {

LanguageMenu::LanguageMenu(QWidget* parent) : QMenu(parent), system_(addAction(QString())) {
    setObjectName(QStringLiteral("Languages"));
    auto* group = new QActionGroup(this);
    system_->setData(QString());
    addSeparator();
    for (const Language& language : Languages()) {
        QAction* action = addAction(language.Name);
        action->setData(language.Code);
    }
    for (QAction* action : actions()) {
        if (!action->isSeparator()) {
            action->setCheckable(true);
            group->addAction(action);
        }
    }
    connect(group, &QActionGroup::triggered, this, [](QAction* action) {
        RunGuarded([action] {
            const QString code = action->data().toString();
            KeepLanguage(code);
            UseLanguage(code);
        });
    });
    connect(this, &QMenu::aboutToShow, this, [this] { ShowChoice(); });
    Retranslate();
}

void LanguageMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QMenu::changeEvent(event);
}

void LanguageMenu::Retranslate() {
    setTitle(Tr("LanguageMenu", "Language"));
    system_->setText(Tr("LanguageMenu", "System Language"));
}

void LanguageMenu::ShowChoice() {
    const QString chosen = ChosenLanguage();
    for (QAction* action : actions()) {
        if (!action->isSeparator()) {
            action->setChecked(action->data().toString() == chosen);
        }
    }
}

} // namespace tavrolin
