#pragma once

#include "exercises/flag_pictures.h"
#include "platform/platform.h"
#include "quiz_data/quiz_state.h"
#include "quiz_data/session_record.h"
#include "widgets/accessible_roles.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

class QAction;
class QMdiSubWindow;

namespace Ui {
class MDIForm1;
}

namespace vexlore {

class RandomSource;

// The frame of the program: a multiple-document main window whose menu opens every other
// window as a child inside it, and which owns the quiz state the exercise windows share and the
// record of the session's Self Test results.
class MDIForm1 : public QMainWindow {
    Q_OBJECT

public:
    // The child windows, at most one of each open at a time.
    enum class Child { Welcome, Help, Learn1, Learn2, SelfTest, About };

    // `appFolder` is where the exercise windows find the list file and the pictures, by the name
    // rule `key` when no file has the exact name; `preferredList` is the list they read in place
    // of the one they ask for, where the folder holds it (QuizState).
    MDIForm1(Platform& platform, std::filesystem::path appFolder, NameKey key, std::string preferredList,
             RandomSource& random, QWidget* parent = nullptr);
    ~MDIForm1() override;

    // Sets the application title and opens the welcome window; run once, before showing.
    void MDIForm_Load();

    void mnuHelp1_Click();
    void mnuField1_Click();
    void mnufield2_Click();
    void xself_Click();
    void mnuAbout_Click();
    void mnuExit_Click();

    // Opens (loads) a child window. Opening one that is open does nothing: it is neither loaded
    // again nor brought forward. A failing load propagates and leaves the window closed.
    void OpenWindow(Child child);

    // Closes (unloads) a child window; nothing happens when it is not open.
    void CloseWindow(Child child);

    // The sub-window showing `child`, or nullptr when it is not open.
    QMdiSubWindow* Window(Child child) const;

    QuizState& Quiz() { return m_quiz; }
    SessionRecord& Session() { return m_session; }
    FlagPictures& Pictures() { return m_pictures; }

protected:
    // Closing the frame, by "Exit" or by its window button where it has one, ends the program.
    void closeEvent(QCloseEvent* event) override;

private:
    // Sizable: a control box, with the window buttons this system gives it (window_buttons.h).
    // NoControlBox: a title bar without buttons or system menu. FixedDialog: as NoControlBox, and
    // the window keeps its own size.
    enum class Frame { Sizable, NoControlBox, FixedDialog };
    enum class State { Normal, Maximised };

    QMdiSubWindow* AddChild(std::unique_ptr<QWidget> form, Frame frame, State state);
    // Runs the form's load, which may throw, then shows it maximised with a sizable frame.
    template <typename Form>
    QMdiSubWindow* LoadMaximised(std::unique_ptr<Form> form);
    // Moves a new window's normal place up and left as far as needed to show it whole, or from
    // the top left corner when it is larger than the visible area.
    void KeepInsideArea(QMdiSubWindow& subWindow) const;
    void QueueChromeUpdate();
    void UpdateChrome();

    AccessibleRoles m_roles;
    std::unique_ptr<Ui::MDIForm1> m_ui;
    Platform& m_platform;
    QuizState m_quiz;
    SessionRecord m_session;
    FlagPictures m_pictures;
    std::array<QPointer<QMdiSubWindow>, 6> m_children;
    QList<QAction*> m_commands;
    bool m_chromeUpdateQueued = false;
};

} // namespace vexlore
