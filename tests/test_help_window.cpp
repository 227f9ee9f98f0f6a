#include "form_driver.h"

#include "shell/help_window.h"

#include <QAction>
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

    // "Exit" on the menu bar, which is the help window's own while it is active.
    void Exit()
    {
        const QList<QAction*> menu = main.window->menuBar()->actions();
        QCOMPARE(menu.size(), 1);
        QCOMPARE(menu[0], form->findChild<QAction*>(QStringLiteral("mnuExit")));
        menu[0]->trigger();
        main.Settle();
    }
};

} // namespace

// The help page and its catalogue link.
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

    void linkIsStyledAndAsWideAsItsText_data()
    {
        QTest::addColumn<bool>("reopened");
        QTest::newRow("first opening") << false;
        QTest::newRow("opened again after Exit") << true;
    }

    void linkIsStyledAndAsWideAsItsText()
    {
        QFETCH(bool, reopened);
        Help help;
        if (reopened) {
            help.Exit();
            help.Open();
        }
        QLabel* link = help.Link();

        const QUrl address(link->text());
        QCOMPARE(address.scheme(), QStringLiteral("http"));
        QCOMPARE(address.host(), QStringLiteral(VEXLORE_WEB_HOST));
        QCOMPARE(address.path(), QStringLiteral("/Catalog/catalog.htm"));

        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(link->font().underline());
        QVERIFY(link->font().bold());
        QCOMPARE(link->font().pointSizeF(), 12.0);
        QCOMPARE(link->font().family(), help.Label("Label3")->font().family());

#ifdef _WIN32
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("Qt's offscreen platform on Windows finds no system fonts (it reads Qt's own lib/fonts "
                  "folder only), so its text sizes are not those of a Windows screen");
#endif
        // As wide as the text, rounded up to whole pixels, and one line high.
        const QFontMetricsF metrics(link->font());
        QCOMPARE(link->width(), qCeil(metrics.horizontalAdvance(link->text())));
        QCOMPARE(link->height(), qCeil(metrics.height()));
        // It stays where it stands: at the end of item 2.
        QCOMPARE(link->pos(), QPoint(448, 152));
    }

    void clickOpensExactlyTheLinksText()
    {
        Help help;
        QLabel* link = help.Link();
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(help.main.fake.links.opened, QStringList{link->text()});

        link->setText(QStringLiteral("http://example.net/elsewhere"));
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(help.main.fake.links.opened.last(), QStringLiteral("http://example.net/elsewhere"));
        QVERIFY(help.main.fake.messages.shown.isEmpty());
        QVERIFY(help.main.window->Window(MDIForm1::Child::Help));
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
