// The page of a session's Self Test results: what it says of each run and practice round, the
// flags inside it, its escaping, its French, and the name proposed for its file.
#include "app_fixture.h"

#include "exercises/flag_pictures.h"
#include "exercises/results_page.h"
#include "platform/file_name_key.h"
#include "translations/language.h"

#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

using vexlore::SelfTestCore;
using vexlore::SessionRecord;

namespace {

std::chrono::sys_seconds At(int hour, int minute)
{
    const QDateTime time(QDate(2027, 1, 4), QTime(hour, minute));
    return std::chrono::sys_seconds(std::chrono::seconds(time.toSecsSinceEpoch()));
}

// The sessions the rows describe.
enum class Session {
    None,         // nothing has ended yet
    PerfectRun,   // one run, nothing missed
    RunAndRounds, // a run with misses, two practice rounds after it, and a second run
    FrenchRun,    // a run of the French list, finding flags
};

SessionRecord Made(Session session, const QString& pupil)
{
    SessionRecord record;
    record.SetPupilName(pupil.toStdString());
    switch (session) {
    case Session::None:
        break;
    case Session::PerfectRun:
        record.Add({At(9, 5), 0, SelfTestCore::Order::Random, QuestionDirection::NameTheFlag, {13, 13}, {}});
        break;
    case Session::RunAndRounds:
        record.Add({At(9, 12), 0, SelfTestCore::Order::Alphabetic, QuestionDirection::NameTheFlag, {13, 10},
                    {"Manitoba", "Ontario", "Yukon"}});
        record.Add({At(9, 14), 1, SelfTestCore::Order::Random, QuestionDirection::NameTheFlag, {3, 2}, {"Ontario"}});
        record.Add({At(9, 15), 2, SelfTestCore::Order::Random, QuestionDirection::NameTheFlag, {1, 1}, {}});
        record.Add({At(9, 31), 0, SelfTestCore::Order::Mixed, QuestionDirection::FindTheFlag, {13, 12}, {"Quebec"}});
        record.Add({At(9, 40), 0, SelfTestCore::Order::Random, std::nullopt, {13, 13}, {}});
        break;
    case Session::FrenchRun:
        record.Add({At(14, 2), 0, SelfTestCore::Order::Random, QuestionDirection::FindTheFlag, {13, 11},
                    {"Île-du-Prince-Édouard", "Québec"}});
        break;
    }
    return record;
}

// Whether `texts` stand in `page` in that order.
bool InOrder(const QString& page, const QStringList& texts, QString& missing)
{
    qsizetype from = 0;
    for (const QString& text : texts) {
        const qsizetype at = page.indexOf(text, from);
        if (at < 0) {
            missing = text;
            return false;
        }
        from = at + text.size();
    }
    return true;
}

// The program's French, installed for one test and taken out again.
class French {
public:
    explicit French(bool on)
    {
        if (on)
            vexlore::InstallTranslations(vexlore::Language::French, {});
    }
    ~French()
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    French(const French&) = delete;
    French& operator=(const French&) = delete;
};

} // namespace

Q_DECLARE_METATYPE(Session)

class TestResultsPage : public QObject {
    Q_OBJECT

private slots:
    void says_data()
    {
        QTest::addColumn<Session>("session");
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<bool>("french");
        QTest::addColumn<QStringList>("inOrder");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QStringList>("flags");

        QTest::newRow("no name, nothing ended") << Session::None << QString() << false
            << QStringList{"<html lang=\"en-CA\">", "Vexlore: Self Test results", "Name: <b>(no name given)</b>",
                           "Date: <b>Monday, January 4, 2027</b>", "No run has ended yet."}
            << QStringList{"<section>", "<img"} << QStringList{};
        QTest::newRow("a run without a miss") << Session::PerfectRun << "Sam" << false
            << QStringList{"<title>Vexlore: Self Test results of Sam</title>", "Name: <b>Sam</b>", "<h2>Run 1</h2>",
                           "Ended at</th><td>9:05 A.M.", "Order</th><td>Random", "Direction</th><td>Name the flag",
                           "Score</th><td>13 of 13 right at the first try", "No flag missed."}
            << QStringList{"No run has ended yet.", "<img"} << QStringList{};
        QTest::newRow("runs and practice rounds, in the order they ended") << Session::RunAndRounds << "Sam" << false
            << QStringList{"<h2>Run 1</h2>", "9:12 A.M.", "Alphabetic", "Name the flag", "10 of 13 right at the first try",
                           "Missed: 3 flags", "Manitoba", "Ontario", "Yukon",
                           "<h2>Run 1, practice round 1</h2>", "9:14 A.M.", "Random", "2 of 3 right at the first try",
                           "Missed: 1 flag", "Ontario",
                           "<h2>Run 1, practice round 2</h2>", "9:15 A.M.", "1 of 1 right at the first try", "No flag missed.",
                           "<h2>Run 2</h2>", "9:31 A.M.", "Mixed, alphabetic and random", "Find the flag",
                           "12 of 13 right at the first try", "Missed: 1 flag", "Quebec",
                           "<h2>Run 3</h2>", "9:40 A.M.", "Both ways", "13 of 13 right at the first try", "No flag missed."}
            << QStringList{} << QStringList{"Manitoba", "Ontario", "Yukon", "Ontario", "Quebec"};
        // The pupil's name as typed, never as markup.
        QTest::newRow("a name that looks like markup") << Session::PerfectRun << "<b>Sam</b> & \"Jo\"" << false
            << QStringList{"<title>Vexlore: Self Test results of &lt;b&gt;Sam&lt;/b&gt; &amp; &quot;Jo&quot;</title>",
                           "Name: <b>&lt;b&gt;Sam&lt;/b&gt; &amp; &quot;Jo&quot;</b>"}
            << QStringList{"<b>Sam</b>", "& \"Jo\""} << QStringList{};
        QTest::newRow("French") << Session::FrenchRun << "Zoé" << true
            << QStringList{"<html lang=\"fr-CA\">", "Vexlore\u00a0: résultats de l’autoévaluation de Zoé",
                           "Nom\u00a0: <b>Zoé</b>", "Date\u00a0: <b>lundi 4 janvier 2027</b>", "<h2>Série 1</h2>",
                           "Terminée à</th><td>14 h 02", "Ordre</th><td>Au hasard", "Sens</th><td>Trouver le drapeau",
                           "Résultat</th><td>11 bonnes réponses sur 13 du premier coup", "Manqués\u00a0: 2 drapeaux",
                           "Île-du-Prince-Édouard", "Québec"}
            << QStringList{"Run 1", "Random", "Missed"} << QStringList{"Île-du-Prince-Édouard", "Québec"};
    }

