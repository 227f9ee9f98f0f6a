#include "platform/failure_note.h"

#include <emscripten.h>

namespace vexlore {

void NoteEndingFailure(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // The page shows it on its ended page (packaging/web/index.html).
    EM_ASM({
        document.dispatchEvent(new CustomEvent("vexlore-failure", {detail: {text: UTF8ToString($0)}}));
    }, utf8.constData());
}

} // namespace vexlore
