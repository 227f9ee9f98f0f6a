#include "form_driver.h"
#include "message_texts.h"
#include "scripted_random.h"

#include "exercises/flag_pictures.h"
#include "exercises/self_test.h"
#include "platform/failure_report.h"
#include "platform/file_name_key.h"
#include "quiz_data/session_record.h"
#include "widgets/control_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

using vexlore::MDIForm1;

namespace {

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
    // The line above the list of flags to practise, and the names listed.
    QString Missed() const { return Control<QLabel>(QStringLiteral("lblMissed"))->text(); }
    QStringList Listed() const
    {
        QStringList names;
        auto* list = Control<QListWidget>(QStringLiteral("lstMissed"));
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }
    // Whether each flag listed shows its picture.
    bool ListedWithPictures() const
    {
        auto* list = Control<QListWidget>(QStringLiteral("lstMissed"));
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->icon().isNull())
                return false;
        }
        return list->count() > 0;
    }
    // The name shown where the flag stands, when the question asks its flag.
    QString NameShown() const { return Control<QLabel>(QStringLiteral("lblFlagName"))->text(); }
    QString PreviousFlag() const { return Control<QLabel>(QStringLiteral("lblLastFlag"))->text(); }
    bool ShowsPreviousFlag() const { return !Control<QLabel>(QStringLiteral("picLastFlag"))->pixmap().isNull(); }
    QPushButton* Practise() const { return Control<QPushButton>(QStringLiteral("cmdPractise")); }

    // Another window's Start in the middle of this one's run: Learn 1's ("L1") sets the counter
    // to -1, Learn 2's with one page ("L2") to 4.
    void StartElsewhere(const QString& window)
    {
        const bool learn2 = window == QStringLiteral("L2");
        main.Trigger(learn2 ? "mnufield2" : "mnuField1");
        QWidget* other = main.Current()->widget();
        other->findChild<QPushButton*>(learn2 ? "Command4" : "Command1")->click();
        if (learn2)
            other->findChild<QPushButton*>("Command2")->click();
        QCOMPARE(Quiz().AlphaCount, learn2 ? 4 : -1);
        main.Trigger(learn2 ? "xform1" : "xForm2");
    }

    // A Start and a run of thirteen questions in list order, each answered right but for those
    // of the list positions in `misses`, answered wrong first.
    void RunMissing(std::initializer_list<int> misses)
    {
        Start();
        for (int k = 0; k < 13; ++k) {
            Next();
            Answer(std::find(misses.begin(), misses.end(), k) != misses.end() ? QStringLiteral("wr") : QStringLiteral("r"));
        }
    }

    // Selects the answers of `answers` in turn: "r" the right one, "w" a wrong one.
    void Answer(const QString& answers)
    {
        for (const QChar answer : answers) {
            for (int j = 0; j < 4; ++j) {
                if ((vexlore::Tag(*this->Answer(j)) == RightAnswer()) == (answer == u'r')) {
                    this->Answer(j)->click();
                    break;
                }
            }
        }
    }

    // The answers' flags, by place: the name each shows the flag of.
    QStringList AnswerFlags() const
    {
        QStringList names;
        for (int j = 0; j < 4; ++j)
            names << vexlore::Tag(*Answer(j));
        return names;
    }

    // Whether the answer at `place` shows the flag of `name`, as the pictures draw it for an
    // answer, and no caption.
    bool ShowsFlagAt(int place, const QString& name)
    {
        QRadioButton& answer = *Answer(place);
        vexlore::FlagPictures pictures(app.Folder(), vexlore::FileNameKey);
        const QImage expected = pictures.Small(name.toStdString(), QSize(64, 32), answer.devicePixelRatioF()).toImage();
        return answer.text().isEmpty() && answer.iconSize() == expected.deviceIndependentSize().toSize()
               && answer.icon().pixmap(answer.iconSize()).toImage().convertToFormat(QImage::Format_RGB32)
                      == expected.convertToFormat(QImage::Format_RGB32);
    }

    // A click, a key or a tap on the answer at `place`, as the user gives it: the mouse and the
    // finger on its flag, through the program's window.
    void Pick(int place, const QString& how)
    {
        QRadioButton& answer = *Answer(place);
        QWidget* frame = main.window.get();
        const QPoint at = answer.mapTo(frame, QPoint(answer.width() / 2 > 40 ? 40 : 10, answer.height() / 2));
        if (how == u"key") {
            main.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(main.window.get()));
            QTest::keyClick(frame->windowHandle(), static_cast<Qt::Key>(Qt::Key_1 + place));
        } else if (how == u"tap") {
            static QPointingDevice* const screen = QTest::createTouchDevice();
            QTest::touchEvent(frame, screen).press(0, at, frame);
            QTest::touchEvent(frame, screen).release(0, at, frame);
        } else {
            QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {}, at);
        }
        MainWindowDriver::Settle();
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

        // Every question's places are test_self_test_core's; here, the buttons and the flag.
        QTest::newRow("alphabetic 0") << false << 0 << QList<int>{1, 2, 3};
        QTest::newRow("alphabetic 10") << false << 10 << QList<int>{5, 6, 7};
        QTest::newRow("random 0") << true << 0 << QList<int>{1, 3, 6};
        QTest::newRow("random 7") << true << 7 << QList<int>{1, 3, 6};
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
            QCOMPARE(test.Shown(), QStringList{j == right ? MessageText::RightAnswer : MessageText::TryAgain});
            QString selected = QStringLiteral("oooo");
            selected[j] = 'x';
            QCOMPARE(test.AnswerStates(), selected);
            Screen after(test);
            after.answers = before.answers;
            QVERIFY(after == before);
        }
    }

    // DefaultNames that differ from the right one only in letter case or a trailing space are wrong.
    // A question is heard with its answers and their keys and what the flag looks like; a
    // verdict names the answer picked and, for the first answer, the score; the focus waits on
    // Next whichever way the answer was picked.
    void questionAndVerdictsAreSpoken()
    {
        SelfTest test;
        test.Start();
        QCOMPARE(test.form->focusWidget(), test.Control<QPushButton>("Command2"));
        test.Next();
        const QStringList captions = test.Captions();
        QStringList answers;
        for (int j = 0; j < 4; ++j) {
            answers << QStringLiteral("%1 %2").arg(j + 1).arg(captions[j]);
            QCOMPARE(test.Answer(j)->accessibleName(), QStringLiteral("%1, %2").arg(j + 1).arg(captions[j]));
        }
        const QString alberta = "Blue, with a shield: a red cross above snowy mountains, green hills and golden wheat";
        QCOMPARE(test.Image()->accessibleDescription(), alberta);
        QCOMPARE(test.Said(), (QStringList{"Question 1 of 13.", answers.join(", ") + ".", alberta + "."}));

        test.Said().clear();
        int wrong = 0;
        while (captions[wrong] == test.RightAnswer())
            ++wrong;
        test.Answer(wrong)->setFocus();
        QTest::keyClick(test.Answer(wrong), Qt::Key_Space);
        QCOMPARE(test.form->focusWidget(), test.Control<QPushButton>("Command2"));
        test.Answer("r");
        QCOMPARE(test.form->focusWidget(), test.Control<QPushButton>("Command2"));
        QCOMPARE(test.Said(), (QStringList{"Try Again: " + captions[wrong] + ".", test.Score() + ".", "Correct: Alberta."}));
    }

    // The result is heard with the flags to practise, which the list describes.
    void resultIsSpoken()
    {
        SelfTest test;
        test.RunMissing({0, 2});
        QCOMPARE(test.Said().mid(test.Said().size() - 2),
                 (QStringList{"Alphabetic, the learning order: 11 of 13 right at the first try.",
                              "To practise: 2 flags: Alberta, Manitoba."}));
        const auto* list = test.Control<QListWidget>("lstMissed");
        QCOMPARE(list->item(1)->data(Qt::AccessibleDescriptionRole).toString(),
                 QString("Red, with the Union Flag in the upper corner by the mast, and a shield with a bison"));
    }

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
            QCOMPARE(test.Shown(), QStringList{n == 0 ? MessageText::RightAnswer : MessageText::TryAgain});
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
        QCOMPARE(test.Shown(), (QStringList{MessageText::EndOfRun, MessageText::EndOfRun}));
        QVERIFY(Screen(test) == finished);
        QCOMPARE(test.Quiz().AlphaCount, 12);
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

        QCOMPARE(test.Shown(), QStringList{MessageText::SelfTestStart});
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
        QCOMPARE(test.Shown(), QStringList{MessageText::EndOfRun});
        QVERIFY(!test.HasPicture());
    }

    void scoreLines_data()
    {
        // Before the run: "S" Start, "R" Random mode with a known order. Then one entry per Next:
        // the answers selected ("r" right, "w" wrong, "" none), or another window's Start in
        // between: "L1" Learn 1's, which sets the counter to -1, "L2" Learn 2's and one page,
        // which leave it at 4.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<int>("checkAfter"); // the entry after which `lineThere` is the score line
        QTest::addColumn<QString>("lineThere");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("missed");  // the line above the list of flags to practise
        QTest::addColumn<QStringList>("listed");

        const QStringList allRight(13, QStringLiteral("r"));
        auto with = [](QStringList questions, std::initializer_list<std::pair<int, const char*>> changes) {
            for (const auto& [question, answers] : changes)
                questions[question - 1] = QString::fromLatin1(answers);
            return questions;
        };
        const QString learning = QStringLiteral("Alphabetic, the learning order");

        // The counts themselves, over every way a run goes, are test_self_test_core's; here, the
        // lines, the list and Practise Missed.
        QTest::newRow("all right") << "S" << allRight << 7 << learning + QString::fromUtf8(" · Question 7 of 13 · 7 right at the first try")
                                   << learning + ": 13 of 13 right at the first try" << "No flag missed." << QStringList();
        QTest::newRow("misses at 2 and 5")
            << "S" << with(allRight, {{2, "w"}, {5, "w"}}) << 7
            << learning + QString::fromUtf8(" · Question 7 of 13 · 5 right at the first try")
            << learning + ": 11 of 13 right at the first try" << "To practise: 2 flags"
            << QStringList{"British Columbia", "Newfoundland and Labrador"};
        // The last question unanswered: the Next that finds the run over gives the result.
        QTest::newRow("the last question unanswered")
            << "S" << (with(allRight, {{13, ""}}) << "") << 13
            << learning + QString::fromUtf8(" · Question 13 of 13 · 12 right at the first try")
            << learning + ": 12 of 13 right at the first try" << "To practise: 1 flag" << QStringList{"Yukon"};
        // Questions 1 to 3 at list positions 0 to 2; Learn 2's Start begins a new run, whose
        // page leaves the counter at 4: the run begins again at position 5, with 8 questions.
        QTest::newRow("Learn 2's Start in the middle of a run")
            << "S" << (QStringList{"r", "w", "r", "L2"} + QStringList(8, QStringLiteral("r"))) << 5
            << learning + QString::fromUtf8(" · Question 1 of 8 · 1 right at the first try")
            << learning + ": 8 of 8 right at the first try" << "No flag missed." << QStringList();
        QTest::newRow("random") << "RS" << with(allRight, {{1, "w"}, {8, "w"}, {9, "w"}}) << 1
                                << QString::fromUtf8("Random, the test · Question 1 of 13 · 0 right at the first try")
                                << "Random, the test: 10 of 13 right at the first try" << "To practise: 3 flags"
                                << QStringList{"Northwest Territories", "Alberta", "Ontario"};
    }

    // The score line names the order, counts the questions a run really shows and those whose
    // first answer was right; after the last answer it gives the result, and lists the flags to
    // practise, each with its picture. The result stays as the last run's until the next run's
    // first answer.
    void scoreLines()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, questions);
        QFETCH(int, checkAfter);
        QFETCH(QString, lineThere);
        QFETCH(QString, result);
        QFETCH(QString, missed);
        QFETCH(QStringList, listed);
        SelfTest test;
        QCOMPARE(test.Score(), QString());
        if (before.contains(u'R'))
            test.Select("Option4");
        if (before.contains(u'S'))
            test.Start();
        if (before.contains(u'R'))
            test.Quiz().RandomOrder = SomeOrder;

        QStringList asked;
        for (int k = 0; k < questions.size(); ++k) {
            if (questions[k].startsWith(u'L')) {
                test.StartElsewhere(questions[k]);
                asked.clear();
            } else {
                const qsizetype told = test.Shown().size();
                test.Next();
                if (test.Shown().size() == told)
                    asked << test.RightAnswer();
                test.Answer(questions[k]);
                // Until the last answer, the result is not there, nor Practise Missed.
                if (k + 1 < questions.size()) {
                    QVERIFY2(!test.Score().contains(u':'), qPrintable(test.Score()));
                    QVERIFY(test.Practise()->isHidden());
                    QCOMPARE(test.Listed(), QStringList());
                }
            }
            if (k + 1 == checkAfter)
                QCOMPARE(test.Score(), lineThere);
        }
        QCOMPARE(test.Score(), result);
        QCOMPARE(test.Missed(), missed);
        QCOMPARE(test.Listed(), listed);
        QCOMPARE(test.ListedWithPictures(), !listed.isEmpty());
        QCOMPARE(test.Practise()->isHidden(), listed.isEmpty());
        // Each flag once in a run.
        QCOMPARE(QSet<QString>(asked.begin(), asked.end()).size(), asked.size());

        // Then Next and the answers behave as before, and change nothing of the result.
        test.Shown().clear();
        test.Next();
        test.Answer(QStringLiteral("wr"));
        QCOMPARE(test.Shown(), (QStringList{MessageText::EndOfRun, MessageText::TryAgain, MessageText::RightAnswer}));
        QCOMPARE(test.Score(), result);
        QCOMPARE(test.Missed(), missed);

        // Start: the result stays, as the last run's, through the first question, until its
        // first answer.
        test.Start();
        QCOMPARE(test.Score(), QString());
        QCOMPARE(test.Missed(), "Last run: " + result);
        QCOMPARE(test.Listed(), QStringList());
        QVERIFY(test.Practise()->isHidden());
        test.Next();
        QCOMPARE(test.Missed(), "Last run: " + result);
        test.Answer(QStringLiteral("w"));
        QCOMPARE(test.Missed(), QString());
    }

    // Every run and practice round that ends goes into the session's record, by its last answer
    // or by Next at its end; Save Results... is offered from the first.
    void everyEndGoesIntoTheRecord_data()
    {
        QTest::addColumn<bool>("practice");
        QTest::addColumn<bool>("byNext");
        QTest::addColumn<int>("practiceRound");
        QTest::addColumn<QStringList>("missed");
        QTest::addColumn<bool>("find");
        QTest::newRow("a run, by its last answer") << false << false << 0 << QStringList{"Manitoba"} << false;
        QTest::newRow("a run, by Next after its last question") << false << true << 0 << QStringList{"Manitoba", "Yukon"} << false;
        QTest::newRow("a practice round, by its last answer") << true << false << 1 << QStringList{"Yukon"} << false;
        QTest::newRow("a practice round, by Next after its last question") << true << true << 1 << QStringList{"Yukon"} << false;
        QTest::newRow("a run finding the flags") << false << false << 0 << QStringList{"Manitoba"} << true;
        QTest::newRow("a practice round finding the flags") << true << false << 1 << QStringList{"Yukon"} << true;
    }

    void everyEndGoesIntoTheRecord()
    {
        QFETCH(bool, practice);
        QFETCH(bool, byNext);
        QFETCH(int, practiceRound);
        QFETCH(QStringList, missed);
        QFETCH(bool, find);
        SelfTest test;
        if (find)
            test.Select("optFindFlag");
        const vexlore::SessionRecord& record = test.main.window->Session();
        auto* save = test.Control<QPushButton>(QStringLiteral("cmdSave"));
        QVERIFY(save->isHidden());

        // The run misses Manitoba and leaves Yukon, the last, for Next; or, before a practice
        // round, misses Yukon only.
        test.Start();
        for (int k = 0; k < 13; ++k) {
            test.Next();
            if (k == 12 && byNext && !practice)
                break;
            const bool wrong = practice ? k == 12 : k == 2;
            test.Answer(wrong ? QStringLiteral("wr") : QStringLiteral("r"));
        }
        if (byNext && !practice) {
            QVERIFY(record.Entries().empty());
            test.Next();
        }
        QCOMPARE(record.Entries().size(), std::size_t{1});
        QVERIFY(save->isVisible());
        if (practice) {
            // A round of Yukon alone: missed by a wrong answer, or left for Next.
            test.Practise()->click();
            test.Next();
            if (byNext) {
                QCOMPARE(record.Entries().size(), std::size_t{1});
                test.Next();
            } else {
                test.Answer(QStringLiteral("w"));
            }
            QCOMPARE(record.Entries().size(), std::size_t{2});
        }

        const vexlore::SessionRecord::Entry& entry = record.Entries().back();
        QCOMPARE(entry.practiceRound, practiceRound);
        QVERIFY(entry.direction
                == vexlore::SelfTestCore::Direction(find ? QuestionDirection::FindTheFlag : QuestionDirection::NameTheFlag));
        QCOMPARE(entry.order, practice ? vexlore::SelfTestCore::Order::Random : vexlore::SelfTestCore::Order::Alphabetic);
        QStringList names;
        for (const std::string& name : entry.missed)
            names << QString::fromStdString(name);
        QCOMPARE(names, missed);
        QCOMPARE(entry.count.asked, practice ? 1 : 13);
        QCOMPARE(entry.count.right, practice ? 0 : 13 - static_cast<int>(missed.size()));
        QVERIFY(save->isVisible());
    }

    // The pupil's name and the session's runs last while the program runs, also when Self Test
    // is closed and opened again; Save Results... offers them all as one page, named for the
    // pupil and the day it is saved, and changes nothing on screen.
    void savesTheSessionsResults()
    {
        SelfTest test;
        FakePlatform& fake = test.main.fake;
        auto* name = test.Control<QLineEdit>(QStringLiteral("txtName"));
        QCOMPARE(name->text(), QString());
        QTest::keyClicks(name, QStringLiteral("Sam"));
        fake.clock.now = QDateTime(QDate(2027, 1, 4), QTime(10, 5));
        test.RunMissing({2});
        fake.clock.now = QDateTime(QDate(2027, 1, 4), QTime(10, 9));
        test.Practise()->click();
        test.Next();
        test.Answer(QStringLiteral("r"));
        QCOMPARE(fake.files.offered.size(), 0);

        test.main.Trigger("xform3");
        test.Open();
        name = test.Control<QLineEdit>(QStringLiteral("txtName"));
        auto* save = test.Control<QPushButton>(QStringLiteral("cmdSave"));
        QCOMPARE(name->text(), QStringLiteral("Sam"));
        QVERIFY(save->isVisible());
        const QString score = test.Score();
        const QStringList boxes = fake.messages.shown;
        fake.clock.now = QDateTime(QDate(2027, 1, 5), QTime(8, 30));
        save->click();

        QCOMPARE(fake.files.offered.size(), 1);
        QCOMPARE(fake.files.offered[0].name, QStringLiteral("Vexlore results - Sam - 2027-01-05.html"));
        const QString page = QString::fromUtf8(fake.files.offered[0].content);
        for (const QString& text : {QStringLiteral("Name: <b>Sam</b>"), QStringLiteral("Date: <b>Tuesday, January 5, 2027</b>"),
                                    QStringLiteral("<h2>Run 1</h2>"), QStringLiteral("10:05 A.M."),
                                    QStringLiteral("12 of 13 right at the first try"), QStringLiteral("Missed: 1 flag"),
                                    QStringLiteral("<span>Manitoba</span>"), QStringLiteral("<h2>Run 1, practice round 1</h2>"),
                                    QStringLiteral("10:09 A.M."), QStringLiteral("1 of 1 right at the first try")})
            QVERIFY2(page.contains(text), qPrintable(text));
        QCOMPARE(test.Score(), score);
        QCOMPARE(fake.messages.shown, boxes);

        // A name changed later names the next page.
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Sam Lee"));
        save->click();
        QCOMPARE(fake.files.offered.size(), 2);
        QCOMPARE(fake.files.offered[1].name, QStringLiteral("Vexlore results - Sam Lee - 2027-01-05.html"));
    }

    // A digit typed in the name is part of the name, not an answer to the question on screen.
    void digitsTypedInTheNameAnswerNothing()
    {
        SelfTest test;
        test.Start();
        test.Next();
        auto* name = test.Control<QLineEdit>(QStringLiteral("txtName"));
        name->setFocus(Qt::TabFocusReason);
        const QStringList boxes = test.Shown();
        QTest::keyClicks(name, QStringLiteral("Sam 2"));
        QCOMPARE(name->text(), QStringLiteral("Sam 2"));
        QCOMPARE(test.main.window->Session().PupilName(), std::string("Sam 2"));
        QCOMPARE(test.Shown(), boxes);
        QCOMPARE(test.AnswerStates(), QStringLiteral("oooo"));
        // Elsewhere in the window the key answers, as before.
        test.Control<QPushButton>(QStringLiteral("Command2"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(test.form, Qt::Key_2);
        QCOMPARE(test.Shown().size(), boxes.size() + 1);
    }

    // A practice round asks each flag still missed once, as a question of four different names,
    // with its own count, keeps the flags it asks listed, and leaves every shared value as it
    // found it.
    void practiceRound()
    {
        SelfTest test;
        test.RunMissing({1, 4, 10});
        const QStringList missed{"British Columbia", "Newfoundland and Labrador", "Quebec"};
        QCOMPARE(test.Missed(), QStringLiteral("To practise: 3 flags"));
        QCOMPARE(test.Listed(), missed);
        QVERIFY(test.Practise()->isVisible());
        // After the last answer, Enter practises the flags just missed.
        QCOMPARE(test.form->focusWidget(), test.Practise());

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
        QCOMPARE(test.Shown(), QStringList{MessageText::PractiseMissed});
        QVERIFY(test.Practise()->isHidden());
        QVERIFY(!test.HasPicture());
        QCOMPARE(test.AnswerStates(), QStringLiteral("----"));
        QCOMPARE(test.Score(), QString());
        QCOMPARE(test.Missed(), QString::fromUtf8("Practice round 1 · 3 flags left"));
        // While the round asks, how many flags it has, and neither their flags nor their names.
        QCOMPARE(test.Listed(), QStringList());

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
            QCOMPARE(test.Missed(), QString::fromUtf8("Practice round 1 · 3 flags left"));
            QCOMPARE(test.Listed(), QStringList());
            test.Shown().clear();
            test.Answer(k == 0 ? QStringLiteral("r") : QStringLiteral("wr"));
            QCOMPARE(test.Shown().first(), k == 0 ? MessageText::RightAnswer : MessageText::TryAgain);
        }
        const QString firstAsked = asked.first();
        asked.sort();
        QCOMPARE(asked, missed);
        QCOMPARE(test.Score(), QStringLiteral("Practice round 1: 1 of 3 right at the first try"));
        QCOMPARE(test.Missed(), QStringLiteral("Still to practise: 2 flags"));
        // The two missed in the round, in the run's order.
        QStringList stillMissed = missed;
        stillMissed.removeOne(firstAsked);
        QCOMPARE(test.Listed(), stillMissed);
        QVERIFY(test.ListedWithPictures());
        QVERIFY(test.Practise()->isVisible());
        QCOMPARE(test.form->focusWidget(), test.Practise());

        test.Shown().clear();
        test.Next();
        QCOMPARE(test.Shown(), QStringList{MessageText::EndOfRun});
        QCOMPARE(quiz.ProvinceNames, names);
        QVERIFY(std::tuple(quiz.AlphaCount, quiz.RandomCount, quiz.RandomOrder, quiz.ChoiceOrder, quiz.PickedFlag,
                           quiz.PickedName)
                == state);

        // Start ends the round and begins a run as always.
        test.Start();
        QCOMPARE(test.Missed(), "Last run: Alphabetic, the learning order: 10 of 13 right at the first try");
        test.Next();
        QCOMPARE(test.RightAnswer(), DefaultNames[0]);
        QCOMPARE(test.Score(), QString::fromUtf8("Alphabetic, the learning order · Question 1 of 13 · 0 right at the first try"));
    }

    void practiceNarrows_data()
    {
        QTest::addColumn<QStringList>("missedInRound"); // the flags answered wrong first in the first round
        QTest::addColumn<QString>("line");              // the line above the list after the round
        QTest::addColumn<QStringList>("listed");        // the flags still to practise
        QTest::newRow("one flag still missed") << QStringList{"Quebec"} << "Still to practise: 1 flag" << QStringList{"Quebec"};
        QTest::newRow("none still missed") << QStringList() << "Every flag of the run is learned." << QStringList();
    }

    // Each practice round asks only the flags still missed after the round before, until none
    // is left.
    void practiceNarrows()
    {
        QFETCH(QStringList, missedInRound);
        QFETCH(QString, line);
        QFETCH(QStringList, listed);
        SelfTest test;
        test.RunMissing({1, 2, 10});
        test.Practise()->click();
        for (int k = 0; k < 3; ++k) {
            test.Next();
            test.Answer(missedInRound.contains(test.RightAnswer()) ? QStringLiteral("wr") : QStringLiteral("r"));
        }
        QCOMPARE(test.Missed(), line);
        QCOMPARE(test.Listed(), listed);
        QCOMPARE(test.Practise()->isVisible(), !listed.isEmpty());
        if (listed.isEmpty())
            return;

        test.Practise()->click();
        QCOMPARE(test.Missed(), QString::fromUtf8(listed.size() == 1 ? "Practice round 2 · %1 flag left"
                                                                     : "Practice round 2 · %1 flags left")
                                    .arg(listed.size()));
        QCOMPARE(test.Listed(), QStringList());
        QStringList asked;
        for (qsizetype k = 0; k < listed.size(); ++k) {
            test.Next();
            asked << test.RightAnswer();
            test.Answer(QStringLiteral("r"));
        }
        asked.sort();
        QCOMPARE(asked, listed);
        QCOMPARE(test.Score(), QStringLiteral("Practice round 2: %1 of %1 right at the first try").arg(listed.size()));
        QCOMPARE(test.Missed(), QStringLiteral("Every flag of the run is learned."));
        QCOMPARE(test.Listed(), QStringList());
        QVERIFY(test.Practise()->isHidden());
        test.Shown().clear();
        test.Next();
        QCOMPARE(test.Shown(), QStringList{MessageText::EndOfRun});
    }

    void practiceFollowsTheCounter_data()
    {
        QTest::addColumn<bool>("startInLearn1");
        QTest::newRow("Learn 1 opened and closed") << false;
        QTest::newRow("Learn 1's Start") << true;
    }

    // During a practice round Next obeys the shared counter as a run's Next does: once another
    // window has moved it, the round ends and the run begins again from the counter.
    void practiceFollowsTheCounter()
    {
        QFETCH(bool, startInLearn1);
        SelfTest test;
        test.Start();
        for (int k = 0; k < 14; ++k)
            test.Next();
        test.Practise()->click();
        test.Next();
        const QString practised = test.RightAnswer();

        test.main.Trigger("mnuField1");
        if (startInLearn1)
            test.main.Current()->widget()->findChild<QPushButton*>("Command1")->click();
        test.main.Trigger("xForm2");
        test.Next();
        if (!startInLearn1) {
            QVERIFY(test.RightAnswer() != practised);
            QCOMPARE(test.Score(), QString::fromUtf8("Question 2 of 13 · 0 right at the first try"));
            QCOMPARE(test.Missed(), QString::fromUtf8("Practice round 1 · 13 flags left"));
            return;
        }
        QCOMPARE(test.RightAnswer(), DefaultNames[0]);
        QCOMPARE(test.Quiz().AlphaCount, 0);
        QCOMPARE(test.Score(), QString::fromUtf8("Alphabetic, the learning order · Question 1 of 13 · 0 right at the first try"));
        QCOMPARE(test.Missed(), "Last run: Alphabetic, the learning order: 0 of 13 right at the first try");
        QCOMPARE(test.Listed(), QStringList());
        QVERIFY(test.Practise()->isHidden());
    }

    // After another window's Start the flags listed belong to a run left behind: Practise Missed
    // starts no round, says to press Start as at a run's end, and the run's result stays as the
    // last run's; Next goes on from the counter as it would without the button.
    void practiseMissedAfterAnotherWindowsStart()
    {
        SelfTest test;
        test.RunMissing({1});
        QVERIFY(test.Practise()->isVisible());
        test.main.Trigger("mnuField1");
        QWidget* learn1 = test.main.Current()->widget();
        learn1->findChild<QPushButton*>("Command1")->click();
        for (int k = 0; k < 3; ++k)
            learn1->findChild<QPushButton*>("Command2")->click();
        test.main.Trigger("xForm2");
        QCOMPARE(test.Quiz().AlphaCount, 2);

        test.Practise()->setFocus(Qt::MouseFocusReason);
        test.Shown().clear();
        test.Practise()->click();
        QCOMPARE(test.Shown(), QStringList{MessageText::EndOfRun});
        QVERIFY(test.Practise()->isHidden());
        QCOMPARE(test.Score(), QString());
        QCOMPARE(test.Missed(), "Last run: Alphabetic, the learning order: 12 of 13 right at the first try");
        QCOMPARE(test.Listed(), QStringList());
        QCOMPARE(test.form->focusWidget(), test.Control<QPushButton>("Command1"));

        test.Shown().clear();
        test.Next();
        QCOMPARE(test.Shown(), QStringList());
        QCOMPARE(test.RightAnswer(), DefaultNames[3]);
        QCOMPARE(test.Quiz().AlphaCount, 3);
        QCOMPARE(test.Score(), QString::fromUtf8("Alphabetic, the learning order · Question 1 of 10 · 0 right at the first try"));
    }

    void previousFlagNamed_data()
    {
        QTest::addColumn<QString>("answers"); // to the first question: "r" right, "w" wrong
        QTest::addColumn<bool>("named");
        QTest::newRow("left unanswered") << "" << true;
        QTest::newRow("answered wrong") << "ww" << true;
        QTest::newRow("wrong, then right") << "wr" << false;
        QTest::newRow("right") << "r" << false;
    }

    // A question left without its right answer shows its flag and right name when the pupil
    // moves on, in the window, until the next question.
    void previousFlagNamed()
    {
        QFETCH(QString, answers);
        QFETCH(bool, named);
        SelfTest test;
        test.Start();
        test.Next();
        test.Answer(answers);
        QCOMPARE(test.PreviousFlag(), QString());
        test.Shown().clear();
        test.Next();
        QCOMPARE(test.Shown(), QStringList());
        QCOMPARE(test.PreviousFlag(), named ? QStringLiteral("The flag before was Alberta.") : QString());
        QCOMPARE(test.ShowsPreviousFlag(), named);
        test.Answer(QStringLiteral("r"));
        test.Next();
        QCOMPARE(test.PreviousFlag(), QString());
        QVERIFY(!test.ShowsPreviousFlag());
    }

    // The round's order and each question's places come from the program's generator.
    void practiceRoundDrawsFromTheGenerator()
    {
        AppFixture app;
        FakePlatform fake;
        // Construction, the load and Start take in-order draws; then the round's order of two,
        // reversed; then for each question the other names in list order and the places of the
        // answers, the right one last. The wrong answers are the name taken for the flag in the
        // run, then the two flags that look most like it, then the others in the order drawn.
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
        vexlore::SessionRecord session;
        vexlore::Form3 form(quiz, session, pictures, fake.platform);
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

        const QStringList expected[] = {{"New Brunswick", "Ontario", "Alberta", "Manitoba"},
                                        {"British Columbia", "Yukon", "Quebec", "Alberta"}};
        for (const QStringList& captions : expected) {
            next->click();
            QCOMPARE((QStringList{answer(0)->text(), answer(1)->text(), answer(2)->text(), answer(3)->text()}), captions);
            QCOMPARE(vexlore::Tag(*form.findChild<QLabel*>("Image2")), captions[3]);
        }
        QCOMPARE(random.Draws(), script.size());
        QCOMPARE(fake.messages.failures, QStringList());
    }

    void findTheFlag_data()
    {
        QTest::addColumn<QString>("how"); // how the pupil picks: "mouse", "key" or "tap"
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("keys") << "key";
        QTest::newRow("tap") << "tap";
    }

    // "Find the flag": the name where the flag stands, and as the answers four flags on the same
    // buttons, in the places the names would take, each read by its place. A pupil picks one by
    // mouse, key or tap, and is told as for a name.
    void findTheFlag()
    {
        QFETCH(QString, how);
        SelfTest test;
        test.Select("optFindFlag");
        test.Start();
        test.Next();
        test.Next();
        QCOMPARE(test.RightAnswer(), DefaultNames[1]);
        QVERIFY(!test.HasPicture());
        QCOMPARE(test.NameShown(), DefaultNames[1]);
        QCOMPARE(test.Control<QLabel>("lblFlagName")->geometry().topLeft(), test.Image()->geometry().topLeft());
        QCOMPARE(test.AnswerStates(), QStringLiteral("oooo"));
        // The right one where the answer order puts it first, the others at positions 2 to 4.
        const auto& choices = test.Quiz().ChoiceOrder;
        const QStringList flags = test.AnswerFlags();
        QCOMPARE(flags[choices[0]], DefaultNames[1]);
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(flags[choices[n]], DefaultNames[1 + n]);
        for (int j = 0; j < 4; ++j) {
            QVERIFY2(test.ShowsFlagAt(j, flags[j]), qPrintable(flags[j]));
            QCOMPARE(test.Answer(j)->accessibleName(), QStringLiteral("Flag %1").arg(j + 1));
        }

        for (const int place : {choices[1], choices[0]}) {
            test.Shown().clear();
            test.Pick(place, how);
            QCOMPARE(test.Shown(), QStringList{place == choices[0] ? MessageText::RightAnswer : MessageText::TryAgain});
            for (int j = 0; j < 4; ++j)
                QCOMPARE(test.Answer(j)->isChecked(), j == place);
        }
        QCOMPARE(test.Score(), QString::fromUtf8("Alphabetic, the learning order · Find the flag · Question 2 of 13 · 0 right at the first try"));
    }

    // Finding the flag, the name to find is heard, then the four flags by what they look like,
    // each with its key; the flag picked is named by the verdict.
    void flagAnswersAreSpokenByTheirLooks()
    {
        SelfTest test;
        test.Select("optFindFlag");
        test.Start();
        test.Next();
        QStringList flags;
        int wrong = -1;
        for (int j = 0; j < 4; ++j) {
            const QString name = vexlore::Tag(*test.Answer(j));
            const QString looks = QString::fromStdString(test.Quiz().DescriptionOf(name.toStdString()));
            QVERIFY(!looks.isEmpty());
            QCOMPARE(test.Answer(j)->accessibleDescription(), looks);
            QCOMPARE(test.Answer(j)->accessibleName(), QStringLiteral("Flag %1").arg(j + 1));
            flags << QStringLiteral("%1 %2").arg(j + 1).arg(looks);
            if (name != DefaultNames[0])
                wrong = j;
        }
        QCOMPARE(test.Said(), (QStringList{"Question 1 of 13.", "Find the flag of Alberta.", flags.join("; ") + "."}));
        test.Said().clear();
        test.Answer(wrong)->click();
        QCOMPARE(test.Said().first(), "Try Again: " + vexlore::Tag(*test.Answer(wrong)) + ".");
    }

    // The direction is the window's own, from its opening to its closing: a change takes effect at
    // the next question, as the order does; Start keeps it; a window opened again names the flag.
    void directionTakesEffectAtTheNextQuestion()
    {
        SelfTest test;
        QVERIFY(test.Checked("optNameFlag"));
        QVERIFY(!test.Checked("optFindFlag"));
        test.Start();
        test.Next();
        test.Select("optFindFlag");
        QVERIFY(test.Checked("Option3"));
        QVERIFY(test.ShowsFlagOf(DefaultNames[0]));
        QVERIFY(test.Captions().contains(DefaultNames[0]));

        test.Next();
        QVERIFY(!test.HasPicture());
        QCOMPARE(test.NameShown(), DefaultNames[1]);
        QCOMPARE(test.Captions(), QStringList(4, QString()));
        test.Start();
        QVERIFY(test.Checked("optFindFlag"));
        QCOMPARE(test.NameShown(), QString());
        test.Next();
        QCOMPARE(test.NameShown(), DefaultNames[0]);

        test.Select("optNameFlag");
        test.Next();
        QVERIFY(test.ShowsFlagOf(DefaultNames[1]));
        QCOMPARE(test.NameShown(), QString());
        QStringList captions = test.Captions();
        captions.sort();
        QCOMPARE(captions, DefaultNames.mid(1, 4));
        for (int j = 0; j < 4; ++j) {
            QVERIFY(test.Answer(j)->icon().isNull());
            // A name is read with its key.
            QCOMPARE(test.Answer(j)->accessibleName(), QStringLiteral("%1, %2").arg(j + 1).arg(test.Answer(j)->text()));
        }
        QCOMPARE(test.Score(), QString::fromUtf8("Alphabetic, the learning order · Both ways · Question 2 of 13 · 0 right at the first try"));

        test.Select("optFindFlag");
        test.main.Trigger("xform3");
        test.Open();
        QVERIFY(test.Checked("optNameFlag"));
    }

    // A round asks its flags as the run asked them, whatever is chosen now, and its question about
    // Ontario, whose flag the pupil took for another, puts that one and the two flags that look
    // most like Ontario's beside it; the list stays hidden while the round asks.
    void practiceFindsTheFlagsMixedUp()
    {
        SelfTest test;
        test.Select("optFindFlag");
        test.Start();
        QString taken;
        for (int k = 0; k < 13; ++k) {
            test.Next();
            if (test.RightAnswer() == u"Ontario") {
                for (const QString& flag : test.AnswerFlags()) {
                    if (flag != u"Ontario" && taken.isEmpty())
                        taken = flag;
                }
                test.Answer(QStringLiteral("wr"));
            } else {
                test.Answer(QStringLiteral("r"));
            }
        }
        QCOMPARE(test.Score(), QStringLiteral("Alphabetic, the learning order · Find the flag: 12 of 13 right at the first try"));
        QCOMPARE(test.Listed(), QStringList{"Ontario"});
        QVERIFY(test.ListedWithPictures());

        test.Select("optNameFlag");
        test.Practise()->click();
        QCOMPARE(test.Missed(), QString::fromUtf8("Practice round 1 · Find the flag · 1 flag left"));
        QCOMPARE(test.Listed(), QStringList());
        test.Next();
        QCOMPARE(test.RightAnswer(), QStringLiteral("Ontario"));
        QCOMPARE(test.NameShown(), QStringLiteral("Ontario"));
        QVERIFY(!test.HasPicture());
        QStringList flags = test.AnswerFlags();
        flags.sort();
        QStringList expected{"Manitoba", "New Brunswick", "Ontario", taken};
        expected.sort();
        QCOMPARE(flags, expected);
        QCOMPARE(test.Score(), QString::fromUtf8("Find the flag · Question 1 of 1 · 0 right at the first try"));
        QCOMPARE(test.Listed(), QStringList());
        test.Answer(QStringLiteral("r"));
        QCOMPARE(test.Score(), QString::fromUtf8("Practice round 1 · Find the flag: 1 of 1 right at the first try"));
    }

    // The flags listed to practise: each given at least 64 x 36 pixels at the design's scale, and
    // every name starting at the same place. (Drawn from the double-size picture where the display
    // needs it: test_display_scale.)
    void listedFlagsLargeEnoughToLearnFrom()
    {
        SelfTest test;
        test.RunMissing({2, 5, 9});
        auto* list = test.Control<QListWidget>(QStringLiteral("lstMissed"));
        QCOMPARE(test.Listed(), (QStringList{"Manitoba", "Northwest Territories", "Prince Edward Island"}));
        QVERIFY(list->iconSize().width() >= 64 && list->iconSize().height() >= 36);
        QSet<int> nameStarts;
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem& item = *list->item(i);
            const QSize flag = item.icon().pixmap(list->iconSize()).deviceIndependentSize().toSize();
            QCOMPARE(flag, list->iconSize());
            // The flags of these three fill their room's width or its height.
            vexlore::FlagPictures pictures(test.app.Folder(), vexlore::FileNameKey);
            const QSize drawn = pictures.Small(item.text().toStdString(), list->iconSize(), 1).size();
            QVERIFY2(drawn.width() == 64 || drawn.height() == 36, qPrintable(item.text()));
            nameStarts << list->visualItemRect(&item).left() % list->gridSize().width();
        }
        QCOMPARE(nameStarts.size(), 1);
    }
};

QTEST_MAIN(TestSelfTest)
#include "test_self_test.moc"
