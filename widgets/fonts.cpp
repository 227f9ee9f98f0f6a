#include "widgets/fonts.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

namespace vexlore {

void InstallFontSubstitutes()
{
#ifndef _WIN32
    // Liberation Sans and Serif share the metrics of Arial and Times New Roman; "MS Sans Serif"
    // has no metric twin, and Liberation Sans is the closest in width.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
#endif
}

namespace {

void ApplyPointSize(QWidget& widget)
{
    const QVariant size = widget.property(PointSizeProperty);
    if (!size.isValid())
        return;
    QFont font = widget.font();
    font.setPointSizeF(size.toDouble());
    widget.setFont(font);
}

} // namespace

void ApplyPointSizes(QWidget& window)
{
    ApplyPointSize(window);
    for (QWidget* widget : window.findChildren<QWidget*>())
        ApplyPointSize(*widget);
}

} // namespace vexlore
