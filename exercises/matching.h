#pragma once

#include "platform/platform.h"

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
// four name buttons in shuffled places.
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

    // Matches the two picks when they name a flag and its own name.
    void MatchPicks();
    // After "Corect": writes the name beside the flag `flag` and takes the pair away.
    void WriteMatch(short flag, short name);
    // Hides a matched flag button and name button, keeping the focus and the Tab order usable.
    void TakeAwayPair(QRadioButton& flag, QRadioButton& name);
    // Shows on the progress line the place of the page that starts at the counter `start`, in
    // the mode `alphabetic`; the new page has no wrong try yet.
    void CountPage(bool alphabetic, int start);
    void ShowWrongTries();
    // At the end of a run: its wrong tries in all, under the page's.
    void ShowRunTries();

    std::unique_ptr<Ui::Form1> m_ui;
    QuizState& m_quiz;
    FlagPictures& m_pictures;
    Platform& m_platform;
    std::array<QLabel*, 6> m_image1{};
    std::array<QRadioButton*, 4> m_option1{};
    std::array<QLabel*, 4> m_label1{};
    std::array<QRadioButton*, 6> m_option2{};
    // The wrong pairs tried on the page on screen, and in the run since this window's Start or
    // its first page after another window's; the orders made when that run began; the mode of the
    // page on screen.
    int m_wrongTries = 0;
    int m_runWrongTries = 0;
    int m_runOrders = -1;
    bool m_pageAlphabetic = true;
};

} // namespace vexlore
