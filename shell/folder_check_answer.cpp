#include "shell/folder_check_answer.h"

#include "exercises/flag_pictures.h"
#include "failure/failure.h"
#include "files/folder_check.h"
#include "files/visible_text.h"
#include "platform/application_folder.h"
#include "platform/failure_report.h"
#include "platform/file_name_key.h"
#include "quiz_data/quiz_state.h"

#include <QCoreApplication>
#include <QImage>
#include <QtGlobal>

#include <filesystem>
#include <system_error>

namespace vexlore {

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("vexlore::CheckFolderAnswer", text);
}

DecodedSize DecodeAsShown(const std::filesystem::path& path, const PictureFiles::Picture& picture)
{
    const QImage image = FlagPictures::Decode(path, picture);
    return {image.width(), image.height()};
}

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// While it lives, Qt's messages go nowhere.
class QuietMessages {
public:
    QuietMessages() : m_previous(qInstallMessageHandler(&Quiet)) {}
    ~QuietMessages() { qInstallMessageHandler(m_previous); }

    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

private:
    QtMessageHandler m_previous;
};

FolderCheckAnswer ProblemsAnswer(const QString& folder, const std::vector<QString>& problems)
{
    QString text = Translated(QT_TRANSLATE_NOOP("vexlore::CheckFolderAnswer",
                                                "These problems were found in \"%1\":"))
                       .arg(folder)
                   + u'\n';
    for (const QString& problem : problems)
        text += QStringLiteral("- ") + problem + u'\n';
    text += Translated(QT_TRANSLATE_NOOP("vexlore::CheckFolderAnswer",
                                         "Problems found: %1. Mend them, then check the folder again."))
                .arg(problems.size())
            + u'\n';
    return {text, FailureExitStatus};
}

} // namespace

FolderCheckAnswer CheckFolderAnswer(const QString& folder)
{
    std::filesystem::path path = ToPath(folder);
    if (folder.isEmpty()) {
        try {
            path = ApplicationFolder();
        } catch (const Failure& failure) {
            return {InUserLanguage(failure) + u'\n', FailureExitStatus};
        }
    } else {
        // The report names whole paths; without a current folder, the paths as given.
        std::error_code error;
        std::filesystem::path whole = std::filesystem::absolute(path, error);
        if (!error)
            path = std::move(whole);
    }
    const QString shown = QString::fromStdString(VisiblePath(path));

    FolderCheck check;
    {
        const QuietMessages quiet;
        check = CheckFolder(path, FileNameKey, QuizState::ListLength, DecodeAsShown);
    }
    if (check.problems.empty()) {
        return {Translated(QT_TRANSLATE_NOOP("vexlore::CheckFolderAnswer",
                                             "The province lists and the %1 flag pictures in \"%2\" are as "
                                             "Vexlore needs them."))
                        .arg(check.picturesChecked)
                        .arg(shown)
                    + u'\n',
                0};
    }
    std::vector<QString> problems;
    for (const Failure& problem : check.problems)
        problems.push_back(InUserLanguage(problem));
    return ProblemsAnswer(shown, problems);
}

} // namespace vexlore
