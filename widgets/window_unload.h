#pragma once

class QWidget;

namespace vexlore {

// Closes (unloads) the child window that shows `form`: its sub-window closes and is destroyed
// with the form and its controls. A form that is not inside a sub-window closes itself.
void UnloadWindow(QWidget& form);

} // namespace vexlore
