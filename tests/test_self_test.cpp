#include "form_driver.h"
#include "scripted_random.h"

#include "exercises/flag_pictures.h"
#include "exercises/self_test.h"
#include "platform/failure_report.h"
#include "platform/file_name_key.h"
#include "widgets/control_state.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <array>
#include <optional>
#include <tuple>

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

// Self Test opened from the main menu of a program started on the default data (on a copy of it,
// for a test that changes it).
class SelfTest : public FormDriver<vexlore::Form3> {
public:
    explicit SelfTest(bool open = true, AppFixture::Use use = AppFixture::ReadOnly) : FormDriver("xself", open, use) {}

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

    QString Score() const { return Control<QLabel>(QStringLiteral("lblScore"))->text(); }
    QString Missed() const { return Control<QLabel>(QStringLiteral("lblMissed"))->text(); }
    QPushButton* Practise() const { return Control<QPushButton>(QStringLiteral("cmdPractise")); }

    // Selects the answers of `answers` in turn: "r" the right one, "w" a wrong one.
    void Answer(const QString& answers)
    {
        for (const QChar answer : answers) {
            for (int j = 0; j < 4; ++j) {
                if ((vexlore::Caption(*this->Answer(j)) == RightAnswer()) == (answer == u'r')) {
                    this->Answer(j)->click();
                    break;
                }
            }
        }
    }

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
        SelfTest test(false, AppFixture::Changed);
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

    void scoreLines_data()
    {
        // Before the run: "S" Start, "R" Random mode with a known order. Then one entry per Next:
        // the answers selected ("r" right, "w" wrong, "" none), or "L2" for a Start and a page of
        // Learn 2 in between, which moves AlphaCount to 4.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<int>("checkAfter"); // the entry after which `lineThere` is the score line
        QTest::addColumn<QString>("lineThere");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("missed");

        const QStringList allRight(13, QStringLiteral("r"));
        auto with = [](QStringList questions, std::initializer_list<std::pair<int, const char*>> changes) {
            for (const auto& [question, answers] : changes)
                questions[question - 1] = QString::fromLatin1(answers);
            return questions;
        };

        QTest::newRow("all right") << "S" << allRight << 7 << QString::fromUtf8("Question 7 of 13 · 7 right at the first try")
                                   << "Run finished: 13 of 13 right at the first try" << "No flag missed.";
        QTest::newRow("misses at 2 and 5")
            << "S" << with(allRight, {{2, "w"}, {5, "w"}}) << 7
            << QString::fromUtf8("Question 7 of 13 · 5 right at the first try")
            << "Run finished: 11 of 13 right at the first try"
            << "To practise: British Columbia, Newfoundland and Labrador";
        QTest::newRow("a second answer after a miss, a wrong one after a right one")
            << "S" << with(allRight, {{2, "wr"}, {3, "rw"}, {13, "wwr"}}) << 3
            << QString::fromUtf8("Question 3 of 13 · 2 right at the first try")
            << "Run finished: 11 of 13 right at the first try" << "To practise: British Columbia, Yukon";
        QTest::newRow("a question left unanswered")
            << "S" << with(allRight, {{4, ""}}) << 5 << QString::fromUtf8("Question 5 of 13 · 4 right at the first try")
            << "Run finished: 12 of 13 right at the first try" << "To practise: New Brunswick";
        // The last question unanswered: the Next that finds the run over gives the result.
        QTest::newRow("the last question unanswered")
            << "S" << (with(allRight, {{13, ""}}) << "") << 13
            << QString::fromUtf8("Question 13 of 13 · 12 right at the first try")
            << "Run finished: 12 of 13 right at the first try" << "To practise: Yukon";
        QTest::newRow("Next before any Start") << "" << QStringList(12, QStringLiteral("r")) << 1
                                               << QString::fromUtf8("Question 1 of 12 · 1 right at the first try")
                                               << "Run finished: 12 of 12 right at the first try" << "No flag missed.";
        // Questions 1 to 3 at list positions 0 to 2; Learn 2 leaves AlphaCount at 4, so the run
        // goes on at position 5 and shows 8 more.
        QTest::newRow("a run continued after Learn 2 moved the counter")
            << "S" << (QStringList{"r", "w", "r", "L2"} + QStringList(8, QStringLiteral("r"))) << 5
            << QString::fromUtf8("Question 4 of 11 · 3 right at the first try")
            << "Run finished: 10 of 11 right at the first try" << "To practise: British Columbia";
        QTest::newRow("random") << "RS" << with(allRight, {{1, "w"}, {8, "w"}, {9, "w"}}) << 1
                                << QString::fromUtf8("Question 1 of 13 · 0 right at the first try")
                                << "Run finished: 10 of 13 right at the first try"
                                << "To practise: Northwest Territories, Alberta, Ontario";
    }

