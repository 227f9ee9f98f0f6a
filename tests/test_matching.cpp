#include "form_driver.h"
#include "message_texts.h"

#include "exercises/matching.h"
#include "platform/failure_report.h"
#include "widgets/control_state.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>

using vexlore::MDIForm1;

namespace {

// Learn 2 opened from the main menu of a program started on the default data (on a copy of it,
// for a test that changes it).
class Learn2 : public FormDriver<vexlore::Form1> {
public:
    explicit Learn2(AppFixture::Use use = AppFixture::ReadOnly) : FormDriver("mnufield2", true, use) {}

    QLabel* Image(int i) const { return Control<QLabel>(QStringLiteral("Image1_%1").arg(i)); }
    QRadioButton* Flag(int i) const { return Control<QRadioButton>(QStringLiteral("Option1_%1").arg(i)); }
    QLabel* Label(int i) const { return Control<QLabel>(QStringLiteral("Label1_%1").arg(i)); }
    QRadioButton* NameButton(int j) const { return Control<QRadioButton>(QStringLiteral("Option2_%1").arg(j)); }
    QGroupBox* Frame() const { return Control<QGroupBox>(QStringLiteral("Frame1")); }

    // The name button that carries the name of slot i's flag.
    QRadioButton* NameOf(int slot) { return NameButton(Quiz().ChoiceOrder[slot]); }

    QString Tag(int i) const { return vexlore::Tag(*Image(i)); }
    QStringList PageNames() const { return {Tag(0), Tag(1), Tag(2), Tag(3)}; }

    // Whether slot i shows the flag picture of `name`.
    bool ShowsFlagOf(int i, const QString& name) const
    {
        const QImage expected(app.FilePath(QStringLiteral("Pennox/%1.bmp").arg(name)));
        const QImage shown = Image(i)->pixmap().toImage();
        return !expected.isNull() && shown.convertToFormat(QImage::Format_RGB32) == expected.convertToFormat(QImage::Format_RGB32);
    }

    void Start() { Control<QPushButton>(QStringLiteral("Command4"))->click(); }
    void Next() { Control<QPushButton>(QStringLiteral("Command2"))->click(); }
    void Mode(bool random) { Control<QRadioButton>(random ? QStringLiteral("Option4") : QStringLiteral("Option3"))->click(); }

    // A user's click on an option button's indicator; only a shown button can be clicked.
    static void Click(QRadioButton* button)
    {
        QVERIFY2(button->isVisible(), qPrintable(button->objectName()));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
    }

    // A user's click, or a tap on a touch screen, where slot i's flag picture sits: given to the
    // program's window at that place, as the display gives it, so that where the picture is
    // hidden it reaches whatever shows there instead.
    void ClickPicture(int i, bool tap)
    {
        QWidget* frame = main.window.get();
        const QPoint at = Image(i)->mapTo(frame, QPoint(20, 20));
        if (tap) {
            QTest::touchEvent(frame, TouchScreen()).press(0, at, frame);
            QTest::touchEvent(frame, TouchScreen()).release(0, at, frame);
        } else {
            QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {}, at);
        }
    }

    // Everything a pick could change, in one text: the boxes shown, the picks, the counts, and
    // each slot's flag button, name label and name button, and where the focus is.
    QString Snapshot()
    {
        QStringList lines{Shown().join(u','),
                          QStringLiteral("picks %1 %2").arg(Quiz().PickedFlag).arg(Quiz().PickedName),
                          Control<QLabel>("lblWrongTries")->text(), Control<QLabel>("lblRunTries")->text()};
        for (int i = 0; i < 4; ++i) {
            lines << QStringLiteral("%1 %2 %3 %4 %5").arg(i).arg(Flag(i)->isVisible()).arg(Flag(i)->isChecked())
                         .arg(Label(i)->isVisible() ? Label(i)->text() : QStringLiteral("-")).arg(NameOf(i)->isVisible());
        }
        const QWidget* focus = QApplication::focusWidget();
        lines << (focus ? focus->objectName() : QStringLiteral("no focus"));
        return lines.join(u'\n');
    }

    // Makes the program's window the active one, where the focus is given and kept.
    void Activate()
    {
        main.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.window.get()));
    }

private:
    static QPointingDevice* TouchScreen()
    {
        static QPointingDevice* const device = QTest::createTouchDevice();
        return device;
    }
};

} // namespace

