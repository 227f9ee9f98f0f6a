#include "widgets/layout_scale.h"

#include <QApplication>
#include <QEvent>
#include <QListView>
#include <QMetaObject>
#include <QScrollBar>
#include <QScrollEvent>
#include <QScrollPrepareEvent>
#include <QScroller>
#include <QStyle>
#include <QWheelEvent>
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
    : QObject(&form), m_form(form), m_rescaled(std::move(rescaled))
{
    QRect box;
    for (QWidget* widget : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (IsControl(*widget))
            box |= widget->geometry();
    }
    m_designSize = QSize(std::max(0, box.right() + 1), std::max(0, box.bottom() + 1));
    form.setProperty(ScaleProperty, m_scale);
    form.installEventFilter(this);
    QueueFit();
}

void LayoutScale::QueueFit()
{
    // Once the sizes a window passes through while it is being shown or maximised have settled
    // (a frame still being built gives its windows sizes of no meaning), and before it is painted:
    // paint requests wait behind the events of a normal priority.
    if (m_fitQueued)
        return;
    m_fitQueued = true;
    QMetaObject::invokeMethod(this, &LayoutScale::Fit, Qt::QueuedConnection);
}

void LayoutScale::Fit()
{
    m_fitQueued = false;
    if (m_form.isVisible())
        Apply(LayoutScaleFor(m_designSize, m_form.size()));
}

void LayoutScale::TakeDesign()
{
    // At a scale of 1 nothing has been touched: the form still stands as designed.
    m_designTaken = true;
    m_formFont = m_form.font();
    for (QWidget* widget : m_form.findChildren<QWidget*>()) {
        if (!IsControl(*widget))
            continue;
        const auto* list = qobject_cast<const QListView*>(widget);
        m_controls.push_back({widget, widget->geometry(), widget->minimumSize(), widget->maximumSize(), widget->font(),
                              widget->property(SizedToTextProperty).toBool(), list ? list->gridSize() : QSize(),
                              widget->parentWidget() == &m_form, widget->geometry().topLeft()});
    }
    // Unnamed, so that they are never taken for controls of the design.
    for (QScrollBar* bar : {m_horizontal = new QScrollBar(Qt::Horizontal, &m_form), m_vertical = new QScrollBar(Qt::Vertical, &m_form)}) {
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus);
        connect(bar, &QScrollBar::valueChanged, this, &LayoutScale::Place);
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ShowControl(now); });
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
    if (watched != &m_form)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
        QueueFit();
        break;
    case QEvent::Wheel:
        if (Scrolls()) {
            // The wheel and a touchpad's two fingers, which reach the form past the controls.
            const QPoint steps = static_cast<QWheelEvent*>(event)->angleDelta();
            m_vertical->setValue(m_vertical->value() - steps.y() * m_vertical->singleStep() / 40);
            m_horizontal->setValue(m_horizontal->value() - steps.x() * m_horizontal->singleStep() / 40);
            return true;
        }
        break;
    case QEvent::ScrollPrepare:
        if (Scrolls()) {
            // A touch swipe, through QScroller.
            auto* prepare = static_cast<QScrollPrepareEvent*>(event);
            prepare->setViewportSize(m_form.size());
            prepare->setContentPosRange(QRectF(0, 0, m_horizontal->maximum(), m_vertical->maximum()));
            prepare->setContentPos(QPointF(m_horizontal->value(), m_vertical->value()));
            prepare->accept();
            return true;
        }
        break;
    case QEvent::Scroll: {
        if (!Scrolls())
            break;
        const QPointF at = static_cast<QScrollEvent*>(event)->contentPos();
        m_horizontal->setValue(qRound(at.x()));
        m_vertical->setValue(qRound(at.y()));
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void LayoutScale::Apply(double scale)
{
    if (!m_designTaken) {
        if (scale == m_scale)
            return;
        TakeDesign();
    }
    if (scale != m_scale) {
        m_scale = scale;
        m_form.setProperty(ScaleProperty, scale);
        m_form.setFont(Scaled(m_formFont, scale));
        for (Control& control : m_controls) {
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
            control.place = QPoint(Scaled(design.x(), scale), Scaled(design.y(), scale));
            const QSize size(Scaled(design.x() + design.width(), scale) - control.place.x(),
                             Scaled(design.y() + design.height(), scale) - control.place.y());
            // A control as large as its text stays so: text does not grow in proportion to its font.
            widget.setGeometry(QRect(control.place, control.fitsItsText ? widget.sizeHint() : size));
        }
        if (m_rescaled)
            m_rescaled();
    }
    UpdateScrollBars();
}

bool LayoutScale::Scrolls() const
{
    return m_designTaken && (m_horizontal->maximum() > 0 || m_vertical->maximum() > 0);
}

void LayoutScale::UpdateScrollBars()
{
    // Only a room smaller than the design at the smallest scale scrolls: the design is then
    // larger than the room, and each bar takes room from the other's length.
    const QSize content = Scaled(m_designSize, m_scale);
    const int thickness = m_form.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_vertical);
    bool across = content.width() > m_form.width();
    bool down = content.height() > m_form.height();
    across = across || (down && content.width() > m_form.width() - thickness);
    down = down || (across && content.height() > m_form.height() - thickness);
    const QSize view(m_form.width() - (down ? thickness : 0), m_form.height() - (across ? thickness : 0));
    m_horizontal->setRange(0, across ? content.width() - view.width() : 0);
    m_horizontal->setPageStep(view.width());
    m_horizontal->setSingleStep(std::max(1, view.width() / 20));
    m_horizontal->setGeometry(0, view.height(), view.width(), thickness);
    m_horizontal->setVisible(across);
    m_vertical->setRange(0, down ? content.height() - view.height() : 0);
    m_vertical->setPageStep(view.height());
    m_vertical->setSingleStep(std::max(1, view.height() / 20));
    m_vertical->setGeometry(view.width(), 0, thickness, view.height());
    m_vertical->setVisible(down);
    m_horizontal->raise();
    m_vertical->raise();
    if (Scrolls())
        QScroller::grabGesture(&m_form, QScroller::TouchGesture);
    else if (QScroller::hasScroller(&m_form))
        QScroller::ungrabGesture(&m_form);
    Place();
}

void LayoutScale::Place()
{
    const QPoint offset(m_horizontal->value(), m_vertical->value());
    for (const Control& control : m_controls) {
        if (control.widget && control.onForm && control.widget->pos() != control.place - offset)
            control.widget->move(control.place - offset);
    }
}

void LayoutScale::ShowControl(QWidget* focused)
{
    // A control reached by the keyboard comes into view.
    if (!focused || !Scrolls() || !m_form.isAncestorOf(focused))
        return;
    const QRect shown(focused->mapTo(&m_form, QPoint(0, 0)), focused->size());
    const QRect view(0, 0, m_form.width() - (m_vertical->isVisible() ? m_vertical->width() : 0),
                     m_form.height() - (m_horizontal->isVisible() ? m_horizontal->height() : 0));
    if (shown.right() > view.right())
        m_horizontal->setValue(m_horizontal->value() + shown.right() - view.right());
    if (shown.left() < view.left())
        m_horizontal->setValue(m_horizontal->value() + shown.left() - view.left());
    if (shown.bottom() > view.bottom())
        m_vertical->setValue(m_vertical->value() + shown.bottom() - view.bottom());
    if (shown.top() < view.top())
        m_vertical->setValue(m_vertical->value() + shown.top() - view.top());
}

} // namespace vexlore
