#include "widgets/accessible_roles.h"
#include "widgets/link_label.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

bool LabelledBy(QAccessibleInterface& control, QObject* label)
{
    for (const auto& relation : control.relations(QAccessible::Label)) {
        if (relation.first && relation.first->object() == label)
            return true;
    }
    return false;
}

} // namespace

// What a screen reader is told the windows' controls are: a link, an option of a group named
// once, and the frame's area and child windows as containers with nothing of their own to read.
class TestAccessibleRoles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_roles = std::make_unique<vexlore::AccessibleRoles>(); }
    void cleanupTestCase() { m_roles.reset(); }

    void linkIsReadAsALinkAndOpensByItsAction_data()
    {
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("said");
        QTest::newRow("its address") << QString() << "http://example.org/Catalog/catalog.htm";
        QTest::newRow("its own name") << "Catalogue" << "Catalogue";
    }

    void linkIsReadAsALinkAndOpensByItsAction()
    {
        QFETCH(QString, accessibleName);
        QFETCH(QString, said);
        QWidget window;
        vexlore::LinkLabel link(&window);
        link.setText(QStringLiteral("http://example.org/Catalog/catalog.htm"));
        link.setAccessibleName(accessibleName);
        QSignalSpy clicks(&link, &vexlore::LinkLabel::clicked);

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&link);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Link);
        QCOMPARE(accessible->text(QAccessible::Name), said);
        QVERIFY(accessible->state().focusable);
        QAccessibleActionInterface* actions = accessible->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 1);
    }

    // Qt names a group box as the label of each of its options, so that a screen reader read
    // the group's name again at every option, after reading it as the container entered. The
    // option keeps its own name, state and any label of its own.
    void optionOfAGroupIsNotLabelledByTheGroup()
    {
        QWidget window;
        QGroupBox group(QStringLiteral("Select Mode"), &window);
        QRadioButton show(QStringLiteral("Show &Name"), &group);
        QRadioButton hide(QStringLiteral("Hide Name"), &group);
        QLabel buddy(QStringLiteral("Hidden"), &group);
        buddy.setBuddy(&hide);
        show.setChecked(true);

        QAccessibleInterface* option = QAccessible::queryAccessibleInterface(&show);
        QVERIFY(option);
        QCOMPARE(option->role(), QAccessible::RadioButton);
        QCOMPARE(option->text(QAccessible::Name), QStringLiteral("Show Name"));
        QVERIFY(option->state().checkable);
        QVERIFY(option->state().checked);
        QVERIFY(!LabelledBy(*option, &group));
        QCOMPARE(QAccessible::queryAccessibleInterface(&group)->text(QAccessible::Name),
                 QStringLiteral("Select Mode"));

        QAccessibleInterface* other = QAccessible::queryAccessibleInterface(&hide);
        QVERIFY(!other->state().checked);
        QVERIFY(!LabelledBy(*other, &group));
        QVERIFY(LabelledBy(*other, &buddy));
        other->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(hide.isChecked());
        QVERIFY(!option->state().checked);
    }

    // Whenever the focus came back to the frame (a box closed), the screen reader read the area
    // as a "layered pane" and the window's title before the control: both are containers of the
    // form now, still in the tree between the frame and the controls.
    void frameAreaAndItsWindowsAreContainers()
    {
        QMdiArea area;
        auto* form = new QWidget;
        auto* next = new QPushButton(QStringLiteral("Next"), form);
        QMdiSubWindow* window = area.addSubWindow(form);
        window->setWindowTitle(QStringLiteral("Form3"));
        area.show();

        QAccessibleInterface* areaAccessible = QAccessible::queryAccessibleInterface(&area);
        QCOMPARE(areaAccessible->role(), QAccessible::Client);
        QCOMPARE(areaAccessible->childCount(), 1);
        QAccessibleInterface* windowAccessible = areaAccessible->child(0);
        QVERIFY(windowAccessible);
        QCOMPARE(windowAccessible->object(), window);
        QCOMPARE(windowAccessible->role(), QAccessible::Client);
        QCOMPARE(windowAccessible->text(QAccessible::Name), QStringLiteral("Form3"));
        QCOMPARE(areaAccessible->indexOfChild(windowAccessible), 0);
        QCOMPARE(windowAccessible->childCount(), 1);
        QCOMPARE(windowAccessible->child(0)->object(), form);
        QCOMPARE(windowAccessible->indexOfChild(windowAccessible->child(0)), 0);

        QAccessibleInterface* up = QAccessible::queryAccessibleInterface(next);
        while (up && up->object() != window)
            up = up->parent();
        QVERIFY(up);
    }

private:
    std::unique_ptr<vexlore::AccessibleRoles> m_roles;
};

QTEST_MAIN(TestAccessibleRoles)
#include "test_accessible_roles.moc"
