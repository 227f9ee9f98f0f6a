#pragma once

#include <QIcon>
#include <QPixmap>

namespace vexlore {

// Each picture is given for a display of `ratio` device pixels per logical pixel: above 1, it
// comes from a drawing at twice the size, with its device pixel ratio set to 2, so that it takes
// the same logical size and is drawn sharply.

// The program icon, with its 32 x 32 and 16 x 16 images.
QIcon ProgramIcon(qreal ratio);

// The logo for the welcome window's picture box, 237 x 197 logical pixels.
QPixmap WelcomeLogo(qreal ratio);

// The 83 x 71 logo bitmap for the About window.
QPixmap AboutLogo(qreal ratio);

} // namespace vexlore
