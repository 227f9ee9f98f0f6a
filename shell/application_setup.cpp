#include "shell/application_setup.h"

#include "resources/resources.h"
#include "widgets/fonts.h"
#include "widgets/keyboard_style.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>

namespace vexlore {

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
    return language;
}

} // namespace vexlore
