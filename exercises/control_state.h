#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

namespace vexlore {

// Unselects an option button from code without raising a click. Unlike setChecked(false), this
// also works on the selected button of an auto-exclusive group, which Qt otherwise keeps on.
void ClearSelection(QAbstractButton& button);

// The control's tag text: a text it carries and never displays. Empty until set.
QString Tag(const QWidget& control);
void SetTag(QWidget& control, const QString& text);

} // namespace vexlore
