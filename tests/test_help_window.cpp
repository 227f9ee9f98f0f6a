#include "form_driver.h"

#include "shell/about_window.h"
#include "shell/help_window.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QUrl>
#include <QtMath>

using vexlore::MDIForm1;

namespace {

// The help window opened from the main menu.
class Help : public FormDriver<vexlore::frmHelp1> {
public:
    Help() : FormDriver("mnuHelp1") {}

    QLabel* Label(const char* name) const { return Control<QLabel>(QString::fromLatin1(name)); }

    QLabel* Link() const { return Label("lblLink"); }
};

} // namespace

// The help page, and the links of the help and About windows.
class TestHelpWindow : public QObject {
    Q_OBJECT

private slots:
    // The four items are numbered, with the link at the end of the second.
    void itemsAreNumbered()
    {
        Help help;
        QCOMPARE(help.Label("Label3")->text(), QStringLiteral("2. Other software is available at:  "));
        QCOMPARE(help.Label("Label5")->text(), QStringLiteral("4. Direct all questions to:"));
        QVERIFY(help.Label("Label1")->text().startsWith(QStringLiteral("1. ")));
        QVERIFY(help.Label("Label4")->text().startsWith(QStringLiteral("3. ")));
    }

    // Both windows' links: Help's catalogue page and About's home page. Each is styled as a link,
    // as wide as its text, and opens exactly the text it shows, even when that changes.
    void linkIsStyledAndOpensExactlyItsText_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("reopened");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("follows"); // the label whose line the link ends, if any
        QTest::newRow("Help") << "mnuHelp1" << false << "/Catalog/catalog.htm" << true << "Label3";
        QTest::newRow("Help opened again after Exit") << "mnuHelp1" << true << "/Catalog/catalog.htm" << true
                                                      << "Label3";
        QTest::newRow("About") << "mnuAbout" << false << "" << false << QString();
    }

    void linkIsStyledAndOpensExactlyItsText()
    {
        QFETCH(QString, command);
        QFETCH(bool, reopened);
        QFETCH(QString, path);
        QFETCH(bool, bold);
        QFETCH(QString, follows);
        OpenedWindow window(command);
        MainWindowDriver& main = window.main;
        if (reopened) {
            main.window->menuBar()->actions().at(0)->trigger();
            main.Settle();
            main.Trigger(qPrintable(command));
        }
        QWidget* form = main.Current()->widget();
        auto* link = form->findChild<QLabel*>(QStringLiteral("lblLink"));
        QVERIFY(link);

        const QUrl address(link->text());
        QCOMPARE(address.scheme(), QStringLiteral("http"));
        QCOMPARE(address.host(), QStringLiteral(VEXLORE_WEB_HOST));
        QCOMPARE(address.path(), path);

        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(link->font().underline());
        QCOMPARE(link->font().bold(), bold);
        if (!follows.isEmpty()) {
            // In the font of the item it ends, and on its line, after its text.
            const QLabel* item = form->findChild<QLabel*>(follows);
            QCOMPARE(link->font().family(), item->font().family());
            QCOMPARE(link->font().pointSizeF(), item->font().pointSizeF());
            QCOMPARE(link->y(), item->y());
            QVERIFY(link->x() > item->geometry().right());
        }

#ifdef _WIN32
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
#endif
        {
            // As wide as the text, rounded up to whole pixels, and one line high. (Qt's offscreen
            // platform on Windows finds no system fonts, so its text sizes are not a screen's.)
            const QFontMetricsF metrics(link->font());
            QCOMPARE(link->width(), qCeil(metrics.horizontalAdvance(link->text())));
            QCOMPARE(link->height(), qCeil(metrics.height()));
        }

        QTest::mouseClick(link, Qt::LeftButton);
        const QString shown = link->text();
        link->setText(QStringLiteral("http://example.net/elsewhere"));
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(main.fake.links.opened, (QStringList{shown, QStringLiteral("http://example.net/elsewhere")}));
        QVERIFY(main.fake.messages.shown.isEmpty());
        QVERIFY(main.Current());
    }

    void clicksBesideTheLinkOpenNothing()
    {
        Help help;
        QLabel* link = help.Link();
        const QPoint beside = link->geometry().topRight() + QPoint(4, link->height() / 2);
        QTest::mouseClick(help.form, Qt::LeftButton, {}, beside);
        // Pressed on the link but let go beside it.
        QTest::mousePress(link, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 4, 4));
        // Another button than the left one.
        QTest::mouseClick(link, Qt::RightButton);
        QVERIFY(help.main.fake.links.opened.isEmpty());
    }
};

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
