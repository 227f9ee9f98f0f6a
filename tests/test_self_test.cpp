#include "form_driver.h"

#include "exercises/self_test.h"
#include "platform/failure_report.h"
#include "widgets/control_state.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <array>
#include <optional>

using vexlore::MDIForm1;

namespace {

const QString Correct = QStringLiteral("             Correct");
const QString TryAgain = QStringLiteral("Try Again");
const QString Guard = QStringLiteral("Press Start to Continue");
const QString StartMessage = QStringLiteral("Select either ALPHABET or RANDOM ") + "\r\n" + "\r\n"
                             + QStringLiteral("                    then") + "\r\n" + "\r\n"
                             + QStringLiteral("      Click on NEXT to Continue");

// An order of the list positions with position 0 in slot 7.
const std::array<int, 14> SomeOrder{5, 9, 2, 11, 7, 12, 3, 0, 8, 1, 10, 6, 4, 0};

// Self Test opened from the main menu of a program started on a copy of the default data.
class SelfTest : public FormDriver<vexlore::Form3> {
public:
    explicit SelfTest(bool open = true) : FormDriver("xself", open) {}

    QRadioButton* Answer(int index) const { return Control<QRadioButton>(QStringLiteral("Option5_%1").arg(index)); }
    QLabel* Image() const { return Control<QLabel>(QStringLiteral("Image2")); }

    void Start() { Control<QPushButton>("Command1")->click(); }
    void Next() { Control<QPushButton>("Command2")->click(); }
    void Select(const QString& option) { Control<QRadioButton>(option)->click(); }
    bool Checked(const QString& option) const { return Control<QRadioButton>(option)->isChecked(); }

    QStringList Captions() const
    {
        QStringList captions;
        for (int j = 0; j < 4; ++j)
            captions << Answer(j)->text();
        return captions;
    }

    // Which answers are visible and which are selected, one letter each: "-" hidden,
    // "o" visible, "x" visible and selected.
    QString AnswerStates() const
    {
        QString states;
        for (int j = 0; j < 4; ++j)
            states += !Answer(j)->isVisible() ? '-' : Answer(j)->isChecked() ? 'x' : 'o';
        return states;
    }

    QString RightAnswer() const { return vexlore::Tag(*Image()); }
    bool HasPicture() const { return !Image()->pixmap().isNull(); }

    bool ShowsFlagOf(const QString& name) const
    {
        const QImage expected(app.FilePath(QStringLiteral("Pennox/%1.bmp").arg(name)));
        return !expected.isNull()
               && Image()->pixmap().toImage().convertToFormat(QImage::Format_RGB32)
                      == expected.convertToFormat(QImage::Format_RGB32);
    }
};

// What a Next must leave alone when it stops at the end of a run, and what a verdict must
// leave alone always.
struct Screen {
    explicit Screen(SelfTest& test)
        : captions(test.Captions()),
          answers(test.AnswerStates()),
          rightAnswer(test.RightAnswer()),
          picture(test.Image()->pixmap().cacheKey()),
          alphabetic(test.Checked("Option3")),
          random(test.Checked("Option4")),
          alphaCount(test.Quiz().AlphaCount),
          choiceOrder(test.Quiz().ChoiceOrder)
    {
    }

    bool operator==(const Screen&) const = default;

    QStringList captions;
    QString answers;
    QString rightAnswer;
    qint64 picture;
    bool alphabetic;
    bool random;
    int alphaCount;
    std::array<int, 5> choiceOrder;
};

} // namespace

// The Self Test window: one flag, four names.
class TestSelfTest : public QObject {
    Q_OBJECT

private slots:
    void opensInAlphabeticWithNoQuestion()
    {
        SelfTest test;
        QCOMPARE(test.main.Current()->widget(), test.form);
        QCOMPARE(QString::fromStdString(test.Quiz().ProvinceNames[12]), DefaultNames[12]);

        QVERIFY(test.Checked("Option3"));
        QVERIFY(!test.Checked("Option4"));
        QVERIFY(!test.HasPicture());
        QCOMPARE(test.AnswerStates(), QStringLiteral("----"));

        // The focus goes to "Random", the first in the tab order, without selecting it.
        QCOMPARE(test.form->focusWidget(), test.Control<QRadioButton>("Option4"));
        QVERIFY(test.Checked("Option3"));
    }

