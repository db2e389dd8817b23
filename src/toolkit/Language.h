// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "entry/NumberReader.h"
#include "plot/PlotWords.h"

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolin {

// A language the program speaks: its catalogue's code ("de", "pt_BR") and
// its name in itself ("Deutsch", "Português (Brasil)").
struct Language {
    QString Code;
    QString Name;
};

// English first, the language of the program's own texts, which has no
// catalogue; then one for each catalogue built into the program.
std::vector<Language> Languages();

// The shipped language closest to the system's preferred ones; English when
// none of them is shipped.
QString SystemLanguage(const QStringList& preferred);

// Speaks code from now on, or the system's language when code is empty or
// not shipped: loads only that catalogue (and Qt's own, where installed),
// sets the direction of writing and tells every window, which put their
// texts in again.
void UseLanguage(const QString& code);
// The code of the language spoken now.
QString LanguageInUse();
// The language chosen by the user, or empty when the system's is followed.
QString ChosenLanguage();

// A text in the language spoken now. The catalogue tool collects each call
// by this name, context and English text.
QString Tr(const char* context, const char* english);
QString Tr(const char* context, std::string_view english);

// A title that names the keys that do the same: "Close (Enter, Esc, Space)",
// the title translated, the key names as the keyboard says them.
QString WithKeys(const QString& title, const QString& keys);

// The plot's words in the language spoken now.
PlotWords TranslatedPlotWords();

// The decimal separator numbers are shown with: the chosen language's, or
// with the system's language the system's locale's, as without a choice.
std::string ShownDecimalSeparator();
// The separators a box reads: the point, and the comma too in a language
// whose separator is a comma.
DecimalMarks TypedDecimalMarks();

} // namespace tavrolin
