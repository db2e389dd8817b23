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
    Keep({false, ZoomInStep(chosenPercent)}, scheme_, lessMotion_);
}

void ViewSettings::ZoomOut(int chosenPercent) {
    Keep({false, ZoomOutStep(chosenPercent)}, scheme_, lessMotion_);
}

void ViewSettings::ActualSize() {
    Keep({false, kSmallestZoom}, scheme_, lessMotion_);
}

void ViewSettings::Fit() {
    Keep({true, kSmallestZoom}, scheme_, lessMotion_);
}

void ViewSettings::SetScheme(ColourScheme scheme) {
    Keep(zoom_, scheme, lessMotion_);
}

void ViewSettings::SetLessMotion(bool less) {
    Keep(zoom_, scheme_, less);
}

void ViewSettings::Keep(ZoomChoice zoom, ColourScheme scheme, bool lessMotion) {
    if (zoom == zoom_ && scheme == scheme_ && lessMotion == lessMotion_) {
        return;
    }
    zoom_ = zoom;
    scheme_ = scheme;
    lessMotion_ = lessMotion;
    QSettings settings(UserSettingsFile(), QSettings::IniFormat);
    settings.setValue(kZoom, zoom_.Fit ? kFit : QString::number(zoom_.Percent));
    settings.setValue(kColours, QString::fromUtf8(SchemeName(scheme_)));
    settings.setValue(kMotion, lessMotion_ ? kLess : QStringLiteral("full"));
    emit Changed();
}

} // namespace tavrolin
