/*
 * Finds the next Tab stop and reopens closed ones through Qt's own focus chain and focus policies,
 * keeping no state.
 */
#include "widgets/focus_chain.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QWidget>

namespace vexlore {

QWidget* NextFocusableControl(QWidget& form, QWidget& from)
{
    // The chain is a ring, so coming back to `from` means every other widget was tried.
    for (QWidget* control = from.nextInFocusChain(); control && control != &from;
         control = control->nextInFocusChain()) {
        if ((control->focusPolicy() & Qt::TabFocus) && form.isAncestorOf(control)
            && control->isVisibleTo(&form) && control->isEnabled())
            return control;
    }
    return nullptr;
}

void ReopenTabStops(QAbstractButton& button)
{
    QList<QAbstractButton*> members;
    if (button.group())
        members = button.group()->buttons();
    else if (button.autoExclusive() && button.parentWidget())
        members = button.parentWidget()->findChildren<QAbstractButton*>();
    for (QAbstractButton* member : members) {
        // Buttons in a QButtonGroup are not part of the parent's auto-exclusive set. Only the Tab
        // bit is added, so click focus stays as it was.
        if (member->isCheckable() && (button.group() || (member->autoExclusive() && !member->group())))
            member->setFocusPolicy(Qt::FocusPolicy(member->focusPolicy() | Qt::TabFocus));
    }
}

} // namespace vexlore
