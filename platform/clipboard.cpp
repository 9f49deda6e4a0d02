// The desktop clipboard: plain text now, and any set of formats for pictures.
#include "platform/clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

namespace lexi {

void SetClipboardText(const std::string& utf8) {
  QGuiApplication::clipboard()->setText(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

std::string ClipboardText() {
  return QGuiApplication::clipboard()->text().toStdString();
}

void SetClipboardFormats(const std::vector<TClipboardFormat>& formats) {
  auto* data = new QMimeData; // the clipboard takes ownership
  for (const auto& f : formats) {
    data->setData(QString::fromStdString(f.MimeType),
                  QByteArray(f.Bytes.data(), qsizetype(f.Bytes.size())));
  }
  QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace lexi
