#include "translations/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

// The compiled translations are built into this static library, whose resource nothing else
// refers to: the linker would leave it out unless it is registered by name.
static void RegisterBuiltInTranslations()
{
    Q_INIT_RESOURCE(compiled_translations);
}

namespace vexlore {

namespace {

// A language tag such as "fr", "fr-CA" or "fr_CA" names `language` when it starts with it.
bool IsLanguage(const QString& tag, QLatin1String language)
{
    return tag.startsWith(language, Qt::CaseInsensitive)
           && (tag.size() == language.size() || QStringView(u"-_.@").contains(tag.at(language.size())));
}

// Loads `fileName` from the first of `folders` that holds it into a translator the application
// owns, and installs it.
bool Install(const QString& fileName, const QStringList& folders)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : folders) {
        if (translator->load(fileName, folder))
            return QCoreApplication::installTranslator(translator);
    }
    delete translator;
    return false;
}

} // namespace

std::optional<Language> LanguageNamed(const QString& tag)
{
    if (IsLanguage(tag, QLatin1String("fr")))
        return Language::French;
    if (IsLanguage(tag, QLatin1String("en")))
        return Language::English;
    return std::nullopt;
}

Language ChooseLanguage(const QStringList& uiLanguages)
{
    for (const QString& tag : uiLanguages) {
        if (const std::optional<Language> language = LanguageNamed(tag))
            return *language;
    }
    return Language::English;
}

QStringList GettextLanguages(const std::function<QByteArray(const char*)>& variable)
{
    QByteArray locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || locale == "C" || locale == "POSIX" || locale.startsWith("C."))
        return {QStringLiteral("C")};
    const QByteArray languages = variable("LANGUAGE");
    if (languages.isEmpty())
        return {QString::fromLatin1(locale)};
    QStringList tags;
    for (const QByteArray& tag : languages.split(':')) {
        if (!tag.isEmpty())
            tags << QString::fromLatin1(tag);
    }
    return tags;
}

std::string ProvinceListFor(Language language)
{
    return language == Language::French ? "Provinces_fr.txt" : "";
}

void InstallTranslations(Language language, const std::filesystem::path& appFolder)
{
    if (language != Language::French)
        return;
    QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    // Without the program's folder, never a folder relative to the current one.
    if (!appFolder.empty())
        folders.append(QString::fromStdU16String((appFolder / "translations").u16string()));
    Install(QStringLiteral("qtbase_fr"), folders);
    RegisterBuiltInTranslations();
    Install(QStringLiteral("vexlore_fr"), {QStringLiteral(":/translations")});
}

} // namespace vexlore
