// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include "model/Translatable.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <QVariant>
#include <array>

namespace tavrolin {
namespace {

// What the application object carries of the language, so that every window
// reads the same without a global of its own.
constexpr const char* kInUse = "tavrolinLanguageInUse";
constexpr const char* kChosen = "tavrolinLanguageChosen";
const QString kTranslator = QStringLiteral("tavrolinTranslator");

const QString kEnglish = QStringLiteral("en");
const QString kCatalogues = QStringLiteral(":/translations");
const QString kCataloguePrefix = QStringLiteral("tavrolin1_");

bool Shipped(const QString& code) {
    return code == kEnglish ||
           QFileInfo::exists(kCatalogues + u'/' + kCataloguePrefix + code + QStringLiteral(".qm"));
}

QString NativeName(const QString& code) {
    const QLocale locale(code);
    QString name = locale.nativeLanguageName();
    if (!name.isEmpty()) {
        name[0] = name[0].toUpper();
    }
    // A region only where the code names one: "Português (Brasil)".
    if (code.contains(u'_')) {
        name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
    }
    return name;
}

// The point or the comma: the language's own separator where it is one of
// them, the point otherwise (the plot's fonts and the boxes know no other).
char DecimalOf(const QString& code) {
    return QLocale(code).decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

void Install(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(kTranslator);
    if (translator->load(file, folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

std::vector<Language> Languages() {
    std::vector<Language> languages{{kEnglish, QStringLiteral("English")}};
    for (const QString& file :
         QDir(kCatalogues).entryList({kCataloguePrefix + QStringLiteral("*.qm")}, QDir::Files)) {
        const QString code = file.mid(kCataloguePrefix.size()).chopped(3);
        languages.push_back({code, NativeName(code)});
    }
    return languages;
}

QString SystemLanguage(const QStringList& preferred) {
    const std::vector<Language> languages = Languages();
    for (const QString& name : preferred) {
        const QLocale locale(name);
        if (Shipped(locale.name())) {
            return locale.name();
        }
        for (const Language& language : languages) {
            if (QLocale(language.Code).language() == locale.language()) {
                return language.Code;
            }
        }
    }
    return kEnglish;
}

void UseLanguage(const QString& code) {
    QCoreApplication* app = QCoreApplication::instance();
    const QString chosen = Shipped(code) ? code : QString();
    const QString inUse =
        chosen.isEmpty() ? SystemLanguage(QLocale::system().uiLanguages()) : chosen;
    for (QTranslator* old :
         app->findChildren<QTranslator*>(kTranslator, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    app->setProperty(kInUse, inUse);
    app->setProperty(kChosen, chosen);
    if (inUse != kEnglish) {
        // Only the one catalogue, from the program's own resources; Qt's
        // own dialogs' words where the system has them.
        Install(kCataloguePrefix + inUse, kCatalogues);
        Install(QStringLiteral("qtbase_") + inUse,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    // The catalogue says which way its language is written.
    //: "RTL" for a language written right to left, "LTR" for any other.
    const bool rightToLeft =
        QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == u"RTL";
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Also when no catalogue came or went: the separator may have changed.
    QCoreApplication::postEvent(app, new QEvent(QEvent::LanguageChange));
}

QString LanguageInUse() {
    const QCoreApplication* app = QCoreApplication::instance();
    const QString code = app != nullptr ? app->property(kInUse).toString() : QString();
    return code.isEmpty() ? kEnglish : code;
}

QString ChosenLanguage() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr ? app->property(kChosen).toString() : QString();
}

QString Tr(const char* context, const char* english) {
    return QCoreApplication::translate(context, english);
}

QString Tr(const char* context, std::string_view english) {
    return Tr(context, std::string(english).c_str());
}

PlotWords TranslatedPlotWords() {
    PlotWords words;
    for (std::string* word : AllWords(words)) {
        *word = Tr("PlotWords", word->c_str()).toStdString();
    }
    return words;
}

std::string ShownDecimalSeparator() {
    if (ChosenLanguage().isEmpty()) {
        return QLocale::system().decimalPoint().toStdString();
    }
    return {DecimalOf(LanguageInUse())};
}

DecimalMarks TypedDecimalMarks() {
    return DecimalOf(LanguageInUse()) == ',' ? DecimalMarks::PointOrComma : DecimalMarks::Point;
}

// The key names that titles name, as the keyboard's caps say them in each
// language ("Maj" for Shift in French); letters and digits stay as they are.
constexpr std::array kKeyNames{
    Translatable("KeyNames", "Ctrl"),  Translatable("KeyNames", "Shift"),
    Translatable("KeyNames", "Enter"), Translatable("KeyNames", "Esc"),
    Translatable("KeyNames", "Space"),
};

QString WithKeys(const QString& title, const QString& keys) {
    QString named = keys;
    for (const char* name : kKeyNames) {
        named.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1StringView(name))),
                      Tr("KeyNames", name));
    }
    return QStringLiteral("%1 (%2)").arg(title, named);
}

} // namespace tavrolin
