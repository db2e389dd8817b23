// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace tavrolin::test {

// What a modal window looked like when it came up.
struct ModalSeen {
    QString ClassName;
    QString Title;
    QString Text;        // a message box's text
    QStringList Buttons; // a message box's button texts
    QString DefaultButton;
    QString FocusBefore; // objectName of the opening window's focus widget
};

// Watches for application-modal windows while a nested event loop runs, records
// each one and closes it with the given action (by default: a message box's
// default button, the graph window's Close button, any other dialog's done(1)).
class ModalWatcher : public QObject {
public:
    ModalWatcher();

    QList<ModalSeen> Seen;
    std::function<void(QWidget*)> Close;
    // Whether a modal window is ready to be recorded and closed; until it
    // is, the watcher looks again on its next turn.
    std::function<bool(QWidget*)> Ready = [](QWidget*) { return true; };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Poll();

    QTimer timer_;
    QPointer<QWidget> handled_;
};

} // namespace tavrolin::test
