#pragma once

#include <QLabel>

namespace vexlore {

// A label that reports clicks, for the windows' web links. It takes the focus like a button, and
// Space or Enter then opens it as a click does.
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
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace vexlore
