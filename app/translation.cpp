// The window's translation: one .qm file per language, built from app/translations/*.ts and
// carried in the program's resources, so that an installed program needs no files beside it.
#include "app/translation.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "output/texts.h"

namespace lexi {

namespace {

QString Loaded;

// Qt lays the window out right to left when a translation turns this text into "RTL"; named here
// so that lupdate keeps it in every translation, whose translator says which way it reads.
[[maybe_unused]] constexpr const char* LayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

} // namespace

QStringList WindowLanguages() {
  QStringList codes;
  for (const std::string_view code : OutputLanguages())
    codes << QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
  return codes;
}

QString LanguageName(const QString& code) {
  const QString name = QLocale(code).nativeLanguageName();
  return name.isEmpty() ? code : name.left(1).toUpper() + name.mid(1);
}

QString LoadWindowLanguage(QApplication& application, const QString& chosen) {
  const QString wanted = chosen.isEmpty() ? QLocale::system().name() : chosen;
  const QString code = QString::fromStdString(OutputLanguage(wanted.toStdString()));
  Loaded.clear();
  if (code.isEmpty()) return {};
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral(":/i18n/lexigrid_") + code)) {
    delete translator;
    return {};
  }
  QApplication::installTranslator(translator);
  // Qt would set the direction from it only once its event loop runs, after the window is built.
  const bool rtl = translator->translate("QGuiApplication", LayoutDirection) == "RTL";
  QApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
  // Qt's own buttons (OK, Cancel) and dialogs, from Debian's qt6-translations-l10n.
  auto* qt = new QTranslator(&application);
  if (qt->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(qt);
  else
    delete qt;
  Loaded = code;
  return code;
}

QString WindowLanguage() {
  return Loaded;
}

} // namespace lexi
