#pragma once

class QAbstractButton;
class QWidget;

namespace vexlore {

// The control of `form` that follows `from` in the tab order and can take the focus now
// (shown, enabled, reached by Tab), or nullptr when there is none. `from` may be the form
// itself, which gives the first such control.
QWidget* NextFocusableControl(QWidget& form, QWidget& from);

// Makes every other button of `button`'s radio group reachable by Tab again. Qt lets Tab reach
// only the button of a group that last had the focus; call this before that button is hidden,
// or the rest of its group could no longer be reached from the keyboard.
void ReopenTabStops(QAbstractButton& button);

} // namespace vexlore
