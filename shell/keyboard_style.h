#pragma once

#include <QProxyStyle>

namespace vexlore {

// The platform's style, with a focus mark that a keyboard user cannot miss (a solid line in the
// control's own text colour, around a whole option button that has no caption) and a menu bar
// that Alt alone reaches, as on the platform the program was first made for.
class KeyboardStyle : public QProxyStyle {
    Q_OBJECT

public:
    KeyboardStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    void DrawFocusMark(const QStyleOption& option, const QRect& rect, QPainter& painter,
                       const QWidget* widget) const;
};

} // namespace vexlore
