#include "exercises/flag_picture.h"

#include "platform/application_folder.h"

#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <stdexcept>

namespace vexlore {

void LoadPicture(QLabel& image, const std::filesystem::path& path)
{
    const QString fileName = ToQString(path);
    QImageReader reader(fileName);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        const QString message = QStringLiteral("The flag picture \"%1\" could not be loaded: %2.")
                                    .arg(QDir::toNativeSeparators(fileName), reader.errorString());
        throw std::runtime_error(message.toStdString());
    }
    image.setPixmap(QPixmap::fromImage(picture));
    image.resize(picture.size());
}

void ClearPicture(QLabel& image)
{
    image.clear();
}

} // namespace vexlore
