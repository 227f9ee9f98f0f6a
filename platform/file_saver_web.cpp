#include "platform/desktop_services.h"

#include <QFileDialog>

namespace vexlore {

void DesktopServices::Save(const QString& name, const QByteArray& content, std::function<void(const QString& path)>)
{
    // A page saves no file of its own: the browser downloads it, where and as it is set to, and
    // tells the user of its own faults.
    QFileDialog::saveFileContent(content, name);
}

} // namespace vexlore
