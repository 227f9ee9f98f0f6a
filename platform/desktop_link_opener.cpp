#include "platform/desktop_link_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace vexlore {

void DesktopLinkOpener::OpenLink(const QString& text)
{
    // The result says only whether a handler was found; the program shows nothing either way.
    QDesktopServices::openUrl(QUrl(text, QUrl::TolerantMode));
}

} // namespace vexlore
