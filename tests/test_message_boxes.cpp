// Every message box of the program, held open: what the windows show while it is up, that no key
// or click reaches them meanwhile, and what they show once it is closed.
#include "form_driver.h"
#include "message_texts.h"

#include "widgets/control_state.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

// The program on the default data (or on a copy of it), with one window open from the menu.
struct Program {
    // The fixture is built first and the main window second, because the window is given the
    // fixture's folder. The order is set by the declarations of `app` and `main` below, not by
    // this list.
    explicit Program(AppFixture::Use use) : app(use), main(app.Folder()) {}

    // Asked afresh at each call, so it follows whichever inner window is current and keeps no
    // pointer to one that has gone.
    QWidget* Window() const { return main.Current()->widget(); }

    // The default type fits buttons of every kind, so only labels need to name theirs. A control
    // that has the name but another type counts as not found.
    template <typename T = QAbstractButton>
    T* Control(const QString& name) const
    {
        auto* control = Window()->findChild<T*>(name);
        // qFatal ends the whole test program, so callers can use the result without checking it
        // for null.
        if (!control)
            qFatal("no control %s", qPrintable(name));
        return control;
    }

    QString Text(const QString& label) const { return Control<QLabel>(label)->text(); }
    // A click, which gives the button the focus, as the mouse does.
    void Click(const QString& button) const
    {
        // click() alone does not move the focus. The Self Test rows name the focused control, so
        // the focus has to be set here first.
        Control(button)->setFocus(Qt::MouseFocusReason);
        Control(button)->click();
    }
    void Click(const QString& button, int times) const
    {
        // The button is looked up again for each press, so a press may change the window without
        // leaving a stale pointer here.
        for (int i = 0; i < times; ++i)
            Click(button);
    }

    // Self Test: selects the right answer, or a wrong one, a name or a flag.
    void ClickAnswer(bool right) const
    {
        const QString name = vexlore::Tag(*Control<QLabel>(QStringLiteral("Image2")));
        for (int i = 0; i < 4; ++i) {
            const QString answer = QStringLiteral("Option5_%1").arg(i);
            if ((vexlore::Tag(*Control(answer)) == name) == right)
                return Control(answer)->click();
        }
        qFatal("no answer fits");
    }

    // Learn 2: picks the flag of slot `flag` and then its name, wherever the name is.
    void MatchFlag(int flag) const
    {
        // The flag has to be picked before the name: the second click completes the pair, and it
        // is the one that raises the box in the rows below.
        Click(QStringLiteral("Option1_%1").arg(flag));
        const QString name = vexlore::Tag(*Control<QLabel>(QStringLiteral("Image1_%1").arg(flag)));
        for (int i = 0; i < 4; ++i) {
            if (Control(QStringLiteral("Option2_%1").arg(i))->text() == name)
                return Click(QStringLiteral("Option2_%1").arg(i));
        }
        qFatal("no name button reads %s", qPrintable(name));
    }

    // Must stay declared before `main`: members are built in this order and destroyed in reverse,
    // so the folder outlives the window that works on it.
    AppFixture app;
    MainWindowDriver main;
};

using Step = std::function<void(Program&)>;
using Probe = std::function<QString(const Program&)>;

// Turns a visibility into words, so that a probe's whole result is one string and a failed
// comparison shows at once which part differs: Shown(false, "flag") gives "flag hidden".
QString Shown(bool shown, const char* what)
{
    return QString::fromLatin1(what) + (shown ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
}

} // namespace

// Lets these types travel through the test table's columns. The declarations specialize a Qt
// template, so they have to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(AppFixture::Use)
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Probe)

