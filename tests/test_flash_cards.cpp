#include "learn1_driver.h"
#include "message_texts.h"

#include "platform/failure_report.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>

using vexlore::MDIForm1;

namespace {

} // namespace

// Learn 1, the flash cards.
class TestFlashCards : public QObject {
    Q_OBJECT

private slots:
    void opensCleared()
    {
        Learn1 learn1;
        // Option1 shows names and Option3 takes the alphabetic order; these are the choices a
        // newly opened window has, so later tests select only what differs.
        QVERIFY(learn1.Control<QRadioButton>("Option1")->isChecked());
        QVERIFY(learn1.Control<QRadioButton>("Option3")->isChecked());
        QVERIFY(!learn1.HasPicture());
        QCOMPARE(learn1.Name(), QString());
        // Position 12 is the last of the thirteen, so a list loaded only in part would fail here.
        QCOMPARE(QString::fromStdString(learn1.Quiz().ProvinceNames[12]), DefaultNames[12]);
    }

    void startClearsThenTells()
    {
        Learn1 learn1;
        learn1.Start();
        // Drops the message of the first Start, so the list compared below holds only what the
        // second one says.
        learn1.Shown().clear();
        // Two Nexts put a name and a picture on screen and move the alphabetic counter to 1.
        // Without them the second Start would have nothing to clear or reset.
        learn1.Next();
        learn1.Next();
        const auto orderBefore = learn1.Quiz().RandomOrder;

        // Optional, so that a message that never came (no value) differs from one that came before
        // the window was cleared (false).
        std::optional<bool> clearedWhenTold;
        // The callback looks at the window at the moment the message is shown. A check after Start
        // returned could not tell clearing before the message from clearing after it.
        learn1.main.fake.messages.onShow = [&](const QString&) {
            clearedWhenTold = !learn1.HasPicture() && learn1.Name().isEmpty();
        };
        learn1.Start();

        QCOMPARE(learn1.Shown(), QStringList{MessageText::ClickOnNext});
        QCOMPARE(clearedWhenTold, std::optional<bool>(true));
        QCOMPARE(learn1.Quiz().AlphaCount, -1);
        QCOMPARE(learn1.Quiz().RandomCount, -1);
        QVERIFY(learn1.Quiz().RandomOrder != orderBefore); // a new order; equal by chance once in 6e9
    }

    void fullRun_data()
    {
        QTest::addColumn<bool>("random");
        QTest::addColumn<QString>("guard");
        QTest::newRow("alphabetic") << false << MessageText::EndOfRun;
        QTest::newRow("random") << true << MessageText::EndOfRandomRun;
    }

    // A run shows each of the thirteen flags once, in the mode's order, then only the guard.
    void fullRun()
    {
        QFETCH(bool, random);
        QFETCH(QString, guard);
        Learn1 learn1;
        if (random)
            learn1.Select("Option4");
        learn1.Start();

        QStringList seen;
        for (int k = 0; k < 13; ++k) {
            learn1.Next();
            // Start left the counter at -1, so Next number k, counted from 0, shows position k of
            // the mode's order. If RandomOrder[0] were 5, the first random flag would be
            // DefaultNames[5].
            const int position = random ? learn1.Quiz().RandomOrder[k] : k;
            QCOMPARE(learn1.Name(), DefaultNames[position]);
            QVERIFY(learn1.HasPicture());
            seen << learn1.Name();
        }
        // Sorting removes the order of the run. Equality with the full list then proves that no
        // flag was repeated or missed; it relies on DefaultNames being in sorted order itself.
        seen.sort();
        QCOMPARE(seen, DefaultNames);

        const QPixmap lastPicture = learn1.Control<QLabel>("Image2")->pixmap();
        const QString lastName = learn1.Name();
        const int alpha = learn1.Quiz().AlphaCount;
        const int rand = learn1.Quiz().RandomCount;
        learn1.Shown().clear();
        // Two Nexts past the end, because a counter that still moved or wrapped round might only
        // show its effect on the second.
        learn1.Next();
        learn1.Next();
        QCOMPARE(learn1.Shown(), (QStringList{guard, guard}));
        QCOMPARE(learn1.Name(), lastName);
        // Equal cache keys mean the label still holds the same pixmap, not a reloaded copy that
        // merely looks the same.
        QCOMPARE(learn1.Control<QLabel>("Image2")->pixmap().cacheKey(), lastPicture.cacheKey());
        // The finished mode's counter stays at 12 and the other at -1, so the guard must return
        // before anything moves on.
        QCOMPARE(learn1.Quiz().AlphaCount, alpha);
        QCOMPARE(learn1.Quiz().RandomCount, rand);
    }