    // The score line counts the questions a run really shows and those whose first answer was
    // right; after the last answer it gives the result and the flags to practise.
    void scoreLines()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, questions);
        QFETCH(int, checkAfter);
        QFETCH(QString, lineThere);
        QFETCH(QString, result);
        QFETCH(QString, missed);
        SelfTest test;
        QCOMPARE(test.Score(), QString());
        if (before.contains(u'R'))
            test.Select("Option4");
        if (before.contains(u'S'))
            test.Start();
        if (before.contains(u'R'))
            test.Quiz().RandomOrder = SomeOrder;

        for (int k = 0; k < questions.size(); ++k) {
            if (questions[k] == QStringLiteral("L2")) {
                test.main.Trigger("mnufield2");
                QWidget* learn2 = test.main.Current()->widget();
                learn2->findChild<QPushButton*>("Command4")->click();
                learn2->findChild<QPushButton*>("Command2")->click();
                QCOMPARE(test.Quiz().AlphaCount, 4);
                test.main.Trigger("xform1");
            } else {
                test.Next();
                test.Answer(questions[k]);
                // Until the last answer, the result is not there, nor Practise Missed.
                if (k + 1 < questions.size()) {
                    QVERIFY2(!test.Score().startsWith(QStringLiteral("Run")), qPrintable(test.Score()));
                    QVERIFY(test.Practise()->isHidden());
                }
            }
            if (k + 1 == checkAfter)
                QCOMPARE(test.Score(), lineThere);
        }
        QCOMPARE(test.Score(), result);
        QCOMPARE(test.Missed(), missed);
        QCOMPARE(test.Practise()->isHidden(), missed == QStringLiteral("No flag missed."));

        // Then Next and the answers behave as before, and change nothing of the result.
        test.Shown().clear();
        test.Next();
        test.Answer(QStringLiteral("wr"));
        QCOMPARE(test.Shown(), (QStringList{Guard, TryAgain, Correct}));
        QCOMPARE(test.Score(), result);
        QCOMPARE(test.Missed(), missed);

        test.Start();
        QCOMPARE(test.Score(), QString());
        QCOMPARE(test.Missed(), QString());
        QVERIFY(test.Practise()->isHidden());
    }

    // A practice round asks each missed flag once, as a question of four different names, with
    // its own count, and leaves every shared value as it found it.
    void practiceRound()
    {
        SelfTest test;
        test.Start();
        for (int k = 0; k < 13; ++k) {
            test.Next();
            test.Answer(k == 1 || k == 4 || k == 10 ? QStringLiteral("wr") : QStringLiteral("r"));
        }
        QCOMPARE(test.Missed(), QStringLiteral("To practise: British Columbia, Newfoundland and Labrador, Quebec"));
        QVERIFY(test.Practise()->isVisible());

        // The state as another window finds it, with orders no shuffle would leave.
        auto& quiz = test.Quiz();
        quiz.RandomOrder = SomeOrder;
        quiz.ChoiceOrder = {3, 1, 0, 2, 0};
        quiz.RandomCount = 7;
        const auto names = quiz.ProvinceNames;
        const auto state = std::tuple(quiz.AlphaCount, quiz.RandomCount, quiz.RandomOrder, quiz.ChoiceOrder,
                                      quiz.PickedFlag, quiz.PickedName);

        test.Shown().clear();
        test.Practise()->click();
        QCOMPARE(test.Shown(), QStringList{"Practise the flags you missed, then press Start for a new run."});
        QVERIFY(test.Practise()->isHidden());
        QVERIFY(!test.HasPicture());
        QCOMPARE(test.AnswerStates(), QStringLiteral("----"));
        QCOMPARE(test.Score(), QString());

        QStringList asked;
        for (int k = 0; k < 3; ++k) {
            test.Next();
            const QString right = test.RightAnswer();
            asked << right;
            QVERIFY(test.ShowsFlagOf(right));
            QCOMPARE(test.AnswerStates(), QStringLiteral("oooo"));
            const QStringList captions = test.Captions();
            QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), 4);
            QVERIFY(captions.contains(right));
            for (const QString& caption : captions)
                QVERIFY2(DefaultNames.contains(caption), qPrintable(caption));
            QCOMPARE(test.Score(), QString::fromUtf8("Question %1 of 3 · %2 right at the first try").arg(k + 1).arg(k == 0 ? 0 : 1));
            test.Shown().clear();
            test.Answer(k == 0 ? QStringLiteral("r") : QStringLiteral("wr"));
            QCOMPARE(test.Shown().first(), k == 0 ? Correct : TryAgain);
        }
        asked.sort();
        QCOMPARE(asked, (QStringList{"British Columbia", "Newfoundland and Labrador", "Quebec"}));
        QCOMPARE(test.Score(), QStringLiteral("Practice finished: 1 of 3 right at the first try"));
        QCOMPARE(test.Missed(), QStringLiteral("To practise: British Columbia, Newfoundland and Labrador, Quebec"));
        QVERIFY(test.Practise()->isVisible());

        test.Shown().clear();
        test.Next();
        QCOMPARE(test.Shown(), QStringList{Guard});
        QCOMPARE(quiz.ProvinceNames, names);
        QVERIFY(std::tuple(quiz.AlphaCount, quiz.RandomCount, quiz.RandomOrder, quiz.ChoiceOrder, quiz.PickedFlag,
                           quiz.PickedName)
                == state);

        // Start ends the round and begins a run as always.
        test.Start();
        test.Next();
        QCOMPARE(test.RightAnswer(), DefaultNames[0]);
        QCOMPARE(test.Score(), QString::fromUtf8("Question 1 of 13 · 0 right at the first try"));
    }

    // The round's order and each question's places come from the program's generator.
    void practiceRoundDrawsFromTheGenerator()
    {
        AppFixture app;
        FakePlatform fake;
        // Construction, the load and Start take in-order draws; then the round's order of two,
        // reversed; then for each question the other names in list order and the places of the
        // answers, the right one last.
        std::vector<float> script = vexlore::InOrderScript(vexlore::QuizState::ListLength);
        for (const std::vector<float>& part : {vexlore::InOrderScript(4), vexlore::InOrderScript(4), vexlore::InOrderScript(vexlore::QuizState::ListLength),
                                 vexlore::InOrderScript(4), std::vector<float>{0.75f, 0.25f}}) {
            script.insert(script.end(), part.begin(), part.end());
        }
        for (int question = 0; question < 2; ++question) {
            const std::vector<float> others = vexlore::InOrderScript(12);
            script.insert(script.end(), others.begin(), others.end());
            script.insert(script.end(), {0.875f, 0.125f, 0.375f, 0.625f});
        }
        vexlore::ScriptedRandom random(script);
        vexlore::QuizState quiz(app.Folder(), vexlore::FileNameKey, vexlore::ProvinceListFor(vexlore::Language::English),
                                random);
        vexlore::FlagPictures pictures(app.Folder(), vexlore::FileNameKey);
        vexlore::Form3 form(quiz, pictures, fake.platform);
        form.Form_Load();
        form.show();
        auto* next = form.findChild<QPushButton*>("Command2");
        auto answer = [&form](int j) { return form.findChild<QRadioButton*>(QStringLiteral("Option5_%1").arg(j)); };
        form.findChild<QPushButton*>("Command1")->click();
        for (int k = 0; k < 13; ++k) {
            next->click();
            // Wrong at Alberta and Manitoba, right elsewhere.
            const bool miss = k == 0 || k == 2;
            for (int j = 0; j < 4; ++j) {
                if ((answer(j)->text() == vexlore::Tag(*form.findChild<QLabel*>("Image2"))) != miss) {
                    answer(j)->click();
                    break;
                }
            }
        }
        form.findChild<QPushButton*>("cmdPractise")->click();

        const QStringList expected[] = {{"Alberta", "British Columbia", "New Brunswick", "Manitoba"},
                                        {"British Columbia", "Manitoba", "New Brunswick", "Alberta"}};
        for (const QStringList& captions : expected) {
            next->click();
            QCOMPARE((QStringList{answer(0)->text(), answer(1)->text(), answer(2)->text(), answer(3)->text()}), captions);
            QCOMPARE(vexlore::Tag(*form.findChild<QLabel*>("Image2")), captions[3]);
        }
        QCOMPARE(random.Draws(), script.size());
        QCOMPARE(fake.messages.failures, QStringList());
    }
};

QTEST_MAIN(TestSelfTest)
#include "test_self_test.moc"
