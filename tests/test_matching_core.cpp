#include "core_quiz.h"

#include "quiz_data/flash_card_core.h"
#include "quiz_data/matching_core.h"
#include "quiz_data/self_test_core.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <variant>

using vexlore::FlashCardCore;
using vexlore::MatchingCore;

namespace {

// Plays `steps` on a Learn 2 core over `state`, each a word: "S" Start, "a" and "r" a Next in
// alphabetic or random mode, "=A,R" the counters set as another window left them, "L1" Learn 1's
// Start, "T5" and "T6" Self Test's Start and that many questions, "f0" to "f3" a pick of the flag of that slot, "n0" to "n3" a pick of the name button
// that carries that slot's name, "f5" and "n5" the no-pick slots. Returns what each Next and
// pick gave: a page's place and the first entry it read ("2@4": page 2 from list position or
// random slot 4), "end" or "random end" for a guard; "-" for a pick that did nothing, "w" a wrong
// try, "m" a match, taken away as the window does once its box is closed, "M" one that ended the
// run. A page whose names are not those its counter reads, or picks not kept in the shared
// slots, say so.
QStringList Play(CoreQuiz& state, MatchingCore& core, const QString& steps)
{
    QStringList played;
    FlashCardCore learn1(state.quiz);
    const TableLikeness likeness;
    vexlore::SelfTestCore selfTest(state.quiz, likeness);
    MatchingCore::Page page;
    for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
        if (step == u"S") {
            core.Start();
        } else if (step == u"L1") {
            learn1.Start();
        } else if (step.startsWith(u'T')) {
            selfTest.Start();
            for (int k = 0; k < step.mid(1).toInt(); ++k)
                selfTest.Next(vexlore::SelfTestCore::Order::Alphabetic, QuestionDirection::NameTheFlag);
        } else if (step.startsWith(u'=')) {
            const QStringList counters = step.mid(1).split(u',');
            state.quiz.AlphaCount = counters[0].toInt();
            state.quiz.RandomCount = counters[1].toInt();
        } else if (step == u"a" || step == u"r") {
            const bool alphabetic = step == u"a";
            const int counter = alphabetic ? state.quiz.AlphaCount : state.quiz.RandomCount;
            const std::variant<MatchingCore::Page, MatchingCore::Guard> next = core.Next(alphabetic);
            if (const auto* guard = std::get_if<MatchingCore::Guard>(&next)) {
                played << (*guard == MatchingCore::Guard::RunEnded ? QStringLiteral("end") : QStringLiteral("random end"));
                continue;
            }
            page = std::get<MatchingCore::Page>(next);
            const int first = std::max(counter, 0);
            bool asRead = true;
            for (int i = 0; i < MatchingCore::SlotsPerPage; ++i) {
                const std::string& name = alphabetic ? state.Name(first + i) : state.RandomName(first + i);
                asRead = asRead && page.names[i] == name && page.nameButtons[i] == state.quiz.ChoiceOrder[i];
            }
            played << QStringLiteral("%1@%2").arg(page.place).arg(first) + (asRead ? QString() : QStringLiteral(" not as read"));
        } else {
            const int index = step.mid(1).toInt();
            const bool flag = step.startsWith(u'f');
            const int button = index == vexlore::QuizState::NoPick ? index : page.nameButtons.at(index);
            const MatchingCore::Pick pick = flag ? core.PickFlag(index) : core.PickName(button);
            if (state.quiz.PickedFlag != pick.flag || state.quiz.PickedName != pick.name)
                played << QStringLiteral("picks not shared");
            switch (pick.kind) {
            case MatchingCore::Pick::Kind::Nothing:
                played << QStringLiteral("-");
                break;
            case MatchingCore::Pick::Kind::WrongTry:
                played << QStringLiteral("w");
                break;
            case MatchingCore::Pick::Kind::Match:
                played << (core.TakeAway(pick.flag, pick.name) ? QStringLiteral("M") : QStringLiteral("m"));
                break;
            }
        }
    }
    return played;
}

// The picks that match every pair of a page, each name before its flag.
const QString MatchPage = QStringLiteral(" n0 f0 n1 f1 n2 f2 n3 f3");

} // namespace