class TestMessageBoxes : public QObject {
    Q_OBJECT

private slots:
    void windowsWaitForTheBox_data()
    {
        QTest::addColumn<AppFixture::Use>("use");
        QTest::addColumn<QString>("command");
        QTest::addColumn<Step>("before");
        QTest::addColumn<Step>("showBox");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Probe>("probe");
        QTest::addColumn<QString>("whileUp");
        QTest::addColumn<QString>("afterClosed");

        const Probe learn1 = [](const Program& p) {
            return p.Text("Label1") + u'|' + p.Text("lblProgress") + u'|'
                   + Shown(!p.Control<QLabel>("Image2")->pixmap().isNull(), "flag");
        };
        QTest::newRow("Learn 1: Start") << AppFixture::ReadOnly << "mnuField1"
            << Step([](Program& p) { p.Click("Command1"); p.Click("Command2"); })
            << Step([](Program& p) { p.Click("Command1"); }) << MessageText::ClickOnNext
            << learn1 << "||flag hidden" << "||flag hidden";
        QTest::newRow("Learn 1: Next after the last flag") << AppFixture::ReadOnly << "mnuField1"
            << Step([](Program& p) { p.Click("Command1"); p.Click("Command2", 13); })
            << Step([](Program& p) { p.Click("Command2"); }) << MessageText::EndOfRun
            << learn1 << "Yukon|Flag 13 of 13|flag shown" << "Yukon|Flag 13 of 13|flag shown";

        const Probe learn2 = [](const Program& p) {
            return p.Text("Label1_0") + u'|' + Shown(p.Control("Option1_0")->isVisible(), "first flag") + u'|'
                   + p.Text("lblPage") + u'|' + p.Text("lblRunTries");
        };
        QTest::newRow("Learn 2: Start") << AppFixture::ReadOnly << "mnufield2"
            << Step([](Program& p) { p.Click("Command4"); p.Click("Command2"); })
            << Step([](Program& p) { p.Click("Command4"); }) << MessageText::ClickOnNext
            << learn2 << "|first flag hidden||" << "|first flag hidden||";
        QTest::newRow("Learn 2: Corect") << AppFixture::ReadOnly << "mnufield2"
            << Step([](Program& p) { p.Click("Command4"); p.Click("Command2"); })
            << Step([](Program& p) { p.MatchFlag(0); }) << MessageText::PairFound
            << learn2 << "|first flag shown|Page 1 of 3|" << "Alberta|first flag hidden|Page 1 of 3|";
        // The run's last pair: its wrong tries in all once the name is written.
        QTest::newRow("Learn 2: Corect of the run's last pair") << AppFixture::ReadOnly << "mnufield2"
            << Step([](Program& p) {
                   p.Click("Command4");
                   p.Click("Command2", 3);
                   for (int i = 1; i < 4; ++i)
                       p.MatchFlag(i);
               })
            << Step([](Program& p) { p.MatchFlag(0); }) << MessageText::PairFound
            << learn2 << "|first flag shown|Page 3 of 3|"
            << "Ontario|first flag hidden|Page 3 of 3|0 wrong tries in the whole run";
        QTest::newRow("Learn 2: Next after the last page") << AppFixture::ReadOnly << "mnufield2"
            << Step([](Program& p) { p.Click("Command4"); p.Click("Command2", 3); })
            << Step([](Program& p) { p.Click("Command2"); }) << MessageText::EndOfRun
            << learn2 << "|first flag shown|Page 3 of 3|" << "|first flag shown|Page 3 of 3|0 wrong tries in the whole run";

        const Probe selfTest = [](const Program& p) {
            QWidget* focus = p.Window()->focusWidget();
            return Shown(p.Control("Option5_0")->isVisible(), "answers") + u'|' + p.Text("lblScore") + u'|'
                   + p.Text("lblMissed") + u'|' + Shown(p.Control("cmdPractise")->isVisible(), "Practise Missed") + u'|'
                   + (focus ? focus->objectName() : QString());
        };
        const QString learning = QStringLiteral("Alphabetic, the learning order");
        QTest::newRow("Self Test: Start") << AppFixture::ReadOnly << "xself"
            << Step([](Program& p) { p.Click("Command1"); p.Click("Command2"); })
            << Step([](Program& p) { p.Click("Command1"); }) << MessageText::SelfTestStart << selfTest
            << "answers shown|" + learning + " · Question 1 of 13 · 0 right at the first try||Practise Missed hidden|Command2"
            << "answers hidden|||Practise Missed hidden|Command2";
        // The result stays as the last run's.
        QTest::newRow("Self Test: Start after a run") << AppFixture::ReadOnly << "xself"
            << Step([](Program& p) { p.Click("Command1"); p.Click("Command2", 14); })
            << Step([](Program& p) { p.Click("Command1"); }) << MessageText::SelfTestStart << selfTest
            << "answers shown|" + learning + ": 0 of 13 right at the first try|To practise: 13 flags|Practise Missed shown|Command2"
            << "answers hidden||Last run: " + learning + ": 0 of 13 right at the first try|Practise Missed hidden|Command2";
        QTest::newRow("Self Test: verdict") << AppFixture::ReadOnly << "xself"
            << Step([](Program& p) { p.Click("Command1"); p.Click("Command2"); })
            << Step([](Program& p) { p.ClickAnswer(true); })
            << MessageText::RightAnswer << selfTest
            << "answers shown|" + learning + " · Question 1 of 13 · 0 right at the first try||Practise Missed hidden|Command2"
            << "answers shown|" + learning + " · Question 1 of 13 · 1 right at the first try||Practise Missed hidden|Command2";
        // The last answer of a run with misses: the result once the verdict is closed, and the
        // focus on Practise Missed.
        QTest::newRow("Self Test: verdict of the last question") << AppFixture::ReadOnly << "xself"
            << Step([](Program& p) { p.Click("Command1"); p.Click("Command2", 13); })
            << Step([](Program& p) { p.ClickAnswer(false); })
            << MessageText::TryAgain << selfTest
            << "answers shown|" + learning + " · Question 13 of 13 · 0 right at the first try||Practise Missed hidden|Command2"
            << "answers shown|" + learning + ": 0 of 13 right at the first try|To practise: 13 flags|Practise Missed shown|cmdPractise";
        QTest::newRow("Self Test: Next after the last question") << AppFixture::ReadOnly << "xself"
            << Step([](Program& p) { p.Click("Command1"); p.Click("Command2", 13); })
            << Step([](Program& p) { p.Click("Command2"); }) << MessageText::EndOfRun << selfTest
            << "answers shown|" + learning + " · Question 13 of 13 · 0 right at the first try||Practise Missed hidden|Command2"
            << "answers shown|" + learning + ": 0 of 13 right at the first try|To practise: 13 flags|Practise Missed shown|cmdPractise";
        QTest::newRow("Self Test: Practise Missed") << AppFixture::ReadOnly << "xself"
            << Step([](Program& p) { p.Click("Command1"); p.Click("Command2", 14); })
            << Step([](Program& p) { p.Click("cmdPractise"); })
            << MessageText::PractiseMissed << selfTest
            << "answers shown|" + learning + ": 0 of 13 right at the first try|To practise: 13 flags|Practise Missed shown|cmdPractise"
            << "answers hidden||Practice round 1 · 13 flags left|Practise Missed hidden|Command2";
        QTest::newRow("Self Test: Next after the last practice question") << AppFixture::ReadOnly << "xself"
            << Step([](Program& p) {
                   p.Click("Command1");
                   p.Click("Command2", 14);
                   p.Click("cmdPractise");
                   p.Click("Command2", 13);
               })
            << Step([](Program& p) { p.Click("Command2"); }) << MessageText::EndOfRun << selfTest
            << "answers shown|Question 13 of 13 · 0 right at the first try|Practice round 1 · 13 flags left|Practise Missed hidden|Command2"
            << "answers shown|Practice round 1: 0 of 13 right at the first try|Still to practise: 13 flags|Practise Missed shown|cmdPractise";
        // The last practice answer, right: nothing is left to practise.
        QTest::newRow("Self Test: verdict of the last practice question") << AppFixture::ReadOnly << "xself"
            << Step([](Program& p) {
                   p.Click("Command1");
                   for (int k = 0; k < 13; ++k) {
                       p.Click("Command2");
                       p.ClickAnswer(k > 0);
                   }
                   p.Click("cmdPractise");
                   p.Click("Command2");
               })
            << Step([](Program& p) { p.ClickAnswer(true); })
            << MessageText::RightAnswer << selfTest
            << "answers shown|Question 1 of 1 · 0 right at the first try|Practice round 1 · 1 flag left|Practise Missed hidden|Command2"
            << "answers shown|Practice round 1: 1 of 1 right at the first try|Every flag of the run is learned.|Practise Missed hidden|Command2";

        // A question that finds the flag: the same verdicts, the direction on the score line.
        QTest::newRow("Self Test: verdict, finding the flag") << AppFixture::ReadOnly << "xself"
            << Step([](Program& p) { p.Click("optFindFlag"); p.Click("Command1"); p.Click("Command2"); })
            << Step([](Program& p) { p.ClickAnswer(true); })
            << MessageText::RightAnswer << selfTest
            << "answers shown|" + learning + " · Find the flag · Question 1 of 13 · 0 right at the first try||Practise Missed hidden|Command2"
            << "answers shown|" + learning + " · Find the flag · Question 1 of 13 · 1 right at the first try||Practise Missed hidden|Command2";
        // A round asking as its run did, its list hidden until it ends.
        QTest::newRow("Self Test: verdict of a practice question, finding the flag") << AppFixture::ReadOnly << "xself"
            << Step([](Program& p) {
                   p.Click("optFindFlag");
                   p.Click("Command1");
                   for (int k = 0; k < 13; ++k) {
                       p.Click("Command2");
                       p.ClickAnswer(k > 0);
                   }
                   p.Click("cmdPractise");
                   p.Click("Command2");
               })
            << Step([](Program& p) { p.ClickAnswer(false); })
            << MessageText::TryAgain << selfTest
            << "answers shown|Find the flag · Question 1 of 1 · 0 right at the first try|Practice round 1 · Find the flag · 1 flag left|Practise Missed hidden|Command2"
            << "answers shown|Practice round 1 · Find the flag: 0 of 1 right at the first try|Still to practise: 1 flag|Practise Missed shown|cmdPractise";
        // A save that fails says so, and changes nothing on screen.
        QTest::newRow("Self Test: Save Results... that cannot write") << AppFixture::ReadOnly << "xself"
            << Step([](Program& p) {
                   p.main.fake.files.failAt = QStringLiteral("/no folder/Vexlore results - 2027-01-04.html");
                   p.Click("Command1");
                   p.Click("Command2", 14);
               })
            << Step([](Program& p) { p.Click("cmdSave"); })
            << MessageText::ResultsNotSaved.arg(QDir::toNativeSeparators("/no folder/Vexlore results - 2027-01-04.html"))
            << selfTest
            << "answers shown|" + learning + ": 0 of 13 right at the first try|To practise: 13 flags|Practise Missed shown|cmdSave"
            << "answers shown|" + learning + ": 0 of 13 right at the first try|To practise: 13 flags|Practise Missed shown|cmdSave";

        QTest::newRow("About: System Info") << AppFixture::ReadOnly << "mnuAbout" << Step([](Program&) {})
            << Step([](Program& p) { p.Click("cmdSysInfo"); }) << MessageText::SysInfoUnavailable
            << Probe([](const Program& p) { return p.Window()->windowTitle(); }) << "About Vexlore"
            << "About Vexlore";

        // The program ends once the failure's box is closed, not before.
        QTest::newRow("a failure") << AppFixture::Changed << "mnuField1"
            << Step([](Program& p) {
                   QVERIFY(QFile::remove(p.app.FilePath(QStringLiteral("Pennox/Alberta.bmp"))));
                   p.Click("Command1");
               })
            << Step([](Program& p) { p.Click("Command2"); }) << QString()
            << Probe([](const Program& p) {
                   return QStringLiteral("ended %1 time(s)").arg(p.main.fake.programEnd.statuses.size());
               })
            << "ended 0 time(s)" << "ended 1 time(s)";
    }

