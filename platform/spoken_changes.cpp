#include "platform/spoken_changes.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace vexlore {

namespace {

// The control a screen reader is told of as a notification: it draws nothing and takes no
// focus, and is named with the text to speak.
class Notification : public QWidget {
public:
    explicit Notification(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("spokenChange"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
    }
};

QAccessibleInterface* NotificationAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("vexlore::Notification") || !object)
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && dynamic_cast<Notification*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

SpokenChanges::SpokenChanges(Speak speak) : m_speak(std::move(speak))
{
    QAccessible::installFactory(NotificationAccessible);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && !m_waiting.isEmpty())
            Schedule();
    });
}

SpokenChanges::~SpokenChanges()
{
    QAccessible::removeFactory(NotificationAccessible);
    delete m_notification;
}

void SpokenChanges::Say(const QString& text)
{
    if (text.isEmpty())
        return;
    m_waiting << text;
    Schedule();
}

void SpokenChanges::Schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    // After the handler, and after Qt has told the screen reader of a focus just moved, so
    // that the change comes after the control the focus is on.
    QTimer::singleShot(0, this, &SpokenChanges::SpeakWaiting);
}

void SpokenChanges::SpeakWaiting()
{
    m_scheduled = false;
    QWidget* focus = QApplication::focusWidget();
    if (m_waiting.isEmpty() || !focus || QApplication::activeModalWidget() || !focus->isActiveWindow())
        return; // the next focus change schedules again
    const QString text = m_waiting.join(QLatin1Char(' '));
    m_waiting.clear();
    if (m_speak)
        m_speak(*focus, text);
    else
        Notify(*focus, text);
}

void SpokenChanges::Notify(QWidget& focus, const QString& text)
{
    QWidget* window = focus.window();
    if (!m_notification || m_notification->window() != window) {
        delete m_notification;
        m_notification = new Notification(window);
    }
    // A notification is spoken as it appears.
    m_notification->hide();
    m_notification->setAccessibleName(text);
    m_notification->show();
}

} // namespace vexlore
