#include "platform/spoken_changes.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

using vexlore::SpokenChanges;

// What the program tells the screen reader: when it is spoken, where, and how texts are joined.
class TestSpokenChanges : public QObject {
    Q_OBJECT

private slots:
    void speaksOnceTheFocusIsInAWindow_data()
    {
        // The steps: "a" and "b" say "A." and "B." in a handler; "t" lets the event loop turn,
        // as between two handlers; "m" opens an application-modal box, which takes the focus,
        // and "c" closes it, the focus back on the first button; "f" moves the focus to the
        // second button. Then what the screen reader was given, "focus|text", in order.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("spoken");
        QTest::newRow("nothing said") << "t" << QStringList{};
        QTest::newRow("said in one handler, spoken together after it") << "abt" << QStringList{"first|A. B."};
        QTest::newRow("not before the handler has returned") << "a" << QStringList{};
        QTest::newRow("each handler's on its own") << "atbt" << QStringList{"first|A.", "first|B."};
        QTest::newRow("while a box is up, once it is closed") << "matct" << QStringList{"first|A."};
        QTest::newRow("said before a box, after it") << "amtct" << QStringList{"first|A."};
        QTest::newRow("at the control the focus has moved to") << "aft" << QStringList{"second|A."};
    }

    void speaksOnceTheFocusIsInAWindow()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, spoken);
        QStringList heard;
        Window window;
        SpokenChanges changes([&heard](QWidget& focus, const QString& text) { heard << focus.objectName() + "|" + text; });
        std::unique_ptr<QWidget> box;
        for (const QChar step : steps) {
            switch (step.unicode()) {
            case u'a':
                changes.Say("A.");
                break;
            case u'b':
                changes.Say("B.");
                break;
            case u't':
                QTest::qWait(20);
                if (box)
                    QCOMPARE(heard, QStringList{});
                break;
            case u'm':
                box = std::make_unique<QWidget>();
                box->setWindowModality(Qt::ApplicationModal);
                box->show();
                box->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(box.get()));
                break;
            case u'c':
                box.reset();
                window.widget.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&window.widget));
                window.first->setFocus();
                break;
            case u'f':
                window.second->setFocus();
                break;
            }
        }
        QCOMPARE(heard, spoken);
    }

    void emptyTextIsNotSpoken()
    {
        QStringList heard;
        Window window;
        SpokenChanges changes([&heard](QWidget&, const QString& text) { heard << text; });
        changes.Say(QString());
        QTest::qWait(20);
        QCOMPARE(heard, QStringList{});
    }

    // Without a way of the system's own, the text is a notification in the focused window: a
    // control named with it, which takes no focus and shows again for each text.
    void desktopShapeIsANotificationOfTheWindow()
    {
        Window window;
        SpokenChanges changes{SpokenChanges::Speak{}};
        for (const QString text : {QStringLiteral("Flag 1 of 13: Alberta."), QStringLiteral("Flag 2 of 13: British Columbia.")}) {
            changes.Say(text);
            QTest::qWait(20);
            const QList<QWidget*> notifications = window.widget.findChildren<QWidget*>("spokenChange");
            QCOMPARE(notifications.size(), 1);
            QWidget& notification = *notifications.first();
            QVERIFY(notification.isVisible());
            QCOMPARE(notification.focusPolicy(), Qt::NoFocus);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&notification);
            QVERIFY(accessible);
            QCOMPARE(accessible->role(), QAccessible::Notification);
            QCOMPARE(accessible->text(QAccessible::Name), text);
        }
        QCOMPARE(QApplication::focusWidget(), window.first);
    }

private:
    // A window with two buttons, shown and active, the focus on the first.
    struct Window {
        Window()
        {
            auto* layout = new QVBoxLayout(&widget);
            first = new QPushButton("First", &widget);
            first->setObjectName("first");
            second = new QPushButton("Second", &widget);
            second->setObjectName("second");
            layout->addWidget(first);
            layout->addWidget(second);
            widget.show();
            widget.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&widget));
            first->setFocus();
        }

        QWidget widget;
        QPushButton* first = nullptr;
        QPushButton* second = nullptr;
    };
};

QTEST_MAIN(TestSpokenChanges)
#include "test_spoken_changes.moc"
