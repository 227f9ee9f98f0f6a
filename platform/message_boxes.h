#pragma once

#include <QString>

namespace vexlore {

// Modal message boxes with one "OK" button and the application title as caption.
// No message box of the program asks a question.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Shows `text` and returns when the user has closed the box.
    virtual void Show(const QString& text) = 0;

    // Shows a failure that is about to end the program; returns when the user has closed it.
    virtual void ShowFailure(const QString& text) = 0;
};

} // namespace vexlore
