#include "resources/resources.h"

namespace vexlore {

namespace {

constexpr qreal DoubleSize = 2;

// The picture ":/<name><extension>", or above a ratio of 1 its double-size version
// ":/<name>@2x<extension>".
QPixmap PictureForRatio(const QString& name, const QString& extension, qreal ratio)
{
    if (ratio <= 1)
        return QPixmap(QStringLiteral(":/") + name + extension);
    QPixmap picture(QStringLiteral(":/") + name + QStringLiteral("@2x") + extension);
    picture.setDevicePixelRatio(DoubleSize);
    return picture;
}

} // namespace

QIcon ProgramIcon(qreal ratio)
{
    // Pixmaps, not files: QIcon::addFile would add "@2x" files by a rule of its own.
    QIcon icon;
    icon.addPixmap(QPixmap(QStringLiteral(":/icon-32.png")));
    icon.addPixmap(QPixmap(QStringLiteral(":/icon-16.png")));
    // The 32 x 32 image also serves as the 16 x 16 one at twice the size.
    if (ratio > 1)
        icon.addPixmap(QPixmap(QStringLiteral(":/icon-32@2x.png")));
    return icon;
}

QPixmap WelcomeLogo(qreal ratio)
{
    return PictureForRatio(QStringLiteral("logo"), QStringLiteral(".png"), ratio);
}

QPixmap AboutLogo(qreal ratio)
{
    return PictureForRatio(QStringLiteral("logo"), QStringLiteral(".bmp"), ratio);
}

} // namespace vexlore
