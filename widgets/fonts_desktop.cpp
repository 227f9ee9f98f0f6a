#include "widgets/fonts.h"

namespace vexlore {

void InstallFontSubstitutes()
{
#ifndef _WIN32
    // Not on Windows, which has both faces itself.
    SubstituteLiberationFaces();
#endif
}

} // namespace vexlore
