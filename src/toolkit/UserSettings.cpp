// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserSettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tavrolin {
namespace {

const QString kSaveFolder = QStringLiteral("SaveFolder");
const QString kSingleKeys = QStringLiteral("SingleKeyShortcuts");
const QString kLanguage = QStringLiteral("Language");
const QString kStepSeconds = QStringLiteral("StepSeconds");

} // namespace

QString UserSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tavrolin1/tavrolin1.conf");
}

QString KeptSaveFolder() {
    const QSettings settings(UserSettingsFile(), QSettings::IniFormat);
    const QVariant kept = settings.value(kSaveFolder);
    const QString folder = kept.typeId() == QMetaType::QString ? kept.toString() : QString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void KeepSaveFolder(const QString& folder) {
    QSettings settings(UserSettingsFile(), QSettings::IniFormat);
    settings.setValue(kSaveFolder, folder);
}

bool KeptSingleKeys() {
    const QSettings settings(UserSettingsFile(), QSettings::IniFormat);
    return settings.value(kSingleKeys).toString() != QStringLiteral("false");
}

void KeepSingleKeys(bool on) {
    QSettings settings(UserSettingsFile(), QSettings::IniFormat);
    settings.setValue(kSingleKeys, on ? QStringLiteral("true") : QStringLiteral("false"));
}

QString KeptLanguage() {
    const QSettings settings(UserSettingsFile(), QSettings::IniFormat);
    const QVariant kept = settings.value(kLanguage);
    return kept.typeId() == QMetaType::QString ? kept.toString() : QString();
}

void KeepLanguage(const QString& code) {
    QSettings settings(UserSettingsFile(), QSettings::IniFormat);
    settings.setValue(kLanguage, code);
}

StepLength KeptStepLength() {
    const QSettings settings(UserSettingsFile(), QSettings::IniFormat);
    return settings.value(kStepSeconds).toString() == QStringLiteral("1") ? StepLength::One
                                                                          : StepLength::Sixty;
}

void KeepStepLength(StepLength steps) {
    QSettings settings(UserSettingsFile(), QSettings::IniFormat);
    settings.setValue(kStepSeconds,
                      steps == StepLength::One ? QStringLiteral("1") : QStringLiteral("60"));
}

} // namespace tavrolin
