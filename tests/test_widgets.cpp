#include "widgets/click_forwarder.h"
#include "widgets/control_state.h"
#include "widgets/fonts.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>
#include <QWidget>

// The widget helpers the windows rely on: option buttons, tags, font sizes, clicks passed on.
class TestWidgets : public QObject {
    Q_OBJECT

private slots:
    void clearSelectionUnselectsTheSelectedButtonOfAGroupSilently()
    {
        QWidget window;
        QRadioButton first(&window);
        QRadioButton second(&window);
        first.setChecked(true);
        // Attached after setChecked and compared before the click() calls below, so the count
        // covers ClearSelection alone.
        QSignalSpy clicks(&first, &QAbstractButton::clicked);

        vexlore::ClearSelection(first);

        QVERIFY(!first.isChecked());
        QVERIFY(!second.isChecked());
        QVERIFY(first.autoExclusive());
        QCOMPARE(clicks.count(), 0);
        // Selecting second and then first must clear second, which happens only if the pair is
        // exclusive again.
        second.click();
        first.click();
        QVERIFY(!second.isChecked()); // still one group afterwards
    }

    // A tag text is carried, not shown: the control looks the same with it, each control keeps
    // its own, and it stays while the control is hidden and shown again.
    void tagIsCarriedButNeverShown()
    {
        QWidget window;
        window.resize(200, 60);
        QRadioButton first(QStringLiteral("Caption"), &window);
        QRadioButton second(QStringLiteral("Caption"), &window);
        first.setGeometry(0, 0, 200, 30);
        second.setGeometry(0, 30, 200, 30);
        // The baseline is taken before any tag is set; grab() renders the button although its
        // window is not shown.
        const QImage before = first.grab().toImage();

        vexlore::SetTag(first, QStringLiteral("Yukon"));
        vexlore::SetTag(second, QStringLiteral("Nunavut"));
        QCOMPARE(first.grab().toImage(), before);
        QCOMPARE(first.text(), QStringLiteral("Caption"));
        QVERIFY(first.toolTip().isEmpty());
        QVERIFY(first.accessibleName().isEmpty());

        first.hide();
        first.show();
        QCOMPARE(vexlore::Tag(first), QStringLiteral("Yukon"));
        QCOMPARE(vexlore::Tag(second), QStringLiteral("Nunavut"));
        QCOMPARE(vexlore::Tag(window), QString());
    }

    // An invalid QVariant in a column leaves the widget without the size property, so its original
    // size is expected.
    void pointSizesComeFromTheWidgetsProperty_data()
    {
        QTest::addColumn<QVariant>("windowSize");
        QTest::addColumn<QVariant>("labelSize");
        QTest::newRow("window and label") << QVariant(20.25) << QVariant(14.25);
        QTest::newRow("label only") << QVariant() << QVariant(13.5);
        QTest::newRow("neither") << QVariant() << QVariant();
    }

    void pointSizesComeFromTheWidgetsProperty()
    {
        QFETCH(QVariant, windowSize);
        QFETCH(QVariant, labelSize);
        QWidget window;
        window.setFont(QFont(QStringLiteral("Times New Roman"), 10, QFont::Bold));
        window.setProperty(vexlore::PointSizeProperty, windowSize);
        // The label sits a level down, beside one without the property.
        auto* frame = new QWidget(&window);
        auto* label = new QLabel(frame);
        label->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold, true));
        label->setProperty(vexlore::PointSizeProperty, labelSize);
        auto* plain = new QLabel(frame);
        // Its own explicit size keeps this label at 11 points even when the window above it goes
        // to 20.25.
        plain->setFont(QFont(QStringLiteral("MS Sans Serif"), 11, QFont::Normal));

        vexlore::ApplyPointSizes(window);

        // In the "label only" row the window stays at 10 points while the label goes from 12 to
        // 13.5.
        QCOMPARE(window.font().pointSizeF(), windowSize.isValid() ? windowSize.toDouble() : 10.0);
        QCOMPARE(label->font().pointSizeF(), labelSize.isValid() ? labelSize.toDouble() : 12.0);
        QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
        QVERIFY(label->font().bold());
        QVERIFY(label->font().italic());
        QCOMPARE(plain->font().pointSizeF(), 11.0);
        QVERIFY(!plain->font().bold());
    }

    void forwardedClickIsTheButtonsOwn_data()
    {
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<QPoint>("release"); // where the button goes up, on the label's corner
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<bool>("focused"); // the press gave the button the focus
        QTest::newRow("left button") << Qt::LeftButton << QPoint(30, 10) << true << true << true;
        QTest::newRow("right button") << Qt::RightButton << QPoint(30, 10) << true << false << false;
        QTest::newRow("released off the label") << Qt::LeftButton << QPoint(30, 50) << true << false << true;
        QTest::newRow("button disabled") << Qt::LeftButton << QPoint(30, 10) << false << false << false;
    }

    // A left-button click on the label is a click on the option button: selected, focused and
    // its clicked emitted once. As on the button itself, a left press taken off the label
    // before its release only gives the focus, and any other press changes nothing.
    void forwardedClickIsTheButtonsOwn()
    {
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(QPoint, release);
        QFETCH(bool, enabled);
        QFETCH(bool, clicked);
        QFETCH(bool, focused);
        QWidget window;
        window.resize(200, 100);
        QPushButton other(QStringLiteral("Other"), &window);
        other.setGeometry(0, 60, 100, 30);
        QLabel label(QStringLiteral("Picture"), &window);
        label.setGeometry(0, 0, 100, 40);
        QRadioButton button(&window);
        button.setGeometry(120, 0, 30, 30);
        button.setEnabled(enabled);
        new vexlore::ClickForwarder(label, button);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other.setFocus();
        QSignalSpy clicks(&button, &QAbstractButton::clicked);

        QTest::mousePress(&label, mouseButton, {}, QPoint(30, 10));
        QTest::mouseRelease(&label, mouseButton, {}, release);

        QCOMPARE(clicks.count(), clicked ? 1 : 0);
        QCOMPARE(button.isChecked(), clicked);
        QCOMPARE(QApplication::focusWidget(), focused ? static_cast<QWidget*>(&button) : &other);
    }
};

QTEST_MAIN(TestWidgets)
#include "test_widgets.moc"