// Learn 2, matching flags and names.
class TestMatching : public QObject {
    Q_OBJECT

private slots:
    void opensWithOnlyTheHeadingTheModeAndTheButtons()
    {
        Learn2 learn2;
        QCOMPARE(learn2.main.Current()->widget(), learn2.form);
        QCOMPARE(QString::fromStdString(learn2.Quiz().ProvinceNames[12]), DefaultNames[12]);

        QVERIFY(learn2.Frame()->isHidden());
        for (int i = 0; i < 4; ++i) {
            QVERIFY(learn2.Flag(i)->isHidden());
            QVERIFY(learn2.Label(i)->isHidden());
            QVERIFY(learn2.NameButton(i)->isHidden());
            QVERIFY(learn2.Image(i)->isVisible());
            QVERIFY(learn2.Image(i)->pixmap().isNull());
        }
        QVERIFY(learn2.Control<QLabel>("Label2")->isVisible());
        QVERIFY(learn2.Control<QRadioButton>("Option3")->isChecked());

        // The no-pick slots exist and can never match a province name.
        QVERIFY(learn2.Image(5)->pixmap().isNull());
        QCOMPARE(learn2.Tag(5), QString());
        QVERIFY(learn2.NameButton(5)->isHidden());
        QCOMPARE(learn2.NameButton(5)->text(), QStringLiteral("Option2"));
    }

    void startClearsTheWindowBeforeItTells()
    {
        Learn2 learn2;
        learn2.Start();
        learn2.Next();
        Learn2::Click(learn2.Flag(0));
        Learn2::Click(learn2.NameOf(0));
        Learn2::Click(learn2.Flag(1));
        Learn2::Click(learn2.NameOf(2));
        const QStringList page = learn2.PageNames();
        QStringList captions;
        for (int j = 0; j < 4; ++j)
            captions << learn2.NameButton(j)->text();
        learn2.Shown().clear();

        std::optional<bool> clearedWhenTold;
        learn2.main.fake.messages.onShow = [&](const QString&) {
            bool cleared = learn2.Frame()->isHidden();
            for (int i = 0; i < 4; ++i) {
                cleared = cleared && learn2.Image(i)->isHidden() && learn2.Flag(i)->isHidden()
                          && learn2.Label(i)->text().isEmpty() && !learn2.NameButton(i)->isChecked();
            }
            clearedWhenTold = cleared;
        };
        learn2.Start();

        QCOMPARE(learn2.Shown(), QStringList{MessageText::ClickOnNext});
        QCOMPARE(clearedWhenTold, std::optional<bool>(true));
        QCOMPARE(learn2.Quiz().AlphaCount, 0);
        QCOMPARE(learn2.Quiz().RandomCount, 0);
        QCOMPARE(learn2.Quiz().PickedFlag, 5);
        QCOMPARE(learn2.Quiz().PickedName, 5);
        // What Start does not touch stays, out of sight.
        QVERIFY(!learn2.Label(0)->isHidden());
        QVERIFY(learn2.Flag(1)->isChecked());
        QCOMPARE(learn2.PageNames(), page);
        for (int j = 0; j < 4; ++j)
            QCOMPARE(learn2.NameButton(j)->text(), captions[j]);
    }

    void fullRun_data()
    {
        QTest::addColumn<bool>("random");
        QTest::newRow("alphabetic") << false;
        QTest::newRow("random") << true;
    }

    // Three pages of four flags, each with its names in the run's places, then only the end message.
    void fullRun()
    {
        QFETCH(bool, random);
        Learn2 learn2;
        learn2.Mode(random);
        learn2.Start();
        learn2.Shown().clear();
        const auto order = learn2.Quiz().RandomOrder;
        const int& counter = random ? learn2.Quiz().RandomCount : learn2.Quiz().AlphaCount;

        QStringList seen;
        for (int page = 0; page < 3; ++page) {
            learn2.Next();
            QVERIFY(learn2.Frame()->isVisible());
            for (int i = 0; i < 4; ++i) {
                const int k = page * 4 + i;
                const QString name = DefaultNames[random ? order[k] : k];
                QCOMPARE(learn2.Tag(i), name);
                QCOMPARE(learn2.NameOf(i)->text(), name);
                QVERIFY2(learn2.ShowsFlagOf(i, name), qPrintable(name));
                QVERIFY(learn2.Image(i)->isVisible());
                QVERIFY(learn2.Flag(i)->isVisible());
                QVERIFY(learn2.NameButton(i)->isVisible());
                QVERIFY(!learn2.NameButton(i)->isChecked());
                seen << name;
            }
            QCOMPARE(counter, 4 * (page + 1));
            QCOMPARE(learn2.Quiz().PickedFlag, 5);
        }
        QVERIFY(learn2.Shown().isEmpty());
        QStringList allButThirteenth = DefaultNames;
        allButThirteenth.removeAt(random ? order[12] : 12);
        seen.sort();
        QCOMPARE(seen, allButThirteenth);

        const QStringList lastPage = learn2.PageNames();
        learn2.Next();
        QCOMPARE(learn2.Shown(), QStringList{MessageText::EndOfRun});
        QCOMPARE(learn2.PageNames(), lastPage);
        QCOMPARE(counter, 12);
    }

