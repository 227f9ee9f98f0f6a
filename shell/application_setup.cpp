#include "shell/application_setup.h"

#include "resources/resources.h"
#include "widgets/fonts.h"
#include "widgets/keyboard_style.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QtGlobal>

#if QT_CONFIG(dbus) && defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vexlore {

void KeepFromStartingSessionBus()
{
#if QT_CONFIG(dbus) && defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // The user's bus, found as the D-Bus library finds it: a socket of this user's.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    if (!runtime.isEmpty() && lstat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode)
        && bus.st_uid == getuid())
        return;
    // The address that says there is no bus: connecting fails at once, and nothing is started.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

void SetUpApplication()
{
    // The caption of every message box, a failure at start-up included.
    QCoreApplication::setApplicationName(ApplicationTitle);
    QApplication::setWindowIcon(ProgramIcon(qApp->devicePixelRatio()));
    // Lets a desktop match the windows with the installed menu entry, <id>.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral(VEXLORE_APP_ID));
    InstallFontSubstitutes();
    QApplication::setStyle(new KeyboardStyle);
}

namespace {

Language DesktopLanguage()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_WASM)
    // As the system's own programs choose it: Qt would take LANGUAGE even in a C locale.
    return ChooseLanguage(GettextLanguages([](const char* name) { return qgetenv(name); }));
#else
    return ChooseLanguage(QLocale::system().uiLanguages());
#endif
}

} // namespace

Language SetUpLanguage(const std::filesystem::path& appFolder, std::optional<Language> asked)
{
    const Language language = asked ? *asked : DesktopLanguage();
    InstallTranslations(language, appFolder);
    // The locale every window and box takes, which is also the language a screen reader is
    // told the texts are in, so that it speaks them with that language's voice.
    QLocale::setDefault(QLocale(language == Language::French ? QLocale::French : QLocale::English, QLocale::Canada));
    return language;
}

} // namespace vexlore
