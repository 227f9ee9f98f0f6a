/*
 * The report functions differ only in how they get their text and meet in ShowAndEnd, which ends
 * the program from the box's closed callback rather than before returning.
 */
#include "platform/failure_report.h"

#include <QCoreApplication>
#include <QString>

namespace vexlore {

namespace {

void ShowAndEnd(Platform& platform, const QString& text)
{
    // The callback can run after this call has returned, so `platform` must outlive the box.
    platform.messages.ShowFailure(text, [&platform] { platform.programEnd.End(FailureExitStatus); });
}

} // namespace

QString InUserLanguage(const Failure& failure)
{
    const std::string text = failure.Message([](const char* context, const char* english) {
        return QCoreApplication::translate(context, english).toStdString();
    });
    return QString::fromStdString(text);
}

void ReportFailure(Platform& platform, const Failure& failure)
{
    ShowAndEnd(platform, InUserLanguage(failure));
}

void ReportUnexpectedFailure(Platform& platform, const char* what)
{
    ShowAndEnd(platform, QString::fromUtf8(what));
}

void ReportUnknownFailure(Platform& platform)
{
    ShowAndEnd(platform, QCoreApplication::translate("vexlore::RunHandler", "An unknown error occurred."));
}

} // namespace vexlore
