// The baseline for the start-up measures: the program's application set-up, then a bare main
// window with the program's six menu commands as top-level actions of its menu bar, shown
// maximised, and nothing else.
#include "shell/application_setup.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    vexlore::SetUpApplication();
    QMainWindow window;
    for (const char* command : {"Help", "Learn 1", "Learn 2", "Self Test", "About", "Exit"})
        window.menuBar()->addAction(QString::fromLatin1(command));
    window.showMaximized();
    return QApplication::exec();
}
