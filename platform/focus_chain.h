#pragma once

class QWidget;

namespace vexlore {

// The control of `form` that follows `from` in the tab order and can take the focus now
// (shown, enabled, reached by Tab), or nullptr when there is none. `from` may be the form
// itself, which gives the first such control.
QWidget* NextFocusableControl(QWidget& form, QWidget& from);

} // namespace vexlore
