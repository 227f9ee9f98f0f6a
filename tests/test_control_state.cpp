/*
 * Runs ClearSelection, SetTag and Tag on real radio buttons: clearing must leave the group with
 * nothing checked and send no click, and a tag must stay apart from the caption.
 */
#include "widgets/control_state.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

// The option-button and tag helpers the exercise windows rely on.
class TestControlState : public QObject {
    Q_OBJECT

private slots:
    void clearSelectionUnselectsTheSelectedButtonOfAGroupSilently()
    {
        QWidget window;
        QRadioButton first(&window);
        QRadioButton second(&window);
        first.setChecked(true);
        QSignalSpy clicks(&first, &QAbstractButton::clicked);

        vexlore::ClearSelection(first);

        QVERIFY(!first.isChecked());
        QVERIFY(!second.isChecked());
        // Qt does not let setChecked(false) uncheck the checked button of an auto-exclusive group,
        // so clearing takes more than that call, and exclusivity must be on afterwards.
        QVERIFY(first.autoExclusive());
        QCOMPARE(clicks.count(), 0);
        second.click();
        first.click();
        QVERIFY(!second.isChecked()); // still one group afterwards
    }

    void tagIsEmptyUntilSetAndNeverShown()
    {
        QRadioButton button(QStringLiteral("Caption"));
        QCOMPARE(vexlore::Tag(button), QString());
        vexlore::SetTag(button, QStringLiteral("Yukon"));
        QCOMPARE(vexlore::Tag(button), QStringLiteral("Yukon"));
        QCOMPARE(button.text(), QStringLiteral("Caption"));
    }
};

QTEST_MAIN(TestControlState)
#include "test_control_state.moc"