// Learn 2's rules, without its window: the pages of a run on the shared counters and their
// guards, the picks, and the wrong pairs counted.
class TestMatchingCore : public QObject {
    Q_OBJECT

private slots:
    void pages_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<int>("alphaCount");
        QTest::addColumn<int>("randomCount");
        QTest::newRow("alphabetic run") << "S a a a a a" << QStringList{"1@0", "2@4", "3@8", "end", "end"} << 12 << 0;
        QTest::newRow("random run") << "S r r r r" << QStringList{"1@0", "2@4", "3@8", "random end"} << 0 << 12;
        // Each mode goes on from its own counter, through its own three pages.
        QTest::newRow("modes mixed") << "S a a r r" << QStringList{"1@0", "2@4", "1@0", "2@4"} << 8 << 8;
        // Three alphabetic pages end the run in both modes.
        QTest::newRow("alphabetic run over, random selected") << "S a a a r" << QStringList{"1@0", "2@4", "3@8", "end"} << 12 << 0;
        // Another window left the counter after the fifth flag, or the sixth: the page from there
        // is the second, as it holds more of the second page's flags than of the third's.
        QTest::newRow("counter moved to 4") << "=4,-1 a a a" << QStringList{"2@4", "3@8", "end"} << 12 << -1;
        QTest::newRow("counter moved to 5") << "=5,-1 a a a" << QStringList{"2@5", "3@9", "end"} << 13 << -1;
        QTest::newRow("counter moved by Self Test to 4") << "T5 a a a" << QStringList{"2@4", "3@8", "end"} << 12 << -1;
        QTest::newRow("counter moved by Self Test to 5") << "T6 a a a" << QStringList{"2@5", "3@9", "end"} << 13 << -1;
        // Next from the counters as another window left them: never outside the list or order.
        QTest::newRow("as the program starts") << "a" << QStringList{"1@0"} << 4 << 0;
        QTest::newRow("alphabetic at -1") << "=-1,-1 a" << QStringList{"1@0"} << 4 << -1;
        QTest::newRow("random at -1") << "=-1,-1 r" << QStringList{"1@0"} << -1 << 4;
        QTest::newRow("alphabetic at 9, up to the last name") << "=9,0 a" << QStringList{"3@9"} << 13 << 0;
        QTest::newRow("random at 9, up to the last entry") << "=0,9 r" << QStringList{"3@9"} << 0 << 13;
        QTest::newRow("alphabetic at 10") << "=10,0 a" << QStringList{"end"} << 10 << 0;
        QTest::newRow("random at 10") << "=0,10 r" << QStringList{"random end"} << 0 << 10;
        QTest::newRow("random while alphabetic is at 10") << "=10,0 r" << QStringList{"1@0"} << 10 << 4;
        QTest::newRow("random while alphabetic is at the end") << "=12,0 r" << QStringList{"end"} << 12 << 0;
        // Learn 1's Start sets the counters back after a whole run: a new run begins.
        QTest::newRow("new run after Learn 1's Start") << "S a a a L1 a a" << QStringList{"1@0", "2@4", "3@8", "1@0", "2@4"} << 8 << -1;
    }

    // Next's page from the shared counters, its place among the run's three, and the guards.
    void pages()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, played);
        QFETCH(int, alphaCount);
        QFETCH(int, randomCount);
        CoreQuiz state;
        MatchingCore core(state.quiz);
        QCOMPARE(Play(state, core, steps), played);
        QCOMPARE(state.quiz.AlphaCount, alphaCount);
        QCOMPARE(state.quiz.RandomCount, randomCount);
        QCOMPARE(state.quiz.PickedFlag, vexlore::QuizState::NoPick);
        QCOMPARE(state.quiz.PickedName, vexlore::QuizState::NoPick);
    }

    void picks_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<int>("wrongTries"); // on the page at the end
        QTest::addColumn<int>("runTries");   // in the run at the end; -1: none to show

        QTest::newRow("no page yet") << "S f0 n0" << QStringList{"-", "-"} << 0 << -1;
        QTest::newRow("a page, nothing picked") << "S a" << QStringList{"1@0"} << 0 << 0;
        // A flag and wrong names are wrong tries; its own name is a match; then the matched name
        // stays picked and pairs with nothing, until a name still to match is picked.
        QTest::newRow("wrong tries of the page")
            << "S a f0 n1 n2 n0 f3 n1" << QStringList{"1@0", "-", "w", "w", "m", "-", "w"} << 3 << 3;
        // The same wrong pair again is one wrong try, whichever pick repeats it; a new wrong
        // pair still counts.
        QTest::newRow("the flag picked again after a wrong name")
            << "S a f0 n1 f0 f0" << QStringList{"1@0", "-", "w", "-", "-"} << 1 << 1;
        QTest::newRow("a wrong pair tried again after another")
            << "S a f0 n1 n2 n1 f2 f0 n3" << QStringList{"1@0", "-", "w", "w", "-", "w", "-", "w"} << 4 << 4;
        QTest::newRow("the same wrong pair on the next page")
            << "S a f0 n1 a f0 n1" << QStringList{"1@0", "-", "w", "2@4", "-", "w"} << 1 << 2;
        QTest::newRow("name first, then flag") << "S a n2 f2" << QStringList{"1@0", "-", "m"} << 0 << 0;
        // The no-pick slots pair nothing.
        QTest::newRow("no-pick slots") << "S a f5 n0 n5 f0" << QStringList{"1@0", "-", "-", "-", "-"} << 0 << 0;
        // A new page starts its count again; the run's goes on.
        QTest::newRow("next page") << "S a f0 n1 a" << QStringList{"1@0", "-", "w", "2@4"} << 0 << 1;
        // Next takes the picks back: a pick on the new page pairs with nothing.
        QTest::newRow("picks taken back by Next") << "S a f0 a n0" << QStringList{"1@0", "-", "2@4", "-"} << 0 << 0;
        // The run's last pair ends the run, on the last page of its mode.
        QTest::newRow("the run's last pair")
            << "S a a a n1 f0 n0 n1 f1 n2 f2 n3 f3"
            << QStringList{"1@0", "2@4", "3@8", "-", "w", "m", "-", "m", "-", "m", "-", "M"} << 1 << 1;
        QTest::newRow("no wrong try in the run") << "S a" + MatchPage + " a" + MatchPage + " a" + MatchPage
            << QStringList{"1@0", "-", "m", "-", "m", "-", "m", "-", "m", "2@4", "-", "m", "-", "m", "-", "m", "-", "m",
                           "3@8", "-", "m", "-", "m", "-", "m", "-", "M"}
            << 0 << 0;
        QTest::newRow("a random run's last pair")
            << "S r r r" + MatchPage << QStringList{"1@0", "2@4", "3@8", "-", "m", "-", "m", "-", "m", "-", "M"} << 0 << 0;
        QTest::newRow("a page's last pair, pages left") << "S a" + MatchPage
            << QStringList{"1@0", "-", "m", "-", "m", "-", "m", "-", "m"} << 0 << 0;
        // After a random run's guard the pairs left can still be matched.
        QTest::newRow("pairs left after the random run's end")
            << "S r r r n0 f0 r n1 f1 n2 f2 n3 f3"
            << QStringList{"1@0", "2@4", "3@8", "-", "m", "random end", "-", "m", "-", "m", "-", "M"} << 0 << 0;
        // Another window's Start begins a new run: the tries before it are not the new run's.
        QTest::newRow("another window's Start in between")
            << "S a f0 n1 n2 L1 a f0 n1" << QStringList{"1@0", "-", "w", "w", "1@0", "-", "w"} << 1 << 1;
        QTest::newRow("Start") << "S a f0 n1 S" << QStringList{"1@0", "-", "w"} << 0 << -1;
    }

    // What each pick leads to, and the wrong tries counted on the page and in the run.
    void picks()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, played);
        QFETCH(int, wrongTries);
        QFETCH(int, runTries);
        CoreQuiz state;
        MatchingCore core(state.quiz);
        QCOMPARE(Play(state, core, steps), played);
        QCOMPARE(core.WrongTries(), wrongTries);
        QCOMPARE(core.RunWrongTries().value_or(-1), runTries);
    }

    // Start begins a run from the list's beginning, with a new order and new places for the names.
    void startBeginsANewRun()
    {
        CoreQuiz state;
        MatchingCore core(state.quiz);
        core.Next(true);
        core.PickFlag(1);
        const int orders = state.quiz.OrdersMade();
        core.Start();
        QCOMPARE(state.quiz.OrdersMade(), orders + 1);
        QCOMPARE(state.quiz.AlphaCount, 0);
        QCOMPARE(state.quiz.RandomCount, 0);
        QCOMPARE(state.quiz.PickedFlag, vexlore::QuizState::NoPick);
        QCOMPARE(state.quiz.PickedName, vexlore::QuizState::NoPick);
    }
};

QTEST_GUILESS_MAIN(TestMatchingCore)
#include "test_matching_core.moc"
