// Presses the About window's "System Info..." once with the real system information viewer (the
// registry's) and program launcher, and prints each message the window shows as a line
// "message: <text>".
#include "platform/desktop_services.h"
#include "platform/platform.h"
#include "shell/about_window.h"

#include <QApplication>

#include <cstdio>

namespace {

// Prints the messages instead of showing them.
class PrintedMessages : public vexlore::MessageBoxes {
public:
    void Show(const QString& text, std::function<void()>) override { Print("message", text); }
    void ShowFailure(const QString& text, std::function<void()>) override { Print("failure", text); }

private:
    static void Print(const char* kind, const QString& text)
    {
        std::printf("%s: %s\n", kind, text.toUtf8().constData());
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vexlore"));

    PrintedMessages messages;
    vexlore::DesktopServices desktop;
    vexlore::Platform platform{messages, desktop, desktop, desktop, desktop, desktop, desktop, desktop};

    vexlore::frmAbout about(platform, {});
    about.StartSysInfo();
    return 0;
}
