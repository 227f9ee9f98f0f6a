#include "platform/desktop_services.h"

#include "platform/failure_note.h"
#include "platform/spoken_changes.h"
#include "widgets/layout_scale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QScreen>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QUrl>

#include <algorithm>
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

// `text` with a break point (a zero-width space) between every two characters of each word wider
// than `width` in `metrics`, so that word wrap can break such a word where it must: a path
// without spaces is often wider than a screen.
QString WithBreakPoints(const QString& text, const QFontMetrics& metrics, int width)
{
    constexpr QChar BreakPoint(0x200B);
    QString result;
    qsizetype wordStart = 0;
    const auto endWord = [&](qsizetype end) {
        const QString word = text.mid(wordStart, end - wordStart);
        if (metrics.horizontalAdvance(word) <= width) {
            result += word;
            return;
        }
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
        qsizetype from = 0;
        for (qsizetype to = characters.toNextBoundary(); to > 0; to = characters.toNextBoundary()) {
            if (from > 0)
                result += BreakPoint;
            result += word.mid(from, to - from);
            from = to;
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isSpace()) {
            endWord(i);
            result += text[i];
            wordStart = i + 1;
        }
    }
    endWord(text.size());
    return result;
}

// A message box that never grows past its screen's available width, frame included.
class ScreenWideMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // QMessageBox sizes itself here, up to the whole width of a small screen without its frame,
    // and wraps its text at spaces. A word still too long for a line of the text is given break
    // points and the box sized again; it is kept to the screen, frame included, and where it was
    // centred.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        layout()->activate();
        const QPoint centre = geometry().center();
        const int frame = frameGeometry().width() - width();
        const int room = screen()->availableGeometry().width() - frame;
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label) {
            const int lineWidth = label->contentsRect().width() - std::max(0, width() - room);
            const QString text = label->text();
            const QString breakable = WithBreakPoints(text, label->fontMetrics(), lineWidth);
            if (breakable != text) {
                m_text = text;
                label->setText(breakable);
                // QMessageBox sizes itself for its new text at once, rather than after it is shown.
                QEvent relayout(QEvent::LayoutRequest);
                QMessageBox::event(&relayout);
            }
        }
        if (width() > room) {
            if (label)
                label->setWordWrap(true);
            const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(room)
                                                             : layout()->totalMinimumSize().height();
            setFixedSize(room, height);
        }
        move(centre - QPoint(width() / 2, height() / 2));
    }

    // What Ctrl+C copies (on the systems where a box copies its text) is the text as given,
    // without the break points.
    void keyPressEvent(QKeyEvent* event) override
    {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label || m_text.isNull() || !event->matches(QKeySequence::Copy)) {
            QMessageBox::keyPressEvent(event);
            return;
        }
        const QString shown = label->text();
        label->setText(m_text);
        QMessageBox::keyPressEvent(event);
        label->setText(shown);
    }

private:
    QString m_text; // the label's text before break points were added; null when none were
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
    // The text as large as the window's, which the room it has may have scaled.
    if (const QWidget* asking = QApplication::focusWidget()) {
        const double scale = LayoutScale::Of(*asking);
        if (scale != 1) {
            QFont font = box->font();
            font.setPointSizeF(font.pointSizeF() * scale);
            box->setFont(font);
        }
    }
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
        QObject::connect(box, &QDialog::finished, box, std::move(closed));
    box->show();
}

} // namespace

void DesktopServices::Show(const QString& text, std::function<void()> closed)
{
    ShowBox(QMessageBox::NoIcon, text, std::move(closed));
}

void DesktopServices::ShowFailure(const QString& text, std::function<void()> closed)
{
    NoteEndingFailure(text);
    ShowBox(QMessageBox::Critical, text, std::move(closed));
}

void DesktopServices::OpenLink(const QString& text)
{
    // The result says only whether a handler was found; the program shows nothing either way.
    QDesktopServices::openUrl(QUrl(text, QUrl::TolerantMode));
}

QDateTime DesktopServices::Now()
{
    return QDateTime::currentDateTime();
}

DesktopServices::DesktopServices() = default;

DesktopServices::~DesktopServices() = default;

void DesktopServices::Say(const QString& text)
{
    if (!m_spoken)
        m_spoken = MakeSpokenChanges();
    m_spoken->Say(text);
}

Platform DesktopServices::Services()
{
    return Platform{*this, *this, *this, *this, *this, *this, *this, *this};
}

} // namespace vexlore
