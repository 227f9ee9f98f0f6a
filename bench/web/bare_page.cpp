// The baseline of the browser's start-up and transfer: a bare main window that holds an MDI
// area, shown maximised, built with the same Qt for WebAssembly as the program and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
    window.showMaximized();
    return QApplication::exec();
}
