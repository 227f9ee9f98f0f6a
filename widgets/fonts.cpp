#include "widgets/fonts.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

namespace vexlore {

namespace {

void ApplyPointSize(QWidget& widget)
{
    const QVariant size = widget.property(PointSizeProperty);
    if (!size.isValid())
        return;
    // Changing a copy of the current font keeps its family, weight and slant.
    QFont font = widget.font();
    font.setPointSizeF(size.toDouble());
    widget.setFont(font);
}

} // namespace

void SubstituteLiberationFaces()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

void ApplyPointSizes(QWidget& window)
{
    ApplyPointSize(window);
    for (QWidget* widget : window.findChildren<QWidget*>())
        ApplyPointSize(*widget);
}

} // namespace vexlore
