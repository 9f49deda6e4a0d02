// Every format goes through the same table and writer as the tool's --format, so the window's
// files are the tool's byte for byte.
#include "app/export_menu.h"

#include <string>
#include <system_error>

#include <QFileDialog>

#include "app/print_page.h"
#include "support/replace_file.h"

namespace lexi {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The export formats' menu entries and file types, which the formats' table keeps in English for
// the command line as well, named here for lupdate; the menu shows them translated.
[[maybe_unused]] constexpr const char* FormatTexts[] = {
    QT_TRANSLATE_NOOP("QObject", "&PDF Pages…"),
    QT_TRANSLATE_NOOP("QObject", "&Web Page to Solve…"),
    QT_TRANSLATE_NOOP("QObject", "&ipuz…"),
    QT_TRANSLATE_NOOP("QObject", "Across &Lite (.puz)…"),
    QT_TRANSLATE_NOOP("QObject", "&JPZ…"),
    QT_TRANSLATE_NOOP("QObject", "&SVG Picture…"),
    QT_TRANSLATE_NOOP("QObject", "P&NG Picture…"),
    QT_TRANSLATE_NOOP("QObject", "&EMF Picture…"),
    QT_TRANSLATE_NOOP("QObject", "PDF files"),
    QT_TRANSLATE_NOOP("QObject", "Web pages"),
    QT_TRANSLATE_NOOP("QObject", "ipuz files"),
    QT_TRANSLATE_NOOP("QObject", "Across Lite files"),
    QT_TRANSLATE_NOOP("QObject", "JPZ files"),
    QT_TRANSLATE_NOOP("QObject", "SVG pictures"),
    QT_TRANSLATE_NOOP("QObject", "PNG pictures"),
    QT_TRANSLATE_NOOP("QObject", "EMF pictures"),
};

QString Translated(std::string_view english) {
  return QObject::tr(std::string(english).c_str());
}

} // namespace

TExportMenu::TExportMenu(QWidget& window, QMenu& fileMenu, const TEngine& engine, TErrorBox& errors,
                         TPageChoices choices)
    : QObject(&window), Window(window), Engine(engine), Errors(errors),
      Choices(std::move(choices)) {
  Menu = fileMenu.addMenu(QObject::tr("&Export"));
  Menu->setObjectName(QStringLiteral("ExportMenu"));
  for (const TOutputFormat& format : OutputFormats()) {
    if (format.MenuEntry.empty() || !format.Write) continue;
    QAction* action =
        Menu->addAction(Translated(format.MenuEntry), this, [this, &format] { Export(format); });
    action->setObjectName(QStringLiteral("Export_") + Text(format.Name));
    Entries.emplace_back(&format, action);
  }
  AskPages = [this](const TPagesChoice& proposed) { return AskPagesChoice(&Window, proposed); };
  AskFileName = [this](const TOutputFormat& format, const QString& start) {
    const QString types = Translated(format.FileTypes) + " (*." + Text(format.Extension) + ")";
    return QFileDialog::getSaveFileName(
        &Window, QObject::tr("Export ") + Text(format.Extension).toUpper(), start, types);
  };
  ShowPuzzle(false, true);
}

QAction* TExportMenu::Action(std::string_view format) const {
  for (const auto& [f, action] : Entries)
    if (f->Name == format) return action;
  return nullptr;
}

void TExportMenu::ShowPuzzle(bool hasPuzzle, bool crossword) {
  for (const auto& [format, action] : Entries)
    action->setEnabled(hasPuzzle && (crossword || !format->CrosswordOnly));
}

TPagesChoice TExportMenu::PagesProposed() const {
  return LastPages.value_or(TPagesChoice{LocalePaper()});
}

bool TExportMenu::Export(const TOutputFormat& format) {
  if (Choices.MayExport && !Choices.MayExport(format.Pages)) return false;
  TPagesChoice pages{LocalePaper()};
  if (format.Pages) {
    TPagesChoice proposed = PagesProposed();
    proposed.Title = Choices.Title ? Choices.Title() : std::string();
    const std::optional<TPagesChoice> chosen = AskPages(proposed);
    if (!chosen) return false;
    pages = *chosen;
    LastPages = pages;
    KeepTitle(Choices, pages.Title);
  }
  TWindowResultParts parts;
  const QString start = QString::fromStdString(SheetTitle(
                            SheetSource(WindowResult(Engine, Choices, pages.Paper, parts)))) +
                        "." + Text(format.Extension);
  const QString path = AskFileName(format, start);
  return !path.isEmpty() && ExportTo(format, path, pages);
}

bool TExportMenu::ExportTo(const TOutputFormat& format, const QString& path,
                           const TPagesChoice& pages) {
  TWindowResultParts parts;
  TResult result = WindowResult(Engine, Choices, pages.Paper, parts);
  result.PageLabels = TPageLabels::Numbers;
  result.NameLine = pages.NameLine;
  std::string error;
  const std::optional<TFormatFiles> files = MakeFormatFiles(format, result, pages.Key, error);
  const std::string name = path.toStdString();
  if (!files) {
    Errors.ShowError("Cannot export to " + name + ": " + error);
    return false;
  }
  std::vector<TFileBytes> written{{name, files->Main}};
  if (files->Key) written.push_back({KeyFileName(name), *files->Key});
  std::string failed;
  std::error_code ec;
  if (!ReplaceFiles(written, failed, ec)) {
    Errors.ShowError("Cannot export to " + failed + ": " + ec.message());
    return false;
  }
  const QString key = QString::fromStdString(written.size() > 1 ? written[1].Path : std::string());
  SayIfAsked(Choices, key.isEmpty()
                          ? ShortFileName(path) + " written"
                          : ShortFileName(path) + " and " + ShortFileName(key) + " written");
  return true;
}

} // namespace lexi
