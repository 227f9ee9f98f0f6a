#pragma once

#include <QString>

namespace vexlore {

// Hands web addresses to the desktop.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // Asks the desktop to open `text` with its default handler. Looks at no result and
    // reports nothing: an address that nothing opens is simply not opened.
    virtual void OpenLink(const QString& text) = 0;
};

} // namespace vexlore
