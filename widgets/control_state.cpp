/*
 * Works directly on Qt widgets, keeping captions as escaped button text and tags in a dynamic
 * property, so no separate table of controls is needed.
 */
#include "widgets/control_state.h"

#include <QAbstractButton>
#include <QVariant>
#include <QWidget>

namespace vexlore {

namespace {

constexpr char TagProperty[] = "vexloreTag";

} // namespace

void ClearSelection(QAbstractButton& button)
{
    // Saved so that a button that was not exclusive before does not become so.
    const bool exclusive = button.autoExclusive();
    button.setAutoExclusive(false);
    button.setChecked(false);
    button.setAutoExclusive(exclusive);
}

void SetCaption(QAbstractButton& button, const QString& text)
{
    button.setText(QString(text).replace(QLatin1Char('&'), QLatin1String("&&")));
}

QString Caption(const QAbstractButton& button)
{
    // Pairs are replaced from left to right, so "&&&&" gives "&&".
    return button.text().replace(QLatin1String("&&"), QLatin1String("&"));
}

QString Tag(const QWidget& control)
{
    return control.property(TagProperty).toString();
}

void SetTag(QWidget& control, const QString& text)
{
    control.setProperty(TagProperty, text);
}

} // namespace vexlore
