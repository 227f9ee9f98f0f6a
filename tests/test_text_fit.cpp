#include "form_driver.h"
#include "longest_lines.h"

#include "shell/application_setup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// A button's caption as it is drawn: "&&" shows one "&", a single "&" marks the access key.
QString ShownCaption(QString caption)
{
    static const QRegularExpression accessKey(QStringLiteral("&(.)"));
    return caption.replace(accessKey, QStringLiteral("\\1"));
}

// The room a control gives its text, in pixels.
QRect TextRoom(const QWidget& control, const QString& text)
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

// Why `text` does not fit `control` in the control's own font, or an empty text when it fits.
QString Misfit(const QWidget& control, const QString& text)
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
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return QString();
    return QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
        .arg(control.objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

QString TextOf(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
        return frame->title();
    return QString();
}

} // namespace

// Every text the windows show fits its control whole, in the fonts the program uses: the fixed
// texts as the windows hold them, and every name of the list the program reads in each control
// that shows names. The names and texts are taken from the windows and the list as loaded, so
// the same rows check any list and language that is in place before the windows open.
class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vexlore::SetUpApplication(); }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("nameControls"); // the controls that show a name of the list
        QTest::newRow("Welcome") << QString() << QString();
        QTest::newRow("Help") << "mnuHelp1" << QString();
        QTest::newRow("About") << "mnuAbout" << QString();
        QTest::newRow("Learn 1") << "mnuField1" << "^Label1$";
        QTest::newRow("Learn 2") << "mnufield2" << "^(Label1|Option2)_[0-3]$";
        QTest::newRow("Self Test") << "xself" << "^Option5_[0-3]$";
    }

    void everyTextFits()
    {
        QFETCH(QString, command);
        QFETCH(QString, nameControls);
        AppFixture app;
        MainWindowDriver main(app.Folder());
        if (!command.isEmpty())
            main.Trigger(qPrintable(command));
        QWidget* form = main.Current()->widget();

        QStringList names;
        for (const std::string& name : main.window->Quiz().ProvinceNames)
            names << QString::fromStdString(name);
        const QRegularExpression showsNames(nameControls.isEmpty() ? QStringLiteral("^$") : nameControls);

#ifdef _WIN32
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("Qt's offscreen platform on Windows finds no system fonts (it reads Qt's own lib/fonts "
                  "folder only), so its text sizes are not those of a Windows screen");
#endif
        QStringList misfits;
        int checked = 0;
        for (QWidget* control : form->findChildren<QWidget*>()) {
            QStringList texts{TextOf(*control)};
            if (!nameControls.isEmpty() && showsNames.match(control->objectName()).hasMatch())
                texts << names;
            for (const QString& text : texts) {
                if (text.isEmpty())
                    continue;
                ++checked;
                const QString misfit = Misfit(*control, text);
                if (!misfit.isEmpty())
                    misfits << misfit;
            }
        }
        QVERIFY(checked > 0);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("\n"))));
    }

    // The progress and score lines and Practise Missed fit at their longest.
    void progressLinesFit()
    {
#ifdef _WIN32
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("Qt's offscreen platform on Windows finds no system fonts");
#endif
        AppFixture app;
        MainWindowDriver main(app.Folder());
        QStringList misfits;
        int checked = 0;
        ShowLongestLines(main, [&](QWidget& window) {
            for (const char* name : {"lblProgress", "lblPage", "lblWrongTries", "lblScore", "lblMissed", "cmdPractise"}) {
                auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
                if (!control || TextOf(*control).isEmpty())
                    continue;
                ++checked;
                const QString misfit = Misfit(*control, TextOf(*control));
                if (!misfit.isEmpty())
                    misfits << misfit;
            }
        });
        QCOMPARE(main.fake.messages.failures, QStringList());
        QCOMPARE(checked, 11);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
