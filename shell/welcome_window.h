#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class frmWelcome;
}

namespace vexlore {

// The welcome window: the program's name, the maker's logo and the maker lines. No handlers.
class frmWelcome : public QWidget {
    Q_OBJECT

public:
    explicit frmWelcome(QWidget* parent = nullptr);
    ~frmWelcome() override;

private:
    std::unique_ptr<Ui::frmWelcome> m_ui;
};

} // namespace vexlore
