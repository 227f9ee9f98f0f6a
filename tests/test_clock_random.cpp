/*
 * Draws runs of eight floats from ClockRandom and requires the runs to differ, both after one
 * generator is seeded a second time and between two generators made one right after the other.
 */
#include "quiz_data/clock_random.h"

#include <QTest>

#include <array>

using vexlore::ClockRandom;

// The program's generator, seeded from the clock.
class TestClockRandom : public QObject {
    Q_OBJECT

private slots:
    void reseedingChangesSequence();
    void generatorsMadeTogetherDiffer();
};

void TestClockRandom::reseedingChangesSequence()
{
    ClockRandom random;
    std::array<float, 8> first{};
    std::array<float, 8> second{};
    random.SeedFromClock();
    for (float& value : first)
        value = random.Next();
    random.SeedFromClock();
    for (float& value : second)
        value = random.Next();
    QVERIFY(first != second);
}

void TestClockRandom::generatorsMadeTogetherDiffer()
{
    // SeedFromClock is not called on either one, so the two runs have to differ without an
    // explicit seeding.
    ClockRandom a;
    ClockRandom b;
    std::array<float, 8> fromA{};
    std::array<float, 8> fromB{};
    for (std::size_t i = 0; i < fromA.size(); ++i) {
        fromA[i] = a.Next();
        fromB[i] = b.Next();
    }
    QVERIFY(fromA != fromB);
}

QTEST_APPLESS_MAIN(TestClockRandom)
#include "test_clock_random.moc"
