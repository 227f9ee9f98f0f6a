#pragma once

#include <QObject>

#include <vector>

class QAbstractButton;
class QEvent;

namespace vexlore {

// The arrow keys in a group of option buttons move the focus and the selection to the next button
// shown, as Qt's own group does, but without clicking it: what a click does (a pick) comes only
// with Space, Enter, a click or a tap. Enter clicks the button with the focus.
class ArrowSelection : public QObject {
public:
    // Watches `buttons`, in their order in the group; owned by `parent`.
    ArrowSelection(std::vector<QAbstractButton*> buttons, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Selects the button shown `step` places after `from` (before, for a negative step), round
    // the group, and gives it the focus.
    void Move(QAbstractButton& from, int step);

    std::vector<QAbstractButton*> m_buttons;
};

} // namespace vexlore