    void matchingInEitherOrder_data()
    {
        QTest::addColumn<bool>("flagFirst");
        QTest::addColumn<int>("slot");
        QTest::newRow("flag, then name") << true << 1;
        QTest::newRow("name, then flag") << false << 3;
    }

    // A right pair says "Corect" while both buttons still show, then writes the name beside the
    // flag and takes both buttons away.
    void matchingInEitherOrder()
    {
        QFETCH(bool, flagFirst);
        QFETCH(int, slot);
        Learn2 learn2;
        learn2.Start();
        learn2.Next();
        learn2.Shown().clear();
        const int j = learn2.Quiz().ChoiceOrder[slot];
        const QString name = learn2.Tag(slot);

        std::optional<bool> unchangedWhenTold;
        learn2.main.fake.messages.onShow = [&](const QString&) {
            unchangedWhenTold = learn2.Label(slot)->isHidden() && learn2.Label(slot)->text().isEmpty()
                                && learn2.Flag(slot)->isVisible() && learn2.NameButton(j)->isVisible();
        };
        Learn2::Click(flagFirst ? learn2.Flag(slot) : learn2.NameButton(j));
        QVERIFY(learn2.Shown().isEmpty());
        Learn2::Click(flagFirst ? learn2.NameButton(j) : learn2.Flag(slot));

        QCOMPARE(learn2.Shown(), QStringList{MessageText::PairFound});
        QCOMPARE(unchangedWhenTold, std::optional<bool>(true));
        QVERIFY(learn2.Label(slot)->isVisible());
        QCOMPARE(learn2.Label(slot)->text(), name);
        QVERIFY(learn2.Flag(slot)->isHidden());
        QVERIFY(learn2.NameButton(j)->isHidden());
        QCOMPARE(learn2.Quiz().PickedFlag, slot);
        QCOMPARE(learn2.Quiz().PickedName, j);
        for (int i = 0; i < 4; ++i) {
            if (i != slot) {
                QVERIFY(learn2.Flag(i)->isVisible());
                QVERIFY(learn2.NameOf(i)->isVisible());
                QVERIFY(learn2.Label(i)->isHidden());
            }
        }
    }

    void matchKeepsTheFocusInTheWindow_data()
    {
        QTest::addColumn<bool>("flagLast");
        QTest::newRow("name clicked last") << false;
        QTest::newRow("flag clicked last") << true;
    }

