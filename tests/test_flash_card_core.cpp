#include "core_quiz.h"

#include "quiz_data/flash_card_core.h"
#include "quiz_data/matching_core.h"
#include "quiz_data/self_test_core.h"

#include <QString>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <variant>

using vexlore::FlashCardCore;

namespace {

// What one Next gave: the flag's place, or the guard ("end" for the alphabetic counter's,
// "random end" for the random one's). Checks on the way that the flag is the one at that place of
// the mode's order.
QString Played(const CoreQuiz& state, bool alphabetic, const std::variant<FlashCardCore::Card, FlashCardCore::Guard>& next)
{
    if (const auto* guard = std::get_if<FlashCardCore::Guard>(&next))
        return *guard == FlashCardCore::Guard::RunEnded ? QStringLiteral("end") : QStringLiteral("random end");
    const FlashCardCore::Card& card = std::get<FlashCardCore::Card>(next);
    const std::string& expected = alphabetic ? state.Name(card.place - 1) : state.RandomName(card.place - 1);
    if (card.name != expected)
        return QStringLiteral("%1 is not %2").arg(QString::fromStdString(card.name), QString::fromStdString(expected));
    return QString::number(card.place);
}

} // namespace

// Learn 1's rules, without its window: the places of a run's flags on the shared counters, and
// the guards.
class TestFlashCardCore : public QObject {
    Q_OBJECT

private slots:
    void nexts_data()
    {
        // The steps: "S" Start, "a" and "r" a Next in alphabetic or random mode, "=A,R" the
        // counters set as another window left them, "2" Learn 2's Start and one alphabetic page,
        // "3" Self Test's Start, "7" Self Test's Start and seven questions. Then what each Next
        // gave, and the counters at the end.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<int>("alphaCount");
        QTest::addColumn<int>("randomCount");

        const auto places = [](int first, int last) {
            QStringList list;
            for (int k = first; k <= last; ++k)
                list << QString::number(k);
            return list;
        };
        QTest::newRow("alphabetic run") << "S" + QString(15, u'a') << (places(1, 13) << "end" << "end") << 12 << -1;
        QTest::newRow("random run") << "S" + QString(15, u'r') << (places(1, 13) << "random end" << "random end") << -1 << 12;
        // The guard is the finished counter's, whatever mode is selected.
        QTest::newRow("alphabetic run, then random selected")
            << "S" + QString(13, u'a') + "r" << (places(1, 13) << "end") << 12 << -1;
        QTest::newRow("random run, then alphabetic selected")
            << "S" + QString(13, u'r') + "a" << (places(1, 13) << "random end") << -1 << 12;
        // The run shows list positions 1 to 12: the first is left out.
        QTest::newRow("Next before any Start") << QString(13, u'a') << (places(2, 13) << "end") << 12 << 0;
        QTest::newRow("random, Next before any Start") << QString(13, u'r') << (places(2, 13) << "random end") << 0 << 12;
        // Each mode goes on from its own counter.
        QTest::newRow("modes keep their own counters") << "Saaarra" << QStringList{"1", "2", "3", "1", "2", "4"} << 3 << 1;
        // A counter another window moved past the list stops Next, and nothing moves.
        QTest::newRow("alphabetic counter past the end") << "=16,-1a" << QStringList{"end"} << 16 << -1;
        QTest::newRow("random counter past the end") << "=-1,13r" << QStringList{"random end"} << -1 << 13;
        QTest::newRow("random counter past the end, alphabetic selected") << "=3,12a" << QStringList{"random end"} << 3 << 12;
        // Both at the end: the random counter's guard, in either mode.
        QTest::newRow("both counters at the end") << "=12,12ar" << QStringList{"random end", "random end"} << 12 << 12;
        QTest::newRow("counter moved on by another window") << "S=6,-1aa" << QStringList{"8", "9"} << 8 << -1;
        // Self Test has shown the first seven flags: the run goes on with the eighth.
        QTest::newRow("counter moved on by Self Test") << "7aaaaaa" << places(8, 13) << 12 << -1;
        // Learn 2's Start sets the counters to 0 and its page moves the alphabetic one to 4: the
        // run goes on at the sixth flag.
        QTest::newRow("counter moved by Learn 2") << "Saaa2aaa" << QStringList{"1", "2", "3", "6", "7", "8"} << 7 << 0;
        // Another window's Start sets the counters back: the run begins again.
        QTest::newRow("new run after another window's Start") << "S" + QString(13, u'a') + "3aa" << (places(1, 13) << "1" << "2")
                                                              << 1 << -1;
    }

    void nexts()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, played);
        QFETCH(int, alphaCount);
        QFETCH(int, randomCount);
        CoreQuiz state;
        FlashCardCore core(state.quiz);
        vexlore::MatchingCore learn2(state.quiz);
        const TableLikeness likeness;
        vexlore::SelfTestCore selfTest(state.quiz, likeness);
        QStringList seen;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QChar step = steps[i];
            if (step == u'S') {
                core.Start();
            } else if (step == u'2') {
                learn2.Start();
                learn2.Next(true);
            } else if (step == u'3' || step == u'7') {
                selfTest.Start();
                for (int k = 0; k < (step == u'7' ? 7 : 0); ++k)
                    selfTest.Next(vexlore::SelfTestCore::Order::Alphabetic, QuestionDirection::NameTheFlag);
            } else if (step == u'=') {
                const qsizetype end = steps.indexOf(QRegularExpression(QStringLiteral("[a-zS]")), i);
                const QStringList counters = steps.mid(i + 1, end - i - 1).split(u',');
                state.quiz.AlphaCount = counters[0].toInt();
                state.quiz.RandomCount = counters[1].toInt();
                i = end - 1;
            } else {
                const bool alphabetic = step == u'a';
                seen << Played(state, alphabetic, core.Next(alphabetic));
            }
        }
        QCOMPARE(seen, played);
        QCOMPARE(state.quiz.AlphaCount, alphaCount);
        QCOMPARE(state.quiz.RandomCount, randomCount);
    }

    // Start makes a new order, and both counters stand before the first flag.
    void startMakesANewOrder()
    {
        CoreQuiz state;
        FlashCardCore core(state.quiz);
        core.Next(true);
        core.Next(false);
        const int orders = state.quiz.OrdersMade();
        core.Start();
        QCOMPARE(state.quiz.OrdersMade(), orders + 1);
        QCOMPARE(state.quiz.AlphaCount, -1);
        QCOMPARE(state.quiz.RandomCount, -1);
    }
};

QTEST_GUILESS_MAIN(TestFlashCardCore)
#include "test_flash_card_core.moc"
