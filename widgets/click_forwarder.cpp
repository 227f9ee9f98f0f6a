#include "widgets/click_forwarder.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace vexlore {

ClickForwarder::ClickForwarder(QWidget& source, QAbstractButton& button)
    : QObject(&source), m_source(source), m_button(&button)
{
    m_source.installEventFilter(this);
}

bool ClickForwarder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_source)
        return QObject::eventFilter(watched, event);

    switch (event->type()) {
    // A double click is a second press, as a button takes it.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !Forwards())
            return false;
        m_pressed = true;
        // Qt focuses a clicked control at the press, or on some touch systems at the release;
        // the button is given the focus at the same moment.
        if (!QGuiApplication::styleHints()->setFocusOnTouchRelease())
            GiveFocus();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !m_pressed)
            return false;
        m_pressed = false;
        // As on a button, a press taken off the control before its release clicks nothing.
        if (!Forwards() || !m_source.rect().contains(mouse->position().toPoint()))
            return true;
        if (QGuiApplication::styleHints()->setFocusOnTouchRelease())
            GiveFocus();
        // Nothing of this object is used after the click: its handler may close the window.
        m_button->click();
        return true;
    }
    // A press that the control's hiding cut short completes nothing when it is shown again.
    case QEvent::Hide:
        m_pressed = false;
        return false;
    default:
        return false;
    }
}

bool ClickForwarder::Forwards() const
{
    return m_button && m_source.isVisible() && m_source.isEnabled() && m_button->isVisible()
           && m_button->isEnabled();
}

void ClickForwarder::GiveFocus()
{
    if (m_button->focusPolicy() & Qt::ClickFocus)
        m_button->setFocus(Qt::MouseFocusReason);
}

} // namespace vexlore
