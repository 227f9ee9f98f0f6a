#pragma once

#include "translations/language.h"

#include <filesystem>

namespace vexlore {

// The application title: the caption of the main window and of every message box.
inline constexpr char ApplicationTitle[] = "Vexlore";

// Gives the running application the title, the program's icon, its desktop entry's name, the font
// substitutes and the style that keeps it usable by keyboard. Needs a QApplication.
void SetUpApplication();

// Installs the translations of the desktop's language (on Linux and the other Unix systems but macOS
// from the environment as gettext reads it, GettextLanguages; elsewhere QLocale::system(), which in
// a browser is the browser's), with Qt's own found as InstallTranslations says, and returns that
// language. Call before any window is built.
Language SetUpLanguage(const std::filesystem::path& appFolder);

} // namespace vexlore
