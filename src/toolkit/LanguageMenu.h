// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

namespace tavrolin {

// "Language": the system's language, then each shipped language by its own
// name. A choice is kept in the user's settings and spoken at once by every
// window.
class LanguageMenu : public QMenu {
public:
    explicit LanguageMenu(QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void ShowChoice();

    QAction* system_;
};

} // namespace tavrolin
