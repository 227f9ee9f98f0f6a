#pragma once

#include "platform/platform.h"

#include <QWidget>

#include <array>
#include <memory>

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

private:
    QRadioButton& Option5(int index) const;
    void HideAnswers();

    std::unique_ptr<Ui::Form3> m_ui;
    QuizState& m_quiz;
    FlagPictures& m_pictures;
    Platform& m_platform;
    std::array<QRadioButton*, 4> m_option5{};
};

} // namespace vexlore