    void hiddenNameIsSetAndShownOnRequest()
    {
        Learn1 learn1;
        learn1.Start();
        learn1.Select("Option2");
        learn1.Next();
        QVERIFY(!learn1.NameVisible());
        // The name is set even while hidden, so Command3 has only to reveal it and needs no
        // lookup.
        QCOMPARE(learn1.Name(), DefaultNames[0]);

        learn1.Click("Command3");
        QVERIFY(learn1.NameVisible());
        // Revealing a name is for the current card only: the hide option stays selected, and the
        // next card hides its name again.
        QVERIFY(learn1.Control<QRadioButton>("Option2")->isChecked());

        learn1.Next();
        QVERIFY(!learn1.NameVisible());
        learn1.Select("Option1");
        learn1.Next();
        QVERIFY(learn1.NameVisible());
        // Three Nexts give position 2, so revealing the name did not move the counter.
        QCOMPARE(learn1.Name(), DefaultNames[2]);
    }

    void nextAndShowNameAreSpoken_data()
    {
        QTest::addColumn<bool>("nameShown");
        QTest::addColumn<QStringList>("said");
        const QString alberta = "Blue, with a shield: a red cross above snowy mountains, green hills and golden wheat.";
        QTest::newRow("name shown") << true << QStringList{"Flag 1 of 13: Alberta.", alberta, "Alberta."};
        QTest::newRow("name hidden") << false << QStringList{"Flag 1 of 13, name hidden.", alberta, "Alberta."};
    }

    // The place, the name unless it is hidden, and what the flag looks like; Show Name says the
    // name. The picture carries the description as well, and the focus waits on Next after Start.
    void nextAndShowNameAreSpoken()
    {
        QFETCH(bool, nameShown);
        QFETCH(QStringList, said);
        Learn1 learn1;
        if (!nameShown)
            learn1.Select("Option2");
        learn1.Start();
        QCOMPARE(learn1.form->focusWidget(), learn1.Control<QPushButton>("Command2"));
        QVERIFY(learn1.Said().isEmpty());
        learn1.Next();
        learn1.Click("Command3");
        QCOMPARE(learn1.Said(), said);
        QCOMPARE(learn1.Control<QLabel>("Image2")->accessibleDescription(), said[1].chopped(1));
        QCOMPARE(learn1.Control<QLabel>("Image2")->accessibleName(), QString("Flag"));
    }

    void pictureShowsAtItsOwnSizeFromTheCorner()
    {
        Learn1 learn1;
        auto* image = learn1.Control<QLabel>("Image2");
        const QPoint corner = image->pos();
        learn1.Start();
        learn1.Next();
        QCOMPARE(image->size(), image->pixmap().size());
        QCOMPARE(image->pos(), corner);
        // Alberta is the first flag after Start. Comparing with the size of the file itself rules
        // out scaling that the label and its pixmap would share.
        QCOMPARE(image->pixmap().size(), QImage(learn1.app.FilePath("Pennox/Alberta.bmp")).size());
    }

