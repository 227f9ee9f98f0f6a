#pragma once

#include <QIcon>
#include <QPixmap>

namespace vexlore {

// The program icon, with its 32 x 32 and 16 x 16 images.
QIcon ProgramIcon();

// The logo for the welcome window's picture box.
QPixmap WelcomeLogo();

// The 83 x 71 logo bitmap for the About window.
QPixmap AboutLogo();

} // namespace vexlore
