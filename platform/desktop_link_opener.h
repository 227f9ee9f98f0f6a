#pragma once

#include "platform/link_opener.h"

namespace vexlore {

// Opens links with QDesktopServices, the desktop's default handler for the address.
class DesktopLinkOpener : public LinkOpener {
public:
    void OpenLink(const QString& text) override;
};

} // namespace vexlore
