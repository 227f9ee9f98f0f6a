#include "form_driver.h"
#include "message_texts.h"

#include "shell/application_setup.h"
#include "shell/maker_texts.h"
#include "widgets/control_state.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <utility>

using vexlore::MDIForm1;

namespace {

// The main menu's commands by their place on the menu bar, as Alt and the arrow keys reach them.
enum Command { Help, Learn1, Learn2, SelfTest, About };

// Whether two controls are option buttons of one radio group, among which the arrow keys move.
bool SameGroup(const QWidget* a, const QWidget* b)
{
    const auto* x = qobject_cast<const QRadioButton*>(a);
    const auto* y = qobject_cast<const QRadioButton*>(b);
    if (!x || !y)
        return false;
    if (x->group() || y->group())
        return x->group() == y->group();
    return x->autoExclusive() && y->autoExclusive() && x->parentWidget() == y->parentWidget();
}

// The program started on the default data, used with nothing but the keys of a keyboard, sent
// to its main window as the platform sends them.
class KeyboardUser {
public:
    KeyboardUser() : main(app.Folder())
    {
        main.window->activateWindow();
        if (!QTest::qWaitForWindowActive(main.window.get()))
            qFatal("the main window did not become active");
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(main.window->windowHandle(), key, modifiers);
    }

