#include "widgets/arrow_selection.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace vexlore {

ArrowSelection::ArrowSelection(std::vector<QAbstractButton*> buttons, QObject* parent)
    : QObject(parent), m_buttons(std::move(buttons))
{
    for (QAbstractButton* button : m_buttons)
        button->installEventFilter(this);
}

bool ArrowSelection::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* button = static_cast<QAbstractButton*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        Move(*button, -1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        Move(*button, 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        button->click();
        return true;
    default:
        return false;
    }
}

void ArrowSelection::Move(QAbstractButton& from, int step)
{
    const auto found = std::find(m_buttons.begin(), m_buttons.end(), &from);
    if (found == m_buttons.end())
        return;
    const int count = static_cast<int>(m_buttons.size());
    const int start = static_cast<int>(found - m_buttons.begin());
    for (int k = 1; k < count; ++k) {
        QAbstractButton* next = m_buttons[static_cast<std::size_t>((start + step * k % count + count) % count)];
        if (next->isVisibleTo(from.window()) && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            next->setChecked(true);
            return;
        }
    }
}

} // namespace vexlore
