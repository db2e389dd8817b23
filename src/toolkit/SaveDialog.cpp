// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveDialog.h"

#include "ErrorMessage.h"
#include "Language.h"
#include "entry/ErrorText.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <cerrno>
#include <climits>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace tavrolin {
namespace {

// The system's reason when file's last part is longer, in bytes, than its
// folder lets a name be.
std::optional<QString> LongNameReason(const QString& file) {
    const QFileInfo info(file);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (longest <= 0) {
        longest = NAME_MAX;
    }
    if (QFile::encodeName(info.fileName()).size() <= longest) {
        return std::nullopt;
    }
    return QString::fromStdString(std::generic_category().message(ENAMETOOLONG));
}

} // namespace

SaveDialog::SaveDialog(QWidget* parent, const QString& title) : QFileDialog(parent, title) {
    setAcceptMode(QFileDialog::AcceptSave);
    // After the dialog's own update of its Save button, which greys it out
    // for a long name.
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        connect(name, &QLineEdit::textChanged, this, [this] { KeepSaveAvailable(); });
    }
}

QString SaveDialog::Chosen() const {
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}

void SaveDialog::KeepSaveAvailable() {
    auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* save = buttons != nullptr ? buttons->button(QDialogButtonBox::Save) : nullptr;
    if (save != nullptr && LongNameReason(Chosen())) {
        save->setEnabled(true);
    }
}

void SaveDialog::accept() {
    if (const auto reason = LongNameReason(Chosen())) {
        ShowSaveError(this, Chosen(), *reason);
        return;
    }
    QFileDialog::accept();
}

void ShowSaveError(QWidget* parent, const QString& file, const QString& reason) {
    const QString message = Tr("SaveDialog", "\"{file}\" could not be saved: {reason}")
                                .replace(QStringLiteral("{file}"), QDir::toNativeSeparators(file))
                                .replace(QStringLiteral("{reason}"), reason);
    ShowErrorMessage(parent, QString::fromStdString(WithFullStop(message.toStdString())));
}

} // namespace tavrolin
