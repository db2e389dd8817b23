// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>

namespace tavrolin {

// The toolkit's save dialog, except that a name longer than its folder
// allows is not met with a greyed-out Save button and no word: Save stays
// available and answers with the Error box and the system's reason, and the
// dialog stays open for another name.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget* parent, const QString& title);

    void accept() override;

private:
    // The file the dialog would save to now, or an empty text.
    [[nodiscard]] QString Chosen() const;
    void KeepSaveAvailable();
};

// The Error box for a save that failed: the file and the reason, OK.
void ShowSaveError(QWidget* parent, const QString& file, const QString& reason);

} // namespace tavrolin
