#include "core_quiz.h"

#include "quiz_data/flash_card_core.h"
#include "quiz_data/matching_core.h"
#include "quiz_data/self_test_core.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

using vexlore::FlashCardCore;
using vexlore::MatchingCore;
using vexlore::SelfTestCore;

namespace {

// An order of the list positions with position 0 in slot 7.
const std::array<int, 14> SomeOrder{5, 9, 2, 11, 7, 12, 3, 0, 8, 1, 10, 6, 4, 0};

QString Text(const std::string& name)
{
    return QString::fromStdString(name);
}

QString OrderText(SelfTestCore::Order order)
{
    switch (order) {
    case SelfTestCore::Order::Alphabetic:
        return QStringLiteral("alphabetic");
    case SelfTestCore::Order::Random:
        return QStringLiteral("random");
    case SelfTestCore::Order::Mixed:
        break;
    }
    return QStringLiteral("mixed");
}

// A direction as one letter: "n" naming the flag, "f" finding it, "b" both (a run's or a round's).
QString DirectionText(const SelfTestCore::Direction& direction)
{
    if (!direction)
        return QStringLiteral("b");
    return *direction == QuestionDirection::FindTheFlag ? QStringLiteral("f") : QStringLiteral("n");
}

// A score line's parts: "alphabetic 5/7 of 13" (right at the first try, asked, questions).
QString ScoreText(const SelfTestCore::Score& score)
{
    return (score.order ? OrderText(*score.order) + u' ' : QString())
           + QStringLiteral("%1/%2 of %3").arg(score.count.right).arg(score.count.asked).arg(score.questions);
}

// Self Test's core and the others on one shared state, played by steps as a pupil and the
// other windows would.
struct SelfTestPlay {
    SelfTestPlay() = default;
    explicit SelfTestPlay(TableLikeness table) : likeness(std::move(table)) {}

    CoreQuiz state;
    TableLikeness likeness;
    SelfTestCore core{state.quiz, likeness};
    FlashCardCore learn1{state.quiz};
    MatchingCore learn2{state.quiz};
    // The flags the last practice round asked.
    QStringList practised;

    // The list position of `name`.
    int Position(const std::string& name) const
    {
        const auto& names = state.quiz.ProvinceNames;
        return static_cast<int>(std::find(names.begin(), names.begin() + vexlore::QuizState::ListLength, name) - names.begin());
    }

    // Plays `steps`, each a word: "S" Start, "R" the random order set to SomeOrder, "F" and "N"
    // the direction of the Nexts after it (finding the flag, naming it, as at first), "a" and "r"
    // a Next in alphabetic or random order (a guard's box closed at once, so that EndRun or
    // EndPractice follows), "r" "w" and "" (nothing) then the answers to the question asked,
    // written after a colon ("a:wr"); "P" Practise Missed and its round begun; "L1" Learn 1's
    // Start, "N1" Learn 1's alphabetic Next, "L2" Learn 2's Start and one alphabetic page.
    // A word after "?" answers a practice question: wrong first for the flags at the list
    // positions after it ("p?1,10"), right for the others. Returns what each Next gave: the list
    // position of the flag asked, "p" for a practice round's (whose order is the generator's),
    // or "end"; after "run left" or "round left" when it left them first.
    QStringList Play(const QString& steps)
    {
        QStringList played;
        for (const QString& word : steps.split(u' ', Qt::SkipEmptyParts)) {
            const QString step = word.section(u':', 0, 0).section(u'?', 0, 0);
            QString answers = word.section(u':', 1);
            if (step == u"S") {
                core.Start();
            } else if (step == u"R") {
                state.quiz.RandomOrder = SomeOrder;
            } else if (step == u"F" || step == u"N") {
                direction = step == u"F" ? QuestionDirection::FindTheFlag : QuestionDirection::NameTheFlag;
            } else if (step == u"P") {
                if (!core.Practise()) {
                    played << QStringLiteral("refused");
                    continue;
                }
                core.BeginPractice();
                practised.clear();
            } else if (step == u"L1") {
                learn1.Start();
            } else if (step == u"N1") {
                learn1.Next(true);
            } else if (step == u"L2") {
                learn2.Start();
                learn2.Next(true);
            } else {
                const SelfTestCore::Step next = core.Next(step == u"r" ? SelfTestCore::Order::Random : SelfTestCore::Order::Alphabetic,
                                                          direction);
                if (next.left == SelfTestCore::Left::Round)
                    played << QStringLiteral("round left");
                if (next.left == SelfTestCore::Left::Run)
                    played << QStringLiteral("run left");
                if (next.question && next.practice)
                    practisedAs << Text(next.question->name) + u':' + DirectionText(next.question->direction);
                else if (next.question)
                    directions += DirectionText(next.question->direction);
                if (!next.question) {
                    played << QStringLiteral("end");
                    if (next.practice)
                        core.EndPractice();
                    else
                        core.EndRun();
                } else if (next.practice) {
                    played << QStringLiteral("p");
                    practised << Text(next.question->name);
                } else {
                    played << QString::number(Position(next.question->name));
                }
                if (next.question && word.contains(u'?')) {
                    const QStringList misses = word.section(u'?', 1).split(u',', Qt::SkipEmptyParts);
                    answers = misses.contains(QString::number(Position(next.question->name))) ? QStringLiteral("wr")
                                                                                              : QStringLiteral("r");
                }
            }
            for (const QChar answer : answers)
                Answer(answer == u'r');
        }
        return played;
    }

