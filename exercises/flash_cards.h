#pragma once

#include "platform/platform.h"
#include "quiz_data/flash_card_core.h"

#include <QWidget>

#include <memory>

namespace Ui {
class Form2;
}

namespace vexlore {

class FlagPictures;
class QuizState;

// Learn 1, the flash cards: one flag at a time, its name shown or hidden, in list order or in
// a random order made at each Start. Its rules are FlashCardCore's; the window shows what it says.
class Form2 : public QWidget {
    Q_OBJECT

public:
    Form2(QuizState& quiz, FlagPictures& pictures, Platform& platform, QWidget* parent = nullptr);
    ~Form2() override;

    // Seeds the generator, reads the list and clears the flag. May throw (missing or short list).
    void Form_Load();

    void Command1_Click(); // Start
    void Command2_Click(); // Next
    void Command3_Click(); // Show Name
    void xForm2_Click();   // Exit

private:
    std::unique_ptr<Ui::Form2> m_ui;
    FlashCardCore m_core;
    QuizState& m_quiz;
    FlagPictures& m_pictures;
    Platform& m_platform;
};

} // namespace vexlore