    void windowsWaitForTheBox()
    {
        QFETCH(AppFixture::Use, use);
        QFETCH(QString, command);
        QFETCH(Step, before);
        QFETCH(Step, showBox);
        QFETCH(QString, text);
        QFETCH(Probe, probe);
        QFETCH(QString, whileUp);
        QFETCH(QString, afterClosed);

        Program program(use);
        program.main.Trigger(qPrintable(command));
        before(program);
        RecordingMessages& messages = program.main.fake.messages;
        // Boxes raised while preparing, such as the end-of-run box of the 14th Next, must not
        // count. Holding starts only now, since the preparation has to get past its own boxes.
        messages.shown.clear();
        messages.holdOpen = true;

        showBox(program);
        // The step has returned although its box is still up, so everything from here to Close()
        // sees the program in its waiting state.
        QVERIFY(messages.IsOpen());
        if (text.isEmpty())
            QCOMPARE(messages.failures.size(), 1);
        else
            QCOMPARE(messages.shown, QStringList{text});
        QCOMPARE(probe(program), whileUp);

        // Nothing gets through to the windows while the box is up: not a click on "Next" (or on
        // the window's first button where it has none), nor an answer's key.
        QWidget* frame = program.main.window.get();
        QAbstractButton* button = program.Window()->findChild<QAbstractButton*>(QStringLiteral("Command2"));
        if (!button)
            button = program.Window()->findChild<QAbstractButton*>();
        // Sent to the native window and not to the button: input given straight to a widget would
        // bypass the blocking by a modal box that is being tested. The button's centre is
        // therefore mapped to the frame's coordinates.
        QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {}, button->mapTo(frame, button->rect().center()));
        QTest::keyClick(frame->windowHandle(), Qt::Key_1);
        MainWindowDriver::Settle();
        QCOMPARE(probe(program), whileUp);
        // Messages and failures are counted together, so a second box of either kind shows up here
        // even if the window looks unchanged.
        QCOMPARE(messages.shown.size() + messages.failures.size(), 1);

        // What was put off until the box is closed runs from here, and the probe then has to give
        // the row's second string.
        messages.Close();
        MainWindowDriver::Settle();
        QVERIFY(!messages.IsOpen());
        QCOMPARE(probe(program), afterClosed);
    }
};

// The windows need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestMessageBoxes)
#include "test_message_boxes.moc"
