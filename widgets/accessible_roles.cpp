#include "widgets/accessible_roles.h"

#include "widgets/link_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

namespace vexlore {

namespace {

// A text as read aloud: without the '&' that marks a mnemonic ("&&" stands for one '&').
QString WithoutMnemonic(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

// The control's accessible name where it has one, else `shown`, the text it shows. (Qt's own
// fallback for a control without a name is the title of a group box around it.)
QString NameOr(const QWidget& control, const QString& shown)
{
    return control.accessibleName().isEmpty() ? shown : control.accessibleName();
}

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return NameOr(*widget(), static_cast<LinkLabel*>(widget())->text());
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit static_cast<LinkLabel*>(widget())->clicked();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// An option button of a group box, read as Qt reads an option button but without the group as
// its label: the group is read as the container the focus enters, and once is enough.
class GroupedOptionAccessible : public QAccessibleWidget {
public:
    explicit GroupedOptionAccessible(QRadioButton* option) : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return NameOr(Option(), WithoutMnemonic(Option().text()));
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.checkable = true;
        st.checked = Option().isChecked();
        st.pressed = Option().isDown();
        return st;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(Option().parentWidget());
        found.removeIf([group](const auto& relation) {
            return relation.second == QAccessible::Label && relation.first == group;
        });
        return found;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && Option().isEnabled())
            Option().click();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QRadioButton& Option() const { return *static_cast<QRadioButton*>(widget()); }
};

// The frame's area of child windows, a container with nothing of its own to read.
class ChildAreaAccessible : public QAccessibleWidget {
public:
    explicit ChildAreaAccessible(QMdiArea* area) : QAccessibleWidget(area, QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(Area().subWindowList().size()); }

    QAccessibleInterface* child(int index) const override
    {
        return QAccessible::queryAccessibleInterface(Area().subWindowList().value(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        auto* window = child ? qobject_cast<QMdiSubWindow*>(child->object()) : nullptr;
        return window ? static_cast<int>(Area().subWindowList().indexOf(window)) : -1;
    }

private:
    QMdiArea& Area() const { return *static_cast<QMdiArea*>(widget()); }
};

// A child window of the frame: a container of its form, named by its title, which the frame's
// title already says.
class ChildWindowAccessible : public QAccessibleWidget {
public:
    explicit ChildWindowAccessible(QMdiSubWindow* window) : QAccessibleWidget(window, QAccessible::Client) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return Window().windowTitle().remove(QStringLiteral("[*]"));
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return Window().widget() ? 1 : 0; }

    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && Window().widget() ? QAccessible::queryAccessibleInterface(Window().widget()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && Window().widget() && child->object() == Window().widget() ? 0 : -1;
    }

private:
    QMdiSubWindow& Window() const { return *static_cast<QMdiSubWindow*>(widget()); }
};

QAccessibleInterface* RoleOf(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Asked once per class of the object's ancestry, most derived first: answer the first.
    if (!widget || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto* link = qobject_cast<LinkLabel*>(widget))
        return new LinkAccessible(link);
    if (auto* option = qobject_cast<QRadioButton*>(widget); option && qobject_cast<QGroupBox*>(option->parentWidget()))
        return new GroupedOptionAccessible(option);
    if (auto* area = qobject_cast<QMdiArea*>(widget))
        return new ChildAreaAccessible(area);
    if (auto* window = qobject_cast<QMdiSubWindow*>(widget))
        return new ChildWindowAccessible(window);
    return nullptr;
}

} // namespace

AccessibleRoles::AccessibleRoles()
{
    QAccessible::installFactory(RoleOf);
}

AccessibleRoles::~AccessibleRoles()
{
    QAccessible::removeFactory(RoleOf);
}

} // namespace vexlore
