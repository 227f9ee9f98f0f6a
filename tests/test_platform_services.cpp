#include "message_texts.h"

#include "failure/failure.h"
#include "platform/application_folder.h"
#include "platform/desktop_services.h"
#include "platform/file_name_key.h"
#include "widgets/layout_scale.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <array>

namespace {

// Writes a file, executable or not.
void WriteFile(const QString& path, bool executable)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    if (executable)
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser));
}

// The message box that is up, if any.
QMessageBox* OpenBox()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// Records the addresses that reach the desktop's handler.
class UrlCatcher : public QObject {
    Q_OBJECT

public slots:
    void Open(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

} // namespace

// The real desktop services: message boxes, links, the system information viewer, starting
// programs.
class TestPlatformServices : public QObject {
    Q_OBJECT

private slots:
    void messageBoxShowsItsWholeCaption_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("failure");
        QTest::newRow("a short verdict") << MessageText::RightAnswer << false;
        QTest::newRow("a one-word message") << MessageText::PairFound << false;
        QTest::newRow("a failure") << "Gone" << true;
        QTest::newRow("a long message") << MessageText::SysInfoUnavailable << false;
    }

    // However short its text, a box is wide enough for its caption on the title bar beside the
    // window's icon and three buttons; Enter presses its "OK".
    void messageBoxShowsItsWholeCaption()
    {
        QFETCH(QString, text);
        QFETCH(bool, failure);
        QCoreApplication::setApplicationName(QStringLiteral("Vexlore"));
        int closed = 0;
        vexlore::DesktopServices boxes;
        if (failure)
            boxes.ShowFailure(text, [&closed] { ++closed; });
        else
            boxes.Show(text, [&closed] { ++closed; });

        QMessageBox* box = OpenBox();
        QVERIFY(box);
        const QString caption = box->windowTitle();
        QFont titleFont = box->font();
        titleFont.setBold(true);
        const int button = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
        const int captionRoom = QFontMetrics(titleFont).horizontalAdvance(caption) + 4 * button;
        QCOMPARE(caption, QStringLiteral("Vexlore"));
        QVERIFY2(box->width() >= captionRoom, qPrintable(QStringLiteral("%1 < %2").arg(box->width()).arg(captionRoom)));
        QCOMPARE(closed, 0);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(closed, 1);
    }

    // A box returns at once and takes every key and click of the program while it is up; what
    // follows it runs once, when it is closed, and the box is then gone, leaving the keyboard to
    // the window it was over.
    void messageBoxHoldsTheProgramUntilClosed_data()
    {
        QTest::addColumn<bool>("failure");
        QTest::newRow("a message") << false;
        QTest::newRow("a failure") << true;
    }

    void messageBoxHoldsTheProgramUntilClosed()
    {
        QFETCH(bool, failure);
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("Next"), &window);
        int pressed = 0;
        connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QStringList order;
        vexlore::DesktopServices boxes;
        const auto closed = [&order] { order << QStringLiteral("closed"); };
        if (failure)
            boxes.ShowFailure(QStringLiteral("Gone"), closed);
        else
            boxes.Show(MessageText::TryAgain, closed);
        order << QStringLiteral("returned");

