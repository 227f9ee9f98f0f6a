#pragma once

#include "platform/platform.h"

#include <QWidget>

#include <array>
#include <memory>
#include <string>
#include <vector>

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
    // Practise Missed: a round that asks the flags the finished run missed, each once.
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

    // How many more questions Next shows in the run before its guard stops it.
    int QuestionsLeft() const;
    bool Practising() const { return !m_practiceNames.empty(); }
    Round& CurrentRound() { return Practising() ? m_practice : m_run; }
    // The question on screen was not right at the first try.
    static void Miss(Round& round);
    // A new question `name` in `round`; the one it replaces counts as missed if it went unanswered.
    static void CountQuestion(Round& round, const std::string& name);
    void CountRunQuestion(const std::string& name);
    // After a verdict: the first answer of the question on screen counts; later ones change
    // nothing.
    void CountAnswer(bool right);
    void FinishRun();
    void FinishPractice();
    void ShowScore(const Round& round, int questions);
    void ShowMissed();
    void AskPracticeQuestion();

    std::unique_ptr<Ui::Form3> m_ui;
    QuizState& m_quiz;
    FlagPictures& m_pictures;
    Platform& m_platform;
    std::array<QRadioButton*, 4> m_option5{};
    Round m_run;
    // A practice round, from Practise Missed until Start or the window closes: its own order of
    // the run's missed names (empty when no round is on) and its own count; it never moves the
    // shared counters or orders.
    std::vector<std::string> m_practiceNames;
    Round m_practice;
};

} // namespace vexlore