    void answersAndModeAreSeparateGroups()
    {
        SelfTest test;
        test.Start();
        test.Next();

        test.Select("Option5_2");
        QVERIFY(test.Checked("Option3"));
        test.Select("Option4");
        QVERIFY(!test.Checked("Option3"));
        QCOMPARE(test.AnswerStates(), QStringLiteral("ooxo"));
        test.Select("Option5_1");
        QVERIFY(test.Checked("Option4"));
        QCOMPARE(test.AnswerStates(), QStringLiteral("oxoo"));
    }

    void wrongAnswerPositions_data()
    {
        QTest::addColumn<bool>("random");
        QTest::addColumn<int>("question");
        // Alphabetic: the list positions of the wrong answers. Random: the slots of the
        // random order that hold them.
        QTest::addColumn<QList<int>>("wrong");

        QTest::newRow("alphabetic 0") << false << 0 << QList<int>{1, 2, 3};
        QTest::newRow("alphabetic 1") << false << 1 << QList<int>{2, 3, 4};
        QTest::newRow("alphabetic 2") << false << 2 << QList<int>{3, 4, 5};
        QTest::newRow("alphabetic 3") << false << 3 << QList<int>{4, 5, 6};
        QTest::newRow("alphabetic 4") << false << 4 << QList<int>{5, 6, 7};
        QTest::newRow("alphabetic 5") << false << 5 << QList<int>{6, 7, 8};
        QTest::newRow("alphabetic 6") << false << 6 << QList<int>{7, 8, 9};
        QTest::newRow("alphabetic 7") << false << 7 << QList<int>{8, 9, 10};
        QTest::newRow("alphabetic 8") << false << 8 << QList<int>{9, 10, 11};
        QTest::newRow("alphabetic 9") << false << 9 << QList<int>{10, 11, 12};
        QTest::newRow("alphabetic 10") << false << 10 << QList<int>{5, 6, 7};
        QTest::newRow("alphabetic 11") << false << 11 << QList<int>{5, 6, 7};
        QTest::newRow("alphabetic 12") << false << 12 << QList<int>{5, 6, 7};

        QTest::newRow("random 0") << true << 0 << QList<int>{1, 3, 6};
        QTest::newRow("random 1") << true << 1 << QList<int>{2, 4, 7};
        QTest::newRow("random 2") << true << 2 << QList<int>{3, 5, 8};
        QTest::newRow("random 3") << true << 3 << QList<int>{4, 6, 9};
        QTest::newRow("random 4") << true << 4 << QList<int>{5, 7, 10};
        QTest::newRow("random 5") << true << 5 << QList<int>{6, 8, 11};
        QTest::newRow("random 6") << true << 6 << QList<int>{7, 9, 12};
        QTest::newRow("random 7") << true << 7 << QList<int>{1, 3, 6};
        QTest::newRow("random 8") << true << 8 << QList<int>{1, 3, 6};
        QTest::newRow("random 9") << true << 9 << QList<int>{1, 3, 6};
        QTest::newRow("random 10") << true << 10 << QList<int>{1, 3, 6};
        QTest::newRow("random 11") << true << 11 << QList<int>{1, 3, 6};
        QTest::newRow("random 12") << true << 12 << QList<int>{1, 3, 6};
    }

