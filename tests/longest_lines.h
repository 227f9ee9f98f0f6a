#pragma once

#include "main_window_driver.h"

#include "widgets/control_state.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMdiSubWindow>

#include <functional>

// Drives the three exercises of `main` to their longest progress, score and result lines and
// calls `check` with the window at each: Learn 1 at the last flag of a run; Learn 2 on a page with
// twelve wrong tries, and at the end of that run; Self Test at each question of a run left
// unanswered (each name, but the last, as the flag before), from its seventh on finding the flag,
// at that run's result with all thirteen flags to practise, at the last question of a practice
// round of them, at that round's result, and at the result of a run of both orders and both
// directions and after the Start that follows it.
inline void ShowLongestLines(MainWindowDriver& main, const std::function<void(QWidget& window)>& check)
{
    const auto click = [](QWidget* window, const QString& name) {
        auto* button = window->findChild<QAbstractButton*>(name);
        if (!button)
            qFatal("no button %s", qPrintable(name));
        button->click();
    };

    main.Trigger("mnuField1");
    QWidget* learn1 = main.Current()->widget();
    click(learn1, QStringLiteral("Command1"));
    for (int k = 0; k < 13; ++k)
        click(learn1, QStringLiteral("Command2"));
    check(*learn1);

    main.Trigger("mnufield2");
    QWidget* learn2 = main.Current()->widget();
    click(learn2, QStringLiteral("Command4"));
    click(learn2, QStringLiteral("Command2"));
    click(learn2, QStringLiteral("Option1_0"));
    const QString flag = vexlore::Tag(*learn2->findChild<QLabel*>(QStringLiteral("Image1_0")));
    QStringList wrongNames;
    for (int j = 0; j < 4; ++j) {
        const QString name = QStringLiteral("Option2_%1").arg(j);
        if (vexlore::Caption(*learn2->findChild<QAbstractButton*>(name)) != flag)
            wrongNames << name;
    }
    for (int k = 0; k < 12; ++k)
        click(learn2, wrongNames[k % 2]);
    check(*learn2);
    for (int page = 0; page < 3; ++page)
        click(learn2, QStringLiteral("Command2"));
    check(*learn2);

    main.Trigger("xself");
    QWidget* selfTest = main.Current()->widget();
    const auto answerRight = [&] {
        const QString right = vexlore::Tag(*selfTest->findChild<QLabel*>(QStringLiteral("Image2")));
        for (int j = 0; j < 4; ++j) {
            const QString name = QStringLiteral("Option5_%1").arg(j);
            if (vexlore::Tag(*selfTest->findChild<QAbstractButton*>(name)) == right)
                return click(selfTest, name);
        }
    };
    click(selfTest, QStringLiteral("Command1"));
    for (int k = 0; k < 13; ++k) {
        if (k == 6)
            click(selfTest, QStringLiteral("optFindFlag"));
        click(selfTest, QStringLiteral("Command2"));
        check(*selfTest);
    }
    click(selfTest, QStringLiteral("Command2"));
    check(*selfTest);
    click(selfTest, QStringLiteral("cmdPractise"));
    for (int k = 0; k < 13; ++k) {
        click(selfTest, QStringLiteral("Command2"));
        if (k == 12)
            check(*selfTest);
        answerRight();
    }
    check(*selfTest);

    // Both orders in one run: six flags in the list's order, then the random order; and both
    // directions: three flags to find, then flags to name.
    click(selfTest, QStringLiteral("Command1"));
    for (int k = 0; k < 13; ++k) {
        if (k == 3)
            click(selfTest, QStringLiteral("optNameFlag"));
        if (k == 6)
            click(selfTest, QStringLiteral("Option4"));
        click(selfTest, QStringLiteral("Command2"));
        answerRight();
    }
    check(*selfTest);
    click(selfTest, QStringLiteral("Command1"));
    check(*selfTest);
}
