/*
 * Feeds fixed draws to the shuffle and checks the resulting order slot by slot. Each data row
 * pairs a script with its expected order, whose length also sets how many slots are shuffled.
 */
#include "scripted_random.h"

#include "quiz_data/shuffle.h"

#include <QList>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

using vexlore::ScriptedRandom;

// The scan-and-drop shuffle, on scripted draws.
class TestShuffle : public QObject {
    Q_OBJECT

private slots:
    void shuffleFollowsScript_data();
    void shuffleFollowsScript();
};

void TestShuffle::shuffleFollowsScript_data()
{
    QTest::addColumn<QList<float>>("script");
    QTest::addColumn<QList<int>>("expected");

    const float justBelowOne = std::nextafter(1.0f, 0.0f);
    QTest::newRow("one slot") << QList<float>{0.7f} << QList<int>{0};
    // With four slots, 0.5 gives 2, 0.0 gives 0, 0.9 gives 3 and 0.3 gives 1; the second and third
    // 0.5 repeat slot 2 and add nothing.
    QTest::newRow("repeats dropped") << QList<float>{0.5f, 0.5f, 0.0f, 0.9f, 0.5f, 0.3f} << QList<int>{2, 0, 3, 1};
    QTest::newRow("first draw 0") << QList<float>{0.0f, 0.0f, 0.99f, 0.3f, 0.6f} << QList<int>{0, 3, 1, 2};
    QTest::newRow("1 out of range counts as the last") << QList<float>{1.0f, 0.0f, 1.0f, 0.4f}
                                                       << QList<int>{2, 0, 1};
    QTest::newRow("just below 1, two slots") << QList<float>{justBelowOne, justBelowOne, 0.0f} << QList<int>{1, 0};
    QList<float> thirteen{justBelowOne, justBelowOne};
    QList<int> thirteenExpected{12};
    for (int i = 0; i < 12; ++i) {
        // Aims at the middle of slot i, so rounding cannot tip the draw into a neighbour: i = 0
        // gives 0.5 / 13, about 0.038.
        thirteen.append((static_cast<float>(i) + 0.5f) / 13.0f);
        thirteenExpected.append(i);
    }
    QTest::newRow("just below 1, thirteen slots") << thirteen << thirteenExpected;
}

void TestShuffle::shuffleFollowsScript()
{
    QFETCH(QList<float>, script);
    QFETCH(QList<int>, expected);

    ScriptedRandom random({script.begin(), script.end()});
    std::array<int, 16> order{};
    // 77 is no valid slot, so any write past the first n entries shows up in the last check.
    order.fill(77);
    const auto n = static_cast<std::size_t>(expected.size());
    vexlore::Shuffle(random, std::span(order).first(n));

    QCOMPARE(QList<int>(order.begin(), order.begin() + expected.size()), expected);
    // Dropped repeats count as draws too, so the script must be used up exactly.
    QCOMPARE(random.Draws(), static_cast<std::size_t>(script.size()));
    QCOMPARE(random.Seedings(), 0);
    QVERIFY(std::all_of(order.begin() + expected.size(), order.end(), [](int slot) { return slot == 77; }));
}

QTEST_APPLESS_MAIN(TestShuffle)
#include "test_shuffle.moc"
