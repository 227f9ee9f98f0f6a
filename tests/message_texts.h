#pragma once

#include <QString>

// The texts of the program's message boxes, each named once by its role. Some look alike but
// differ in spelling, letter case or spaces; each is exactly what its window shows.
namespace MessageText {

// Start in Learn 1 and Learn 2.
inline const QString ClickOnNext = QStringLiteral("Click on NEXT to Continue");
// Next at the end of a run: Learn 1 in alphabetic mode, Learn 2, Self Test and its practice round.
inline const QString EndOfRun = QStringLiteral("Press Start to Continue");
// Next in Learn 1 once its random counter is at the end of the run.
inline const QString EndOfRandomRun = QStringLiteral("Press Start To Continue");
// Learn 2: a flag and its name paired.
inline const QString PairFound = QStringLiteral("Corect");
// Self Test: the right answer picked.
inline const QString RightAnswer = QStringLiteral("             Correct");
// Self Test: a wrong answer picked.
inline const QString TryAgain = QStringLiteral("Try Again");
// Self Test's Start.
inline const QString SelfTestStart = QStringLiteral("Select either ALPHABET or RANDOM \r\n\r\n"
                                                    "                    then\r\n\r\n"
                                                    "      Click on NEXT to Continue");
// Self Test at the end of a run with flags missed.
inline const QString PractiseMissed = QStringLiteral("Practise the flags you missed, then press Start for a new run.");
// Self Test's Save Results... when the chosen file cannot be written: the path in the quotes.
inline const QString ResultsNotSaved = QStringLiteral("The results could not be saved in the file \"%1\".");
// About's "System Info..." when no viewer can be started.
inline const QString SysInfoUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

} // namespace MessageText
