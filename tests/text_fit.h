#pragma once

// Whether the texts of a window fit their controls whole, as they are drawn.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

// A button's caption as it is drawn: "&&" shows one "&", a single "&" marks the access key.
inline QString ShownCaption(QString caption)
{
    static const QRegularExpression accessKey(QStringLiteral("&(.)"));
    return caption.replace(accessKey, QStringLiteral("\\1"));
}

// The room a control gives its text, in pixels.
inline QRect TextRoom(const QWidget& control, const QString& text)
{
    QStyleOptionButton option;
    option.initFrom(&control);
    option.text = text;
    if (qobject_cast<const QRadioButton*>(&control))
        return control.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &control);
    if (qobject_cast<const QCheckBox*>(&control))
        return control.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &control);
    if (qobject_cast<const QPushButton*>(&control))
        return control.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &control);
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        const int margin = label->margin() + qMax(label->indent(), 0);
        return label->contentsRect().adjusted(margin, margin, -margin, -margin);
    }
    // A frame's title stands on its top edge, between the corners.
    const int corner = control.fontMetrics().averageCharWidth();
    return QRect(corner, 0, control.width() - 2 * corner, control.fontMetrics().height());
}

// Whether `text`, wrapped in `width` pixels of `font` as a label wraps it, breaks a line after a
// hyphen within a word ("Terre-Neuve-et-" above "Labrador").
inline bool BreaksAtAHyphen(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    bool breaks = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const int end = line.textStart() + line.textLength();
        if (end < text.size() && end > 0 && text.at(end - 1) == u'-' && text.at(end).isLetter())
            breaks = true;
    }
    layout.endLayout();
    return breaks;
}

// Why `text` does not fit `control` in the control's own font, or an empty text when it fits.
inline QString Misfit(const QWidget& control, const QString& text)
{
    const auto* label = qobject_cast<const QLabel*>(&control);
    const bool wraps = label && label->wordWrap();
    const QString shown = label ? text : ShownCaption(text);
    const QRect room = TextRoom(control, shown);
    const QFontMetrics metrics = control.fontMetrics();
    // The text's horizontal advance, line by line, and the height of its lines; a wrapping label
    // breaks lines at spaces only. A single line needs the height of its letters, since a line's
    // full height leaves room for accents and descenders that a text may not have.
    const int flags = Qt::AlignLeft | Qt::AlignTop | (wraps ? Qt::TextWordWrap : 0);
    QRect needed = metrics.boundingRect(QRect(room.topLeft(), QSize(room.width(), 100000)), flags, shown);
    if (needed.height() < 2 * metrics.height())
        needed.setHeight(metrics.tightBoundingRect(shown).height());
    if (wraps && BreaksAtAHyphen(shown, control.font(), room.width()))
        return QStringLiteral("%1 \"%2\": a line ends at a hyphen").arg(control.objectName(), text);
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return QString();
    return QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
        .arg(control.objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Why the flags listed in `list` do not all show whole, or an empty text when they do: the room
// each item needs for its picture and name, as the list measures it, within its place of the
// list's grid, and every place within the list's view once the list has scrolled to it: a long
// list scrolls up and down, never sideways, and shows whole rows.
inline QString ListMisfit(QListWidget& list)
{
    const QRect view = list.viewport()->rect();
    QStringList misfits;
    for (int i = 0; i < list.count(); ++i) {
        QListWidgetItem* item = list.item(i);
        list.scrollToItem(item);
        const QRect needed = list.visualItemRect(item);
        const QRect place(needed.topLeft(), list.gridSize());
        if (!view.contains(place) || needed.width() > place.width() || needed.height() > place.height()
            || list.fontMetrics().height() > place.height()) {
            misfits << QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6 at %7,%8 in %9 x %10")
                           .arg(list.objectName(), item->text())
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(place.width())
                           .arg(place.height())
                           .arg(place.x())
                           .arg(place.y())
                           .arg(view.width())
                           .arg(view.height());
        }
    }
    list.scrollToTop();
    return misfits.join(u'\n');
}

inline QString TextOf(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
        return frame->title();
    return QString();
}
