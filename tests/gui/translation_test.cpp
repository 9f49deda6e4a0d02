// The window in other languages, on the offscreen platform: in French its menus, its tool bar and
// the Made to Measure dialog read in French, and every text a user can see has a translation (the
// test lists those that have none); Hebrew lays the window out right to left; English is the
// window's own.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

#include "app/main_form.h"
#include "app/measure_dialog.h"
#include "app/translation.h"
#include "puzzle/engine.h"
#include "tests/test_util.h"

namespace lexi {
namespace {

// One text a user can see: where it is ("QMenu#FileMenu title") and what it says.
struct TShown {
  QString Where, Text;
};

void Add(QList<TShown>& shown, const QObject* o, const char* what, const QString& text) {
  if (!text.isEmpty())
    shown.push_back({QString::fromLatin1(o->metaObject()->className()) + "#" + o->objectName() +
                         " " + QString::fromLatin1(what),
                     text});
}

// Every text of the widget and what it holds, in the order they were made, which is the same
// in every language: the texts of two windows are compared one to one.
QList<TShown> ShownTexts(const QWidget& top) {
  QList<TShown> shown;
  Add(shown, &top, "title", top.windowTitle());
  Add(shown, &top, "tool tip", top.toolTip());
  for (const QObject* o : top.findChildren<QObject*>()) {
    if (const auto* a = qobject_cast<const QAction*>(o)) {
      if (a->isSeparator() || a->menu()) continue;
      Add(shown, a, "text", a->text());
      Add(shown, a, "status tip", a->statusTip());
    } else if (const auto* m = qobject_cast<const QMenu*>(o)) {
      Add(shown, m, "title", m->title());
    } else if (const auto* w = qobject_cast<const QWidget*>(o)) {
      Add(shown, w, "tool tip", w->toolTip());
      Add(shown, w, "accessible name", w->accessibleName());
      if (const auto* b = qobject_cast<const QAbstractButton*>(w)) Add(shown, b, "text", b->text());
      if (const auto* l = qobject_cast<const QLabel*>(w)) Add(shown, l, "text", l->text());
      if (const auto* e = qobject_cast<const QLineEdit*>(w))
        Add(shown, e, "placeholder", e->placeholderText());
      if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
        Add(shown, e, "placeholder", e->placeholderText());
      if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        Add(shown, s, "special value", s->specialValueText());
      if (const auto* c = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i)
          Add(shown, c, "item", c->itemText(i));
    }
  }
  return shown;
}

// The texts of Made to Measure as it opens over the window.
QList<TShown> MeasureTexts(QWidget* parent) {
  QList<TShown> shown;
  QTimer::singleShot(0, parent, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    shown = ShownTexts(*dialog);
    dialog->reject();
  });
  AskMeasureChoice(parent, TMeasure{});
  return shown;
}

// Texts that read the same in a language as in English: names, formats' names, words the
// language shares, and what holds no word.
bool SameIn(const QString& language, const QString& text) {
  static const QStringList same = {"Lexigrid",         "&ipuz…",  "&JPZ…", "Across &Lite (.puz)…",
                                   "%1[*] - Lexigrid", "English", "OK"};
  static const QMap<QString, QStringList> shared = {
      {"fr", {"Triangle", "Notes :"}},
      {"de", {"Oval", "Copyright:"}},
      {"es", {"Copyright:"}},
      {"it", {"&File"}}, // as Italian desktops name it
      {"pt", {"Oval"}},
      {"tr", {"Oval"}},
      {"nl", {"C&ompact", "&Letters:"}},
  };
  if (same.contains(text) || shared.value(language).contains(text)) return true;
  // The choices of language name each language in its own words.
  for (const QString& code : WindowLanguages())
    if (text == LanguageName(code)) return true;
  return !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")));
}

} // namespace

class TTranslationTest : public QObject {
  Q_OBJECT

  // The window and its dialog as they show in the language loaded now.
  QList<TShown> Window() {
    TEngine engine;
    test::TNoErrors errors;
    TMainForm form(engine, errors);
    return ShownTexts(form) + MeasureTexts(&form);
  }

  static QString Text(const QList<TShown>& shown, const QString& where) {
    for (const TShown& s : shown)
      if (s.Where == where) return s.Text;
    return {};
  }

private slots:
  void cleanup() {
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
      QApplication::removeTranslator(t);
      delete t;
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
  }