    // Selects a right answer of the question on screen, or a wrong one, and closes its verdict.
    void Answer(bool right)
    {
        for (int place = 0; place < SelfTestCore::Answers; ++place) {
            if (core.Verdict(place) == right) {
                QCOMPARE(core.Choose(place), right);
                core.CountAnswer(right);
                return;
            }
        }
        QFAIL("no answer fits");
    }

    // The direction a run's Next asks in, and the directions the questions asked in, one letter
    // each.
    QuestionDirection direction = QuestionDirection::NameTheFlag;
    QString directions;
    // The flags practice rounds asked and the direction of each: "Yukon:f".
    QStringList practisedAs;

    // A run in list order in which every question is answered right at once but Ontario's, whose
    // wrong answers `taken` are chosen first, in turn, and which is left unanswered without them.
    void RunTakingForOntario(const QStringList& taken)
    {
        core.Start();
        for (int k = 0; k < vexlore::QuizState::ListLength; ++k) {
            const SelfTestCore::Step next = core.Next(SelfTestCore::Order::Alphabetic, QuestionDirection::NameTheFlag);
            QVERIFY(next.question);
            if (next.question->name == "Ontario") {
                for (const QString& name : taken)
                    Choose(*next.question, name.toStdString());
                if (taken.isEmpty())
                    continue;
            }
            Answer(true);
        }
    }

    // Selects the wrong answer `name` of `question`, and closes its verdict.
    void Choose(const SelfTestCore::Question& question, const std::string& name)
    {
        const auto at = std::find(question.captions.begin(), question.captions.end(), name);
        QVERIFY2(at != question.captions.end(), name.c_str());
        QVERIFY(!core.Choose(static_cast<int>(at - question.captions.begin())));
        core.CountAnswer(false);
    }

    // The next practice question, which asks Ontario, and its wrong answers, sorted.
    QStringList OntarioPractised(SelfTestCore::Question* asked = nullptr)
    {
        const SelfTestCore::Step next = core.Next(SelfTestCore::Order::Alphabetic, QuestionDirection::NameTheFlag);
        if (!next.question || !next.practice || next.question->name != "Ontario")
            return {QStringLiteral("not Ontario's practice question")};
        if (asked)
            *asked = *next.question;
        QStringList wrong;
        for (const std::string& caption : next.question->captions) {
            if (caption != next.question->name)
                wrong << Text(caption);
        }
        wrong.sort();
        return wrong;
    }

    QStringList ToPractise() const
    {
        QStringList names;
        for (const std::string& name : core.ToPractise())
            names << Text(name);
        return names;
    }

    QString LastRun() const
    {
        const auto& last = core.LastRun();
        if (!last)
            return QString();
        return OrderText(last->order) + QStringLiteral(" %1/%2").arg(last->count.right).arg(last->count.asked);
    }
};

// Thirteen questions in list order, each answered right but those at the positions in `misses`.
QString RunOf(std::initializer_list<int> misses, const QString& order = QStringLiteral("a"))
{
    QStringList steps;
    for (int k = 0; k < 13; ++k)
        steps << order + (std::find(misses.begin(), misses.end(), k) != misses.end() ? QStringLiteral(":wr") : QStringLiteral(":r"));
    return steps.join(u' ');
}

QStringList Positions(int first, int last)
{
    QStringList positions;
    for (int k = first; k <= last; ++k)
        positions << QString::number(k);
    return positions;
}

} // namespace

