#pragma once

#include "platform/platform.h"
#include "quiz_data/matching_core.h"

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QRadioButton;

namespace Ui {
class Form1;
}

namespace vexlore {

class FlagPictures;
class QuizState;

// Learn 2, the matching exercise: four flags at a time, each to be paired with its name among
// four name buttons in shuffled places. Its rules are MatchingCore's; the window shows what it
// says.
class Form1 : public QWidget {
    Q_OBJECT

public:
    Form1(QuizState& quiz, FlagPictures& pictures, Platform& platform, QWidget* parent = nullptr);
    ~Form1() override;

    // Reads the list and hides the flag buttons, the name labels and the name frame.
    // May throw (missing or short list).
    void Form_Load();

    void Command4_Click();             // Start
    void Command2_Click();             // Next
    void Option1_Click(short Index);   // a flag button
    void Option2_Click(short Index);   // a name button
    void xform1_Click();               // Exit

private:
    // The elements of the indexed groups; 0 to 3 are the slots of a page, 5 the no-pick slot.
    QLabel& Image1(int index) const;
    QRadioButton& Option1(int index) const;
    QLabel& Label1(int index) const;
    QRadioButton& Option2(int index) const;

    // What follows a message box, once the user has closed it.
    void WriteMatch(short flag, short name); // after "Corect": the name beside the flag `flag`, the pair taken away
    void ShowRunTries();                     // after the guard at a run's end: its wrong tries in all

    // Shows what a pick led to: a wrong try counted, or the match told.
    void ShowPick(const MatchingCore::Pick& pick);
    // Hides a matched flag button and name button, keeping the focus and the Tab order usable.
    void TakeAwayPair(QRadioButton& flag, QRadioButton& name);
    void ShowWrongTries();
    // A flag as the screen reader hears it: its button's name, and what it looks like.
    QString SpokenFlag(int index) const;

    std::unique_ptr<Ui::Form1> m_ui;
    MatchingCore m_core;
    QuizState& m_quiz;
    FlagPictures& m_pictures;
    Platform& m_platform;
    std::array<QLabel*, 6> m_image1{};
    std::array<QRadioButton*, 4> m_option1{};
    std::array<QLabel*, 4> m_label1{};
    std::array<QRadioButton*, 6> m_option2{};
};

} // namespace vexlore
