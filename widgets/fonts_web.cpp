#include "widgets/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

// The faces are built into this static library, whose resource nothing else refers to: the
// linker would leave it out unless it is registered by name.
static void RegisterBuiltInFaces()
{
    Q_INIT_RESOURCE(window_faces);
}

namespace vexlore {

void InstallFontSubstitutes()
{
    // A page sees none of the computer's fonts: the faces the windows are laid out for come
    // with the program. Every text the windows draw in these two families is bold.
    RegisterBuiltInFaces();
    for (const char* face : {"LiberationSans-Bold.ttf", "LiberationSans-BoldItalic.ttf", "LiberationSerif-BoldItalic.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QString::fromLatin1(face));
    // As on Linux: Liberation Sans and Serif share the metrics of Arial and Times New Roman, and
    // Liberation Sans is the closest in width to "MS Sans Serif".
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

} // namespace vexlore