    void says()
    {
        QFETCH(Session, session);
        QFETCH(QString, pupil);
        QFETCH(bool, french);
        QFETCH(QStringList, inOrder);
        QFETCH(QStringList, absent);
        QFETCH(QStringList, flags);

        const French language(french);
        const AppFixture app;
        vexlore::FlagPictures pictures(app.Folder(), vexlore::FileNameKey);
        vexlore::ResultsPage page(pictures);
        const QByteArray bytes = page.Html(Made(session, pupil), QDateTime(QDate(2027, 1, 4), QTime(15, 0)));
        const QString html = QString::fromUtf8(bytes);
        QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
        QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));

        QString missing;
        QVERIFY2(InOrder(html, inOrder, missing), qPrintable(QStringLiteral("not found in its place: ") + missing));
        for (const QString& text : absent)
            QVERIFY2(!html.contains(text), qPrintable(QStringLiteral("found: ") + text));

        // Each missed flag a picture inside the page, its name beside it; the page refers to
        // nothing outside itself.
        static const QRegularExpression item(QStringLiteral(
            "<li><span class=\"flag\"><img alt=\"\" width=\"(\\d+)\" height=\"(\\d+)\" "
            "src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\"></span><span>([^<]*)</span></li>"));
        QStringList named;
        for (const QRegularExpressionMatch& match : item.globalMatch(html)) {
            named << match.captured(4);
            const QImage flag = QImage::fromData(QByteArray::fromBase64(match.captured(3).toLatin1()), "PNG");
            QVERIFY(!flag.isNull());
            // Twice the pixels of its room on the page, so that it prints sharp, in the flag's
            // own proportions.
            QCOMPARE(flag.width(), 2 * match.captured(1).toInt());
            QCOMPARE(flag.height(), 2 * match.captured(2).toInt());
            // As large as its room of 96 x 60 allows.
            const int width = match.captured(1).toInt();
            const int height = match.captured(2).toInt();
            QVERIFY(width <= 96 && height <= 60 && (width == 96 || height == 60));
            const QImage picture(app.FilePath(QStringLiteral("Pennox/%1.bmp").arg(match.captured(4))));
            QVERIFY(!picture.isNull());
            QVERIFY(qAbs(double(flag.height()) / flag.width() - double(picture.height()) / picture.width()) < 0.02);
        }
        QCOMPARE(named, flags);
        QCOMPARE(html.count(QStringLiteral("<img")), flags.size());
        QCOMPARE(html.count(QStringLiteral("src=\"")), html.count(QStringLiteral("src=\"data:")));
        QVERIFY(!html.contains(QStringLiteral("href=")));
    }

    void fileName_data()
    {
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<bool>("french");
        QTest::addColumn<QString>("name");
        QTest::newRow("a name") << "Sam" << false << "Vexlore results - Sam - 2027-01-04.html";
        QTest::newRow("no name") << "" << false << "Vexlore results - 2027-01-04.html";
        QTest::newRow("spaces only") << "   " << false << "Vexlore results - 2027-01-04.html";
        QTest::newRow("spaces around and between") << "  Ana   Lee " << false << "Vexlore results - Ana Lee - 2027-01-04.html";
        // What no file's name can hold on some system, and what would reach another folder.
        QTest::newRow("characters a file name cannot hold") << "a/b\\c:d*e?f\"g<h>i|j" << false
                                                            << "Vexlore results - a_b_c_d_e_f_g_h_i_j - 2027-01-04.html";
        QTest::newRow("a folder above") << "../../x" << false << "Vexlore results - .._.._x - 2027-01-04.html";
        QTest::newRow("a control character") << QStringLiteral("Sam\u0007") << false << "Vexlore results - Sam_ - 2027-01-04.html";
        QTest::newRow("accents kept") << "Zoé Côté" << false << "Vexlore results - Zoé Côté - 2027-01-04.html";
        QTest::newRow("French") << "Zoé" << true << "Résultats Vexlore - Zoé - 2027-01-04.html";
    }

    void fileName()
    {
        QFETCH(QString, pupil);
        QFETCH(bool, french);
        QFETCH(QString, name);
        const French language(french);
        QCOMPARE(vexlore::ResultsPage::FileName(pupil.toStdString(), QDate(2027, 1, 4)), name);
    }
};

QTEST_MAIN(TestResultsPage)
#include "test_results_page.moc"