    // Each question shows its flag, the right name on the button the answer order picks first,
    // and three other names on the others.
    void wrongAnswerPositions()
    {
        QFETCH(bool, random);
        QFETCH(int, question);
        QFETCH(QList<int>, wrong);
        SelfTest test;
        if (random)
            test.Select("Option4");
        test.Start();
        test.Quiz().RandomOrder = SomeOrder;
        test.Quiz().ChoiceOrder = {2, 0, 3, 1, 0}; // made anew by a random Next
        test.Quiz().AlphaCount = question - 1;
        test.Next();

        const auto& order = test.Quiz().RandomOrder;
        const auto& choices = test.Quiz().ChoiceOrder;
        const QString right = DefaultNames[random ? order[question] : question];
        QCOMPARE(test.Quiz().AlphaCount, question);
        QCOMPARE(test.RightAnswer(), right);
        QVERIFY(test.ShowsFlagOf(right));
        QCOMPARE(test.Answer(choices[0])->text(), right);
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(test.Answer(choices[n])->text(), DefaultNames[random ? order[wrong[n - 1]] : wrong[n - 1]]);
        const QStringList captions = test.Captions();
        QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), 4);
        QCOMPARE(test.AnswerStates(), QStringLiteral("oooo"));
    }

    void verdicts_data()
    {
        QTest::addColumn<bool>("random");
        QTest::newRow("alphabetic") << false;
        QTest::newRow("random") << true;
    }

    // Each selection gets its own verdict, again for the selected one, and changes nothing else.
    void verdicts()
    {
        QFETCH(bool, random);
        SelfTest test;
        if (random)
            test.Select("Option4");
        test.Start();
        test.Next();
        test.Next();
        const int right = test.Quiz().ChoiceOrder[0];
        const Screen before(test);

        for (const int j : {0, 1, 2, 3, 3, right}) {
            test.Shown().clear();
            test.Answer(j)->click();
            QCOMPARE(test.Shown(), QStringList{j == right ? Correct : TryAgain});
            QString selected = QStringLiteral("oooo");
            selected[j] = 'x';
            QCOMPARE(test.AnswerStates(), selected);
            Screen after(test);
            after.answers = before.answers;
            QVERIFY(after == before);
        }
    }

    // DefaultNames that differ from the right one only in letter case or a trailing space are wrong.
    void verdictComparesExactly()
    {
        SelfTest test(false);
        test.app.WriteList(QByteArray("Alberta\n\"Alberta \"\nalberta\nManitoba\nNunavut\nNova Scotia\n"
                                      "Ontario\nQuebec\nYukon\nYukon\nYukon\nYukon\nYukon\n"));
        test.Open();
        test.Start();
        test.Next();

        const auto& choices = test.Quiz().ChoiceOrder;
        QCOMPARE(test.Answer(choices[1])->text(), QStringLiteral("Alberta "));
        QCOMPARE(test.Answer(choices[2])->text(), QStringLiteral("alberta"));
        for (const int n : {1, 2, 0}) {
            test.Shown().clear();
            test.Answer(choices[n])->click();
            QCOMPARE(test.Shown(), QStringList{n == 0 ? Correct : TryAgain});
        }
    }

    void fullRun_data()
    {
        QTest::addColumn<bool>("random");
        QTest::newRow("alphabetic") << false;
        QTest::newRow("random") << true;
    }

    // A run shows each of the thirteen flags once, in the mode's order, each at its own size
    // from the image's corner, then only the guard.
    void fullRun()
    {
        QFETCH(bool, random);
        SelfTest test;
        const QPoint corner = test.Image()->pos();
        if (random)
            test.Select("Option4");
        test.Start();
        test.Shown().clear();

        QStringList seen;
        for (int k = 0; k < 13; ++k) {
            if (k > 0)
                test.Answer(k % 4)->click();
            test.Next();
            const QString right = DefaultNames[random ? test.Quiz().RandomOrder[k] : k];
            QCOMPARE(test.RightAnswer(), right);
            QVERIFY(test.ShowsFlagOf(right));
            QCOMPARE(test.Image()->pos(), corner);
            QCOMPARE(test.Image()->size(), test.Image()->pixmap().size());
            QCOMPARE(test.AnswerStates(), QStringLiteral("oooo"));
            seen << right;
        }
        seen.sort();
        QCOMPARE(seen, DefaultNames);

        test.Answer(1)->click();
        const Screen finished(test);
        test.Shown().clear();
        test.Next();
        test.Next();
        QCOMPARE(test.Shown(), (QStringList{Guard, Guard}));
        QVERIFY(Screen(test) == finished);
        QCOMPARE(test.Quiz().AlphaCount, 12);
    }

    void nextBeforeAnyStartBeginsAtTheSecondName()
    {
        SelfTest test;
        QStringList seen;
        for (int k = 0; k < 13; ++k) {
            test.Next();
            if (test.Shown().isEmpty())
                seen << test.RightAnswer();
        }
        QCOMPARE(seen, DefaultNames.mid(1));
        QCOMPARE(test.Shown(), QStringList{Guard});
    }

    // A switch of mode goes on with the same counter in the other mode.
    void switchingModeKeepsTheCounter()
    {
        SelfTest test;
        test.Start();
        for (int k = 0; k < 5; ++k)
            test.Next();
        test.Select("Option4");
        test.Next();
        QCOMPARE(test.RightAnswer(), DefaultNames[test.Quiz().RandomOrder[5]]);
        test.Select("Option3");
        test.Next();
        QCOMPARE(test.RightAnswer(), DefaultNames[6]);
        QCOMPARE(test.Quiz().AlphaCount, 6);
    }

    // Start tells first, with the previous question still on screen, and only then resets.
    void startTellsBeforeItResets()
    {
        SelfTest test;
        test.Select("Option4");
        test.Start();
        test.Next();
        test.Next();
        test.Answer(2)->click();
        const QStringList captions = test.Captions();
        const QString rightAnswer = test.RightAnswer();
        const auto orderBefore = test.Quiz().RandomOrder;

        std::optional<bool> questionShownWhenTold;
        test.main.fake.messages.onShow = [&](const QString&) {
            questionShownWhenTold = test.HasPicture() && test.AnswerStates() == QStringLiteral("ooxo")
                                    && test.Captions() == captions && test.Quiz().AlphaCount == 1
                                    && test.Quiz().RandomOrder == orderBefore;
        };
        test.Shown().clear();
        test.Start();

        QCOMPARE(test.Shown(), QStringList{StartMessage});
        QCOMPARE(questionShownWhenTold, std::optional<bool>(true));
        QVERIFY(!test.HasPicture());
        QCOMPARE(test.AnswerStates(), QStringLiteral("----"));
        QCOMPARE(test.Quiz().AlphaCount, -1);
        QCOMPARE(test.Quiz().RandomCount, -1);
        QVERIFY(test.Quiz().RandomOrder != orderBefore); // a new order; equal by chance once in 6e9
        QCOMPARE(test.Captions(), captions);
        QCOMPARE(test.RightAnswer(), rightAnswer);
        QVERIFY(test.Checked("Option4"));
    }

    void reopeningKeepsTheCounterButNotTheWindow()
    {
        SelfTest test;
        test.Select("Option4");
        test.Start();
        for (int k = 0; k < 3; ++k)
            test.Next();

        test.main.Trigger("xform3");
        QVERIFY(!test.main.window->Window(MDIForm1::Child::SelfTest));
        test.Open();
        QVERIFY(test.Checked("Option3"));
        QVERIFY(!test.HasPicture());
        QCOMPARE(test.AnswerStates(), QStringLiteral("----"));
        QCOMPARE(test.Quiz().AlphaCount, 2);
        test.Next();
        QCOMPARE(test.RightAnswer(), DefaultNames[3]);

        while (test.Quiz().AlphaCount < 12)
            test.Next();
        test.main.Trigger("xform3");
        test.Open();
        test.Shown().clear();
        test.Next();
        QCOMPARE(test.Shown(), QStringList{Guard});
        QVERIFY(!test.HasPicture());
    }

    void missingPictureIsReportedAndEndsTheProgram()
    {
        SelfTest test;
        QVERIFY(QFile::remove(test.app.FilePath("Pennox/Manitoba.bmp")));
        test.Start();
        test.Next();
        test.Next();
        test.Next();

        const QStringList& failures = test.main.fake.messages.failures;
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures[0].contains(test.app.ShownPath("Pennox/Manitoba.bmp")), qPrintable(failures[0]));
        QCOMPARE(test.main.fake.programEnd.statuses, QList<int>{vexlore::FailureExitStatus});
    }

    void shortListIsReportedAndEndsTheProgram()
    {
        SelfTest test(false);
        test.app.WriteList("Alberta\nManitoba\n");
        test.main.Trigger("xself");

        QVERIFY(!test.main.window->Window(MDIForm1::Child::SelfTest));
        QCOMPARE(test.main.fake.messages.failures.size(), 1);
        const QString& failure = test.main.fake.messages.failures[0];
        // Self Test asks for "provinces.txt": Windows opens the file by that name.
        QVERIFY2(failure.contains(test.app.ShownPath("Provinces.txt"), Qt::CaseInsensitive) && failure.contains("2"),
                 qPrintable(failure));
        QCOMPARE(test.main.fake.programEnd.statuses, QList<int>{vexlore::FailureExitStatus});
    }
};

QTEST_MAIN(TestSelfTest)
#include "test_self_test.moc"
