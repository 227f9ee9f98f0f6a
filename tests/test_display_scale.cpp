#include "learn1_driver.h"

#include "exercises/self_test.h"
#include "platform/failure_report.h"
#include "resources/resources.h"
#include "shell/about_window.h"
#include "shell/welcome_window.h"
#include "widgets/control_state.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <array>
#include <functional>

namespace {

// What a row does to the application folder, a copy of the default data, before a flag shows.
using Setup = std::function<void(AppFixture&)>;

const QString Manitoba = QStringLiteral("Pennox/Manitoba.bmp");
const QString ManitobaDouble = QStringLiteral("Pennox/Manitoba@2x.bmp");

QScreen* ScreenOfRatio(qreal ratio)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (qFuzzyCompare(screen->devicePixelRatio(), ratio))
            return screen;
    }
    qFatal("no screen at a device pixel ratio of %g", ratio);
}

// The main window moved, maximised, onto the screen of `ratio` device pixels per logical pixel.
void MoveToScreen(MainWindowDriver& main, qreal ratio)
{
    QScreen* screen = ScreenOfRatio(ratio);
    main.window->windowHandle()->setScreen(screen);
    main.window->setGeometry(screen->availableGeometry());
    main.window->showMaximized();
    MainWindowDriver::Settle();
    QCOMPARE(main.window->devicePixelRatioF(), ratio);
}

// Pixels compared whatever the format and device pixel ratio they were kept in. Premultiplied,
// as a pixmap keeps them, so that partly transparent pixels compare alike.
QImage Pixels(const QImage& image)
{
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

QImage PictureFile(const AppFixture& app, const QString& relative)
{
    const QImage picture(app.FilePath(relative));
    if (picture.isNull())
        qFatal("cannot read %s", qPrintable(relative));
    return Pixels(picture);
}

// Writes a double-size Manitoba that is all green, which the real flag never is: a flag drawn
// from it is told from one drawn from the normal picture by its colour alone.
void WriteGreenDoubleManitoba(AppFixture& app)
{
    QImage green(PictureFile(app, Manitoba).size() * 2, QImage::Format_RGB32);
    green.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!green.save(&buffer, "BMP"))
        qFatal("cannot write the green Manitoba");
    app.WriteFile(ManitobaDouble, bytes);
}

// A picture of width x height pixels in four quarters of the four colours `colours` (top left,
// top right, bottom left, bottom right), as a PNG file.
QByteArray Quarters(QSize size, const std::array<QRgb, 4>& colours)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, colours[(2 * y < size.height() ? 0 : 2) + (2 * x < size.width() ? 0 : 1)]);
    }
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return file;
}

const std::array<QRgb, 4> NormalColours = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200), qRgb(200, 200, 0)};
const std::array<QRgb, 4> SharpColours = {qRgb(100, 0, 0), qRgb(0, 100, 0), qRgb(0, 0, 100), qRgb(100, 100, 0)};

// Shows the flags of Learn 1 up to Manitoba's, the third, on the screen of `ratio`.
void ShowManitoba(Learn1& learn1, qreal ratio)
{
    MoveToScreen(learn1.main, ratio);
    learn1.Open();
    learn1.Start();
    for (int k = 0; k < 3; ++k)
        learn1.Next();
}

} // namespace

Q_DECLARE_METATYPE(Setup)

