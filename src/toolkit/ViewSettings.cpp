// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewSettings.h"

#include "UserSettings.h"
#include "plot/Zoom.h"

#include <QSettings>

namespace tavrolin {
namespace {

const QString kZoom = QStringLiteral("Zoom");
const QString kColours = QStringLiteral("Colours");
const QString kFit = QStringLiteral("fit");
const QString kMotion = QStringLiteral("Motion");
const QString kLess = QStringLiteral("less");

// Only a text the program writes counts; anything else is the default.
QString KeptText(const QSettings& settings, const QString& key) {
    const QVariant kept = settings.value(key);
    return kept.typeId() == QMetaType::QString ? kept.toString() : QString();
}

ZoomChoice ReadZoom(const QString& text) {
    if (text == kFit) {
        return {true, kSmallestZoom};
    }
    bool number = false;
    const int percent = text.toInt(&number);
    if (!number || percent < kSmallestZoom || percent > kLargestZoom) {
        return {};
    }
    return {false, percent};
}

} // namespace

ViewSettings::ViewSettings() {
    const QSettings settings(UserSettingsFile(), QSettings::IniFormat);
    zoom_ = ReadZoom(KeptText(settings, kZoom));
    scheme_ =
        SchemeNamed(KeptText(settings, kColours).toStdString()).value_or(ColourScheme::Design);
    lessMotion_ = KeptText(settings, kMotion) == kLess;
}

int ViewSettings::PercentFor(int clientHeight, int outerWidth) const {
    return zoom_.Fit ? FitZoom(clientHeight, outerWidth) : ZoomWithin(zoom_.Percent, outerWidth);
}

void ViewSettings::ZoomIn(int chosenPercent) {
    Keep({false, ZoomInStep(chosenPercent)}, scheme_);
}

void ViewSettings::ZoomOut(int chosenPercent) {
    Keep({false, ZoomOutStep(chosenPercent)}, scheme_);
}

void ViewSettings::ActualSize() {
    Keep({false, kSmallestZoom}, scheme_);
}

void ViewSettings::Fit() {
    Keep({true, kSmallestZoom}, scheme_);
}

void ViewSettings::SetScheme(ColourScheme scheme) {
    Keep(zoom_, scheme);
}

void ViewSettings::SetLessMotion(bool less) {
    if (less == lessMotion_) {
        return;
    }
    lessMotion_ = less;
    QSettings settings(UserSettingsFile(), QSettings::IniFormat);
    settings.setValue(kMotion, less ? kLess : QStringLiteral("full"));
    emit Changed();
}

void ViewSettings::Keep(ZoomChoice zoom, ColourScheme scheme) {
    if (zoom == zoom_ && scheme == scheme_) {
        return;
    }
    zoom_ = zoom;
    scheme_ = scheme;
    QSettings settings(UserSettingsFile(), QSettings::IniFormat);
    settings.setValue(kZoom, zoom_.Fit ? kFit : QString::number(zoom_.Percent));
    settings.setValue(kColours, QString::fromUtf8(SchemeName(scheme_)));
    emit Changed();
}

} // namespace tavrolin