// Self Test's rules, without its window: the questions and their answers on the shared counter,
// and its record of a run and its practice rounds.
class TestSelfTestCore : public QObject {
    Q_OBJECT

private slots:
    void answerPlaces_data()
    {
        QTest::addColumn<bool>("random");
        QTest::addColumn<int>("question");
        // Alphabetic: the list positions of the wrong answers. Random: the slots of the
        // random order that hold them.
        QTest::addColumn<QList<int>>("wrong");

        const QList<QList<int>> alphabetic{{1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 6}, {5, 6, 7}, {6, 7, 8}, {7, 8, 9},
                                           {8, 9, 10}, {9, 10, 11}, {10, 11, 12}, {5, 6, 7}, {5, 6, 7}, {5, 6, 7}};
        const QList<QList<int>> random{{1, 3, 6}, {2, 4, 7}, {3, 5, 8}, {4, 6, 9}, {5, 7, 10}, {6, 8, 11}, {7, 9, 12},
                                       {1, 3, 6}, {1, 3, 6}, {1, 3, 6}, {1, 3, 6}, {1, 3, 6}, {1, 3, 6}};
        for (int question = 0; question < 13; ++question) {
            QTest::addRow("alphabetic %d", question) << false << question << alphabetic[question];
            QTest::addRow("random %d", question) << true << question << random[question];
        }
    }

    // Each question asks the flag at the counter moved on, with the right name at the place the
    // answer order picks first, three other names at the others, and no name twice.
    void answerPlaces()
    {
        QFETCH(bool, random);
        QFETCH(int, question);
        QFETCH(QList<int>, wrong);
        SelfTestPlay play;
        play.core.Start();
        play.state.quiz.RandomOrder = SomeOrder;
        play.state.quiz.ChoiceOrder = {2, 0, 3, 1, 0}; // made anew by a random Next
        play.state.quiz.AlphaCount = question - 1;
        const SelfTestCore::Step next = play.core.Next(random ? SelfTestCore::Order::Random : SelfTestCore::Order::Alphabetic,
                                                       QuestionDirection::NameTheFlag);

        QVERIFY(next.question);
        const auto& choices = play.state.quiz.ChoiceOrder;
        const std::string& right = random ? play.state.RandomName(question) : play.state.Name(question);
        QCOMPARE(play.state.quiz.AlphaCount, question);
        QCOMPARE(next.question->name, right);
        QCOMPARE(next.question->captions[choices[0]], right);
        for (int n = 1; n <= 3; ++n) {
            const int at = wrong[n - 1];
            QCOMPARE(next.question->captions[choices[n]], random ? play.state.RandomName(at) : play.state.Name(at));
        }
        QSet<std::string> captions(next.question->captions.begin(), next.question->captions.end());
        QCOMPARE(captions.size(), 4);
        for (int place = 0; place < SelfTestCore::Answers; ++place)
            QCOMPARE(play.core.Verdict(place), place == choices[0]);
    }

    void runs_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<QString>("score");   // the run's score line's parts at the end
        QTest::addColumn<QString>("last");    // the last run's result; empty: none
        QTest::addColumn<QStringList>("toPractise");