        QPointer<QMessageBox> box = OpenBox();
        QVERIFY(box);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        // Through the window, as the system hands clicks and keys over.
        const QPoint onButton = button->mapTo(&window, button->rect().center());
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onButton);
        button->setFocus();
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        QCOMPARE(pressed, 0);

        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(order, (QStringList{"returned", "closed"}));
        QTRY_VERIFY(box.isNull());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // The keyboard is the window's again, as before the box.
        QTRY_VERIFY(window.isActiveWindow());
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        QCOMPARE(pressed, 1);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onButton);
        QCOMPARE(pressed, 2);
    }

    // A box's text is as large as the window's that shows it: scaled with the room that window
    // has, and the application's own where the window is drawn at its design's size.
    void messageBoxTakesTheScaleOfItsWindow_data()
    {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<double>("scale");
        QTest::newRow("the design's room") << QSize(400, 300) << 1.0;
        QTest::newRow("a projector's") << QSize(800, 600) << 2.0;
        QTest::newRow("a small screen's") << QSize(300, 225) << 0.75;
    }

    void messageBoxTakesTheScaleOfItsWindow()
    {
        QFETCH(QSize, room);
        QFETCH(double, scale);
        QWidget form;
        auto* button = new QPushButton(QStringLiteral("Next"), &form);
        button->setObjectName(QStringLiteral("Command2"));
        button->setGeometry(300, 250, 100, 50);
        new vexlore::LayoutScale(form, {});
        form.resize(room);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        button->setFocus();
        QCOMPARE(vexlore::LayoutScale::Of(form), scale);

        vexlore::DesktopServices boxes;
        boxes.Show(MessageText::TryAgain, {});
        QPointer<QMessageBox> box = OpenBox();
        QVERIFY(box);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        QCOMPARE(label->font().pointSizeF(), QApplication::font().pointSizeF() * scale);
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY(box.isNull());
    }

    // A box never grows past the screen's available width: a long path without spaces wraps,
    // within its words where it must, and every line of it stays inside the box, where it can be
    // read whole.
    void messageBoxWrapsLongPaths_data()
    {
        QTest::addColumn<QString>("text");
        const QString folder = QStringLiteral("/home/teacher/Vexlore/Pennox/");
        QTest::newRow("251-character name")
            << QStringLiteral("The flag picture \"%1\" could not be loaded: File not found.")
                   .arg(folder + QString(251, QLatin1Char('x')) + ".bmp");
        QTest::newRow("251 accented characters, decomposed")
            << QStringLiteral("The flag picture \"%1\" could not be loaded: File not found.")
                   .arg(folder + QStringLiteral("e\u0301").repeated(251) + ".bmp");
        QTest::newRow("long path of short folders")
            << QStringLiteral("The province list \"%1\" could not be opened: File not found.")
                   .arg(QStringLiteral("/school/").repeated(40) + "Provinces.txt");
    }

    void messageBoxWrapsLongPaths()
    {
        QFETCH(QString, text);
        vexlore::DesktopServices().ShowFailure(text, {});
        QMessageBox* shown = OpenBox();
        QVERIFY(shown);
        const QRect box = shown->frameGeometry();
        const QRect available = shown->screen()->availableGeometry();
        auto* textLabel = shown->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QRect label(textLabel->mapTo(shown, QPoint(0, 0)), textLabel->size());
        const int textHeight = textLabel->heightForWidth(textLabel->width());
        const QString laidOut = textLabel->text();
        // The label's text laid out as it draws it: word wrap within its contents.
        QTextLayout layout(laidOut, textLabel->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        const int lineWidth = textLabel->contentsRect().width();
        qreal widest = 0;
        int lines = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lineWidth);
            widest = std::max(widest, line.naturalTextWidth());
            ++lines;
        }
        layout.endLayout();
        QTest::keyClick(shown, Qt::Key_Return);

        QVERIFY2(box.width() <= available.width(), qPrintable(QStringLiteral("%1 > %2").arg(box.width()).arg(available.width())));
        QVERIFY2(label.right() < box.width(), qPrintable(QStringLiteral("%1 >= %2").arg(label.right()).arg(box.width())));
        QVERIFY2(textHeight <= label.height(), qPrintable(QStringLiteral("%1 > %2").arg(textHeight).arg(label.height())));
        QVERIFY(label.height() >= 3 * QFontMetrics(QApplication::font()).height());
        QVERIFY2(widest <= lineWidth, qPrintable(QStringLiteral("a line %1 px wide in %2 px").arg(widest).arg(lineWidth)));
        QVERIFY(lines >= 3);
        // The words are all there, only with places where they may break.
        QCOMPARE(QString(laidOut).remove(QChar(0x200B)), text);
    }

    // Ctrl+C copies a box's text as it was given, without the break points of its wrapping.
    void messageBoxCopiesTheTextAsGiven()
    {
#ifndef Q_OS_WIN
        QSKIP("Qt's message boxes copy their text with Ctrl+C on Windows only");
#endif
        const QString path = QStringLiteral("C:\\School\\Vexlore\\Pennox\\") + QString(251, QLatin1Char('x')) + ".bmp";
        const QString text = QStringLiteral("The flag picture \"%1\" could not be loaded: File not found.").arg(path);
        QGuiApplication::clipboard()->clear();
        vexlore::DesktopServices().ShowFailure(text, {});
        QMessageBox* shown = OpenBox();
        QVERIFY(shown);
        QTest::keySequence(shown, QKeySequence::Copy);
        const QString copied = QGuiApplication::clipboard()->text();
        QTest::keyClick(shown, Qt::Key_Return);
        QVERIFY2(copied.contains(text), qPrintable(copied));
    }

    // The folder of the running program, found without Qt, is the one Qt names for an ordinary
    // path, and absolute: never the current directory. The system gives it with its own
    // separators (backslashes on Windows), Qt with forward slashes.
    // The program's own message box shows a text from a file as written: markup in it would
    // show a picture from anywhere on the disk, or make the box too large for its button.
    void messageBoxShowsPlainText()
    {
        const QString text = QStringLiteral("The province name \"<img width=8000 height=8000>\" is refused.");
        vexlore::DesktopServices().ShowFailure(text, {});
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        const QSize boxSize = box->sizeHint();
        QString shown;
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == text && label->textFormat() == Qt::PlainText)
                shown = label->text();
        }
        box->accept();
        QCOMPARE(shown, text);
        QVERIFY2(boxSize.height() < 400, qPrintable(QStringLiteral("%1 px tall").arg(boxSize.height())));
    }

    void applicationFolderIsTheProgramsOwn()
    {
        const std::filesystem::path folder = vexlore::ApplicationFolder();
        QVERIFY(folder.is_absolute());
        QCOMPARE(vexlore::ToQString(folder), QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    }

    // The name rule's key: names match whatever their letter case and Unicode normal form.
    void fileNameKey_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");

        const QString quebecNfc = QStringLiteral("Qu\u00E9bec");
        const QString quebecNfd = QStringLiteral("Que\u0301bec");
        const QString islandNfc = QStringLiteral("\u00CEle-du-Prince-\u00C9douard");
        QTest::newRow("NFC and NFD") << quebecNfc << quebecNfd << true;
        QTest::newRow("letter case with accents") << islandNfc << islandNfc.toUpper() << true;
        QTest::newRow("accent matters") << quebecNfc << QStringLiteral("Quebec") << false;
        QTest::newRow("spaces matter") << QStringLiteral("Nova Scotia") << QStringLiteral("NovaScotia") << false;
    }

    void fileNameKey()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(vexlore::FileNameKey(a.toStdString()) == vexlore::FileNameKey(b.toStdString()), same);
    }

    void linkReachesTheDesktopUnchanged()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "Open");
        vexlore::DesktopServices links;
        links.OpenLink(QStringLiteral("http://example.org/Catalog/catalog.htm"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened[0].toString(), QStringLiteral("http://example.org/Catalog/catalog.htm"));
    }

#ifndef _WIN32
    void launcherStartsAProgramByItsPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain name") << "viewer";
        // No shell: the whole text is the program's path.
        QTest::newRow("space and semicolon") << "the viewer;exit 1";
    }

    void launcherStartsAProgramByItsPath()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        WriteFile(dir.filePath(name), true);
        vexlore::DesktopServices launcher;
        launcher.Start(dir.filePath(name));
    }
#endif

    void launcherFailsOnWhatCannotStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("empty path") << "";
#ifndef _WIN32
        QTest::newRow("file that is not a program") << "notes";
#endif
    }

    void launcherFailsOnWhatCannotStart()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        WriteFile(dir.filePath(QStringLiteral("notes")), false);
        vexlore::DesktopServices launcher;
        QVERIFY_THROWS_EXCEPTION(vexlore::Failure,
                                 launcher.Start(name.isEmpty() ? QString() : dir.filePath(name)));
    }
};

QTEST_MAIN(TestPlatformServices)
#include "test_platform_services.moc"
