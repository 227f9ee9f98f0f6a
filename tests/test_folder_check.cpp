// The check of a teacher's folder before class: every problem the program would meet in its lists
// and pictures, named in one report in the user's language, and the status a script reads.
#include "app_fixture.h"

#include "platform/failure_report.h"
#include "shell/folder_check_answer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>
#include <vector>

namespace {

// What a row does to its copy of the default folder before the check.
using Change = std::function<void(const AppFixture&)>;

void Unchanged(const AppFixture&) {}

// The English list without its last name, Yukon: 12 names.
void TwelveNames(const AppFixture& folder)
{
    QByteArray list = folder.ReadFile(QStringLiteral("Provinces.txt"));
    list.truncate(list.lastIndexOf("Yukon"));
    folder.WriteList(list);
}

// A sound picture as a JPEG, kept under its .bmp name, as a teacher's copied photo is.
QByteArray AsJpeg(const QByteArray& bitmap)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage::fromData(bitmap, "BMP").save(&buffer, "JPG");
    return jpeg;
}

// The picture `relative` as a JPEG cut in half: whole to every check before the decoder.
Change CutJpeg(const QString& relative)
{
    return [relative](const AppFixture& folder) {
        const QByteArray jpeg = AsJpeg(folder.ReadFile(relative));
        folder.WriteFile(relative, jpeg.first(jpeg.size() / 2));
    };
}

Change Removed(const QString& relative)
{
    return [relative](const AppFixture& folder) { QVERIFY(QFile::remove(folder.FilePath(relative))); };
}

// The changes, one after the other.
Change All(const std::vector<Change>& changes)
{
    return [changes](const AppFixture& folder) {
        for (const Change& change : changes)
            change(folder);
    };
}

// The program's own French texts, installed for one row and taken out after it.
class InFrench {
public:
    InFrench()
    {
        if (!m_translator.load(QStringLiteral("vexlore_fr"), QStringLiteral(":/translations")))
            qFatal("the program's French texts are not built in");
        QCoreApplication::installTranslator(&m_translator);
    }
    ~InFrench() { QCoreApplication::removeTranslator(&m_translator); }

    InFrench(const InFrench&) = delete;
    InFrench& operator=(const InFrench&) = delete;

private:
    QTranslator m_translator;
};

} // namespace

Q_DECLARE_METATYPE(Change)

// The translations are a resource of a static library: registered by hand, outside any namespace.
static void RegisterTranslations()
{
    Q_INIT_RESOURCE(compiled_translations);
}

class TestFolderCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterTranslations(); }

    // Each folder and the problems its report names, in the order the check meets them, each
    // file of the folder written {as/its/path/there} and the folder itself {}; or none. A report
    // names every problem, not only the first.
    void report_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("french");
        QTest::addColumn<QStringList>("problems");

        const QString picture = QStringLiteral("The flag picture \"{%1}\" could not be loaded: %2.");
        const QString cutJpeg = QStringLiteral("File is truncated (its JPEG data ends before the end of the picture)");
        const QString twelve = QStringLiteral("The province list \"{%1}\" holds only 12 names; it needs 13.");
        const QString yukon = QStringLiteral("Pennox/Yukon.bmp");
        const QString novaScotia = QStringLiteral("Pennox/Nova Scotia.bmp");
        const QString nunavut = QStringLiteral("Pennox/Nunavut.bmp");

        QTest::newRow("the default folder") << Change(Unchanged) << false << QStringList{};
        QTest::newRow("12 names") << Change(TwelveNames) << false << QStringList{twelve.arg("Provinces.txt")};
        QTest::newRow("a French list of 12 names")
            << Change([](const AppFixture& folder) {
                   const QByteArray list = folder.ReadFile(QStringLiteral("Provinces_fr.txt"));
                   folder.WriteFile(QStringLiteral("Provinces_fr.txt"), list.left(list.lastIndexOf("Yukon")));
               })
            << false << QStringList{twelve.arg("Provinces_fr.txt")};
        // A cut JPEG is found by the decoder alone.
        QTest::newRow("a cut picture") << CutJpeg(yukon) << false << QStringList{picture.arg(yukon, cutJpeg)};
        // Nunavut is in both lists, and is one problem.
        QTest::newRow("a missing picture") << Removed(nunavut) << false
                                           << QStringList{picture.arg(nunavut, "File not found")};
        QTest::newRow("12 names, a cut picture and a missing one")
            << All({TwelveNames, CutJpeg(novaScotia), Removed(nunavut)}) << false
            << QStringList{twelve.arg("Provinces.txt"), picture.arg(novaScotia, cutJpeg),
                           picture.arg(nunavut, "File not found")};
        QTest::newRow("a cut double-size picture")
            << CutJpeg("Pennox/Ontario@2x.bmp") << false << QStringList{picture.arg("Pennox/Ontario@2x.bmp", cutJpeg)};
        QTest::newRow("a double-size picture of the picture's own size")
            << Change([](const AppFixture& folder) {
                   folder.WriteFile(QStringLiteral("Pennox/Alberta@2x.bmp"),
                                    folder.ReadFile(QStringLiteral("Pennox/Alberta.bmp")));
               })
            << false
            << QStringList{QStringLiteral("The double-size flag picture \"{Pennox/Alberta@2x.bmp}\" is 177 x 90 "
                                          "pixels, not twice the 177 x 90 of \"{Pennox/Alberta.bmp}\", so it is "
                                          "never shown.")};
        // The flag descriptions may be left out; a file of them is checked as the list is.
        QTest::newRow("no flag descriptions")
            << All({Removed("Descriptions.txt"), Removed("Descriptions_fr.txt")}) << false << QStringList{};
        QTest::newRow("French descriptions of 12 flags")
            << Change([](const AppFixture& folder) {
                   const QByteArray descriptions = folder.ReadFile(QStringLiteral("Descriptions_fr.txt"));
                   folder.WriteFile(QStringLiteral("Descriptions_fr.txt"),
                                    descriptions.left(descriptions.lastIndexOf("\n\"") + 1));
               })
            << false
            << QStringList{"The flag descriptions \"{Descriptions_fr.txt}\" hold 12 of the 13 descriptions."};
        // Each language's run fails its own way.
        QTest::newRow("no list at all")
            << All({Removed("Provinces.txt"), Removed("Provinces_fr.txt")}) << false
            << QStringList{"The province list \"{Provinces.txt}\" could not be opened: File not found.",
                           "Neither the province list \"{Provinces_fr.txt}\" nor \"{Provinces.txt}\" could be "
                           "opened: File not found."};
        QTest::newRow("a folder that is not there")
            << Change([](const AppFixture& folder) { QVERIFY(QDir(folder.Path()).removeRecursively()); }) << false
            << QStringList{"The folder \"{}\" was not found."};
        QTest::newRow("a file in place of the folder")
            << Change([](const AppFixture& folder) {
                   QVERIFY(QDir(folder.Path()).removeRecursively());
                   QFile file(folder.Path());
                   QVERIFY(file.open(QIODevice::WriteOnly));
               })
            << false << QStringList{"\"{}\" is a file, not a folder."};
        QTest::newRow("12 names, a cut picture and a missing one, in French")
            << All({TwelveNames, CutJpeg(novaScotia), Removed(nunavut)}) << true
            << QStringList{QStringLiteral("La liste des provinces «\u00A0{Provinces.txt}\u00A0» ne contient que 12 "
                                          "noms; il en faut 13."),
                           QStringLiteral("L’image du drapeau «\u00A0{%1}\u00A0» n’a pas pu être chargée\u00A0: Le "
                                          "fichier est tronqué (ses données JPEG s’arrêtent avant la fin de "
                                          "l’image).")
                               .arg(novaScotia),
                           QStringLiteral("L’image du drapeau «\u00A0{%1}\u00A0» n’a pas pu être chargée\u00A0: "
                                          "Fichier non trouvé.")
                               .arg(nunavut)};
    }

    void report()
    {
        QFETCH(Change, change);
        QFETCH(bool, french);
        QFETCH(QStringList, problems);

        const AppFixture folder(AppFixture::Changed);
        change(folder);
        const std::unique_ptr<InFrench> inFrench = french ? std::make_unique<InFrench>() : nullptr;

        const vexlore::FolderCheckAnswer answer = vexlore::CheckFolderAnswer(folder.Path());
        // The throw-away folder removes only a folder.
        if (QFileInfo(folder.Path()).isFile())
            QFile::remove(folder.Path());

        const QString shown = QDir::toNativeSeparators(folder.Path());
        if (problems.isEmpty()) {
            QCOMPARE(answer.text,
                     QStringLiteral("The province lists and the 40 flag pictures in \"%1\" are as Vexlore needs "
                                    "them.\n")
                         .arg(shown));
            QCOMPARE(answer.status, 0);
            return;
        }
        QString expected = french ? QStringLiteral("Ces problèmes ont été trouvés dans «\u00A0%1\u00A0»\u00A0:\n")
                                  : QStringLiteral("These problems were found in \"%1\":\n");
        expected = expected.arg(shown);
        static const QRegularExpression file(QStringLiteral("\\{([^}]*)\\}"));
        for (QString problem : problems) {
            for (QRegularExpressionMatch match = file.match(problem); match.hasMatch(); match = file.match(problem))
                problem.replace(match.capturedStart(), match.capturedLength(),
                                match.captured(1).isEmpty() ? shown : folder.ShownPath(match.captured(1)));
            expected += QStringLiteral("- ") + problem + u'\n';
        }
        expected += (french ? QStringLiteral("Problèmes trouvés\u00A0: %1. Corrigez-les, puis vérifiez de nouveau le "
                                             "dossier.\n")
                            : QStringLiteral("Problems found: %1. Mend them, then check the folder again.\n"))
                        .arg(problems.size());
        QCOMPARE(answer.text, expected);
        QCOMPARE(answer.status, vexlore::FailureExitStatus);
    }
};

QTEST_MAIN(TestFolderCheck)
#include "test_folder_check.moc"