    void reopeningKeepsTheRun()
    {
        Learn1 learn1;
        learn1.Select("Option2");
        learn1.Select("Option4");
        learn1.Start();
        learn1.Next();
        learn1.Next();
        const auto order = learn1.Quiz().RandomOrder;

        learn1.main.Trigger("xForm2");
        learn1.Open();

        QVERIFY(learn1.Control<QRadioButton>("Option1")->isChecked());
        QVERIFY(learn1.Control<QRadioButton>("Option3")->isChecked());
        QVERIFY(!learn1.HasPicture());
        QCOMPARE(learn1.Name(), QString());
        QCOMPARE(learn1.Quiz().RandomCount, 1);
        QCOMPARE(learn1.Quiz().RandomOrder, order);
        // Reopening put the mode back to alphabetic, so random has to be chosen again. Its counter
        // was kept at 1, and Next therefore shows order[2].
        learn1.Select("Option4");
        learn1.Next();
        QCOMPARE(learn1.Name(), DefaultNames[order[2]]);
    }

    void progressLine_data()
    {
        // What happens before the flags are counted: "S" Start, "R" Random mode, "N" a Next,
        // "2" Learn 2's Start and one alphabetic page, "3" Self Test's Start, "7" Self Test's
        // Start and seven questions, "X" this window closed and opened again; then the progress
        // line after each of the Nexts that follow.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("nexts");
        QTest::addColumn<QStringList>("lines");

        const auto flags = [](int first, int last) {
            QStringList lines;
            for (int k = first; k <= last; ++k)
                lines << QStringLiteral("Flag %1 of 13").arg(k);
            return lines;
        };
        // The places themselves, after other windows too, are test_flash_card_core's.
        QTest::newRow("alphabetic run") << "S" << 14 << (flags(1, 13) << "Flag 13 of 13");
        QTest::newRow("random run") << "RS" << 13 << flags(1, 13);
        QTest::newRow("window closed and opened again") << "SNNNX" << 2 << flags(4, 5);
        // Self Test has shown the first seven flags: the run goes on with the eighth.
        QTest::newRow("counter moved on by Self Test") << "7" << 6 << flags(8, 13);
    }

    // "Flag k of n": the place of the flag on screen among all the run really shows.
    void progressLine()
    {
        QFETCH(QString, before);
        QFETCH(int, nexts);
        QFETCH(QStringList, lines);
        Learn1 learn1;
        // The window of the moment: closing and opening it again makes a new one.
        const auto progress = [&learn1] { return learn1.Control<QLabel>("lblProgress")->text(); };
        QCOMPARE(progress(), QString());
        for (const QChar step : before) {
            if (step == u'S') {
                learn1.Start();
                QCOMPARE(progress(), QString());
            } else if (step == u'R') {
                learn1.Select("Option4");
            } else if (step == u'N') {
                learn1.Next();
            } else if (step == u'X') {
                learn1.main.Trigger("xForm2");
                learn1.Open();
            } else {
                // This branch serves 2, 3 and 7. The first opens Learn 2, whose start button is
                // Command4; the other two open Self Test, where it is Command1.
                const bool learn2 = step == u'2';
                learn1.main.Trigger(learn2 ? "mnufield2" : "xself");
                QWidget* other = learn1.main.Current()->widget();
                other->findChild<QPushButton*>(learn2 ? "Command4" : "Command1")->click();
                // Command2 is clicked once for 2, seven times for 7 and not at all for 3, which
                // tests the effect of Start alone.
                for (int k = 0; k < (learn2 ? 1 : step.digitValue() == 7 ? 7 : 0); ++k)
                    other->findChild<QPushButton*>("Command2")->click();
                learn1.main.Trigger(learn2 ? "xform1" : "xform3");
            }
        }
        QStringList shown;
        for (int k = 0; k < nexts; ++k) {
            learn1.Next();
            shown << progress();
        }
        QCOMPARE(shown, lines);
    }

};

QTEST_MAIN(TestFlashCards)
#include "test_flash_cards.moc"
