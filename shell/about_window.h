#pragma once

#include "platform/platform.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class frmAbout;
}

namespace vexlore {

// How the About window sends the welcome window away while it is open and brings it back.
struct WelcomeWindowSwitch {
    std::function<void()> Close; // closes the welcome window; nothing happens when it is closed
    std::function<void()> Open;  // opens the welcome window; nothing happens when it is open
};

// The About window: title, version, the maker's description, notice and home page link, and a
// button that starts the system information viewer. It takes the welcome window's place.
class frmAbout : public QWidget {
    Q_OBJECT

public:
    frmAbout(Platform& platform, WelcomeWindowSwitch welcome, QWidget* parent = nullptr);
    ~frmAbout() override;

    // Closes the welcome window and fills the texts.
    void Form_Load();

    void cmdOK_Click();
    void cmdSysInfo_Click();
    void lblLink_Click();

    // Starts the system information viewer that the platform names, or tells the user that it
    // is unavailable. Every failure on the way, errors included, ends in that one message.
    void StartSysInfo();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::frmAbout> m_ui;
    Platform& m_platform;
    WelcomeWindowSwitch m_welcome;
};

} // namespace vexlore
