/*
 * Closes a form through its direct parent sub-window; a form nested deeper closes only itself.
 */
#include "widgets/window_unload.h"

#include <QMdiSubWindow>

namespace vexlore {

void UnloadWindow(QWidget& form)
{
    if (auto* subWindow = qobject_cast<QMdiSubWindow*>(form.parentWidget()))
        subWindow->close();
    else
        form.close();
}

} // namespace vexlore
