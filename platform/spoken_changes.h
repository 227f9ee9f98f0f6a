#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace vexlore {

// Speaks what has changed through the screen reader, in the window that has the focus.
class SpokenChanges : public QObject {
public:
    // Gives `text` to the screen reader at `focus`, the control with the focus.
    using Speak = std::function<void(QWidget& focus, const QString& text)>;

    // `speak` is the system's way; empty, the text is shown to the screen reader alone as a
    // notification, an empty control of the focused window that it speaks when it appears
    // (Orca over AT-SPI speaks a notification that shows, and Qt 6.4 hands it no other change
    // as text: a control's new name or description reaches it as the control, not the words).
    // Needs the QApplication.
    explicit SpokenChanges(Speak speak);
    ~SpokenChanges() override;

    // Speaks `text` once the handler that calls this has returned, joined with the other texts
    // said before then, in order, and only when a control of a window has the focus and no
    // message box is up: otherwise, once that is so.
    void Say(const QString& text);

private:
    void Schedule();
    void SpeakWaiting();
    void Notify(QWidget& focus, const QString& text);

    Speak m_speak;
    QStringList m_waiting;
    bool m_scheduled = false;
    QPointer<QWidget> m_notification;
};

} // namespace vexlore
