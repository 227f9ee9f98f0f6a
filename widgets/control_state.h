#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

namespace vexlore {

// Unselects an option button from code without raising a click. Unlike setChecked(false), this
// also works on the selected button of an auto-exclusive group, which Qt otherwise keeps on.
void ClearSelection(QAbstractButton& button);

// A button's caption, shown exactly as written: an '&' is doubled so that Qt does not take it
// for the mark of an access key. Caption gives back the text as written.
void SetCaption(QAbstractButton& button, const QString& text);
QString Caption(const QAbstractButton& button);

// The control's tag text: a text it carries and never displays. Empty until set.
QString Tag(const QWidget& control);
void SetTag(QWidget& control, const QString& text);

} // namespace vexlore
