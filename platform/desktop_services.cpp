#include "platform/desktop_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QProcess>
#include <QStyle>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace vexlore {

namespace {

// The width a box needs for its whole caption on the title bar, which the window manager draws
// in a font of its own (often bold) between the window's icon and up to three buttons, with
// margins.
int CaptionWidth(const QMessageBox& box)
{
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int buttonWidth = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    return QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 5 * buttonWidth;
}

void ShowBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    // Texts name files and list entries a teacher wrote: never markup.
    box.setTextFormat(Qt::PlainText);
    // Some styles put an icon on "OK"; the program's boxes show the plain button.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    // A box sizes itself to its text alone, so a short text would cut the caption off.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(CaptionWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

} // namespace

void DesktopServices::Show(const QString& text)
{
    ShowBox(QMessageBox::NoIcon, text);
}

void DesktopServices::ShowFailure(const QString& text)
{
    ShowBox(QMessageBox::Critical, text);
}

void DesktopServices::End(int status)
{
    // The program writes nothing, so there is nothing to save; ending here rather than
    // returning to the event loop keeps any further handler from running on a window
    // whose handler just failed half-way.
    std::fflush(nullptr);
    std::_Exit(status);
}

void DesktopServices::OpenLink(const QString& text)
{
    // The result says only whether a handler was found; the program shows nothing either way.
    QDesktopServices::openUrl(QUrl(text, QUrl::TolerantMode));
}

void DesktopServices::Start(const QString& path)
{
    // An empty path would otherwise be left to QProcess to reject with only a warning.
    if (path.isEmpty() || !QProcess::startDetached(path, QStringList()))
        throw std::runtime_error("Cannot start the program \"" + path.toStdString() + "\".");
}

Platform DesktopServices::Services()
{
    return Platform{*this, *this, *this, *this, *this};
}

} // namespace vexlore
