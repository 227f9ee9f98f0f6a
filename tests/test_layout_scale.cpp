// The scale a window's layout is drawn at: the rule, and every window drawn by it in the rooms of
// the screens it is used on, whole, without new overlaps and with every text fitting.
#include "form_driver.h"
#include "text_fit.h"

#include "shell/application_setup.h"
#include "widgets/layout_scale.h"

#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTest>

#include <algorithm>

using vexlore::LayoutScale;
using vexlore::LayoutScaleFor;

namespace {

// The controls the designer placed in `form`: named widgets, not the parts Qt makes inside them.
QList<QWidget*> Controls(QWidget& form)
{
    QList<QWidget*> controls;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            controls << widget;
    }
    return controls;
}

// The pairs of visible controls of the same parent whose places overlap, by name.
QSet<QString> Overlaps(QWidget& form)
{
    QSet<QString> pairs;
    const QList<QWidget*> controls = Controls(form);
    for (QWidget* one : controls) {
        for (QWidget* other : controls) {
            if (one->objectName() < other->objectName() && one->parentWidget() == other->parentWidget()
                && one->isVisibleTo(&form) && other->isVisibleTo(&form)
                && one->geometry().intersects(other->geometry()))
                pairs << one->objectName() + u'/' + other->objectName();
        }
    }
    return pairs;
}

// Sizes the main window so that the room it gives its windows is `room`: what a maximised window
// fills.
void GiveRoom(MainWindowDriver& main, QSize room)
{
    const QWidget& area = *main.Current()->mdiArea()->viewport();
    main.window->resize(room + (main.window->size() - area.size()));
    MainWindowDriver::Settle();
}

} // namespace

class TestLayoutScale : public QObject {
    Q_OBJECT

private slots:
    // The faces and substitutes the program draws its texts in.
    void initTestCase() { vexlore::SetUpApplication(); }

    void rule_data()
    {
        QTest::addColumn<QSize>("design");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<double>("scale");

        QTest::newRow("fits at 1, not at 1.25") << QSize(817, 657) << QSize(1024, 738) << 1.0;
        QTest::newRow("fits exactly at 1") << QSize(817, 657) << QSize(817, 657) << 1.0;
        QTest::newRow("fits exactly at 1.25") << QSize(800, 600) << QSize(1000, 750) << 1.25;
        QTest::newRow("a projector: steps of 0.25") << QSize(817, 657) << QSize(1920, 1032) << 1.5;
        QTest::newRow("the height decides") << QSize(977, 633) << QSize(2560, 700) << 1.0;
        QTest::newRow("never above 3") << QSize(100, 100) << QSize(5000, 5000) << 3.0;
        QTest::newRow("a pixel short: 0.95") << QSize(817, 657) << QSize(1024, 656) << 0.95;
        QTest::newRow("less room: the largest of 0.05 steps") << QSize(817, 657) << QSize(1024, 550) << 0.8;
        QTest::newRow("the width decides") << QSize(977, 633) << QSize(700, 2000) << 0.7;
        QTest::newRow("never below 0.5") << QSize(817, 657) << QSize(312, 206) << 0.5;
        QTest::newRow("no room at all") << QSize(817, 657) << QSize(0, 0) << 0.5;
        QTest::newRow("an empty design") << QSize(0, 0) << QSize(1024, 768) << 1.0;
    }

    void rule()
    {
        QFETCH(QSize, design);
        QFETCH(QSize, room);
        QFETCH(double, scale);
        QCOMPARE(LayoutScaleFor(design, room), scale);
    }

    // Each window in the room that a screen's main window gives it (the screen less the menu
    // bar; the window manager's title bar takes a little more on a real desktop): drawn at the
    // scale the rule gives, every control inside the room and inside its frame, no two controls
    // overlapping that did not at a scale of 1, every text whole, and each flag drawn at its own
    // size times the scale.
    void windowsInEachRoom_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<double>("scale");

