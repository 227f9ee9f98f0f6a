#pragma once

#include "platform/platform.h"

#include <QWidget>

#include <memory>

namespace Ui {
class frmHelp1;
}

namespace vexlore {

// The help page: four numbered lines, the maker's contact block and a link to the maker's
// online catalogue.
class frmHelp1 : public QWidget {
    Q_OBJECT

public:
    explicit frmHelp1(Platform& platform, QWidget* parent = nullptr);
    ~frmHelp1() override;

    // Fills and styles the catalogue link.
    void Form_Load();

    void lblLink_Click();
    void mnuExit_Click();

private:
    std::unique_ptr<Ui::frmHelp1> m_ui;
    Platform& m_platform;
};

} // namespace vexlore
