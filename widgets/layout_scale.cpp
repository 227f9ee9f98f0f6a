#include "widgets/layout_scale.h"

#include <QEvent>
#include <QListView>
#include <QVariant>

#include <cmath>

namespace vexlore {

namespace {

// The property of a form that holds the scale its layout is drawn at.
constexpr char ScaleProperty[] = "vexloreLayoutScale";

// Scales are counted in twentieths, so that every step is exact: 0.05 below 1, 0.25 above.
constexpr int Whole = 20;
constexpr int SmallestScale = 10;
constexpr int LargestScale = 60;
constexpr int StepDown = 1;
constexpr int StepUp = 5;

bool FitsAt(QSize design, QSize room, int twentieths)
{
    return static_cast<long long>(design.width()) * twentieths <= static_cast<long long>(room.width()) * Whole
           && static_cast<long long>(design.height()) * twentieths <= static_cast<long long>(room.height()) * Whole;
}

int Scaled(int length, double scale)
{
    return static_cast<int>(std::lround(length * scale));
}

QSize Scaled(QSize size, double scale)
{
    auto limit = [scale](int length) { return length >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : Scaled(length, scale); };
    return {limit(size.width()), limit(size.height())};
}

QFont Scaled(const QFont& design, double scale)
{
    QFont font = design;
    if (design.pointSizeF() > 0)
        font.setPointSizeF(design.pointSizeF() * scale);
    else if (design.pixelSize() > 0)
        font.setPixelSize(std::max(1, Scaled(design.pixelSize(), scale)));
    return font;
}

// The widgets a form's designer placed: named ones. The parts Qt makes inside a control (a list's
// viewport and scroll bars) are named "qt_..." or not at all, and follow their control.
bool IsControl(const QWidget& widget)
{
    const QString name = widget.objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

} // namespace

double LayoutScaleFor(QSize design, QSize room)
{
    if (design.isEmpty())
        return 1;
    int twentieths = Whole;
    if (FitsAt(design, room, Whole)) {
        while (twentieths + StepUp <= LargestScale && FitsAt(design, room, twentieths + StepUp))
            twentieths += StepUp;
    } else {
        while (twentieths > SmallestScale && !FitsAt(design, room, twentieths))
            twentieths -= StepDown;
    }
    return static_cast<double>(twentieths) / Whole;
}

LayoutScale::LayoutScale(QWidget& form, std::function<void()> rescaled)
    : QObject(&form), m_form(form), m_rescaled(std::move(rescaled)), m_formFont(form.font())
{
    QRect box;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (!IsControl(*widget))
            continue;
        const auto* list = qobject_cast<const QListView*>(widget);
        m_controls.push_back({widget, widget->geometry(), widget->minimumSize(), widget->maximumSize(), widget->font(),
                              widget->size() == widget->sizeHint(), list ? list->gridSize() : QSize()});
        if (widget->parentWidget() == &form)
            box |= widget->geometry();
    }
    m_designSize = QSize(std::max(0, box.right() + 1), std::max(0, box.bottom() + 1));
    form.setProperty(ScaleProperty, m_scale);
    form.installEventFilter(this);
}

double LayoutScale::Of(const QWidget& widget)
{
    for (const QWidget* at = &widget; at; at = at->parentWidget()) {
        const QVariant scale = at->property(ScaleProperty);
        if (scale.isValid())
            return scale.toDouble();
    }
    return 1;
}

bool LayoutScale::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_form && event->type() == QEvent::Resize)
        Apply(LayoutScaleFor(m_designSize, m_form.size()));
    return QObject::eventFilter(watched, event);
}

void LayoutScale::Apply(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    m_form.setProperty(ScaleProperty, scale);
    m_form.setFont(Scaled(m_formFont, scale));
    for (const Control& control : m_controls) {
        if (!control.widget)
            continue;
        QWidget& widget = *control.widget;
        widget.setFont(Scaled(control.font, scale));
        // The limits first, so that the new place is not cut to the old ones; the maximum
        // opened first, so that the new minimum never passes it.
        widget.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        widget.setMinimumSize(Scaled(control.minimum, scale));
        widget.setMaximumSize(Scaled(control.maximum, scale));
        if (auto* list = qobject_cast<QListView*>(&widget); list && control.grid.isValid())
            list->setGridSize(Scaled(control.grid, scale));
        // Edges scaled, not sizes, so that controls that meet still meet and never overlap.
        const QRect& design = control.geometry;
        const QPoint topLeft(Scaled(design.x(), scale), Scaled(design.y(), scale));
        const QSize size(Scaled(design.x() + design.width(), scale) - topLeft.x(),
                         Scaled(design.y() + design.height(), scale) - topLeft.y());
        // A control as large as its text stays so: text does not grow in proportion to its font.
        widget.setGeometry(QRect(topLeft, control.fitsItsText ? widget.sizeHint() : size));
    }
    if (m_rescaled)
        m_rescaled();
}

} // namespace vexlore
