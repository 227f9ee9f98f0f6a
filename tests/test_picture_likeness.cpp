#include "app_fixture.h"

#include "exercises/flag_pictures.h"
#include "exercises/picture_likeness.h"
#include "failure/failure.h"
#include "platform/file_name_key.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using vexlore::PictureLikeness;

namespace {

// The names of the default list.
const std::vector<std::string> DefaultList{
    "Alberta", "British Columbia", "Manitoba", "New Brunswick", "Newfoundland and Labrador",
    "Northwest Territories", "Nova Scotia", "Nunavut", "Ontario", "Prince Edward Island", "Quebec",
    "Saskatchewan", "Yukon"};

// The names of `names` but `name`, nearest to it first.
std::vector<std::string> Nearest(const PictureLikeness& likeness, const std::string& name,
                                 const std::vector<std::string>& names)
{
    std::vector<std::pair<double, std::string>> distances;
    for (const std::string& other : names) {
        if (other != name)
            distances.emplace_back(likeness.Distance(name, other), other);
    }
    std::stable_sort(distances.begin(), distances.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> nearest;
    for (const auto& [distance, other] : distances)
        nearest.push_back(other);
    return nearest;
}

// A flag of `size`: a field of `field`, and a band of `band` over its left `share`.
QImage Flag(QSize size, QColor field, QColor band, double share)
{
    QImage flag(size, QImage::Format_RGB32);
    flag.fill(field);
    QPainter painter(&flag);
    painter.fillRect(QRectF(0, 0, size.width() * share, size.height()), band);
    return flag;
}

} // namespace

// How alike flags look, measured from the pictures of a list.
class TestPictureLikeness : public QObject {
    Q_OBJECT

private slots:
    // Made-up flags: the measure knows nothing but the pictures, whatever the names.
    void likenessOfMadeUpFlags()
    {
        AppFixture app(AppFixture::Empty);
        auto save = [&app](const QString& name, const QImage& picture) {
            QVERIFY(picture.save(app.FilePath(QStringLiteral("Pennox/%1.bmp").arg(name)), "BMP"));
        };
        save("Red", Flag({60, 30}, Qt::red, Qt::red, 0));
        // The same design at other proportions and another size.
        save("Red again", Flag({90, 60}, Qt::red, Qt::red, 0));
        save("Red, white band", Flag({60, 30}, Qt::red, Qt::white, 0.25));
        save("Red, wide white band", Flag({60, 30}, Qt::red, Qt::white, 0.5));
        save("Blue", Flag({60, 30}, Qt::blue, Qt::blue, 0));
        vexlore::FlagPictures pictures(app.Folder(), vexlore::FileNameKey);
        const PictureLikeness likeness(pictures);

        QCOMPARE(likeness.Distance("Red", "Red"), 0.0);
        QCOMPARE(likeness.Distance("Red", "Red again"), 0.0);
        QCOMPARE(likeness.Distance("Red, white band", "Blue"), likeness.Distance("Blue", "Red, white band"));
        const std::vector<std::string> names{"Blue", "Red, wide white band", "Red, white band", "Red again"};
        QCOMPARE(Nearest(likeness, "Red", names),
                 (std::vector<std::string>{"Red again", "Red, white band", "Red, wide white band", "Blue"}));
        QVERIFY(likeness.Distance("Red", "Blue") <= std::sqrt(3.0));
    }

    // A picture that cannot be read is the failure the pictures' own.
    void aMissingPictureFails()
    {
        AppFixture app(AppFixture::Empty);
        QVERIFY(Flag({60, 30}, Qt::red, Qt::red, 0).save(app.FilePath(QStringLiteral("Pennox/Red.bmp")), "BMP"));
        vexlore::FlagPictures pictures(app.Folder(), vexlore::FileNameKey);
        const PictureLikeness likeness(pictures);
        QVERIFY_THROWS_EXCEPTION(vexlore::Failure, likeness.Distance("Red", "Green"));
    }

    void nearestOfTheDefaultPictures_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("nearest");
        // The two red ensigns, each the other's nearest.
        QTest::newRow("Ontario") << "Ontario" << "Manitoba";
        QTest::newRow("Manitoba") << "Manitoba" << "Ontario";
        // Two of the territories.
        QTest::newRow("Yukon") << "Yukon" << "Northwest Territories";
        QTest::newRow("Northwest Territories") << "Northwest Territories" << "Yukon";
    }

    // The pictures shipped: the flags that pupils most often take for one another come out
    // nearest.
    void nearestOfTheDefaultPictures()
    {
        QFETCH(QString, flag);
        QFETCH(QString, nearest);
        AppFixture app;
        vexlore::FlagPictures pictures(app.Folder(), vexlore::FileNameKey);
        const PictureLikeness likeness(pictures);
        QCOMPARE(QString::fromStdString(Nearest(likeness, flag.toStdString(), DefaultList).front()), nearest);
    }
};

QTEST_MAIN(TestPictureLikeness)
#include "test_picture_likeness.moc"