    // Alt alone reaches the menu bar; the arrow keys go along it and Enter chooses.
    void Choose(int place)
    {
        QTest::keyPress(main.window->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(main.window->windowHandle(), Qt::Key_Alt);
        for (int i = 0; i < place; ++i)
            Press(Qt::Key_Right);
        Press(Qt::Key_Return);
        main.Settle();
    }

    // Tab (or Shift+Tab) until the focus is on `target`, or on a button of its radio group and
    // then the arrow keys within the group, as a user moves to a control. False when the control
    // cannot be reached that way.
    bool Reach(QWidget* target, bool backwards = false)
    {
        for (int presses = 0; presses < 30 && !OnOrBeside(target); ++presses)
            Press(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        for (int presses = 0; presses < 6 && Focus() != target && OnOrBeside(target); ++presses) {
            const bool below = target->mapToGlobal(QPoint()).y() > Focus()->mapToGlobal(QPoint()).y();
            Press(below ? Qt::Key_Down : Qt::Key_Up);
        }
        return Focus() == target;
    }

    QWidget* Focus() const { return QApplication::focusWidget(); }

    template <typename T>
    T* Control(const QString& name) const
    {
        QMdiSubWindow* current = main.Current();
        T* control = current ? current->widget()->findChild<T*>(name) : nullptr;
        if (!control)
            qFatal("no control %s in the active window", qPrintable(name));
        return control;
    }

    QStringList& Shown() { return main.fake.messages.shown; }

    AppFixture app;
    MainWindowDriver main;

private:
    bool OnOrBeside(QWidget* target) const { return Focus() == target || SameGroup(Focus(), target); }
};

void PlayLearn1(KeyboardUser& user, bool random)
{
    // The window opens with the focus on "Start".
    QCOMPARE(user.Focus(), user.Control<QPushButton>("Command1"));
    user.Press(Qt::Key_Return);
    QCOMPARE(user.Shown(), QStringList{MessageText::ClickOnNext});
    if (random) {
        QVERIFY(user.Reach(user.Control<QRadioButton>("Option2")));
        user.Press(Qt::Key_Space);
        QVERIFY(user.Reach(user.Control<QRadioButton>("Option4")));
        user.Press(Qt::Key_Space);
    }
    QVERIFY(user.Control<QRadioButton>(random ? "Option4" : "Option3")->isChecked());
    QVERIFY(user.Control<QRadioButton>(random ? "Option2" : "Option1")->isChecked());

    auto* name = user.Control<QLabel>("Label1");
    const auto order = user.main.window->Quiz().RandomOrder;
    QVERIFY(user.Reach(user.Control<QPushButton>("Command2")));
    for (int k = 0; k < 13; ++k) {
        user.Press(Qt::Key_Return);
        QCOMPARE(name->text(), DefaultNames[random ? order[k] : k]);
        QCOMPARE(name->isVisible(), !random);
    }
    if (random) {
        // "Show Name", pressed with Space, then back to "Next" with Shift+Tab.
        QVERIFY(user.Reach(user.Control<QPushButton>("Command3")));
        user.Press(Qt::Key_Space);
        QVERIFY(name->isVisible());
        QVERIFY(user.Reach(user.Control<QPushButton>("Command2"), true));
    }
    user.Press(Qt::Key_Return);
    QCOMPARE(user.Shown(), (QStringList{MessageText::ClickOnNext, random ? MessageText::EndOfRandomRun : MessageText::EndOfRun}));
}

void PlayLearn2(KeyboardUser& user, bool random)
{
    auto* next = user.Control<QPushButton>("Command2");
    QCOMPARE(user.Focus(), next);
    if (random) {
        QVERIFY(user.Reach(user.Control<QRadioButton>("Option4")));
        user.Press(Qt::Key_Space);
        QVERIFY(user.Control<QRadioButton>("Option4")->isChecked());
    }
    QVERIFY(user.Reach(user.Control<QPushButton>("Command4")));
    user.Press(Qt::Key_Return);
    QCOMPARE(user.Shown(), QStringList{MessageText::ClickOnNext});
    const auto& quiz = user.main.window->Quiz();
    const auto order = quiz.RandomOrder;
    auto flag = [&](int slot) { return user.Control<QRadioButton>(QStringLiteral("Option1_%1").arg(slot)); };
    auto nameOf = [&](int slot) {
        return user.Control<QRadioButton>(QStringLiteral("Option2_%1").arg(quiz.ChoiceOrder[slot]));
    };

    for (int page = 0; page < 3; ++page) {
        QVERIFY(user.Reach(next, page % 2 == 1));
        user.Press(Qt::Key_Return);
        // The pairs in a shuffled order: on the first page the flag, then its name; on the
        // second the name, then the flag; on the third the flag, then the names tried one after
        // another with the arrow keys, as by a user who does not know the answer.
        const int pairOrder[] = {2, 0, 3, 1};
        for (int n = 0; n < 4; ++n) {
            const int slot = pairOrder[n];
            const QString name = DefaultNames[random ? order[page * 4 + slot] : page * 4 + slot];
            QCOMPARE(vexlore::Tag(*user.Control<QLabel>(QStringLiteral("Image1_%1").arg(slot))), name);
            if (page == 1) {
                QVERIFY2(user.Reach(nameOf(slot)), qPrintable(name));
                user.Press(Qt::Key_Space);
                QVERIFY2(user.Reach(flag(slot), true), qPrintable(name));
                user.Press(Qt::Key_Space);
            } else if (page == 2) {
                QVERIFY2(user.Reach(flag(slot)), qPrintable(name));
                user.Press(Qt::Key_Space);
                user.Press(Qt::Key_Tab);
                QVERIFY(SameGroup(user.Focus(), nameOf(slot)));
                const qsizetype told = user.Shown().size();
                user.Press(Qt::Key_Space);
                // An arrow moves to the next name; Space tries it.
                for (int tries = 1; tries < 4 && user.Shown().size() == told; ++tries) {
                    user.Press(Qt::Key_Down);
                    user.Press(Qt::Key_Space);
                }
                user.main.Settle();
            } else {
                QVERIFY2(user.Reach(flag(slot)), qPrintable(name));
                user.Press(Qt::Key_Space);
                QVERIFY2(user.Reach(nameOf(slot)), qPrintable(name));
                user.Press(Qt::Key_Space);
            }
        QCOMPARE(user.Shown().size(), 2 + page * 4 + n);
            QCOMPARE(user.Shown().last(), MessageText::PairFound);
            QCOMPARE(user.Control<QLabel>(QStringLiteral("Label1_%1").arg(slot))->text(), name);
            QVERIFY(flag(slot)->isHidden() && nameOf(slot)->isHidden());
            // The focus goes on to a flag still to match, and to "Next" after the last.
            QVERIFY(user.Focus() && user.Focus()->isVisible());
            QVERIFY(n == 3 ? user.Focus() == next : SameGroup(user.Focus(), flag(0)));
        }
    }
    user.Press(Qt::Key_Return);
    QCOMPARE(user.Shown().size(), 14);
    QCOMPARE(user.Shown().last(), MessageText::EndOfRun);
}

void PlaySelfTest(KeyboardUser& user, bool random)
{
    // The window opens with the focus on the first control of its tab order, "Random".
    QCOMPARE(user.Focus(), user.Control<QRadioButton>("Option4"));
    if (random)
        user.Press(Qt::Key_Space);
    QVERIFY(user.Control<QRadioButton>(random ? "Option4" : "Option3")->isChecked());
    QVERIFY(user.Reach(user.Control<QPushButton>("Command1")));
    user.Press(Qt::Key_Return);
    QCOMPARE(user.Shown().size(), 1);
    const auto order = user.main.window->Quiz().RandomOrder;
    auto* image = user.Control<QLabel>("Image2");

    for (int k = 0; k < 13; ++k) {
        QVERIFY(user.Reach(user.Control<QPushButton>("Command2"), k % 2 == 1));
        user.Press(Qt::Key_Return);
        const QString name = DefaultNames[random ? order[k] : k];
        QCOMPARE(vexlore::Tag(*image), name);
        QRadioButton* right = nullptr;
        QRadioButton* wrong = nullptr;
        for (int j = 0; j < 4; ++j) {
            auto* answer = user.Control<QRadioButton>(QStringLiteral("Option5_%1").arg(j));
            (answer->text() == name ? right : wrong) = answer;
        }
        QVERIFY(right && wrong);
        user.Shown().clear();
        if (k == 0) {
            // A wrong answer first; the arrow keys then select each answer they pass.
            QVERIFY(user.Reach(wrong));
            user.Press(Qt::Key_Space);
            QCOMPARE(user.Shown(), QStringList{MessageText::TryAgain});
        }
        QVERIFY(user.Reach(right));
        if (!right->isChecked())
            user.Press(Qt::Key_Space);
        QVERIFY(right->isChecked());
        QCOMPARE(user.Shown().last(), MessageText::RightAnswer);
    }
    user.Shown().clear();
    QVERIFY(user.Reach(user.Control<QPushButton>("Command2")));
    user.Press(Qt::Key_Return);
    QCOMPARE(user.Shown(), QStringList{MessageText::EndOfRun});
}

void PlayAbout(KeyboardUser& user)
{
    QVERIFY(user.main.window->Window(MDIForm1::Child::About));
    auto* ok = user.Control<QPushButton>("cmdOK");
    QCOMPARE(user.Focus(), ok);
    // Enter on System Info presses it; the fake platform names no viewer.
    QVERIFY(user.Reach(user.Control<QPushButton>("cmdSysInfo")));
    user.Press(Qt::Key_Return);
    QCOMPARE(user.Shown(), QStringList{MessageText::SysInfoUnavailable});
    QVERIFY(user.Reach(ok, true));
    user.Press(Qt::Key_Return);
    user.main.Settle();
    QVERIFY(!user.main.window->Window(MDIForm1::Child::About));
    QCOMPARE(user.main.Current(), user.main.window->Window(MDIForm1::Child::Welcome));
}

} // namespace

// Every window used from start to end with the keys alone: Alt and the arrows on the menu bar,
// Tab and Shift+Tab between controls, the arrows within a radio group, Space and Enter.
class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vexlore::SetUpApplication(); }

