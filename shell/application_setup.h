#pragma once

#include "translations/language.h"

#include <filesystem>

namespace vexlore {

class QuizState;

// Gives the running application the program's icon and font substitutes. Needs a QApplication.
void SetUpApplication();

// Installs the translations of the desktop's language (QLocale::system()), with Qt's own found
// as InstallTranslations says, and returns that language. Call before any window is built.
Language SetUpLanguage(const std::filesystem::path& appFolder);

// Makes the quiz data read the list of `language` where there is one, and match file names
// whatever their letter case and Unicode normal form.
void SetUpQuiz(QuizState& quiz, Language language);

} // namespace vexlore