        struct Window {
            const char* name;
            const char* command;
            // The scale in each room below, in order.
            std::array<double, 6> scales;
        };
        const std::array<QSize, 6> rooms{QSize(1024, 575), QSize(1024, 743), QSize(1366, 625),
                                         QSize(1366, 743), QSize(1920, 1055), QSize(2560, 1415)};
        const std::array<const char*, 6> screens{"1024x600", "1024x768", "1366x650",
                                                 "1366x768", "1920x1080", "2560x1440"};
        const Window windows[] = {
            {"Welcome", "", {0.9, 1, 1, 1, 1.5, 2.25}},
            {"Help", "mnuHelp1", {1.25, 1.25, 1.5, 1.75, 2.5, 3}},
            {"About", "mnuAbout", {1, 1, 1, 1, 1, 1}},
            {"Learn 1", "mnuField1", {0.85, 1, 0.95, 1.0, 1.5, 2.0}},
            {"Learn 2", "mnufield2", {0.9, 1, 0.95, 1.0, 1.5, 2.0}},
            {"Self Test", "xself", {0.9, 1, 0.95, 1.0, 1.5, 2.0}},
        };
        for (const Window& window : windows) {
            for (std::size_t i = 0; i < rooms.size(); ++i) {
                QTest::addRow("%s at %s", window.name, screens[i])
                    << QString::fromLatin1(window.command) << rooms[i] << window.scales[i];
            }
        }
    }

    void windowsInEachRoom()
    {
        QFETCH(QString, command);
        QFETCH(QSize, room);
        QFETCH(double, scale);
#ifdef _WIN32
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("Qt's offscreen platform on Windows finds no system fonts (it reads Qt's own lib/fonts "
                  "folder only): its texts, and the links sized to them, are not those of a Windows screen");
#endif

        AppFixture app;
        MainWindowDriver main(app.Folder());
        main.window->showNormal();
        MainWindowDriver::Settle();
        if (!command.isEmpty())
            main.Trigger(qPrintable(command));
        QWidget& form = *main.Current()->widget();
        auto* layout = form.findChild<LayoutScale*>();
        QVERIFY(layout);
        // Learn 1 and Learn 2 with their flags on screen, Self Test with its first question.
        for (const char* start : {"Command1", "Command4"}) {
            if (auto* button = form.findChild<QPushButton*>(QString::fromLatin1(start)); button && command != "xself")
                button->click();
        }
        if (auto* next = form.findChild<QPushButton*>(QStringLiteral("Command2")))
            next->click();
        main.fake.messages.shown.clear();

        // At a scale of 1, in a room exactly the design's.
        const bool maximised = main.Current()->isMaximized();
        GiveRoom(main, layout->DesignSize());
        QCOMPARE(LayoutScale::Of(form), 1.0);
        const QSet<QString> designOverlaps = Overlaps(form);
        // The no-pick slots stand outside their frames by design.
        QSet<QString> designOutside;
        for (QWidget* control : Controls(form)) {
            const QRect inside = control->parentWidget() == &form ? form.rect() : control->parentWidget()->rect();
            if (!inside.contains(control->geometry()))
                designOutside << control->objectName();
        }
        // The flags on screen: the pictures of the exercise windows, not the logos.
        static const QRegularExpression flagControls(QStringLiteral("^(Image|picLastFlag)"));
        QHash<QString, QSize> flagSizes;
        for (QLabel* image : form.findChildren<QLabel*>()) {
            if (!image->pixmap().isNull() && flagControls.match(image->objectName()).hasMatch())
                flagSizes.insert(image->objectName(), image->pixmap().deviceIndependentSize().toSize());
        }

        GiveRoom(main, room);
        // About keeps its own size wherever it is.
        if (maximised)
            QCOMPARE(form.size(), room);
        QCOMPARE(LayoutScale::Of(form), scale);

        const QRect roomRect = form.rect();
        QStringList faults;
        for (QWidget* control : Controls(form)) {
            const QRect inside = control->parentWidget() == &form ? roomRect : control->parentWidget()->rect();
            if (!designOutside.contains(control->objectName()) && !inside.contains(control->geometry())) {
                faults << QStringLiteral("%1 at %2,%3 %4 x %5 is outside %6 x %7")
                              .arg(control->objectName())
                              .arg(control->x())
                              .arg(control->y())
                              .arg(control->width())
                              .arg(control->height())
                              .arg(inside.width())
                              .arg(inside.height());
            }
            const QString text = TextOf(*control);
            if (!text.isEmpty() && control->isVisibleTo(&form)) {
                const QString misfit = Misfit(*control, text);
                if (!misfit.isEmpty())
                    faults << misfit;
            }
        }
        for (const QString& pair : Overlaps(form) - designOverlaps)
            faults << QStringLiteral("%1 overlap").arg(pair);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        // Each flag on screen is drawn at its size at a scale of 1 times the scale, to a pixel, and
        // its control takes that size.
        for (auto flag = flagSizes.cbegin(); flag != flagSizes.cend(); ++flag) {
            const QLabel& image = *form.findChild<QLabel*>(flag.key());
            const QSize shown = image.pixmap().deviceIndependentSize().toSize();
            QCOMPARE(image.size(), shown);
            const QSizeF expected = QSizeF(flag.value()) * scale;
            QVERIFY2(qAbs(shown.width() - expected.width()) <= 1 && qAbs(shown.height() - expected.height()) <= 1,
                     qPrintable(QStringLiteral("%1: %2 x %3, expected %4 x %5")
                                    .arg(flag.key())
                                    .arg(shown.width())
                                    .arg(shown.height())
                                    .arg(expected.width())
                                    .arg(expected.height())));
        }
        QVERIFY(command.isEmpty() || command == "mnuHelp1" || command == "mnuAbout" || !flagSizes.isEmpty());
        QCOMPARE(main.fake.messages.failures, QStringList());
    }

    // A room too small for a window even at the smallest scale scrolls, by the wheel (and so a
    // touchpad), by the scroll bars, and to each control the keyboard reaches; a room that fits
    // again shows no scroll bar and every control at its place.
    void smallestRoomScrolls()
    {
        AppFixture app;
        MainWindowDriver main(app.Folder());
        main.window->showNormal();
        main.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.window.get()));
        main.Trigger("mnuField1");
        QWidget& form = *main.Current()->widget();
        auto* start = form.findChild<QPushButton*>(QStringLiteral("Command1"));

        GiveRoom(main, QSize(300, 200));
        QCOMPARE(LayoutScale::Of(form), 0.5);
        const QList<QScrollBar*> bars = form.findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(bars.size(), 2);
        const auto shownBars = [&bars] {
            return std::count_if(bars.begin(), bars.end(), [](const QScrollBar* bar) { return bar->isVisible(); });
        };
        QCOMPARE(shownBars(), 2);
        // Start stands below the room: the wheel brings it up.
        const QPoint placed = start->pos();
        QVERIFY(placed.y() + start->height() > 200);
        QWheelEvent wheel(QPointF(50, 50), form.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120 * 20),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&form, &wheel);
        QVERIFY(start->y() < placed.y());
        QVERIFY(start->y() + start->height() <= 200);

        // Back at the top, the keyboard's focus moving to Start scrolls it into view.
        for (QScrollBar* bar : bars)
            bar->setValue(0);
        QCOMPARE(start->pos(), placed);
        form.findChild<QWidget*>(QStringLiteral("Option1"))->setFocus(Qt::TabFocusReason);
        start->setFocus(Qt::TabFocusReason);
        QVERIFY(QRect(QPoint(0, 0), QSize(300, 200)).contains(QRect(start->pos(), start->size())));

        // Room again: no bar, and every control where the scale puts it.
        GiveRoom(main, QSize(1024, 743));
        QCOMPARE(LayoutScale::Of(form), 1.0);
        QCOMPARE(shownBars(), 0);
        QCOMPARE(start->geometry(), QRect(328, 616, 105, 41));
    }

    // On a real screen, maximised by its window manager (tests/real_window_rooms.sh runs it at
    // 1920 x 1080 and 1024 x 600): Learn 1 at the scale the rule gives for the room it has,
    // VEXLORE_EXPECTED_SCALE where the script names it, every control inside the room, and the
    // flag drawn at its own size times the scale, smoothly, from the double-size picture wherever
    // the scale is above 1.
    void learn1OnARealScreen()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real display and a window manager; tests/real_window_rooms.sh runs it");
        AppFixture app;
        MainWindowDriver main(app.Folder());
        QTRY_VERIFY(main.window->isMaximized());
        main.Trigger("mnuField1");
        QWidget& form = *main.Current()->widget();
        form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        form.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        MainWindowDriver::Settle();

        const double scale = LayoutScale::Of(form);
        QCOMPARE(scale, LayoutScaleFor(form.findChild<LayoutScale*>()->DesignSize(), form.size()));
        if (!qEnvironmentVariableIsEmpty("VEXLORE_EXPECTED_SCALE"))
            QCOMPARE(scale, qEnvironmentVariable("VEXLORE_EXPECTED_SCALE").toDouble());
        for (QWidget* control : Controls(form)) {
            if (control->parentWidget() == &form)
                QVERIFY2(form.rect().contains(control->geometry()), qPrintable(control->objectName()));
        }

        const QString name = form.findChild<QLabel*>(QStringLiteral("Label1"))->text();
        const QImage own(app.FilePath(QStringLiteral("Pennox/%1.bmp").arg(name)));
        const QImage source = scale > 1 ? QImage(app.FilePath(QStringLiteral("Pennox/%1@2x.bmp").arg(name))) : own;
        QVERIFY(!own.isNull() && !source.isNull());
        const QSize shown = (QSizeF(own.size()) * scale).toSize();
        const QImage expected = source.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QPixmap drawn = form.findChild<QLabel*>(QStringLiteral("Image2"))->pixmap();
        QCOMPARE(drawn.deviceIndependentSize().toSize(), shown);
        QImage pixels = drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        pixels.setDevicePixelRatio(1);
        QVERIFY(pixels == expected);
    }
};

QTEST_MAIN(TestLayoutScale)
#include "test_layout_scale.moc"
