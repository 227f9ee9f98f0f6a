#include "platform/desktop_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QUrl>

#include <utility>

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

// A message box that never grows past its screen's available width, frame included.
class ScreenWideMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // QMessageBox sizes itself here, up to the whole width of a small screen without its frame,
    // and then wraps a word too long for that anywhere.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        const int frame = frameGeometry().width() - width();
        const int room = screen()->availableGeometry().width() - frame;
        if (width() <= room)
            return;
        if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            label->setWordWrap(true);
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(room)
                                                         : layout()->totalMinimumSize().height();
        setFixedSize(room, height);
    }
};

void ShowBox(QMessageBox::Icon icon, const QString& text, std::function<void()> closed)
{
    QWidget* const owner = QApplication::activeWindow();
    auto* box = new ScreenWideMessageBox(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Every window of the program waits for the box, as for a box that held the program until
    // it was closed, without a loop of its own (which a browser cannot run).
    box->setWindowModality(Qt::ApplicationModal);
    // Texts name files and list entries a teacher wrote: never markup.
    box->setTextFormat(Qt::PlainText);
    // Some styles put an icon on "OK"; the program's boxes show the plain button.
    for (QAbstractButton* button : box->buttons())
        button->setIcon(QIcon());
    // A box sizes itself to its text alone, so a short text would cut the caption off.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(CaptionWidth(*box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    // The window the box was over takes the keyboard back before anything follows the box, which
    // may show a box of its own: a browser, or a display without a window manager, gives it back
    // to no window.
    QObject::connect(box, &QDialog::finished, box, [owner = QPointer<QWidget>(owner)] {
        if (owner)
            owner->activateWindow();
    });
    if (closed)
        QObject::connect(box, &QDialog::finished, box, [closed = std::move(closed)] { closed(); });
    box->show();
}

} // namespace

void DesktopServices::Show(const QString& text, std::function<void()> closed)
{
    ShowBox(QMessageBox::NoIcon, text, std::move(closed));
}

void DesktopServices::ShowFailure(const QString& text, std::function<void()> closed)
{
    ShowBox(QMessageBox::Critical, text, std::move(closed));
}

void DesktopServices::OpenLink(const QString& text)
{
    // The result says only whether a handler was found; the program shows nothing either way.
    QDesktopServices::openUrl(QUrl(text, QUrl::TolerantMode));
}

Platform DesktopServices::Services()
{
    return Platform{*this, *this, *this, *this, *this};
}

} // namespace vexlore
