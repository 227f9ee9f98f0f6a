#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

class QScrollBar;

#include <functional>
#include <vector>

namespace vexlore {

// The property of a control that sizes itself to its text (a link): at another scale it takes its
// text's new size, since text does not grow in exact proportion to its font.
inline constexpr char SizedToTextProperty[] = "vexloreSizedToText";

// The scale a window's designed layout is drawn at in `room` (both in logical pixels): 1 where
// the design fits at 1 but not at 1.25; with more room, the largest of 1.25, 1.5 ... 3 at which it
// still fits; with less, the largest of 0.95, 0.9 ... 0.5 at which it fits, and 0.5 where none
// does. An empty design is drawn at 1.
double LayoutScaleFor(QSize design, QSize room);

// Draws one window's designed layout at one scale for the room its window gives it: every
// control's place, size and font as the form lays them out, times LayoutScaleFor the design and
// the form's size, recomputed whenever that size changes. At a scale of 1 nothing is touched. A
// room too small for the design even at the smallest scale scrolls: with scroll bars, the wheel,
// a touchpad, a touch swipe, and to each control the keyboard reaches.
class LayoutScale : public QObject {
    Q_OBJECT

public:
    // Takes the layout of `form` as it stands now as its design: the place, size, size limits,
    // font (and a list's grid) of the form's controls (its named widgets; the parts Qt makes
    // inside a control follow their control), and the box that holds them all. From then on
    // follows the form's size while it is on screen, starting with the size it has now, and draws
    // each new size's scale before the form is painted again; after each change of scale, calls
    // `rescaled`, where the window redraws what is drawn to a size (its pictures). Belongs to
    // `form`.
    LayoutScale(QWidget& form, std::function<void()> rescaled);

    // The box that holds every control of the design at its place, from the form's top left.
    QSize DesignSize() const { return m_designSize; }

    // The scale `widget` is drawn at: that of the LayoutScale of the form it belongs to, or 1.
    static double Of(const QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect geometry;
        QSize minimum;
        QSize maximum;
        QFont font;
        bool fitsItsText;
        // A list's grid, where it has one.
        QSize grid;
        // Whether it stands on the form itself, and its place there at the scale drawn, before
        // any scrolling.
        bool onForm;
        QPoint place;
    };

    // Draws the layout at the scale of the form's room, once the events now waiting have run.
    void QueueFit();
    void Fit();
    // Takes the design from the form, as it still stands at a scale of 1, the first time the
    // scale changes.
    void TakeDesign();
    void Apply(double scale);
    bool Scrolls() const;
    void UpdateScrollBars();
    // Puts the form's controls where the scroll bars say.
    void Place();
    void ShowControl(QWidget* focused);

    QWidget& m_form;
    std::function<void()> m_rescaled;
    std::vector<Control> m_controls;
    QFont m_formFont;
    QSize m_designSize;
    double m_scale = 1;
    bool m_designTaken = false;
    bool m_fitQueued = false;
    QScrollBar* m_horizontal = nullptr;
    QScrollBar* m_vertical = nullptr;
};

} // namespace vexlore
