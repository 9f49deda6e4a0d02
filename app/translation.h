// The window's language: the translation of its texts loaded at start, from the language chosen in
// the View menu or else the system's, and the languages it can be shown in.
#pragma once

#include <QString>
#include <QStringList>

class QApplication;

namespace lexi {

// The languages the window has translations of, by their codes ("fr", "de", ...).
QStringList WindowLanguages();

// A language's own name for itself ("Français"), for the View menu.
QString LanguageName(const QString& code);

// Installs the translation of chosen, or of the system's language when chosen is empty; the
// layout then runs right to left where the translation says so (Hebrew, Arabic), as Qt lays out
// a right-to-left language. English, and a language without a translation, keep the window's
// texts as they are. Returns the language loaded; empty for English.
QString LoadWindowLanguage(QApplication& application, const QString& chosen);

// The language LoadWindowLanguage loaded; empty for English. The window's pages and web page take
// their headings in it.
QString WindowLanguage();

} // namespace lexi
