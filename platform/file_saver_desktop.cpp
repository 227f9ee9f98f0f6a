#include "platform/desktop_services.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <utility>

namespace vexlore {

namespace {

// Writes `content` to `path` whole, or leaves what was there: a file half written would pass for
// the results.
bool WriteWhole(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

} // namespace

void DesktopServices::Save(const QString& name, const QByteArray& content, std::function<void(const QString& path)> failed)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QWidget* const owner = QApplication::activeWindow();
    auto* dialog = new QFileDialog(owner, QCoreApplication::translate("vexlore::DesktopServices", "Save Results"),
                                   QDir(folder).filePath(name),
                                   QCoreApplication::translate("vexlore::DesktopServices", "Web pages (*.html)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QStringLiteral("html"));
    // As a message box waits: shown, and carried on from its signals, with no loop of its own.
    dialog->setWindowModality(Qt::ApplicationModal);
    // Once the dialog is closed, the window it was over takes the keyboard back, and then the
    // file is written: a failure's message is shown over that window.
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [dialog, owner = QPointer<QWidget>(owner), content, failed = std::move(failed)](int result) {
                         if (owner)
                             owner->activateWindow();
                         const QStringList chosen = dialog->selectedFiles();
                         if (result != QDialog::Accepted || chosen.isEmpty())
                             return;
                         if (!WriteWhole(chosen.first(), content) && failed)
                             failed(chosen.first());
                     });
    dialog->open();
}

} // namespace vexlore
