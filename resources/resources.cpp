#include "resources/resources.h"

namespace vexlore {

QIcon ProgramIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icon-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icon-16.png"), QSize(16, 16));
    return icon;
}

QPixmap WelcomeLogo()
{
    return QPixmap(QStringLiteral(":/logo.png"));
}

QPixmap AboutLogo()
{
    return QPixmap(QStringLiteral(":/logo.bmp"));
}

} // namespace vexlore
