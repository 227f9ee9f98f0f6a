#include "shell/application_setup.h"

#include "platform/file_name_key.h"
#include "platform/fonts.h"
#include "quiz_data/quiz_state.h"
#include "resources/resources.h"

#include <QApplication>
#include <QLocale>

namespace vexlore {

void SetUpApplication()
{
    QApplication::setWindowIcon(ProgramIcon());
    InstallFontSubstitutes();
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
