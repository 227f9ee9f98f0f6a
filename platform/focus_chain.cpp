/*
 * Searches the window's focus chain, a ring that can also hold widgets outside the form, until it
 * comes back to its start.
 */
#include "platform/focus_chain.h"

#include <QWidget>

namespace vexlore {

QWidget* NextFocusableControl(QWidget& form, QWidget& from)
{
    for (QWidget* control = from.nextInFocusChain(); control && control != &from;
         control = control->nextInFocusChain()) {
        // isVisibleTo, unlike isVisible, also accepts controls while the form itself is not shown
        // yet.
        if ((control->focusPolicy() & Qt::TabFocus) && form.isAncestorOf(control)
            && control->isVisibleTo(&form) && control->isEnabled())
            return control;
    }
    return nullptr;
}

} // namespace vexlore
