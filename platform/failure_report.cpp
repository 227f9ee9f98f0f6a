#include "platform/failure_report.h"

#include <QString>

namespace vexlore {

void ReportFailure(Platform& platform, const char* what)
{
    platform.messages.ShowFailure(QString::fromUtf8(what));
    platform.programEnd.End(FailureExitStatus);
}

} // namespace vexlore