    // The clicked button goes away after the message box has closed, before the frame is active
    // again; the focus must move on within this window, not to another one.
    void matchKeepsTheFocusInTheWindow()
    {
        QFETCH(bool, flagLast);
        Learn2 learn2;
        learn2.Start();
        learn2.Next();
        learn2.main.fake.messages.onShow = [](const QString&) {
            QWidget box;
            box.show();
            box.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&box));
        };
        Learn2::Click(flagLast ? learn2.NameOf(0) : learn2.Flag(0));
        Learn2::Click(flagLast ? learn2.Flag(0) : learn2.NameOf(0));
        QCOMPARE(learn2.Shown(), (QStringList{MessageText::ClickOnNext, MessageText::PairFound}));

        learn2.main.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(learn2.main.window.get()));
        learn2.main.Settle();
        QCOMPARE(learn2.main.Current(), learn2.main.window->Window(MDIForm1::Child::Learn2));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && learn2.form->isAncestorOf(focus) && focus->isVisible());
    }

    void wrongPairIsSilentAndThePicksStayAfterAMatch()
    {
        Learn2 learn2;
        learn2.Start();
        learn2.Next();
        learn2.Shown().clear();

        Learn2::Click(learn2.NameOf(1));
        Learn2::Click(learn2.Flag(0));
        QVERIFY(learn2.Shown().isEmpty());
        QVERIFY(learn2.Flag(0)->isVisible() && learn2.NameOf(1)->isVisible() && learn2.Label(0)->isHidden());
        // Each group keeps its own selection: the flags, the names and the mode.
        QVERIFY(learn2.Flag(0)->isChecked());
        QVERIFY(learn2.NameOf(1)->isChecked());
        QVERIFY(learn2.Control<QRadioButton>("Option3")->isChecked());
        Learn2::Click(learn2.Flag(3));
        QVERIFY(!learn2.Flag(0)->isChecked());
        QVERIFY(learn2.NameOf(1)->isChecked());
        QVERIFY(learn2.Control<QRadioButton>("Option3")->isChecked());
        Learn2::Click(learn2.Flag(0));

        // Another name is compared with the flag still picked.
        Learn2::Click(learn2.NameOf(0));
        QCOMPARE(learn2.Shown(), QStringList{MessageText::PairFound});

        // The matched name stays picked: another flag is compared with it and finds nothing.
        Learn2::Click(learn2.Flag(2));
        QCOMPARE(learn2.Shown(), QStringList{MessageText::PairFound});
        QVERIFY(learn2.Flag(2)->isVisible());
        Learn2::Click(learn2.NameOf(2));
        QCOMPARE(learn2.Shown(), (QStringList{MessageText::PairFound, MessageText::PairFound}));
        QCOMPARE(learn2.Label(2)->text(), learn2.Tag(2));
    }

    void pictureClickPicksItsFlag_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("tap");
        for (int slot = 0; slot < 4; ++slot) {
            QTest::addRow("flag %d, clicked", slot + 1) << slot << false;
            QTest::addRow("flag %d, tapped", slot + 1) << slot << true;
        }
    }

    // A click or a tap on a flag's picture picks that flag as a click on its button does: the
    // button is selected and has the focus, beside a wrong name it is a wrong try, and beside
    // its own name it is "Corect" and the name is written beside the flag.
    void pictureClickPicksItsFlag()
    {
        QFETCH(int, slot);
        QFETCH(bool, tap);
        Learn2 learn2;
        learn2.Activate();
        learn2.Start();
        learn2.Next();
        learn2.Shown().clear();
        const int other = (slot + 1) % 4;
        auto* tries = learn2.Control<QLabel>("lblWrongTries");

        Learn2::Click(learn2.NameOf(slot));
        learn2.ClickPicture(other, tap);
        QVERIFY(learn2.Shown().isEmpty());
        QCOMPARE(learn2.Quiz().PickedFlag, other);
        QVERIFY(learn2.Flag(other)->isChecked());
        QCOMPARE(QApplication::focusWidget(), learn2.Flag(other));
        QCOMPARE(tries->text(), QStringLiteral("1 wrong try"));

        std::optional<bool> pickedWhenTold;
        learn2.main.fake.messages.onShow = [&](const QString&) {
            pickedWhenTold = learn2.Flag(slot)->isChecked() && !learn2.Flag(other)->isChecked()
                             && learn2.Flag(slot)->isVisible() && learn2.Label(slot)->isHidden();
        };
        learn2.ClickPicture(slot, tap);
        QCOMPARE(learn2.Shown(), QStringList{MessageText::PairFound});
        QCOMPARE(pickedWhenTold, std::optional<bool>(true));
        QCOMPARE(learn2.Quiz().PickedFlag, slot);
        QVERIFY(learn2.Label(slot)->isVisible());
        QCOMPARE(learn2.Label(slot)->text(), learn2.Tag(slot));
        QVERIFY(learn2.Flag(slot)->isHidden());
        QVERIFY(learn2.NameOf(slot)->isHidden());
        QCOMPARE(tries->text(), QStringLiteral("1 wrong try"));
        // The focus went on with the pick, as it does from the button, to a flag still to pick.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && focus->parentWidget() == learn2.Flag(slot)->parentWidget() && focus->isVisible());
    }

    void pictureWithoutItsButtonPicksNothing_data()
    {
        // What took the flag button away: "pair" its pair matched; "page" every pair of the page
        // matched, this one last; "start" Start, which also hides the pictures.
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("slot");
        QTest::newRow("pair taken away") << "pair" << 2;
        QTest::newRow("page done") << "page" << 3;
        QTest::newRow("pictures hidden by Start") << "start" << 1;
    }

    // Where its flag button is gone, a flag's picture, or the place where it was, picks nothing.
    // After a match the pair's name is still picked, so a pick of its flag would say "Corect"
    // again.
    void pictureWithoutItsButtonPicksNothing()
    {
        QFETCH(QString, after);
        QFETCH(int, slot);
        Learn2 learn2;
        learn2.Activate();
        learn2.Start();
        learn2.Next();
        for (int i = 0; i < 4; ++i) {
            if (after == QStringLiteral("page") || i == slot) {
                Learn2::Click(learn2.NameOf(i));
                Learn2::Click(learn2.Flag(i));
            }
        }
        if (after == QStringLiteral("start")) {
            learn2.Start();
            QVERIFY(learn2.Image(slot)->isHidden());
        } else {
            QVERIFY(learn2.Image(slot)->isVisible());
        }
        QVERIFY(learn2.Flag(slot)->isHidden());
        const QString before = learn2.Snapshot();

        for (const bool tap : {false, true}) {
            learn2.ClickPicture(slot, tap);
            QCOMPARE(learn2.Snapshot(), before);
        }
    }

    void modesGoOnFromTheirOwnCounters()
    {
        Learn2 learn2;
        learn2.Start();
        learn2.Next();
        learn2.Next();
        QCOMPARE(learn2.PageNames(), DefaultNames.mid(4, 4));
        learn2.Mode(true);
        learn2.Next();
        const auto order = learn2.Quiz().RandomOrder;
        QCOMPARE(learn2.PageNames(), (QStringList{DefaultNames[order[0]], DefaultNames[order[1]], DefaultNames[order[2]], DefaultNames[order[3]]}));
        learn2.Mode(false);
        learn2.Next();
        QCOMPARE(learn2.PageNames(), DefaultNames.mid(8, 4));

        Learn2::Click(learn2.Flag(0));
        Learn2::Click(learn2.NameOf(0));
        Learn2::Click(learn2.NameOf(1));
        learn2.Shown().clear();

        // Three alphabetic pages end the run in both modes; nothing changes but the picks.
        learn2.Next();
        learn2.Mode(true);
        learn2.Next();
        QCOMPARE(learn2.Shown(), (QStringList{MessageText::EndOfRun, MessageText::EndOfRun}));
        QCOMPARE(learn2.PageNames(), DefaultNames.mid(8, 4));
        QCOMPARE(learn2.Label(0)->text(), DefaultNames[8]);
        QVERIFY(learn2.NameOf(1)->isChecked());
        QCOMPARE(learn2.Quiz().PickedName, 5);
        QCOMPARE(learn2.Quiz().AlphaCount, 12);
        QCOMPARE(learn2.Quiz().RandomCount, 4);
    }

    // After the last random page Next empties the labels and unselects the names before it tells;
    // the flags stay and the pairs left can still be matched.
    void endOfRandomRunKeepsTheRemainingPairsPlayable()
    {
        Learn2 learn2;
        learn2.Mode(true);
        learn2.Start();
        for (int page = 0; page < 3; ++page)
            learn2.Next();
        Learn2::Click(learn2.Flag(0));
        Learn2::Click(learn2.NameOf(0));
        Learn2::Click(learn2.Flag(1));
        Learn2::Click(learn2.NameOf(2));
        const QStringList page = learn2.PageNames();
        learn2.Shown().clear();

        std::optional<bool> emptiedWhenTold;
        learn2.main.fake.messages.onShow = [&](const QString&) {
            bool emptied = learn2.Frame()->isVisible();
            for (int i = 0; i < 4; ++i)
                emptied = emptied && learn2.Label(i)->text().isEmpty() && !learn2.NameButton(i)->isChecked();
            emptiedWhenTold = emptied;
        };
        learn2.Next();
        learn2.main.fake.messages.onShow = nullptr;

        QCOMPARE(learn2.Shown(), QStringList{MessageText::EndOfRun});
        QCOMPARE(emptiedWhenTold, std::optional<bool>(true));
        QCOMPARE(learn2.PageNames(), page);
        QVERIFY(!learn2.Label(0)->isHidden());
        QVERIFY(learn2.Flag(0)->isHidden());
        QVERIFY(learn2.Flag(1)->isChecked());
        QCOMPARE(learn2.Quiz().PickedFlag, 5);

        // The flag button kept its selection; clicking it again picks it.
        Learn2::Click(learn2.NameOf(1));
        QCOMPARE(learn2.Shown(), QStringList{MessageText::EndOfRun});
        Learn2::Click(learn2.Flag(1));
        QCOMPARE(learn2.Shown(), (QStringList{MessageText::EndOfRun, MessageText::PairFound}));
        QCOMPARE(learn2.Label(1)->text(), page[1]);
    }

    void flagSelectionOnTheNextPage_data()
    {
        QTest::addColumn<bool>("random");
        QTest::newRow("alphabetic page") << false;
        QTest::newRow("random page") << true;
    }

    // A new page opens with no flag selected, as no flag is picked: a flag left selected would
    // look picked while clicking its name did nothing.
    void flagSelectionOnTheNextPage()
    {
        QFETCH(bool, random);
        Learn2 learn2;
        learn2.Mode(random);
        learn2.Start();
        learn2.Next();
        Learn2::Click(learn2.Flag(2));
        learn2.Next();
        learn2.Shown().clear();

        for (int i = 0; i < 4; ++i)
            QVERIFY(!learn2.Flag(i)->isChecked());
        QCOMPARE(learn2.Quiz().PickedFlag, 5);
        Learn2::Click(learn2.NameOf(2));
        QVERIFY(learn2.Shown().isEmpty());
        Learn2::Click(learn2.Flag(2));
        QCOMPARE(learn2.Shown(), QStringList{MessageText::PairFound});
    }

    void reopeningGoesOnWithTheRun()
    {
        Learn2 learn2;
        learn2.Start();
        learn2.Next();
        const auto choices = learn2.Quiz().ChoiceOrder;
        learn2.Mode(true);

        learn2.main.Trigger("xform1");
        QVERIFY(!learn2.main.window->Window(MDIForm1::Child::Learn2));
        learn2.Open();
        QVERIFY(learn2.Control<QRadioButton>("Option3")->isChecked());
        QVERIFY(learn2.Frame()->isHidden());

        learn2.Next();
        QCOMPARE(learn2.Quiz().ChoiceOrder, choices);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(learn2.Tag(i), DefaultNames[4 + i]);
            QCOMPARE(learn2.NameButton(choices[i])->text(), DefaultNames[4 + i]);
        }

        // After a finished run a reopened window tells at once.
        learn2.Next();
        learn2.main.Trigger("xform1");
        learn2.Open();
        learn2.Shown().clear();
        learn2.Next();
        QCOMPARE(learn2.Shown(), QStringList{MessageText::EndOfRun});
        QVERIFY(learn2.Frame()->isHidden());
    }

    void nextFromCountersLeftByAnotherWindow_data()
    {
        QTest::addColumn<int>("alphaCount");
        QTest::addColumn<int>("randomCount");
        QTest::addColumn<bool>("random");
        QTest::addColumn<int>("first"); // the first entry the page reads; -1: refused
        // Every counter's page and guard is test_matching_core's; here, what the window shows.
        QTest::newRow("as the program starts") << 0 << 0 << false << 0;
        QTest::newRow("random at 9, up to the last entry") << 0 << 9 << true << 9;
        QTest::newRow("alphabetic at 10") << 10 << 0 << false << -1;
        QTest::newRow("random at 10") << 0 << 10 << true << -1;
    }

    // No Start here: Next works from the counters as another window left them, and never reads
    // outside the list or the random order.
    void nextFromCountersLeftByAnotherWindow()
    {
        QFETCH(int, alphaCount);
        QFETCH(int, randomCount);
        QFETCH(bool, random);
        QFETCH(int, first);
        Learn2 learn2;
        learn2.Quiz().AlphaCount = alphaCount;
        learn2.Quiz().RandomCount = randomCount;
        learn2.Mode(random);
        learn2.Next();

        QVERIFY(learn2.main.fake.messages.failures.isEmpty());
        if (first < 0) {
            QCOMPARE(learn2.Shown(), QStringList{MessageText::EndOfRun});
            QCOMPARE(learn2.Quiz().AlphaCount, alphaCount);
            QCOMPARE(learn2.Quiz().RandomCount, randomCount);
            QVERIFY(learn2.Image(0)->pixmap().isNull());
            // A random page is refused after the name frame is shown, an alphabetic one before.
            QCOMPARE(learn2.Frame()->isVisible(), random);
            return;
        }
        QVERIFY(learn2.Shown().isEmpty());
        const auto order = learn2.Quiz().RandomOrder;
        for (int i = 0; i < 4; ++i) {
            const QString name = DefaultNames[random ? order[first + i] : first + i];
            QCOMPARE(learn2.Tag(i), name);
            QCOMPARE(learn2.NameOf(i)->text(), name);
        }
        QCOMPARE(random ? learn2.Quiz().RandomCount : learn2.Quiz().AlphaCount, first + 4);
    }

    void pageLine_data()
    {
        // What happens first: "S" Start, "X" this window closed and opened again, "5" and "6"
        // Self Test's Start and that many questions, "1" Learn 1's Start. Then the mode of each
        // Next ("a" alphabetic, "r" random) and the page line after each.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("modes");
        QTest::addColumn<QStringList>("lines");
        // The pages' places, after other windows too, are test_matching_core's; here, the line.
        QTest::newRow("alphabetic run") << "S" << "aaaa" << QStringList{"Page 1 of 3", "Page 2 of 3", "Page 3 of 3", "Page 3 of 3"};
        QTest::newRow("random run") << "S" << "rrrr" << QStringList{"Page 1 of 3", "Page 2 of 3", "Page 3 of 3", "Page 3 of 3"};
        QTest::newRow("window closed and opened again") << "SaX" << "aa" << QStringList{"Page 2 of 3", "Page 3 of 3"};
        // Self Test has shown the first six flags: the page from the sixth is the second.
        QTest::newRow("counter moved by Self Test to 5") << "6" << "aaa" << QStringList{"Page 2 of 3", "Page 3 of 3", "Page 3 of 3"};
    }

    // "Page k of 3": the place of the page on screen among the three of its mode's run, as the
    // shared counters have it, whatever window moved them.
    void pageLine()
    {
        QFETCH(QString, before);
        QFETCH(QString, modes);
        QFETCH(QStringList, lines);
        Learn2 learn2;
        // The window of the moment: closing and opening it again makes a new one.
        const auto page = [&learn2] { return learn2.Control<QLabel>("lblPage")->text(); };
        QCOMPARE(page(), QString());
        for (const QChar step : before) {
            if (step == u'S') {
                learn2.Start();
            } else if (step == u'a' || step == u'r') {
                learn2.Mode(step == u'r');
                learn2.Next();
            } else if (step == u'X') {
                learn2.main.Trigger("xform1");
                learn2.Open();
            } else {
                const bool learn1 = step == u'1';
                learn2.main.Trigger(learn1 ? "mnuField1" : "xself");
                QWidget* other = learn2.main.Current()->widget();
                other->findChild<QPushButton*>("Command1")->click();
                for (int k = 0; k < (learn1 ? 0 : step.digitValue()); ++k)
                    other->findChild<QPushButton*>("Command2")->click();
                learn2.main.Trigger(learn1 ? "xForm2" : "xform3");
            }
        }
        QStringList shown;
        for (const QChar mode : modes) {
            learn2.Mode(mode == u'r');
            learn2.Next();
            shown << page();
        }
        QCOMPARE(shown, lines);
        learn2.Start();
        QCOMPARE(page(), QString());
        QCOMPARE(learn2.Control<QLabel>("lblWrongTries")->text(), QString());
    }

    // A wrong pair is counted beside the page line; a pick that pairs nothing, a right pair, or
    // a pick beside a matched (hidden) name is not.
    void wrongTriesOfThePage()
    {
        Learn2 learn2;
        auto* tries = learn2.Control<QLabel>("lblWrongTries");
        learn2.Start();
        learn2.Next();
        QCOMPARE(tries->text(), QStringLiteral("0 wrong tries"));

        learn2.Click(learn2.Flag(0));
        QCOMPARE(tries->text(), QStringLiteral("0 wrong tries"));
        learn2.Click(learn2.NameOf(1));
        QCOMPARE(tries->text(), QStringLiteral("1 wrong try"));
        learn2.Click(learn2.NameOf(2));
        QCOMPARE(tries->text(), QStringLiteral("2 wrong tries"));
        learn2.Click(learn2.NameOf(0));
        QCOMPARE(learn2.Shown().last(), MessageText::PairFound);
        QCOMPARE(tries->text(), QStringLiteral("2 wrong tries"));
        // The name just matched is hidden and still picked: a new flag pairs with nothing.
        learn2.Click(learn2.Flag(3));
        QCOMPARE(tries->text(), QStringLiteral("2 wrong tries"));
        learn2.Click(learn2.NameOf(1));
        QCOMPARE(tries->text(), QStringLiteral("3 wrong tries"));

        learn2.Next();
        QCOMPARE(tries->text(), QStringLiteral("0 wrong tries"));
        QCOMPARE(learn2.Control<QLabel>("lblPage")->text(), QStringLiteral("Page 2 of 3"));
    }

    // A page is heard with its four flags by what they look like and its four names; each pair
    // tried, wrong or right, is heard too.
    void pageAndPairsAreSpoken()
    {
        Learn2 learn2;
        learn2.Start();
        QCOMPARE(learn2.form->focusWidget(), learn2.Control<QPushButton>("Command2"));
        learn2.Next();
        QStringList flags;
        QStringList names;
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!learn2.Flag(i)->accessibleDescription().isEmpty());
            QCOMPARE(learn2.Image(i)->accessibleDescription(), learn2.Flag(i)->accessibleDescription());
            flags << QStringLiteral("Flag %1, %2").arg(i + 1).arg(learn2.Flag(i)->accessibleDescription());
            names << vexlore::Caption(*learn2.NameButton(i));
        }
        QCOMPARE(learn2.Flag(0)->accessibleDescription(),
                 QString("Blue, with a shield: a red cross above snowy mountains, green hills and golden wheat"));
        QCOMPARE(learn2.Said(), (QStringList{"Page 1 of 3.", "Flags: " + flags.join("; ") + ".", "Names: " + names.join(", ") + "."}));

        learn2.Said().clear();
        learn2.Click(learn2.Flag(0));
        learn2.Click(learn2.NameOf(1));
        learn2.Click(learn2.NameOf(0));
        QCOMPARE(learn2.Said(), (QStringList{"Flag 1 is not " + learn2.Tag(1) + ".", "1 wrong try.", "Flag 1 is Alberta."}));
    }

    void arrowsMoveWithoutTrying_data()
    {
        QTest::addColumn<bool>("amongFlags");
        QTest::newRow("among the flags, a name picked") << true;
        QTest::newRow("among the names, a flag picked") << false;
    }

    // The arrows move the focus and the selection through the group, round it, and try no
    // pair; Space, or Enter, tries the one reached.
    void arrowsMoveWithoutTrying()
    {
        QFETCH(bool, amongFlags);
        Learn2 learn2;
        learn2.Activate();
        learn2.Start();
        learn2.Next();
        auto* tries = learn2.Control<QLabel>("lblWrongTries");
        const auto button = [&](int slot) { return amongFlags ? learn2.Flag(slot) : learn2.NameOf(slot); };
        learn2.Click(amongFlags ? learn2.NameOf(0) : learn2.Flag(0));
        QRadioButton* from = amongFlags ? learn2.Flag(1) : learn2.NameButton(1);
        from->setFocus();
        from->setChecked(true);
        QWidget* reached = from;
        for (int k = 0; k < 3; ++k) {
            QTest::keyClick(reached, Qt::Key_Down);
            QVERIFY(learn2.form->focusWidget() != reached);
            reached = learn2.form->focusWidget();
            QVERIFY(static_cast<QRadioButton*>(reached)->isChecked());
        }
        // Three steps down a group of four, round it: the one above the start.
        QCOMPARE(reached, amongFlags ? learn2.Flag(0) : learn2.NameButton(0));
        QCOMPARE(tries->text(), QStringLiteral("0 wrong tries"));
        QVERIFY(learn2.Shown().size() == 1);

        QTest::keyClick(reached, Qt::Key_Up);
        QCOMPARE(learn2.form->focusWidget(), amongFlags ? learn2.Flag(3) : learn2.NameButton(3));
        QTest::keyClick(learn2.form->focusWidget(), Qt::Key_Right);
        QTest::keyClick(learn2.form->focusWidget(), Qt::Key_Right);
        QCOMPARE(learn2.form->focusWidget(), from);
        QCOMPARE(tries->text(), QStringLiteral("0 wrong tries"));
        QTest::keyClick(from, Qt::Key_Return);
        const bool match = from == button(0);
        QCOMPARE(tries->text(), match ? QStringLiteral("0 wrong tries") : QStringLiteral("1 wrong try"));
        QCOMPARE(learn2.Shown().size(), match ? 2 : 1);
    }

    // A flag picked again after a wrong name is the same wrong try, on the page and in the run.
    void flagPickedAgainIsTheSameTry()
    {
        Learn2 learn2;
        auto* tries = learn2.Control<QLabel>("lblWrongTries");
        learn2.Start();
        learn2.Next();
        learn2.Click(learn2.Flag(0));
        learn2.Click(learn2.NameOf(1));
        QCOMPARE(tries->text(), QStringLiteral("1 wrong try"));
        learn2.Click(learn2.Flag(0));
        QCOMPARE(tries->text(), QStringLiteral("1 wrong try"));
        learn2.Click(learn2.NameOf(2));
        QCOMPARE(tries->text(), QStringLiteral("2 wrong tries"));
        learn2.Shown().clear();
        learn2.Click(learn2.NameOf(0));
        QCOMPARE(learn2.Shown(), QStringList{MessageText::PairFound});
        for (int i = 1; i < 4; ++i) {
            learn2.Click(learn2.NameOf(i));
            learn2.Click(learn2.Flag(i));
        }
        learn2.Next();
        learn2.Next();
        learn2.Next();
        QCOMPARE(learn2.Control<QLabel>("lblRunTries")->text(), QStringLiteral("2 wrong tries in the whole run"));
    }

    void wrongTriesOfTheRun_data()
    {
        // Per page: its mode ("a" or "r"), the wrong pairs tried on it, and whether all its
        // pairs are then matched ("m"); "1" is Learn 1's Start in between, "E" a Next at the
        // end of the run.
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("total"); // the line once the run is over
        QTest::newRow("alphabetic, the last page matched") << QStringList{"a1m", "a2m", "a0m"} << "3 wrong tries in the whole run";
        QTest::newRow("random, Next at the end") << QStringList{"r0", "r1", "r0", "E"} << "1 wrong try in the whole run";
        // A run begun by another window's Start counts afresh: test_matching_core.
    }

    // At the end of a run, the wrong tries of all its pages, in the window.
    void wrongTriesOfTheRun()
    {
        QFETCH(QStringList, pages);
        QFETCH(QString, total);
        Learn2 learn2;
        const auto runTries = [&learn2] { return learn2.Control<QLabel>("lblRunTries")->text(); };
        learn2.Start();
        for (const QString& page : pages) {
            QCOMPARE(runTries(), QString());
            if (page == QStringLiteral("1")) {
                learn2.main.Trigger("mnuField1");
                learn2.main.Current()->widget()->findChild<QPushButton*>("Command1")->click();
                learn2.main.Trigger("xForm2");
                continue;
            }
            if (page == QStringLiteral("E")) {
                learn2.Shown().clear();
                learn2.Next();
                QCOMPARE(learn2.Shown(), QStringList{MessageText::EndOfRun});
                continue;
            }
            learn2.Mode(page[0] == u'r');
            learn2.Next();
            // Flag 0 and wrong names, each a wrong try.
            learn2.Click(learn2.Flag(0));
            for (int k = 0; k < page[1].digitValue(); ++k)
                learn2.Click(learn2.NameOf(1 + k % 3));
            if (page.endsWith(u'm')) {
                // Name first: a flag clicked while a wrong name is picked would be a wrong try.
                for (int i = 0; i < 4; ++i) {
                    learn2.Click(learn2.NameOf(i));
                    if (i > 0)
                        learn2.Click(learn2.Flag(i));
                }
            }
        }
        QCOMPARE(runTries(), total);
        learn2.Start();
        QCOMPARE(runTries(), QString());
    }
};

QTEST_MAIN(TestMatching)
#include "test_matching.moc"