  void englishIsTheWindowsOwn() {
    QVERIFY(LoadWindowLanguage(*qApp, QStringLiteral("en")).isEmpty());
    const QList<TShown> english = Window();
    QCOMPARE(Text(english, "QRadioButton#rbCrossword text"), QStringLiteral("Cross Word"));
    QCOMPARE(Text(english, "lexi::TSpeedButton#bMake tool tip"),
             QStringLiteral("Start / Stop the Crossword / Superword maker"));
    QCOMPARE(Text(english, "lexi::TMainForm#MainForm tool tip"),
             QStringLiteral("Enter your list of words here"));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
  }

  void frenchMenusToolBarAndMadeToMeasure() {
    QCOMPARE(LoadWindowLanguage(*qApp, QStringLiteral("fr_FR.UTF-8")), QStringLiteral("fr"));
    QCOMPARE(WindowLanguage(), QStringLiteral("fr"));
    const QList<TShown> french = Window();
    const struct {
      const char* Where;
      const char* Text;
    } expected[] = {
        {"QMenu#FileMenu title", "&Fichier"},
        {"QMenu#ViewMenu title", "&Affichage"},
        {"QMenu#SearchMenu title", "&Recherche"},
        {"QMenu#PuzzleMenu title", "&Grille"},
        {"QMenu#LanguageMenu title", "&Langue"},
        {"QRadioButton#rbCrossword text", "Mots croisés"},
        {"lexi::TSpeedButton#bMake text", "&Faire"},
        {"QDialog#MeasureDialog title", "Sur mesure"},
    };
    for (const auto& e : expected)
      QVERIFY2(Text(french, e.Where) == QString::fromUtf8(e.Text),
               qPrintable(QString::fromLatin1(e.Where) + ": " + Text(french, e.Where)));
  }

  // Every language the window offers names its menus, its tool bar and Made to Measure in its
  // own words; the rest of its texts may still be English where a translation is unfinished.
  void everyLanguageTranslatesTheMenusAndTheToolBar() {
    LoadWindowLanguage(*qApp, QStringLiteral("en"));
    const QList<TShown> english = Window();
    cleanup();
    const QStringList where = {"QMenu#FileMenu title",
                               "QMenu#ViewMenu title",
                               "QMenu#SearchMenu title",
                               "QMenu#PuzzleMenu title",
                               "QMenu#LanguageMenu title",
                               "lexi::TSpeedButton#bMake text",
                               "QRadioButton#rbCrossword text",
                               "QRadioButton#rbSuperword text",
                               "lexi::TSpeedButton#bCopyText text",
                               "QDialog#MeasureDialog title"};
    for (const QString& code : WindowLanguages()) {
      QCOMPARE(LoadWindowLanguage(*qApp, code), code);
      const QList<TShown> shown = Window();
      for (const QString& w : where)
        QVERIFY2(!Text(shown, w).isEmpty() &&
                     (Text(shown, w) != Text(english, w) || SameIn(code, Text(english, w))),
                 qPrintable(code + " " + w + ": " + Text(shown, w)));
      cleanup();
    }
  }

  // The list of every text a user can see that a complete translation leaves in English:
  // every language the window offers is complete.
  void everyTextHasATranslation_data() {
    QTest::addColumn<QString>("language");
    for (const QString& code : WindowLanguages())
      QTest::newRow(qPrintable(code)) << code;
  }
  void everyTextHasATranslation() {
    QFETCH(QString, language);
    LoadWindowLanguage(*qApp, QStringLiteral("en"));
    const QList<TShown> english = Window();
    cleanup();
    QCOMPARE(LoadWindowLanguage(*qApp, language), language);
    const QList<TShown> translated = Window();
    QCOMPARE(translated.size(), english.size());
    QStringList untranslated;
    for (qsizetype i = 0; i < english.size(); ++i) {
      QCOMPARE(translated[i].Where, english[i].Where);
      if (translated[i].Text == english[i].Text && !SameIn(language, english[i].Text))
        untranslated << english[i].Where + ": " + english[i].Text;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable("untranslated in " + language + ":\n" +
                                                untranslated.join(QLatin1Char('\n'))));
  }

  void rightToLeftLanguagesLayTheWindowOutRightToLeft() {
    for (const char* code : {"he", "ar"}) {
      QCOMPARE(LoadWindowLanguage(*qApp, QString::fromLatin1(code)), QString::fromLatin1(code));
      QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
      TEngine engine;
      test::TNoErrors errors;
      TMainForm form(engine, errors);
      QCOMPARE(form.layoutDirection(), Qt::RightToLeft);
      cleanup();
    }
    LoadWindowLanguage(*qApp, QStringLiteral("de"));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
  }
};

} // namespace lexi

QTEST_MAIN(lexi::TTranslationTest)
#include "translation_test.moc"
