#include "platform/command_line_answer.h"

namespace vexlore {

void AnswerCommandLine(Platform& platform, const QString& text, int status, AnswerKind)
{
    // Nothing would show what a program without a console writes: the answer is a box.
    auto end = [&programEnd = platform.programEnd, status] { programEnd.End(status); };
    if (status == 0)
        platform.messages.Show(text.trimmed(), end);
    else
        platform.messages.ShowFailure(text.trimmed(), end);
}

bool CommandLineAnswerNeedsWindows()
{
    return true;
}

} // namespace vexlore
