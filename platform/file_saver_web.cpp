#include "platform/desktop_services.h"

#include <emscripten/val.h>

namespace vexlore {

void DesktopServices::Save(const QString& name, const QByteArray& content, std::function<void(const QString& path)>)
{
    // A page saves no file of its own: the browser downloads it, where and as it is set to, and
    // tells the user of its own faults. The download is the page's own link to the content, in
    // every browser: QFileDialog::saveFileContent asks Chromium's browsers for a place through
    // their file picker instead, which a headless Chromium refuses at once, the page lost without
    // a word.
    using emscripten::val;
    const val bytes = val::global("Uint8Array").new_(emscripten::typed_memory_view(
        static_cast<std::size_t>(content.size()), reinterpret_cast<const unsigned char*>(content.constData())));
    val parts = val::array();
    parts.call<void>("push", bytes);
    val type = val::object();
    type.set("type", std::string("text/html;charset=utf-8"));
    const val address = val::global("URL").call<val>("createObjectURL", val::global("Blob").new_(parts, type));
    val link = val::global("document").call<val>("createElement", std::string("a"));
    link.set("href", address);
    link.set("download", name.toStdString());
    link.call<void>("click");
    // The link's click has taken the content's address; the content itself can go.
    val::global("URL").call<void>("revokeObjectURL", address);
}

} // namespace vexlore
