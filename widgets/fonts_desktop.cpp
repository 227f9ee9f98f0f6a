#include "widgets/fonts.h"

#include <QFont>

namespace vexlore {

void InstallFontSubstitutes()
{
#ifndef _WIN32
    // Liberation Sans and Serif share the metrics of Arial and Times New Roman; "MS Sans Serif"
    // has no metric twin, and Liberation Sans is the closest in width.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
#endif
}

} // namespace vexlore
