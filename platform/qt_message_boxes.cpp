#include "platform/qt_message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>

namespace vexlore {

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    // Texts name files and list entries a teacher wrote: never markup.
    box.setTextFormat(Qt::PlainText);
    // Some styles put an icon on "OK"; the program's boxes show the plain button.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    box.exec();
}

} // namespace

void QtMessageBoxes::Show(const QString& text)
{
    ShowBox(QMessageBox::NoIcon, text);
}

void QtMessageBoxes::ShowFailure(const QString& text)
{
    ShowBox(QMessageBox::Critical, text);
}

} // namespace vexlore