    void playToTheEnd_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("random");
        QTest::newRow("Learn 1, alphabetic, name shown") << int(Learn1) << false;
        QTest::newRow("Learn 1, random, name hidden") << int(Learn1) << true;
        QTest::newRow("Learn 2, alphabetic") << int(Learn2) << false;
        QTest::newRow("Learn 2, random") << int(Learn2) << true;
        QTest::newRow("Self Test, alphabetic") << int(SelfTest) << false;
        QTest::newRow("Self Test, random") << int(SelfTest) << true;
        QTest::newRow("Help") << int(Help) << false;
        QTest::newRow("About") << int(About) << false;
    }

    void playToTheEnd()
    {
        QFETCH(int, command);
        QFETCH(bool, random);
        KeyboardUser user;
        user.Choose(command);
        QVERIFY(user.main.Current());
        switch (command) {
        case Learn1:
            PlayLearn1(user, random);
            break;
        case Learn2:
            PlayLearn2(user, random);
            break;
        case SelfTest:
            PlaySelfTest(user, random);
            break;
        case Help:
            // The window opens with the focus on its link, which Enter opens.
            QCOMPARE(user.Focus(), user.Control<QWidget>("lblLink"));
            user.Press(Qt::Key_Return);
            QCOMPARE(user.main.fake.links.opened, QStringList{QString::fromUtf8(vexlore::maker::CatalogAddress)});
            break;
        case About:
            PlayAbout(user);
            return;
        }
        if (QTest::currentTestFailed())
            return;

        // The window's one menu item, "Exit", closes it.
        user.Choose(0);
        QCOMPARE(user.main.Current(), user.main.window->Window(MDIForm1::Child::Welcome));
        QCOMPARE(user.main.window->findChild<QMdiArea*>()->subWindowList().size(), 1);
        QVERIFY(user.main.fake.messages.failures.isEmpty());
    }

    void focusMarkIsPlain_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("onButtonFace");
        QTest::newRow("push button") << "Command2" << true;
        QTest::newRow("flag button, without a caption") << "Option1_1" << false;
        QTest::newRow("name button") << "Option2_2" << false;
        QTest::newRow("mode button") << "Option4" << false;
    }

    // The control with the focus is framed by a solid line in its own text colour, in Learn 2's
    // colours: a line of at least a pixel's width all round.
    void focusMarkIsPlain()
    {
        QFETCH(QString, control);
        QFETCH(bool, onButtonFace);
        KeyboardUser user;
        user.Choose(Learn2);
        user.Control<QPushButton>("Command4")->click();
        user.Control<QPushButton>("Command2")->click();
        auto* marked = user.Control<QWidget>(control);
        auto* elsewhere = user.Control<QWidget>("Command4");

        elsewhere->setFocus(Qt::TabFocusReason);
        const QImage without = marked->grab().toImage();
        marked->setFocus(Qt::TabFocusReason);
        QVERIFY(marked->hasFocus());
        const QImage with = marked->grab().toImage();
        const QRgb text = marked->palette().color(onButtonFace ? QPalette::ButtonText : QPalette::WindowText).rgb();
        QVERIFY(text != marked->palette().color(QPalette::Window).rgb());

        int markPixels = 0;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x)
                markPixels += with.pixel(x, y) != without.pixel(x, y) && with.pixel(x, y) == text;
        }
        QVERIFY2(markPixels >= 2 * (marked->height() + 16), qPrintable(QString::number(markPixels)));
    }

    // The tab order of each exercise window as it opens, from the control that has the focus.
    // Qt gives the tab stop of a radio group to its current button only, so the chain is read
    // over every control that can take the focus.
    void tabOrderAsItOpens_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Learn 1") << "mnuField1"
                                 << QStringList{"Command1", "Command2", "Option1", "Option2", "Command3", "Option3",
                                                "Option4"};
        QTest::newRow("Learn 2") << "mnufield2"
                                 << QStringList{"Command2",  "Command4",  "Option4",   "Option3",
                                                "Option1_0", "Option1_1", "Option1_2", "Option1_3",
                                                "Option2_0", "Option2_1", "Option2_2", "Option2_3"};
        QTest::newRow("Self Test") << "xself"
                                   << QStringList{"Option4",     "Option3",     "Command2",    "Command1",
                                                  "Option5_0",   "Option5_1",   "Option5_2",   "Option5_3",
                                                  "cmdPractise", "optNameFlag", "optFindFlag", "txtName",
                                                  "cmdSave"};
    }

    void tabOrderAsItOpens()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, order);
        const OpenedWindow window(command);
        QWidget* form = window.form;

        QStringList tabOrder;
        QWidget* control = form->focusWidget();
        QVERIFY(control);
        for (int step = 0; step < 100 && tabOrder.size() < order.size(); ++step, control = control->nextInFocusChain()) {
            if (control->focusPolicy() != Qt::NoFocus && form->isAncestorOf(control))
                tabOrder << control->objectName();
        }
        QCOMPARE(tabOrder, order);
    }

    void everyControlThatTakesTheFocusHasAName_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("next");
        QTest::newRow("Learn 1") << "mnuField1" << "Command1" << "Command2";
        QTest::newRow("Learn 2") << "mnufield2" << "Command4" << "Command2";
        QTest::newRow("Self Test") << "xself" << "Command1" << "Command2";
        QTest::newRow("Help") << "mnuHelp1" << QString() << QString();
        QTest::newRow("About") << "mnuAbout" << QString() << QString();
    }

    // What a screen reader says of each control that can take the focus, with a question on
    // screen. A flag says where it is, never which province it is.
    void everyControlThatTakesTheFocusHasAName()
    {
        QFETCH(QString, command);
        QFETCH(QString, start);
        QFETCH(QString, next);
        const OpenedWindow window(command);
        QWidget* form = window.form;
        if (!start.isEmpty()) {
            form->findChild<QPushButton*>(start)->click();
            form->findChild<QPushButton*>(next)->click();
        }

        int named = 0;
        for (QWidget* control : form->findChildren<QWidget*>()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            const QString name = accessible->text(QAccessible::Name);
            if ((control->focusPolicy() & Qt::TabFocus) && control->isVisible()) {
                QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
                ++named;
            }
            const bool flag = control->objectName().startsWith(QStringLiteral("Option1_"))
                              || control->objectName().startsWith(QStringLiteral("Image"));
            if (!flag)
                continue;
            for (const QString& province : DefaultNames)
                QVERIFY2(!name.contains(province), qPrintable(control->objectName() + ": " + name));
            // Learn 2's flag buttons and the pictures beside them, which a click picks as well.
            static const QRegularExpression learn2Flag(QStringLiteral("^(Option1|Image1)_[0-3]$"));
            if (learn2Flag.match(control->objectName()).hasMatch()) {
                const int slot = control->objectName().back().digitValue();
                QCOMPARE(name, QStringLiteral("Flag %1").arg(slot + 1));
            }
        }
        QVERIFY(named > 0);
    }

    void tabNeverStopsOnAWindow_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("backwards");
        for (const auto& [name, command] : {std::pair{"Help", Help}, {"Learn 1", Learn1}, {"Learn 2", Learn2},
                                            {"Self Test", SelfTest}, {"About", About}}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, Tab").arg(QLatin1String(name)))) << int(command) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, Shift+Tab").arg(QLatin1String(name)))) << int(command) << true;
        }
    }

    // Tab and Shift+Tab go round a window's controls and past its ends to the other end, never
    // to the window itself, which a screen reader reads as a window and nothing more.
    void tabNeverStopsOnAWindow()
    {
        QFETCH(int, command);
        QFETCH(bool, backwards);
        KeyboardUser user;
        user.Choose(command);
        QWidget* form = user.main.Current()->widget();
        QWidget* first = user.Focus();
        QVERIFY(first && form->isAncestorOf(first));
        // Every control the focus passes, also on its way to the next: a screen reader reads each.
        QStringList passed;
        const QMetaObject::Connection watch =
            connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* now) {
                if (now && !form->isAncestorOf(now))
                    passed << QString::fromLatin1(now->metaObject()->className()) + ' ' + now->objectName();
            });
        bool cameBack = false;
        for (int presses = 0; presses < 30; ++presses) {
            user.Press(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
            cameBack = cameBack || user.Focus() == first;
        }
        disconnect(watch);
        QCOMPARE(passed, QStringList());
        QVERIFY(form->isAncestorOf(user.Focus()));
        QVERIFY(cameBack);
    }

    // Keys 1 to 4 select Self Test's answers from top to bottom and give their verdicts as clicks
    // do, in a run and in a practice round; not before the first question, nor under a message.
    void answerKeys()
    {
        KeyboardUser user;
        user.Choose(SelfTest);
        QWidget* form = user.main.Current()->widget();
        auto answer = [&](int j) { return user.Control<QRadioButton>(QStringLiteral("Option5_%1").arg(j)); };
        const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
        // The places of the answers' captions, top to bottom.
        for (int j = 1; j < 4; ++j)
            QVERIFY(answer(j)->y() > answer(j - 1)->y());
        // Each key is shown beside its answer, with the answers.
        auto keyLabel = [&](int j) { return user.Control<QLabel>(QStringLiteral("lblKey%1").arg(j + 1)); };
        for (int j = 0; j < 4; ++j) {
            QCOMPARE(keyLabel(j)->text(), QString::number(j + 1));
            QVERIFY(keyLabel(j)->geometry().right() < answer(j)->x());
            QVERIFY(qAbs(keyLabel(j)->geometry().center().y() - answer(j)->geometry().center().y()) <= 1);
            QVERIFY(keyLabel(j)->isHidden());
        }

        user.Press(Qt::Key_1);
        QCOMPARE(user.Shown(), QStringList());
        user.Control<QPushButton>("Command1")->click();
        auto* next = user.Control<QPushButton>("Command2");
        QVERIFY(user.Reach(next));
        user.Press(Qt::Key_Return);
        const bool firstRight = answer(0)->text() == vexlore::Tag(*user.Control<QLabel>("Image2"));
        for (int j = 0; j < 4; ++j)
            QVERIFY(keyLabel(j)->isVisible());

        auto pressEach = [&] {
            for (int j = 0; j < 4; ++j) {
                user.Shown().clear();
                user.Press(keys[j]);
                QCOMPARE(user.Shown(), QStringList{answer(j)->text() == vexlore::Tag(*user.Control<QLabel>("Image2")) ? MessageText::RightAnswer : MessageText::TryAgain});
                for (int other = 0; other < 4; ++other)
                    QCOMPARE(answer(other)->isChecked(), other == j);
                // The focus stays where it was: Enter goes on to the next question.
                QCOMPARE(user.Focus(), next);
            }
        };
        pressEach();
        if (QTest::currentTestFailed())
            return;
        // The first key counted, as a first click would.
        QCOMPARE(user.Control<QLabel>("lblScore")->text(),
                 QString::fromUtf8("Alphabetic, the learning order · Question 1 of 13 · %1 right at the first try").arg(firstRight ? 1 : 0));

        {
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Vexlore"), QStringLiteral("a message"), QMessageBox::Ok,
                            user.main.window.get());
            box.setWindowModality(Qt::ApplicationModal);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            user.Shown().clear();
            user.Press(Qt::Key_2);
            QTest::keyClick(form, Qt::Key_2);
            QCOMPARE(user.Shown(), QStringList());
            QVERIFY(answer(3)->isChecked());
        }
        user.main.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(user.main.window.get()));

        // The rest of the run unanswered, then a practice round of the flags missed.
        for (int k = 0; k < 13; ++k)
            next->click();
        auto* practise = user.Control<QPushButton>("cmdPractise");
        QVERIFY(practise->isVisible());
        // The end of a run with misses: Enter practises them.
        QCOMPARE(user.Focus(), practise);
        user.Press(Qt::Key_Return);
        QCOMPARE(user.Shown().last(), MessageText::PractiseMissed);
        QCOMPARE(user.Focus(), next);
        user.Press(Qt::Key_3);
        QVERIFY(!answer(2)->isChecked());
        user.Press(Qt::Key_Return);
        QCOMPARE(user.Control<QLabel>("lblScore")->text(), QString::fromUtf8("Question 1 of %1 · 0 right at the first try").arg(firstRight ? 12 : 13));
        pressEach();
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
