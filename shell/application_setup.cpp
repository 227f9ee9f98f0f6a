#include "shell/application_setup.h"

#include "platform/file_name_key.h"
#include "quiz_data/quiz_state.h"
#include "resources/resources.h"
#include "widgets/fonts.h"
#include "widgets/keyboard_style.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>

namespace vexlore {

void SetUpApplication()
{
    QApplication::setWindowIcon(ProgramIcon(qApp->devicePixelRatio()));
    // Lets a desktop match the windows with the installed menu entry, <id>.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral(VEXLORE_APP_ID));
    InstallFontSubstitutes();
    QApplication::setStyle(new KeyboardStyle);
}

Language SetUpLanguage(const std::filesystem::path& appFolder)
{
    const Language language = ChooseLanguage(QLocale::system().uiLanguages());
    InstallTranslations(language, appFolder);
    return language;
}

void SetUpQuiz(QuizState& quiz, Language language)
{
    quiz.SetNameKey(FileNameKey);
    quiz.SetPreferredList(ProvinceListFor(language));
}

} // namespace vexlore
