#include "platform/failure_note.h"

namespace vexlore {

void NoteEndingFailure(const QString&)
{
}

} // namespace vexlore
