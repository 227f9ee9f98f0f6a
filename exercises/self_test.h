#pragma once

#include "platform/platform.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QRadioButton;

namespace Ui {
class Form3;
}

namespace vexlore {

class FlagPictures;
class QuizState;

// Self Test, the multiple choice: one flag and four names, in list order or in the shared
// random order; the user selects the name that belongs to the flag.
class Form3 : public QWidget {
    Q_OBJECT

public:
    Form3(QuizState& quiz, FlagPictures& pictures, Platform& platform, QWidget* parent = nullptr);
    ~Form3() override;

    // Makes a new answer order, reads the list, turns Alphabetic on and clears the flag and
    // the answers. May throw (missing or short list).
    void Form_Load();

    void Command1_Click();            // Start
    void Command2_Click();            // Next
    void Option5_Click(short Index);  // an answer selected
    void xform3_Click();              // Exit
    // Practise Missed: a round that asks, each once, the flags still missed after the finished
    // run or the practice round before.
    void cmdPractise_Click();

private:
    // A run, or a practice round, as the score line counts it.
    struct Round {
        int shown = 0;          // questions shown so far
        int right = 0;          // questions whose first answer was the right one
        bool answered = false;  // the question on screen has had its first answer
        bool finished = false;  // the result is on the score line
        // The name of the question on screen as the list holds it: its picture path needs the
        // exact bytes, which the caption's text may not keep.
        std::string current;
        std::vector<std::string> missed; // not right at the first try: each name once, as asked
    };

    // Keys 1 to 4: select the answer of that place, top to bottom, as a click does.
    void AnswerKey_Press(short Index);

    // What follows a message box, once the user has closed it.
    void BeginRun();       // the rest of Start: a new run
    void BeginPractice();  // the rest of Practise Missed: a new practice round
    void EndRun();         // after the guard at the end of a run: its result, if not given yet
    void EndPractice();    // likewise at the end of a practice round

    QRadioButton& Option5(int index) const;
    void HideAnswers();
    // Shows the answers and the keys beside them, none selected.
    void ShowAnswers();

    // How many more questions Next shows in the run before its guard stops it.
    int QuestionsLeft() const;
    bool Practising() const { return !m_practiceNames.empty(); }
    Round& CurrentRound() { return Practising() ? m_practice : m_run; }
    // The question on screen was not right at the first try.
    static void Miss(Round& round);
    // A new question `name` in `round`; the one it replaces counts as missed if it went unanswered.
    static void CountQuestion(Round& round, const std::string& name);
    // A new question of the run, asked in the random order or in the list's.
    void CountRunQuestion(const std::string& name, bool random);
    // Leaves the run on screen for a new one: a finished run's result stays as the last run's
    // until the new run's first answer; its flags to practise go.
    void LeaveRun();
    // Ends the practice round on, before its end, when another window has moved the counter.
    void LeavePractice();
    // After a verdict: the first answer of the question on screen counts; later ones change
    // nothing.
    void CountAnswer(bool right);
    void FinishRun();
    void FinishPractice();
    // A new question on screen: when the one it replaces went without its right answer, its
    // flag and name show beside.
    void ShowQuestion(const std::string& name);

    // The order of the run's questions, as its lines name it.
    QString RunOrder() const;
    QString RunResult() const;
    void ShowRunScore();
    void ShowPracticeScore();
    void AskPracticeQuestion();
    // The flags to practise under `heading`, each a small picture and its name; names only
    // while a round asks them.
    void ListFlags(const QString& heading, const std::vector<std::string>& names, bool pictures);
    void ClearFlags();

    std::unique_ptr<Ui::Form3> m_ui;
    QuizState& m_quiz;
    FlagPictures& m_pictures;
    Platform& m_platform;
    std::array<QRadioButton*, 4> m_option5{};
    std::array<QLabel*, 4> m_keys{};

    Round m_run;
    bool m_runAlphabetic = false; // the run has asked a question in the list's order
    bool m_runRandom = false;     // ... and in the random order
    // The shared counter after the run's last question, and the orders made when it began: a
    // counter set back, or a new order, means that another window's Start began a new run.
    int m_runCount = 0;
    int m_runOrders = 0;
    // The result of the last finished run, shown until the next run's first answer.
    QString m_lastResult;

    // The flags the next practice round asks: those the finished run missed, then those still
    // missed after each round.
    std::vector<std::string> m_toPractise;
    // A practice round, from Practise Missed until its end, Start, or another window moving the
    // counter: its own order of the flags (empty when no round is on), its number since the run
    // ended, its own count, and the counter as it found it. It never moves the shared counters or
    // orders.
    std::vector<std::string> m_practiceNames;
    int m_practiceNumber = 0;
    Round m_practice;
    int m_practiceCount = 0;

    // The question on screen, and whether its right answer has been selected.
    std::string m_onScreen;
    bool m_onScreenFound = false;
};

} // namespace vexlore
