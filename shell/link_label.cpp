#include "shell/link_label.h"

#include <QMouseEvent>

namespace vexlore {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::StyleAsLink()
{
    // The label's own style sheet may set its font; the link adds colour and underline to it.
    QString style = styleSheet().trimmed();
    if (!style.isEmpty() && !style.endsWith(QLatin1Char(';')))
        style += QLatin1Char(';');
    setStyleSheet(style + QStringLiteral(" color: #0000FF; text-decoration: underline;"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    adjustSize();
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

} // namespace vexlore
