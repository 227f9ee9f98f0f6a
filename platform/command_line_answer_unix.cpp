#include "platform/command_line_answer.h"

#include <QByteArray>

#include <cstdio>

namespace vexlore {

void AnswerCommandLine(Platform& platform, const QString& text, int status, AnswerKind kind)
{
    // A terminal or a script started the program: the answer goes where they read it.
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), kind == AnswerKind::Asked ? stdout : stderr);
    platform.programEnd.End(status);
}

bool CommandLineAnswerNeedsWindows()
{
    return false;
}

} // namespace vexlore
