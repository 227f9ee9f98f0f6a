#include "shell/main_window.h"

#include "shell/application_setup.h"

#include "exercises/flash_cards.h"
#include "exercises/matching.h"
#include "exercises/self_test.h"
#include "platform/handler_connection.h"
#include "resources/resources.h"
#include "shell/about_window.h"
#include "shell/help_window.h"
#include "shell/welcome_window.h"
#include "shell/window_buttons.h"
#include "ui_main_window.h"
#include "widgets/focus_chain.h"
#include "widgets/layout_scale.h"

#include <QLocale>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <algorithm>
#include <utility>

namespace vexlore {

namespace {

const QString FrameCaption = QStringLiteral("MDIForm1");

// A window opens with the focus on the first control of its tab order.
void FocusFirstControl(QWidget& form)
{
    if (QWidget* control = NextFocusableControl(form, form))
        control->setFocus(Qt::OtherFocusReason);
}

// Ctrl+F4 closes a window that has a control box, on every desktop. Qt gives the key to the
// window's own Close only where it is the platform's close key; elsewhere Qt's key stays too.
void AddCloseKey(QMdiSubWindow& subWindow)
{
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_F4);
    if (QKeySequence::keyBindings(QKeySequence::Close).contains(closeKey))
        return;
    auto* action = new QAction(&subWindow);
    action->setShortcut(closeKey);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    subWindow.addAction(action);
    QObject::connect(action, &QAction::triggered, &subWindow, &QWidget::close);
}

std::size_t SlotOf(MDIForm1::Child child)
{
    return static_cast<std::size_t>(child);
}

// A sub-window that keeps its own size: it does not take the maximised state that QMdiArea
// hands on to whichever window becomes active after a maximised one.
class FixedSizeSubWindow : public QMdiSubWindow {
public:
    explicit FixedSizeSubWindow(Qt::WindowFlags flags) : QMdiSubWindow(nullptr, flags) {}

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && isMaximized()) {
            overrideWindowState(windowState() & ~Qt::WindowMaximized);
            return;
        }
        QMdiSubWindow::changeEvent(event);
    }
};

} // namespace

MDIForm1::MDIForm1(Platform& platform, std::filesystem::path appFolder, NameKey key, std::string preferredList,
                   RandomSource& random, QWidget* parent)
    : QMainWindow(parent),
      m_ui(std::make_unique<Ui::MDIForm1>()),
      m_platform(platform),
      m_quiz(appFolder, key, std::move(preferredList), random),
      m_pictures(std::move(appFolder), std::move(key))
{
    m_ui->setupUi(this);
    // The program's language, which every window inside takes from the frame.
    setLocale(QLocale());
    // The desktop's frame is left as Qt made it; a browser's loses its window buttons.
    const Qt::WindowFlags frameFlags = FrameWindowFlags(windowFlags());
    if (frameFlags != windowFlags())
        setWindowFlags(frameFlags);
    setWindowIcon(ProgramIcon(qApp->devicePixelRatio()));
    // The frame's actions belong to the frame, not to the menu bar, so that swapping the menu
    // bar's contents for a child's menu never deletes them.
    m_commands = m_ui->menuBar->actions();

    ConnectHandler(m_platform, m_ui->mnuHelp1, &QAction::triggered, this, &MDIForm1::mnuHelp1_Click);
    ConnectHandler(m_platform, m_ui->mnuField1, &QAction::triggered, this, &MDIForm1::mnuField1_Click);
    ConnectHandler(m_platform, m_ui->mnufield2, &QAction::triggered, this, &MDIForm1::mnufield2_Click);
    ConnectHandler(m_platform, m_ui->xself, &QAction::triggered, this, &MDIForm1::xself_Click);
    ConnectHandler(m_platform, m_ui->mnuAbout, &QAction::triggered, this, &MDIForm1::mnuAbout_Click);
    ConnectHandler(m_platform, m_ui->mnuExit, &QAction::triggered, this, &MDIForm1::mnuExit_Click);

    connect(m_ui->workspace, &QMdiArea::subWindowActivated, this, &MDIForm1::QueueChromeUpdate);
}

MDIForm1::~MDIForm1()
{
    // The children go first, while the quiz state they refer to still exists, and without
    // their last activation reaching a half-destroyed frame.
    disconnect(m_ui->workspace, nullptr, this, nullptr);
    for (QMdiSubWindow* subWindow : m_ui->workspace->subWindowList()) {
        disconnect(subWindow, nullptr, this, nullptr);
        delete subWindow;
    }
}

void MDIForm1::MDIForm_Load()
{
    QCoreApplication::setApplicationName(ApplicationTitle);
    OpenWindow(Child::Welcome);
}

void MDIForm1::mnuHelp1_Click()
{
    OpenWindow(Child::Help);
}

void MDIForm1::mnuField1_Click()
{
    OpenWindow(Child::Learn1);
}

void MDIForm1::mnufield2_Click()
{
    OpenWindow(Child::Learn2);
}

void MDIForm1::xself_Click()
{
    OpenWindow(Child::SelfTest);
}

void MDIForm1::mnuAbout_Click()
{
    OpenWindow(Child::About);
}

void MDIForm1::mnuExit_Click()
{
    close();
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    // The program keeps nothing open to write (results a pupil saves are written whole at once):
    // it ends at once, whatever windows are open. Ending through the platform lets a browser's
    // page say that the program has ended.
    m_platform.programEnd.End(ProgramEnded);
    QMainWindow::closeEvent(event);
}

