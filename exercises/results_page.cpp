#include "exercises/results_page.h"

#include "exercises/flag_pictures.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QSize>
#include <QStringList>

namespace vexlore {

namespace {

// The room of a missed flag on the page, in CSS pixels; the picture holds twice as many, so that
// it prints sharp.
constexpr QSize PageFlag(96, 60);
constexpr qreal PrintedRatio = 2;

// The longest part of a file's name the pupil's name takes.
constexpr qsizetype LongestNameInFileName = 60;

QString Escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

// The locale whose dates and times the page writes: the one the translation names.
QLocale PageLocale()
{
    return QLocale(ResultsPage::tr("en_CA", "the locale of the dates and times on the results page"));
}

QString OrderText(SelfTestCore::Order order)
{
    switch (order) {
    case SelfTestCore::Order::Alphabetic:
        return ResultsPage::tr("Alphabetic");
    case SelfTestCore::Order::Mixed:
        return ResultsPage::tr("Mixed, alphabetic and random");
    case SelfTestCore::Order::Random:
        break;
    }
    return ResultsPage::tr("Random");
}

QString DirectionText(const SelfTestCore::Direction& direction)
{
    if (!direction)
        return ResultsPage::tr("Both ways");
    return *direction == QuestionDirection::FindTheFlag ? ResultsPage::tr("Find the flag")
                                                        : ResultsPage::tr("Name the flag");
}

// Prints on white paper as it shows: black text, each run kept on one page where it fits.
const char* const Style = R"(
body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; color: #000; background: #fff; margin: 2em; }
h1 { font-size: 1.6em; margin: 0 0 0.4em; }
h2 { font-size: 1.2em; margin: 0 0 0.3em; }
p.pupil { margin: 0.2em 0; font-size: 1.1em; }
section { border-top: 1px solid #777; padding: 0.6em 0; break-inside: avoid; page-break-inside: avoid; }
table { border-collapse: collapse; margin: 0 0 0.4em; }
th { text-align: left; font-weight: normal; color: #333; padding: 0.1em 1em 0.1em 0; }
td { font-weight: bold; padding: 0.1em 0; }
ul { list-style: none; margin: 0.3em 0 0; padding: 0; display: grid; grid-template-columns: repeat(auto-fill, minmax(20em, 1fr)); gap: 0.4em 1em; }
li { display: flex; align-items: center; }
li span.flag { flex: none; width: 98px; margin-right: 0.6em; }
li img { display: block; border: 1px solid #bbb; }
@page { margin: 1.5cm; }
@media print { body { margin: 0; } }
)";

} // namespace

ResultsPage::ResultsPage(FlagPictures& pictures) : m_pictures(pictures)
{
}

QByteArray ResultsPage::Html(const SessionRecord& session, const QDateTime& now)
{
    const QLocale locale = PageLocale();
    const QString name = Escaped(session.PupilName());
    QStringList page;
    page << QStringLiteral("<!DOCTYPE html>")
         << QStringLiteral("<html lang=\"%1\">").arg(locale.bcp47Name().toHtmlEscaped())
         << QStringLiteral("<head>") << QStringLiteral("<meta charset=\"utf-8\">")
         << QStringLiteral("<title>%1</title>")
                .arg(session.PupilName().empty() ? tr("Vexlore: Self Test results")
                                                 : tr("Vexlore: Self Test results of %1").arg(name))
         << QStringLiteral("<style>%1</style>").arg(QLatin1String(Style)) << QStringLiteral("</head>")
         << QStringLiteral("<body>") << QStringLiteral("<h1>%1</h1>").arg(tr("Vexlore: Self Test results"))
         << QStringLiteral("<p class=\"pupil\">%1 <b>%2</b></p>")
                .arg(tr("Name:"), session.PupilName().empty() ? tr("(no name given)") : name)
         << QStringLiteral("<p class=\"pupil\">%1 <b>%2</b></p>")
                .arg(tr("Date:"), locale.toString(now.date(), QLocale::LongFormat).toHtmlEscaped());

    int run = 0;
    for (const SessionRecord::Entry& entry : session.Entries()) {
        if (entry.practiceRound == 0)
            ++run;
        const QString heading = entry.practiceRound == 0
                                    ? tr("Run %1").arg(run)
                                    : tr("Run %1, practice round %2").arg(run).arg(entry.practiceRound);
        const QDateTime ended = QDateTime::fromSecsSinceEpoch(entry.ended.time_since_epoch().count());
        page << QStringLiteral("<section>") << QStringLiteral("<h2>%1</h2>").arg(heading) << QStringLiteral("<table>");
        const auto row = [&page](const QString& label, const QString& value) {
            page << QStringLiteral("<tr><th>%1</th><td>%2</td></tr>").arg(label, value);
        };
        row(tr("Ended at"), locale.toString(ended.time(), QLocale::ShortFormat).toHtmlEscaped());
        row(tr("Order"), OrderText(entry.order));
        row(tr("Direction"), DirectionText(entry.direction));
        row(tr("Score"),
            tr("%n of %1 right at the first try", nullptr, entry.count.right).arg(entry.count.asked));
        page << QStringLiteral("</table>");
        const int missed = static_cast<int>(entry.missed.size());
        if (missed == 0) {
            page << QStringLiteral("<p>%1</p>").arg(tr("No flag missed."));
        } else {
            page << QStringLiteral("<p>%1</p>").arg(missed == 1 ? tr("Missed: %n flag", nullptr, missed)
                                                                : tr("Missed: %n flags", nullptr, missed))
                 << QStringLiteral("<ul>");
            for (const std::string& flag : entry.missed) {
                page << QStringLiteral("<li><span class=\"flag\">%1</span><span>%2</span></li>")
                            .arg(FlagImage(flag), Escaped(flag));
            }
            page << QStringLiteral("</ul>");
        }
        page << QStringLiteral("</section>");
    }
    if (session.Entries().empty())
        page << QStringLiteral("<p>%1</p>").arg(tr("No run has ended yet."));
    page << QStringLiteral("</body>") << QStringLiteral("</html>") << QString();
    return page.join(u'\n').toUtf8();
}

QString ResultsPage::FlagImage(const std::string& name)
{
    const QPixmap flag = m_pictures.Small(name, PageFlag, PrintedRatio);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    flag.toImage().save(&buffer, "PNG");
    const QSize shown = flag.deviceIndependentSize().toSize();
    return QStringLiteral("<img alt=\"\" width=\"%1\" height=\"%2\" src=\"data:image/png;base64,%3\">")
        .arg(shown.width())
        .arg(shown.height())
        .arg(QString::fromLatin1(png.toBase64()));
}

QString ResultsPage::FileName(const std::string& pupilName, QDate date)
{
    QString name;
    for (const QChar c : QString::fromStdString(pupilName).simplified().left(LongestNameInFileName))
        name += c.category() == QChar::Other_Control || QStringLiteral("\\/:*?\"<>|").contains(c) ? u'_' : c;
    const QString day = date.toString(Qt::ISODate);
    return name.isEmpty() ? tr("Vexlore results - %1.html").arg(day) : tr("Vexlore results - %1 - %2.html").arg(name, day);
}

} // namespace vexlore
