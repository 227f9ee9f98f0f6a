#include "platform/failure_report.h"

#include <QCoreApplication>
#include <QString>

namespace vexlore {

namespace {

void ShowAndEnd(Platform& platform, const QString& text)
{
    platform.messages.ShowFailure(text);
    platform.programEnd.End(FailureExitStatus);
}

std::string Translate(const char* text)
{
    return QCoreApplication::translate(QuizDataError::Context, text).toStdString();
}

} // namespace

void ReportFailure(Platform& platform, const char* what)
{
    ShowAndEnd(platform, QString::fromUtf8(what));
}

void ReportFailure(Platform& platform, const QuizDataError& failure)
{
    const std::string format = Translate(failure.Format());
    const std::string text =
        failure.Message(format, [](const std::string& phrase) { return Translate(phrase.c_str()); });
    ShowAndEnd(platform, QString::fromStdString(text));
}

void ReportUnknownFailure(Platform& platform)
{
    ShowAndEnd(platform, QCoreApplication::translate("vexlore::RunHandler", "An unknown error occurred."));
}

} // namespace vexlore
