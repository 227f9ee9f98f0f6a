#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QEvent;
class QWidget;

namespace vexlore {

// Makes a click or a tap on a control (a flag picture) a click on the button that stands for it.
class ClickForwarder : public QObject {
    Q_OBJECT

public:
    // Watches `source`, which owns the forwarder. A left-button press on `source` gives `button`
    // the focus as a press on the button would, and a release inside `source` then clicks it:
    // it is selected and its `clicked` is emitted. A touch tap counts as such a click, through
    // the mouse events Qt makes of it. Nothing is forwarded while either is hidden or disabled,
    // or once the button is gone; other events are left to `source`.
    explicit ClickForwarder(QWidget& source, QAbstractButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a click on the source would reach the button now.
    bool Forwards() const;
    // Gives the button the focus, where its focus policy lets a click give it.
    void GiveFocus();

    QWidget& m_source;
    QPointer<QAbstractButton> m_button;
    // A press began on the source that its release may complete.
    bool m_pressed = false;
};

} // namespace vexlore
