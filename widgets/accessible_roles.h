#pragma once

namespace vexlore {

// Gives a screen reader the roles that say what the windows' controls are, where Qt's own would
// have it read what is not there: the link label as a link (Qt reads a label); the frame's area
// and its child windows as plain containers, so that the frame's "layered pane" and the window's
// title are not read again before the control whenever the focus comes back to the frame; and an
// option button as an option of its group without the group named as its label, so that the
// group's name is read once, as the focus enters the group. Installed once for the application,
// and removed when the returned object goes.
class AccessibleRoles {
public:
    explicit AccessibleRoles();
    ~AccessibleRoles();
    AccessibleRoles(const AccessibleRoles&) = delete;
    AccessibleRoles& operator=(const AccessibleRoles&) = delete;
};

} // namespace vexlore