void MDIForm1::OpenWindow(Child child)
{
    QPointer<QMdiSubWindow>& slot = m_children[SlotOf(child)];
    if (slot)
        return;

    switch (child) {
    case Child::Welcome:
        slot = AddChild(std::make_unique<frmWelcome>(), Frame::NoControlBox, State::Maximised);
        break;
    case Child::Help:
        slot = LoadMaximised(std::make_unique<frmHelp1>(m_platform));
        break;
    case Child::Learn1:
        slot = LoadMaximised(std::make_unique<Form2>(m_quiz, m_pictures, m_platform));
        break;
    case Child::Learn2:
        slot = LoadMaximised(std::make_unique<Form1>(m_quiz, m_pictures, m_platform));
        break;
    case Child::SelfTest:
        slot = LoadMaximised(std::make_unique<Form3>(m_quiz, m_session, m_pictures, m_platform));
        break;
    case Child::About: {
        auto form = std::make_unique<frmAbout>(
            m_platform, WelcomeWindowSwitch{[this] { CloseWindow(Child::Welcome); },
                                            [this] { OpenWindow(Child::Welcome); }});
        form->Form_Load();
        slot = AddChild(std::move(form), Frame::FixedDialog, State::Normal);
        break;
    }
    }
}

template <typename Form>
QMdiSubWindow* MDIForm1::LoadMaximised(std::unique_ptr<Form> form)
{
    form->Form_Load();
    return AddChild(std::move(form), Frame::Sizable, State::Maximised);
}

void MDIForm1::CloseWindow(Child child)
{
    if (QMdiSubWindow* subWindow = m_children[SlotOf(child)])
        subWindow->close();
}

QMdiSubWindow* MDIForm1::Window(Child child) const
{
    return m_children[SlotOf(child)];
}

QMdiSubWindow* MDIForm1::AddChild(std::unique_ptr<QWidget> form, Frame frame, State state)
{
    const Qt::WindowFlags flags = frame == Frame::Sizable
                                      ? ControlBoxWindowFlags()
                                      : Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

    const QSize restoredClientSize = form->size();
    QMdiSubWindow* subWindow = frame == Frame::FixedDialog ? new FixedSizeSubWindow(flags)
                                                           : new QMdiSubWindow(nullptr, flags);
    subWindow->setAttribute(Qt::WA_DeleteOnClose);
    // Tab goes from the form's last control to its first, never to the window itself, which a
    // screen reader would read as a window and nothing more.
    subWindow->setFocusPolicy(Qt::ClickFocus);
    if (frame == Frame::Sizable)
        AddCloseKey(*subWindow);
    QWidget& content = *form;
    subWindow->setWidget(form.release());
    subWindow->setWindowIcon(windowIcon());
    m_ui->workspace->addSubWindow(subWindow);
    // A sub-window that never had a normal size would restore to a sliver.
    subWindow->resize(restoredClientSize + (subWindow->size() - subWindow->contentsRect().size()));
    if (frame == Frame::FixedDialog)
        subWindow->setFixedSize(subWindow->size());
    KeepInsideArea(*subWindow);

    // Shown first in its normal size, which is where it returns when restored. Showing it
    // activates it, and QMdiArea maximises it already when the window before was maximised.
    subWindow->show();
    if (state == State::Maximised)
        subWindow->showMaximized();
    // From the room it has once shown, the layout is drawn at the scale that fits that room.
    new LayoutScale(content, [this, &content] { RunHandler(m_platform, [&] { m_pictures.Redraw(content); }); });
    m_ui->workspace->setActiveSubWindow(subWindow);
    connect(subWindow, &QMdiSubWindow::windowStateChanged, this, &MDIForm1::QueueChromeUpdate);
    // QMdiSubWindow may still write the frame's title while it is being destroyed.
    connect(subWindow, &QObject::destroyed, this, &MDIForm1::QueueChromeUpdate);
    FocusFirstControl(*subWindow->widget());
    QueueChromeUpdate();
    return subWindow;
}

void MDIForm1::KeepInsideArea(QMdiSubWindow& subWindow) const
{
    // QMdiArea placed the window while it was still small, where a larger one may reach past
    // the visible area's right or bottom edge.
    const QRect area = m_ui->workspace->viewport()->rect();
    QRect placed = subWindow.geometry();
    placed.moveRight(std::min(placed.right(), area.right()));
    placed.moveBottom(std::min(placed.bottom(), area.bottom()));
    subWindow.move(std::max(placed.left(), 0), std::max(placed.top(), 0));
}

void MDIForm1::QueueChromeUpdate()
{
    // Queued, so that it runs after QMdiArea has finished its own updates for the same event.
    if (m_chromeUpdateQueued)
        return;
    m_chromeUpdateQueued = true;
    QMetaObject::invokeMethod(this, &MDIForm1::UpdateChrome, Qt::QueuedConnection);
}

void MDIForm1::UpdateChrome()
{
    m_chromeUpdateQueued = false;
    // The current sub-window stays current while a message box has the focus, so the menu and
    // the title do not flicker when the application loses activation.
    QMdiSubWindow* current = m_ui->workspace->currentSubWindow();
    QWidget* form = current ? current->widget() : nullptr;

    const QList<QAction*> wanted = form && !form->actions().isEmpty() ? form->actions() : m_commands;
    if (m_ui->menuBar->actions() != wanted) {
        for (QAction* action : m_ui->menuBar->actions())
            m_ui->menuBar->removeAction(action);
        m_ui->menuBar->addActions(wanted);
    }

    // QMdiArea writes this same title itself, but leaves it plain when a maximised window closes
    // and one without buttons is maximised in its place. The frame writes it only after changes
    // of activation, window state or open windows, never after a change of title, so that the
    // two writers cannot keep answering each other.
    QString title = FrameCaption;
    if (current && current->isMaximized())
        title += QStringLiteral(" - [%1]").arg(current->windowTitle());
    if (windowTitle() != title)
        setWindowTitle(title);
}

} // namespace vexlore
