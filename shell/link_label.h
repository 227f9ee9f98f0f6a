#pragma once

#include <QLabel>

namespace vexlore {

// A label that reports clicks, for the windows' web links.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // Shows the label as a link: blue and underlined over the label's own font, and as large as
    // its text.
    void StyleAsLink();

signals:
    // A press and release of the left button on the label.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace vexlore
