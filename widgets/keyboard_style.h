#pragma once

#include <QProxyStyle>

namespace vexlore {

// The platform's style, with a focus mark that a keyboard user cannot miss: a solid line in the
// control's own text colour, around a whole option button that has no caption, and around the
// current item of the menu bar after Alt.
class KeyboardStyle : public QProxyStyle {
    Q_OBJECT

public:
    KeyboardStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    void DrawFocusMark(const QStyleOption& option, const QRect& rect, QPainter& painter,
                       const QWidget* widget) const;
};

} // namespace vexlore
