#pragma once

#include "translations/language.h"

#include <filesystem>

namespace vexlore {

class QuizState;

// Gives the running application the program's icon, its desktop entry's name, the font
// substitutes and the style that keeps it usable by keyboard. Needs a QApplication.
void SetUpApplication();

// Installs the translations of the desktop's language (QLocale::system()), with Qt's own found
// as InstallTranslations says, and returns that language. Call before any window is built.
Language SetUpLanguage(const std::filesystem::path& appFolder);

// Makes the quiz data read the list of `language` where there is one, and match file names
// whatever their letter case and Unicode normal form.
void SetUpQuiz(QuizState& quiz, Language language);

} // namespace vexlore
