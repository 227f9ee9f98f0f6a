#include "widgets/fonts.h"

#include <QApplication>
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
    // with the program, subsets of Liberation Sans and Serif renamed Vexlore Sans and Serif.
    // Every text the windows draw in these two families is bold.
    RegisterBuiltInFaces();
    for (const char* face : {"VexloreSans-Bold.ttf", "VexloreSans-BoldItalic.ttf", "VexloreSerif-BoldItalic.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QString::fromLatin1(face));
    // Every other text (menus, boxes, the About window) is in the desktop's own font, which on
    // Debian is DejaVu Sans at 9 points; the browser's platform carries that face, but starts
    // with a larger font of its own.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // As on Linux, with the same metrics.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Vexlore Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Vexlore Serif"));
}

} // namespace vexlore
