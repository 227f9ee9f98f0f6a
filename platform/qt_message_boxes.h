#pragma once

#include "platform/message_boxes.h"

namespace vexlore {

// Message boxes shown with QMessageBox, captioned with the application name.
class QtMessageBoxes : public MessageBoxes {
public:
    void Show(const QString& text) override;
    void ShowFailure(const QString& text) override;
};

} // namespace vexlore
