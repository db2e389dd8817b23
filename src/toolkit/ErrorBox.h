// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace tavrolin {

// The application whose event handlers never let an error end the process:
// anything that escapes one is shown in the application-wide error box and
// the program goes on with the next event.
class TavrolinApplication : public QApplication {
public:
    TavrolinApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The application-wide error box: error icon, the application title as
// caption, one OK button, the error's text with the full-stop rule. Modal for
// the whole application; focus returns to the window that had it.
void ShowApplicationError(const std::exception& error);

// Runs a handler's body, reporting any error it raises in the box above.
// Handlers reached through Qt's signals use this, so no exception ever
// unwinds through the toolkit's own frames.
void RunGuarded(const std::function<void()>& handler);

} // namespace tavrolin