        QTest::newRow("all right") << "S " + RunOf({}) << Positions(0, 12) << "alphabetic 13/13 of 13" << "" << QStringList();
        QTest::newRow("misses at 2 and 5") << "S " + RunOf({1, 4}) << Positions(0, 12) << "alphabetic 11/13 of 13" << ""
                                           << QStringList{"British Columbia", "Newfoundland and Labrador"};
        QTest::newRow("seven questions, two missed")
            << "S a:r a:w a:r a:r a:wr a:r a:r" << Positions(0, 6) << "alphabetic 5/7 of 13" << "" << QStringList();
        // Only the first answer counts.
        QTest::newRow("a second answer after a miss, a wrong one after a right one")
            << "S a:r a:wr a:rw" << Positions(0, 2) << "alphabetic 2/3 of 13" << "" << QStringList();
        QTest::newRow("a question left unanswered") << "S a:r a:r a:r a a:r" << Positions(0, 4) << "alphabetic 4/5 of 13" << ""
                                                    << QStringList();
        QTest::newRow("a second answer after a miss, the last question too")
            << "S " + RunOf({}).section(u' ', 0, 0) + " a:wr a:rw " + RunOf({}).section(u' ', 3, 11) + " a:wwr"
            << Positions(0, 12) << "alphabetic 11/13 of 13" << "" << QStringList{"British Columbia", "Yukon"};
        QTest::newRow("Learn 1's Start in the middle of a whole run")
            << "S a:w a:w a:w a:w a:w a:w L1 " + RunOf({12}) << (Positions(0, 5) << "run left" << Positions(0, 12))
            << "alphabetic 12/13 of 13" << "" << QStringList{"Yukon"};
        // The last question unanswered: the Next that finds the run over ends it.
        QTest::newRow("the last question unanswered")
            << "S " + RunOf({}).section(u' ', 0, 11) + " a a" << (Positions(0, 12) << "end") << "alphabetic 12/13 of 13" << ""
            << QStringList{"Yukon"};
        QTest::newRow("Next after the run") << "S " + RunOf({3}) + " a:wr a" << (Positions(0, 12) << "end" << "end")
                                            << "alphabetic 12/13 of 13" << "" << QStringList{"New Brunswick"};
        QTest::newRow("Next before any Start") << QString(RunOf({}).section(u' ', 0, 11)) << Positions(1, 12)
                                               << "alphabetic 12/12 of 12" << "" << QStringList();
        // Learn 2's Start begins a new run, whose page leaves the counter at 4: the run begins
        // again at position 5, with 8 questions.
        QTest::newRow("Learn 2's Start in the middle of a run")
            << "S a:r a:w a:r L2 a:r" << (Positions(0, 2) << "run left" << "5") << "alphabetic 1/1 of 8" << "" << QStringList();
        // Learn 1's Start sets the counter back: the run begins again at the first flag, never
        // asks a flag twice, and never has more than thirteen questions.
        QTest::newRow("Learn 1's Start in the middle of a run")
            << "S a:w a:w a:w L1 a:r" << (Positions(0, 2) << "run left" << "0") << "alphabetic 1/1 of 13" << "" << QStringList();
        QTest::newRow("Learn 1's Start and Next in the middle of a run")
            << "S a:w a:w L1 N1 N1 a:r" << QStringList{"0", "1", "run left", "2"} << "alphabetic 1/1 of 11" << "" << QStringList();
        // Learn 1's Next moves the counter on: the flags it showed count as the run's.
        QTest::newRow("Learn 1's Next in the middle of a run")
            << "S a:r a:r N1 N1 a:r" << QStringList{"0", "1", "4"} << "alphabetic 3/3 of 11" << "" << QStringList();
        QTest::newRow("random") << "S R " + RunOf({0, 7, 8}, QStringLiteral("r")) << QStringList{"5", "9", "2", "11", "7", "12", "3", "0", "8", "1", "10", "6", "4"}
                                << "random 10/13 of 13" << "" << QStringList{"Northwest Territories", "Alberta", "Ontario"};
        QTest::newRow("mixed") << "S R a:r r:r a:w" << QStringList{"0", "9", "2"} << "mixed 2/3 of 13" << "" << QStringList();
        // After Start the run's result stays as the last run's until the next run's first answer.
        QTest::newRow("Start after a run") << "S " + RunOf({2}) + " S a" << (Positions(0, 12) << "0") << "alphabetic 0/1 of 13"
                                           << "alphabetic 12/13" << QStringList();
        QTest::newRow("the next run's first answer") << "S " + RunOf({2}) + " S a:w" << (Positions(0, 12) << "0")
                                                     << "alphabetic 0/1 of 13" << "" << QStringList();
        // A practice round lasts until the shared counter moves under it: then Next goes on from
        // the counter as a run's. Start ends it too.
        const QString unanswered = QString(RunOf({})).replace(QStringLiteral(":r"), QString());
        QTest::newRow("Learn 1's Start during a practice round")
            << "S " + unanswered + " a P p L1 a" << (Positions(0, 12) << "end" << "p" << "round left" << "0")
            << "alphabetic 0/1 of 13" << "alphabetic 0/13" << QStringList();
        QTest::newRow("Start during a practice round") << "S " + RunOf({1}) + " P p S a" << (Positions(0, 12) << "p" << "0")
                                                       << "alphabetic 0/1 of 13" << "alphabetic 12/13" << QStringList();
        // After another window's Start, Practise Missed is refused and the old run left: Next
        // asks the flag after the counter, as it would without the button.
        QTest::newRow("Practise Missed after Learn 1's Start and three flags")
            << "S " + RunOf({1}) + " L1 N1 N1 N1 P a" << (Positions(0, 12) << "refused" << "3") << "alphabetic 0/1 of 10"
            << "alphabetic 12/13" << QStringList();
        QTest::newRow("Practise Missed after Learn 2's Start") << "S " + RunOf({1}) + " L2 P a"
                                                               << (Positions(0, 12) << "refused" << "5")
                                                               << "alphabetic 0/1 of 8" << "alphabetic 12/13" << QStringList();
        // A question after a finished run begins a new one, as another window's Start does.
        QTest::newRow("Learn 1's Start after a run") << "S " + RunOf({2}) + " L1 a" << (Positions(0, 12) << "run left" << "0")
                                                     << "alphabetic 0/1 of 13" << "alphabetic 12/13" << QStringList();
    }

    // A run's questions on the shared counter, its score and result, its flags to practise and
    // the last run's result.
    void runs()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, played);
        QFETCH(QString, score);
        QFETCH(QString, last);
        QFETCH(QStringList, toPractise);
        SelfTestPlay play;
        QCOMPARE(play.Play(steps), played);
        QCOMPARE(ScoreText(play.core.RunScore()), score);
        QCOMPARE(play.LastRun(), last);
        QCOMPARE(play.ToPractise(), toPractise);
        QVERIFY(!play.core.Practising());
    }

    void practice_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<QString>("score"); // the round's score line's parts; empty: no round on
        QTest::addColumn<QStringList>("practised");
        QTest::addColumn<QStringList>("toPractise"); // "all": the whole list

        const QStringList run = Positions(0, 12);
        const QString missing3 = "S " + RunOf({1, 4, 10});
        const QStringList missed3{"British Columbia", "Newfoundland and Labrador", "Quebec"};
        QTest::newRow("a round of three") << missing3 + " P p?1,10 p?1,10 p?1,10" << (run + QStringList{"p", "p", "p"})
                                          << "1/3 of 3" << missed3 << QStringList{"British Columbia", "Quebec"};
        QTest::newRow("its count on the way") << missing3 + " P p?1,4,10 p:r" << (run + QStringList{"p", "p"}) << "1/2 of 3"
                                              << QStringList() << missed3;
        QTest::newRow("Next after the round") << missing3 + " P p p p a" << (run + QStringList{"p", "p", "p", "end"})
                                              << "0/3 of 3" << missed3 << missed3;
        // Each round asks only the flags still missed after the round before, in the run's order.
        QTest::newRow("a second round") << missing3 + " P p?10,1 p?10,1 p?10,1 P p?10 p?10"
                                        << (run + QStringList{"p", "p", "p", "p", "p"}) << "1/2 of 2"
                                        << QStringList{"British Columbia", "Quebec"} << QStringList{"Quebec"};
        QTest::newRow("none still missed") << missing3 + " P p? p? p?" << (run + QStringList{"p", "p", "p"}) << "3/3 of 3"
                                           << missed3 << QStringList();
        // The round's last question unanswered: the Next that finds the round over ends it.
        QTest::newRow("the last question unanswered") << "S " + RunOf({1}) + " P p p" << (run + QStringList{"p", "end"})
                                                      << "0/1 of 1" << QStringList{"British Columbia"}
                                                      << QStringList{"British Columbia"};
        // Learn 1's Next moves nothing at the end of a run: the round goes on.
        QTest::newRow("Learn 1's Next during the round") << "S " + QString(RunOf({})).replace(QStringLiteral(":r"), QString()) + " a P p N1 p"
                                                         << (run + QStringList{"end", "p", "p"}) << "0/2 of 13"
                                                         << QStringList() << QStringList{"all"};
    }

    // Practice rounds after a finished run: each asks the flags still to practise once, in an
    // order of its own, with its own count, and moves no shared value.
    void practice()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, played);
        QFETCH(QString, score);
        QFETCH(QStringList, practised);
        QFETCH(QStringList, toPractise);
        SelfTestPlay play;
        const qsizetype practise = steps.indexOf(QStringLiteral(" P "));
        const QStringList before = play.Play(steps.left(practise));
        auto& quiz = play.state.quiz;
        const auto shared = std::tuple(quiz.AlphaCount, quiz.RandomCount, quiz.RandomOrder, quiz.ChoiceOrder, quiz.OrdersMade());
        QCOMPARE(before + play.Play(steps.mid(practise)), played);
        QCOMPARE(ScoreText(play.core.PracticeScore()), score);
        QStringList asked = play.practised;
        if (!practised.isEmpty()) {
            asked.sort();
            QCOMPARE(asked, practised);
        }
        if (toPractise == QStringList{"all"}) {
            toPractise.clear();
            for (int k = 0; k < vexlore::QuizState::ListLength; ++k)
                toPractise << Text(play.state.Name(k));
        }
        QCOMPARE(play.ToPractise(), toPractise);
        QVERIFY(play.core.Practising());
        if (!steps.contains(u"N1"))
            QVERIFY(std::tuple(quiz.AlphaCount, quiz.RandomCount, quiz.RandomOrder, quiz.ChoiceOrder, quiz.OrdersMade()) == shared);
    }

    void directions_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("asked");          // the run's questions: "n" naming, "f" finding the flag
        QTest::addColumn<QString>("run");            // the run's direction; "b" both
        QTest::addColumn<QStringList>("practisedAs"); // the flags a round asked and the direction of each
        QTest::addColumn<QString>("round");          // the round's direction; empty: no round

        QTest::newRow("naming, as always") << "S a:r a:r" << "nn" << "n" << QStringList() << "";
        QTest::newRow("finding") << "S F a:r a:w r:r" << "fff" << "f" << QStringList() << "";
        // The choice takes effect at the next question, as the order does.
        QTest::newRow("both in one run") << "S a:r F a:r" << "nf" << "b" << QStringList() << "";
        QTest::newRow("a round asks as its run did, whatever the choice now")
            << "S F " + RunOf({1}) + " N P p" << QString(13, u'f') << "f" << QStringList{"British Columbia:f"} << "f";
        // Each flag as the run asked it.
        QTest::newRow("a round of flags asked both ways")
            << "S a:wr F " + RunOf({1}).section(u' ', 1) + " P p p" << "n" + QString(12, u'f') << "b"
            << QStringList{"Alberta:n", "British Columbia:f"} << "b";
    }

    // A question asks the way the Next that asked it was told, a run and a round name the ways
    // they asked, and a practice question asks its flag the way the run asked it.
    void directions()
    {
        QFETCH(QString, steps);
        QFETCH(QString, asked);
        QFETCH(QString, run);
        QFETCH(QStringList, practisedAs);
        QFETCH(QString, round);
        SelfTestPlay play;
        play.Play(steps);
        QCOMPARE(play.directions, asked);
        QCOMPARE(DirectionText(play.core.RunScore().direction), run);
        QCOMPARE(DirectionText(play.core.Run().direction), run);
        play.practisedAs.sort();
        QCOMPARE(play.practisedAs, practisedAs);
        if (!round.isEmpty())
            QCOMPARE(DirectionText(play.core.PracticeScore().direction), round);
    }

    void practiceWrongAnswers_data()
    {
        QTest::addColumn<QStringList>("taken");   // the names chosen for Ontario in the run, in turn
        QTest::addColumn<QStringList>("near");    // the flags near Ontario's: "Name=distance"; others far
        QTest::addColumn<QStringList>("wrong");   // the wrong answers of its practice question, sorted
        QTest::addColumn<bool>("all");            // whether those are all three, or one more is drawn

        const QStringList redEnsign{"Manitoba=0.1", "New Brunswick=0.2", "Alberta=0.3"};
        QTest::newRow("the two most like it, then one at random")
            << QStringList() << redEnsign << QStringList{"Manitoba", "New Brunswick"} << false;
        QTest::newRow("the flag taken for it, then the two most like it")
            << QStringList{"Quebec"} << redEnsign << QStringList{"Manitoba", "New Brunswick", "Quebec"} << true;
        QTest::newRow("taken for it and most like it, once")
            << QStringList{"Quebec"} << QStringList{"Quebec=0.05", "Manitoba=0.1", "New Brunswick=0.2"}
            << QStringList{"Manitoba", "Quebec"} << false;
        QTest::newRow("three taken for it leave no room for looks")
            << QStringList{"Saskatchewan", "Prince Edward Island", "Quebec"} << redEnsign
            << QStringList{"Prince Edward Island", "Quebec", "Saskatchewan"} << true;
        QTest::newRow("of flags as near, the first in the list")
            << QStringList() << QStringList{"Yukon=0.1", "Alberta=0.1", "Manitoba=0.1"} << QStringList{"Alberta", "Manitoba"}
            << false;
    }

    // A practice question's wrong answers: the names the pupil chose for its flag, then the two
    // flags that look most like it, then others; four different names.
    void practiceWrongAnswers()
    {
        QFETCH(QStringList, taken);
        QFETCH(QStringList, near);
        QFETCH(QStringList, wrong);
        QFETCH(bool, all);
        std::map<std::pair<std::string, std::string>, double> table;
        for (const QString& entry : near)
            table[{"Ontario", entry.section(u'=', 0, 0).toStdString()}] = entry.section(u'=', 1).toDouble();
        SelfTestPlay play{TableLikeness(table)};
        play.RunTakingForOntario(taken);
        QStringList confusions;
        for (const std::string& name : play.core.ConfusionsOf("Ontario"))
            confusions << Text(name);
        QCOMPARE(confusions, taken);
        QCOMPARE(play.ToPractise(), QStringList{"Ontario"});
        QVERIFY(play.core.Practise());
        play.core.BeginPractice();

        const QStringList answers = play.OntarioPractised();
        QCOMPARE(answers.size(), 3);
        QCOMPARE(QSet<QString>(answers.begin(), answers.end()).size(), 3);
        QVERIFY(!answers.contains(QStringLiteral("Ontario")));
        if (all) {
            QCOMPARE(answers, wrong);
        } else {
            for (const QString& name : wrong)
                QVERIFY2(answers.contains(name), qPrintable(answers.join(u',')));
        }
    }

    // The flag taken in a practice round joins those of the run for the next round; a new run
    // begins with none.
    void confusionsOfARoundAndANewRun()
    {
        SelfTestPlay play{TableLikeness({{{"Ontario", "Alberta"}, 0.1}, {{"Ontario", "British Columbia"}, 0.2}})};
        play.RunTakingForOntario({QStringLiteral("Prince Edward Island")});
        QVERIFY(play.core.Practise());
        play.core.BeginPractice();
        SelfTestCore::Question question;
        QCOMPARE(play.OntarioPractised(&question), (QStringList{"Alberta", "British Columbia", "Prince Edward Island"}));
        play.Choose(question, "Alberta");
        play.Answer(true);
        QCOMPARE(play.core.Next(SelfTestCore::Order::Alphabetic, QuestionDirection::NameTheFlag).question, std::nullopt);
        play.core.EndPractice();
        QStringList confusions;
        for (const std::string& name : play.core.ConfusionsOf("Ontario"))
            confusions << Text(name);
        QCOMPARE(confusions, (QStringList{"Prince Edward Island", "Alberta"}));

        play.core.Start();
        QVERIFY(play.core.ConfusionsOf("Ontario").empty());
    }

    void listed_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("listed");
        const QString missing2 = "S " + RunOf({1, 10});
        const QStringList missed{"British Columbia", "Quebec"};
        QTest::newRow("after the run") << missing2 << missed;
        QTest::newRow("a round begun") << missing2 + " P" << QStringList();
        QTest::newRow("a round asking") << missing2 + " P p?1,10" << QStringList();
        QTest::newRow("the round over") << missing2 + " P p?1,10 p?1,10" << missed;
        QTest::newRow("the round over, one learned") << missing2 + " P p?10 p?10" << QStringList{"Quebec"};
        QTest::newRow("another round asking") << missing2 + " P p?1,10 p?1,10 P p?1,10" << QStringList();
    }

    // The flags a list shows: those to practise, but none while a round asks them.
    void listed()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, listed);
        SelfTestPlay play;
        play.Play(steps);
        QStringList names;
        for (const std::string& name : play.core.Listed())
            names << Text(name);
        QCOMPARE(names, listed);
    }
};

QTEST_GUILESS_MAIN(TestSelfTestCore)
#include "test_self_test_core.moc"
