#pragma once

#include "app_fixture.h"
#include "main_window_driver.h"

#include <QStringList>
#include <QTest>

// The names of the default list, in list order.
inline const QStringList DefaultNames{
    "Alberta", "British Columbia", "Manitoba", "New Brunswick", "Newfoundland and Labrador",
    "Northwest Territories", "Nova Scotia", "Nunavut", "Ontario", "Prince Edward Island", "Quebec",
    "Saskatchewan", "Yukon"};

// The main window's six commands, as its menu bar shows them.
inline const QStringList MainCommands{"Help", "Learn 1", "Learn 2", "Self Test", "About", "Exit"};

// One child window of Form's type, opened from the main menu with `command` in a program
// started on the default data, or on a copy of it for a test that changes it.
template <typename Form>
class FormDriver {
public:
    explicit FormDriver(const char* command, bool open = true, AppFixture::Use use = AppFixture::ReadOnly)
        : app(use), main(app.Folder()), m_command(command)
    {
        if (open)
            Open();
    }

    void Open()
    {
        if (!TryOpen())
            qFatal("\"%s\" opened no window", m_command);
    }

    // Opens the window as Open() does; false when it failed to load and so never opened.
    bool TryOpen()
    {
        main.Trigger(m_command);
        form = main.window->template findChild<Form*>();
        return form != nullptr;
    }

    template <typename T>
    T* Control(const QString& name) const
    {
        auto* control = form->template findChild<T*>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        return control;
    }

    vexlore::QuizState& Quiz() { return main.window->Quiz(); }
    QStringList& Shown() { return main.fake.messages.shown; }
    // What the screen reader has been given to say, in order.
    QStringList& Said() { return main.fake.announcer.said; }

    AppFixture app;
    MainWindowDriver main;
    Form* form = nullptr;

private:
    const char* m_command;
};

// The window that `command` opens, whatever its class, in a program started on the default data.
struct OpenedWindow {
    explicit OpenedWindow(const QString& command) : main(app.Folder())
    {
        main.Trigger(qPrintable(command));
        form = main.Current()->widget();
    }

    AppFixture app;
    MainWindowDriver main;
    QWidget* form = nullptr;
};
