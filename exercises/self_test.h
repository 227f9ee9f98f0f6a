#pragma once

#include "exercises/picture_likeness.h"
#include "platform/platform.h"
#include "quiz_data/self_test_core.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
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
class SessionRecord;

// Self Test, the multiple choice: one flag and four names, in list order or in the shared
// random order; the user selects the name that belongs to the flag, or, the other way round, the
// flag that belongs to a name. Its rules are SelfTestCore's; the window shows what it says. Each
// run and practice round that ends goes into the session's record, which the pupil may save.
class Form3 : public QWidget {
    Q_OBJECT

public:
    Form3(QuizState& quiz, SessionRecord& session, FlagPictures& pictures, Platform& platform,
          QWidget* parent = nullptr);
    ~Form3() override;

    // Makes a new answer order, reads the list, turns Alphabetic and "Name the flag" on and
    // clears the flag and the answers. May throw (missing or short list).
    void Form_Load();

    void Command1_Click();            // Start
    void Command2_Click();            // Next
    void Option5_Click(short Index);  // an answer selected
    void xform3_Click();              // Exit
    // Practise Missed: a round that asks, each once, the flags still missed after the finished
    // run or the practice round before; after another window's Start, the guard, and the run left.
    void cmdPractise_Click();
    void txtName_Change();  // the pupil's name, kept for the session
    // Save Results...: offers the session's results as a page to save.
    void cmdSave_Click();

private:
    // Keys 1 to 4: select the answer of that place, top to bottom, as a click does.
    void AnswerKey_Press(short Index);

    // What follows a message box, once the user has closed it.
    void BeginRun();       // the rest of Start: a new run
    void BeginPractice();  // the rest of Practise Missed: a new practice round
    void EndRun();         // after the guard at the end of a run: its result, if not given yet
    void EndPractice();    // likewise at the end of a practice round
    // After a verdict on the answer at `picked`: the first answer of the question on screen
    // counts; later ones change nothing. The screen reader hears the answer and the score.
    void CountAnswer(bool right, short picked);
    // The chosen file could not be written: says so, and changes nothing else.
    void SaveFailed(const QString& path);

    // Into the session's record, as a run or a practice round ends; Save Results... is offered
    // from then on.
    void RecordRun();
    void RecordPractice();

    QRadioButton& Option5(int index) const;
    void HideAnswers();
    // Shows the answers and the keys beside them, none selected.
    void ShowAnswers();

    // Shows a question of the run or of a practice round: its flag and four names, or its name
    // and four flags, the flag before and the score line.
    void ShowQuestion(const SelfTestCore::Question& question, bool practice, bool runLeft);
    // The answers of a question as four names, or as four flags each read by its place.
    void ShowNames(const SelfTestCore::Question& question);
    void ShowFlags(const SelfTestCore::Question& question);
    // No flag and no name where the question stands.
    void ClearQuestion();
    // Beside the question: the flag and name of the one before, when it went without its right
    // answer.
    void ShowFlagBefore(const std::optional<std::string>& before);
    void ClearFlagBefore();

    // The lines of a run just left: a finished run's result stays as the last run's; no flags to
    // practise.
    void ShowRunLeft();
    void ShowRunScore(const SelfTestCore::Score& score);
    void ShowRunResult();
    void ShowPracticeScore(const SelfTestCore::Score& score);
    void ShowPracticeResult();
    // The flags to practise under `heading`, each a picture and its name.
    void ListFlags(const QString& heading, const std::vector<std::string>& names);
    void ClearFlags();
    // Practise Missed, with the focus: what a pupil does next is practise the flags just missed.
    void OfferPractice();
    // The screen reader hears the result line and the flags listed under it.
    void SayResult();

    std::unique_ptr<Ui::Form3> m_ui;
    QuizState& m_quiz;
    FlagPictures& m_pictures;
    // How alike the list's flags look, from m_pictures; made before the core, which is given it.
    PictureLikeness m_likeness;
    SelfTestCore m_core;
    SessionRecord& m_session;
    Platform& m_platform;
    std::array<QRadioButton*, 4> m_option5{};
    std::array<QLabel*, 4> m_keys{};
};

} // namespace vexlore