// Flags, logo and icon on displays of 100%, 150% and 200%: the same logical sizes everywhere,
// and on a high-DPI display the double-size pictures, drawn with all their pixels.
class TestDisplayScale : public QObject {
    Q_OBJECT

private slots:
    void flagsKeepTheirSizeAndShowEveryPixel_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("100%") << 1.0;
        QTest::newRow("150%") << 1.5;
        QTest::newRow("200%") << 2.0;
    }

    void flagsKeepTheirSizeAndShowEveryPixel()
    {
        QFETCH(qreal, ratio);
        Learn1 learn1(false);
        MoveToScreen(learn1.main, ratio);
        learn1.Open();
        learn1.Start();
        auto* image = learn1.Control<QLabel>("Image2");
        for (int k = 0; k < 13; ++k) {
            learn1.Next();
            const QString name = QStringLiteral("Pennox/") + learn1.Name();
            const QImage normal = PictureFile(learn1.app, name + QStringLiteral(".bmp"));
            const QImage sharp = PictureFile(learn1.app, name + QStringLiteral("@2x.bmp"));
            QCOMPARE(image->size(), normal.size());
            QCOMPARE(image->pixmap().deviceIndependentSize(), QSizeF(normal.size()));
            QCOMPARE(image->sizeHint(), normal.size());
            QCOMPARE(Pixels(image->pixmap().toImage()), ratio > 1 ? sharp : normal);
            if (ratio == 2)
                QCOMPARE(Pixels(image->grab().toImage()), sharp); // as drawn on the screen
        }
        QCOMPARE(learn1.main.fake.messages.failures, QStringList());
    }

    void fallsBackToTheNormalPicture_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("sharp"); // the double-size picture shows

        const auto write = [](const QByteArray& bytes) {
            return Setup([bytes](AppFixture& app) { app.WriteFile(ManitobaDouble, bytes); });
        };
        QTest::newRow("no @2x") << Setup([](AppFixture& app) { QVERIFY(QFile::remove(app.FilePath(ManitobaDouble))); })
                                << false;
        QTest::newRow("@2x cut in half") << Setup([](AppFixture& app) {
            const QByteArray whole = app.ReadFile(ManitobaDouble);
            app.WriteFile(ManitobaDouble, whole.first(whole.size() / 2));
        }) << false;
        QTest::newRow("@2x empty") << write(QByteArray()) << false;
        QTest::newRow("@2x not a picture") << write("not a picture") << false;
        QTest::newRow("@2x the normal size") << Setup([](AppFixture& app) {
            app.WriteFile(ManitobaDouble, app.ReadFile(Manitoba));
        }) << false;
        QTest::newRow("@2x a folder") << Setup([](AppFixture& app) {
            QVERIFY(QFile::remove(app.FilePath(ManitobaDouble)));
            QVERIFY(QDir(app.Path()).mkpath(ManitobaDouble));
        }) << false;
        QTest::newRow("@2x in other letter case") << Setup([](AppFixture& app) {
            QVERIFY(QFile::rename(app.FilePath(ManitobaDouble), app.FilePath(QStringLiteral("Pennox/MANITOBA@2X.BMP"))));
        }) << true;
        QTest::newRow("sound @2x") << Setup([](AppFixture&) {}) << true;
    }

    void fallsBackToTheNormalPicture()
    {
        QFETCH(Setup, setup);
        QFETCH(bool, sharp);
        Learn1 learn1(false, AppFixture::Changed);
        const QImage normal = PictureFile(learn1.app, Manitoba);
        const QImage twice = PictureFile(learn1.app, ManitobaDouble);
        setup(learn1.app);
        if (QTest::currentTestFailed())
            return;

        ShowManitoba(learn1, 2);
        QCOMPARE(learn1.main.fake.messages.failures, QStringList());
        QCOMPARE(learn1.Name(), QStringLiteral("Manitoba"));
        const auto* image = learn1.Control<QLabel>("Image2");
        QCOMPARE(image->size(), normal.size());
        QCOMPARE(image->pixmap().deviceIndependentSize(), QSizeF(normal.size()));
        QCOMPARE(image->pixmap().devicePixelRatio(), sharp ? 2.0 : 1.0);
        QCOMPARE(Pixels(image->pixmap().toImage()), sharp ? twice : normal);
    }

    void largerFlagsFitTheirPlace_data()
    {
        QTest::addColumn<QString>("command");    // the main menu's command that opens the window
        QTest::addColumn<QString>("start");      // its Start button; then Next shows flags
        QTest::addColumn<QStringList>("images"); // the image controls that then show a flag
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("size");         // every flag picture's; its @2x twice that
        QTest::addColumn<QSize>("shown");

        const QStringList learn1{"Image2"};
        const QStringList learn2{"Image1_0", "Image1_1", "Image1_2", "Image1_3"};
        // The places: Learn 1 225 x 113, Learn 2 177 x 105, Self Test 200 x 120.
        QTest::newRow("Learn 1, 640 x 560") << "mnuField1" << "Command1" << learn1 << 1.0 << QSize(640, 560) << QSize(129, 113);
        QTest::newRow("Learn 2, 640 x 560") << "mnufield2" << "Command4" << learn2 << 1.0 << QSize(640, 560) << QSize(120, 105);
        QTest::newRow("Self Test, 640 x 560") << "xself" << "Command1" << learn1 << 1.0 << QSize(640, 560) << QSize(137, 120);
        QTest::newRow("Learn 1, 2048 x 100") << "mnuField1" << "Command1" << learn1 << 1.0 << QSize(2048, 100) << QSize(225, 10);
        QTest::newRow("Learn 1, 100 x 2048") << "mnuField1" << "Command1" << learn1 << 1.0 << QSize(100, 2048) << QSize(5, 113);
        QTest::newRow("Learn 1, 225 x 113: its place") << "mnuField1" << "Command1" << learn1 << 1.0 << QSize(225, 113) << QSize(225, 113);
        QTest::newRow("Learn 1, 226 x 113") << "mnuField1" << "Command1" << learn1 << 1.0 << QSize(226, 113) << QSize(225, 112);
        QTest::newRow("Learn 1, 640 x 560 at 200%") << "mnuField1" << "Command1" << learn1 << 2.0 << QSize(640, 560) << QSize(129, 113);
        QTest::newRow("Learn 2, 640 x 560 at 150%") << "mnufield2" << "Command4" << learn2 << 1.5 << QSize(640, 560) << QSize(120, 105);
        QTest::newRow("Self Test, 640 x 560 at 200%") << "xself" << "Command1" << learn1 << 2.0 << QSize(640, 560) << QSize(137, 120);
    }

    // A flag larger than its place in the window is shown there whole, scaled down to the largest
    // size of its proportions that fits, from the same top-left corner; on a high-DPI display
    // from its double-size version, with a pixel for each device pixel.
    void largerFlagsFitTheirPlace()
    {
        QFETCH(QString, command);
        QFETCH(QString, start);
        QFETCH(QStringList, images);
        QFETCH(qreal, ratio);
        QFETCH(QSize, size);
        QFETCH(QSize, shown);
        AppFixture app(AppFixture::Changed);
        const QByteArray normal = Quarters(size, NormalColours);
        const QByteArray twice = Quarters(size * 2, SharpColours);
        for (const QString& name : DefaultNames) {
            app.WriteFile(QStringLiteral("Pennox/%1.bmp").arg(name), normal);
            app.WriteFile(QStringLiteral("Pennox/%1@2x.bmp").arg(name), twice);
        }
        MainWindowDriver main(app.Folder());
        MoveToScreen(main, ratio);
        main.Trigger(qPrintable(command));
        QWidget* form = main.Current()->widget();
        form->findChild<QPushButton*>(start)->click();
        form->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        QCOMPARE(main.fake.messages.failures, QStringList());

        const bool sharp = ratio > 1 && size.width() * 2 <= 2048 && size.height() * 2 <= 2048;
        for (const QString& name : images) {
            auto* image = form->findChild<QLabel*>(name);
            QVERIFY2(!image->pixmap().isNull(), qPrintable(name));
            QCOMPARE(image->size(), shown);
            QCOMPARE(image->pixmap().deviceIndependentSize(), QSizeF(shown));
            QCOMPARE(image->pixmap().devicePixelRatio(), sharp ? 2.0 : 1.0);
            QCOMPARE(image->pixmap().size(), sharp ? shown * 2 : shown);
            // Each quarter in its place: the whole picture, neither cut nor stretched.
            const QImage pixels = Pixels(image->pixmap().toImage());
            const std::array<QRgb, 4>& colours = sharp ? SharpColours : NormalColours;
            for (int quarter = 0; quarter < 4; ++quarter) {
                const QPoint middle((1 + 2 * (quarter % 2)) * pixels.width() / 4, (1 + 2 * (quarter / 2)) * pixels.height() / 4);
                QCOMPARE(QColor(pixels.pixel(middle)), QColor(colours[quarter]));
            }
        }
    }

    void smallFlagsUseTheSharpPicture_data() { flagsKeepTheirSizeAndShowEveryPixel_data(); }

    // Self Test's small flags, in the list of flags to practise and beside the question after a
    // missed one, are drawn with the display's own pixels, from the double-size picture where the
    // display is scaled.
    void smallFlagsUseTheSharpPicture()
    {
        QFETCH(qreal, ratio);
        FormDriver<vexlore::Form3> selfTest("xself", false, AppFixture::Changed);
        WriteGreenDoubleManitoba(selfTest.app);
        // Every pixel of the flag is green; the room around it, where there is any, is empty.
        const auto allGreen = [](const QPixmap& pixmap) {
            const QImage pixels = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
            int flag = 0;
            for (int y = 0; y < pixels.height(); ++y) {
                for (int x = 0; x < pixels.width(); ++x) {
                    if (qAlpha(pixels.pixel(x, y)) == 0)
                        continue;
                    if (pixels.pixel(x, y) != QColor(Qt::green).rgba())
                        return false;
                    ++flag;
                }
            }
            return flag > 0;
        };

        MoveToScreen(selfTest.main, ratio);
        selfTest.Open();
        selfTest.Control<QPushButton>("Command1")->click();
        for (int k = 0; k < 4; ++k)
            selfTest.Control<QPushButton>("Command2")->click();
        // Manitoba, the third flag, went unanswered.
        const QPixmap previous = selfTest.Control<QLabel>("picLastFlag")->pixmap();
        QCOMPARE(previous.devicePixelRatio(), ratio);
        QVERIFY(previous.deviceIndependentSize().width() <= 60 && previous.deviceIndependentSize().height() <= 36);
        QCOMPARE(allGreen(previous), ratio > 1);

        for (int k = 0; k < 10; ++k)
            selfTest.Control<QPushButton>("Command2")->click();
        auto* list = selfTest.Control<QListWidget>("lstMissed");
        const QList<QListWidgetItem*> found = list->findItems(QStringLiteral("Manitoba"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        const QPixmap listed = found.first()->icon().pixmap(list->iconSize(), ratio);
        QCOMPARE(listed.devicePixelRatio(), ratio);
        QCOMPARE(allGreen(listed), ratio > 1);
        // Every flag takes the same room, so that every name starts at the same place.
        for (int i = 0; i < list->count(); ++i)
            QCOMPARE(list->item(i)->icon().pixmap(list->iconSize(), ratio).deviceIndependentSize(), QSizeF(list->iconSize()));
        QCOMPARE(selfTest.main.fake.messages.failures, QStringList());
    }

    void answerFlagsUseTheSharpPicture_data() { flagsKeepTheirSizeAndShowEveryPixel_data(); }

    // The flags a question that finds the flag gives as its answers: the same logical size on
    // every display, drawn from the double-size picture where the display is scaled.
    void answerFlagsUseTheSharpPicture()
    {
        QFETCH(qreal, ratio);
        FormDriver<vexlore::Form3> selfTest("xself", false, AppFixture::Changed);
        WriteGreenDoubleManitoba(selfTest.app);

        MoveToScreen(selfTest.main, ratio);
        selfTest.Open();
        selfTest.Control<QRadioButton>("optFindFlag")->click();
        selfTest.Control<QPushButton>("Command1")->click();
        // Alberta's question, with Manitoba among its answers.
        selfTest.Control<QPushButton>("Command2")->click();
        QRadioButton* manitoba = nullptr;
        for (int j = 0; j < 4; ++j) {
            auto* answer = selfTest.Control<QRadioButton>(QStringLiteral("Option5_%1").arg(j));
            if (vexlore::Tag(*answer) == QStringLiteral("Manitoba"))
                manitoba = answer;
        }
        QVERIFY(manitoba);
        const QPixmap flag = manitoba->icon().pixmap(manitoba->iconSize(), ratio);
        QCOMPARE(flag.devicePixelRatio(), ratio);
        QCOMPARE(flag.deviceIndependentSize().toSize(), manitoba->iconSize());
        QVERIFY(manitoba->iconSize().width() <= 64 && manitoba->iconSize().height() <= 32);
        const QImage pixels = Pixels(flag.toImage());
        bool allGreen = true;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x)
                allGreen = allGreen && pixels.pixel(x, y) == QColor(Qt::green).rgba();
        }
        QCOMPARE(allGreen, ratio > 1);
        QCOMPARE(selfTest.main.fake.messages.failures, QStringList());
    }

    // The double-size version is found by the rule every file is found by: letter case and
    // Unicode form do not matter.
    void doubleSizeFoundByTheNameRule_data()
    {
        QTest::addColumn<QString>("name");   // Manitoba's place in the list
        QTest::addColumn<QString>("normal"); // the picture's file name
        QTest::addColumn<QString>("sharp");  // its double-size version's

        const QString composed = QStringLiteral("Qu\u00E9bec");
        const QString decomposed = QStringLiteral("Que\u0301bec");
        QTest::newRow("QUÉBEC.BMP, québec@2x.bmp") << composed << QStringLiteral("QU\u00C9BEC.BMP")
                                                 << QStringLiteral("qu\u00E9bec@2x.bmp");
        QTest::newRow("québec.bmp, QUÉBEC@2X.BMP") << composed << QStringLiteral("qu\u00E9bec.bmp")
                                                  << QStringLiteral("QU\u00C9BEC@2X.BMP");
        QTest::newRow("composed name, decomposed @2x") << composed << composed + ".bmp" << decomposed + "@2x.bmp";
        QTest::newRow("decomposed name, composed @2x") << decomposed << decomposed + ".bmp" << composed + "@2x.bmp";
    }

    void doubleSizeFoundByTheNameRule()
    {
        QFETCH(QString, name);
        QFETCH(QString, normal);
        QFETCH(QString, sharp);
        Learn1 learn1(false, AppFixture::Changed);
        const QImage twice = PictureFile(learn1.app, ManitobaDouble);
        QStringList names = DefaultNames;
        names[2] = name;
        learn1.app.WriteList(names.join('\n').toUtf8() + '\n');
        // The default French pictures would be found first.
        for (const char* french : {"Pennox/Qu\u00E9bec.bmp", "Pennox/Qu\u00E9bec@2x.bmp"})
            QVERIFY(QFile::remove(learn1.app.FilePath(QString::fromUtf8(french))));
        QVERIFY(QFile::rename(learn1.app.FilePath(Manitoba), learn1.app.FilePath("Pennox/" + normal)));
        QVERIFY(QFile::rename(learn1.app.FilePath(ManitobaDouble), learn1.app.FilePath("Pennox/" + sharp)));

        ShowManitoba(learn1, 2);
        QCOMPARE(learn1.main.fake.messages.failures, QStringList());
        QCOMPARE(learn1.Name(), name);
        const auto* image = learn1.Control<QLabel>("Image2");
        QCOMPARE(image->pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(Pixels(image->pixmap().toImage()), twice);
    }

    // The failure names the normal picture, as at 100%, though its double-size version is there.
    void missingNormalPictureFailsAsBefore_data() { flagsKeepTheirSizeAndShowEveryPixel_data(); }

    void missingNormalPictureFailsAsBefore()
    {
        QFETCH(qreal, ratio);
        Learn1 learn1(false, AppFixture::Changed);
        QVERIFY(QFile::remove(learn1.app.FilePath(Manitoba)));
        ShowManitoba(learn1, ratio);
        const QString expected = QStringLiteral("The flag picture \"%1\" could not be loaded: File not found.")
                                     .arg(learn1.app.ShownPath(Manitoba));
        QCOMPARE(learn1.main.fake.messages.failures, QStringList{expected});
        QCOMPARE(learn1.main.fake.programEnd.statuses, QList<int>{vexlore::FailureExitStatus});
    }

    void logoAndIconKeepTheirSize_data() { flagsKeepTheirSizeAndShowEveryPixel_data(); }

    void logoAndIconKeepTheirSize()
    {
        QFETCH(qreal, ratio);
        const bool sharp = ratio > 1;
        const QImage welcome(sharp ? QStringLiteral(":/logo@2x.png") : QStringLiteral(":/logo.png"));
        const QImage about(sharp ? QStringLiteral(":/logo@2x.bmp") : QStringLiteral(":/logo.bmp"));

        const QPixmap welcomeLogo = vexlore::WelcomeLogo(ratio);
        QCOMPARE(welcomeLogo.deviceIndependentSize(), QSizeF(237, 197));
        QCOMPARE(Pixels(welcomeLogo.toImage()), Pixels(welcome));
        const QPixmap aboutLogo = vexlore::AboutLogo(ratio);
        QCOMPARE(aboutLogo.deviceIndependentSize(), QSizeF(83, 71));
        QCOMPARE(Pixels(aboutLogo.toImage()), Pixels(about));

        // At 200% both sizes come from images with a pixel for each device pixel, the 32 x 32 one
        // from the double-size drawing itself; what Qt picks at 150% is its own choice.
        const QIcon icon = vexlore::ProgramIcon(ratio);
        for (const int size : {16, 32}) {
            const QPixmap pixmap = icon.pixmap(QSize(size, size), ratio);
            QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(size, size));
            if (ratio == 2)
                QCOMPARE(pixmap.size(), QSize(size, size) * ratio);
        }
        if (ratio == 2)
            QCOMPARE(Pixels(icon.pixmap(QSize(32, 32), ratio).toImage()), Pixels(QImage(QStringLiteral(":/icon-32@2x.png"))));
    }

    // The windows that show the logo, on a screen of the row's ratio, lay out as at 100%.
    void logoWindowsKeepTheirLayout_data() { flagsKeepTheirSizeAndShowEveryPixel_data(); }

    void logoWindowsKeepTheirLayout()
    {
        QFETCH(qreal, ratio);
        FakePlatform fake;
        QWidget host;
        host.setScreen(ScreenOfRatio(ratio));
        host.move(ScreenOfRatio(ratio)->geometry().topLeft());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(host.devicePixelRatioF(), ratio);

        vexlore::frmAbout about(fake.platform, vexlore::WelcomeWindowSwitch{}, &host);
        const auto* icon = about.findChild<QLabel*>(QStringLiteral("picIcon"));
        QCOMPARE(icon->size(), QSize(83, 71) + QSize(2, 2) * icon->frameWidth());
        QCOMPARE(icon->pixmap().devicePixelRatio(), ratio > 1 ? 2.0 : 1.0);

        vexlore::frmWelcome welcome(&host);
        const auto* logo = welcome.findChild<QLabel*>(QStringLiteral("Picture1"));
        QCOMPARE(logo->pixmap().deviceIndependentSize(), QSizeF(237, 197));
        QCOMPARE(logo->pixmap().devicePixelRatio(), ratio > 1 ? 2.0 : 1.0);
    }
};

int main(int argc, char* argv[])
{
    // Three screens side by side at 100%, 150% and 200%, whatever platform the caller asked for.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=") + VEXLORE_SCREENS_CONFIG);
    QApplication app(argc, argv);
    TestDisplayScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_display_scale.moc"
