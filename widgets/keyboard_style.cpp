#include "widgets/keyboard_style.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

namespace vexlore {

namespace {

constexpr int MarkWidth = 2;

} // namespace

KeyboardStyle::KeyboardStyle() = default;

void KeyboardStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    const bool focused = option->state & State_HasFocus;
    switch (element) {
    case CE_PushButton:
        // The style's own faint mark stays under the plain one.
        QProxyStyle::drawControl(element, option, painter, widget);
        if (focused)
            DrawFocusMark(*option, proxy()->subElementRect(SE_PushButtonFocusRect, option, widget), *painter, widget);
        return;
    case CE_RadioButton:
    case CE_CheckBox: {
        if (!focused)
            break;
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (!button)
            break;
        QStyleOptionButton unmarked = *button;
        unmarked.state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, &unmarked, painter, widget);
        // Around the caption, with room for the mark; a button without a caption is marked
        // whole, since a mark over its small indicator would hardly show.
        QRect rect = option->rect;
        if (!button->text.isEmpty() || !button->icon.isNull()) {
            const SubElement caption = element == CE_RadioButton ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect;
            rect = proxy()->subElementRect(caption, option, widget).adjusted(-MarkWidth, -MarkWidth, MarkWidth, MarkWidth)
                   & option->rect;
        }
        DrawFocusMark(*option, rect, *painter, widget);
        return;
    }
    case CE_MenuBarItem:
        QProxyStyle::drawControl(element, option, painter, widget);
        // After Alt the menu bar has the focus and an item is current, which some styles show
        // only once its menu is open.
        if (widget && widget->hasFocus() && (option->state & State_Selected) && !(option->state & State_Sunken))
            DrawFocusMark(*option, option->rect, *painter, widget);
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void KeyboardStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    if (element == PE_FrameFocusRect)
        DrawFocusMark(*option, option->rect, *painter, widget);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void KeyboardStyle::DrawFocusMark(const QStyleOption& option, const QRect& rect, QPainter& painter,
                                  const QWidget* widget) const
{
    // The control's text colour stands out on its own background, whatever the window's colours.
    const bool onButtonFace = qobject_cast<const QPushButton*>(widget) != nullptr;
    const QColor colour = option.palette.color(onButtonFace ? QPalette::ButtonText : QPalette::WindowText);
    constexpr qreal half = MarkWidth / 2.0;
    painter.save();
    painter.setPen(QPen(colour, MarkWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect).adjusted(half, half, -half, -half));
    painter.restore();
}

} // namespace vexlore
