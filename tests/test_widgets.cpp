/*
 * Exercises the widget helpers on real Qt widgets, built afresh inside each test under a window
 * that is itself not shown, so no test depends on another. Selection is checked through button
 * state and a click spy, tags by comparing rendered images and reading the text back, and font
 * sizes through a data table whose rows feed one test function. Child widgets are either locals
 * destroyed before their window or heap objects the window owns, so nothing needs deleting.
 */
#include "widgets/control_state.h"
#include "widgets/fonts.h"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>
#include <QWidget>

// The widget helpers the windows rely on: option buttons, tags, font sizes.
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
};

QTEST_MAIN(TestWidgets)
#include "test_widgets.moc"
