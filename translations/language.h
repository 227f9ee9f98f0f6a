#pragma once

#include <QByteArray>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vexlore {

// The languages the program speaks.
enum class Language { English, French };

// The language that `tag` names: French for "fr", English for "en", in any country's form and
// letter case ("fr-CA", "fr_CA", a locale name such as "fr_CA.UTF-8"); none for any other tag.
std::optional<Language> LanguageNamed(const QString& tag);

// The language of the user interface for the desktop's preferred languages (as
// QLocale::system().uiLanguages() gives them, first preferred first): the first of them that names
// a language, as LanguageNamed reads it; English when there is none.
Language ChooseLanguage(const QStringList& uiLanguages);

// The user's preferred languages as gettext finds them in the environment, `variable` giving
// each variable's value: the locale of messages is the first set of LC_ALL, LC_MESSAGES and
// LANG; when it is unset or C (C, POSIX, C.<encoding>) the result is {"C"}, untranslated,
// whatever LANGUAGE says; otherwise the entries of LANGUAGE (colon-separated), or the locale
// when LANGUAGE is empty. Whether the locale is installed does not matter.
QStringList GettextLanguages(const std::function<QByteArray(const char*)>& variable);

// The province list read in place of Provinces.txt in `language`, beside it in the application
// folder; empty for English.
std::string ProvinceListFor(Language language);

// Installs the translations of `language` into the running application: the program's own texts,
// built into it, and Qt's own (message box buttons, the window menus) from Qt's translations
// folder or, where Qt has none, from the folder "translations" in `appFolder` (none when it is
// empty). English, the language of the source, installs nothing. Call after the QApplication exists and before any
// window is built. A missing translation of Qt's own leaves those texts in English.
void InstallTranslations(Language language, const std::filesystem::path& appFolder);

} // namespace vexlore
