#include "folder_files.h"

#include "failure/failure.h"
#include "files/description_file.h"
#include "files/list_file.h"
#include "platform/file_name_key.h"

#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

using vexlore::DescriptionFileFor;
using vexlore::Descriptions;
using vexlore::FileNameKey;
using vexlore::ReadDescriptionFile;

namespace {

QStringList Texts(const Descriptions& read)
{
    QStringList texts;
    for (const std::string& text : read.texts)
        texts << QString::fromStdString(text);
    return texts;
}

QStringList Problems(const Descriptions& read)
{
    QStringList problems;
    for (const vexlore::Failure& problem : read.problems)
        problems << QString::fromUtf8(problem.what());
    return problems;
}

std::filesystem::path DefaultData()
{
    return Utf8Path(qgetenv("VEXLORE_TEST_DATA"));
}

} // namespace

// The flag descriptions beside the lists, which the screen reader says of each flag.
class TestDescriptionFile : public QObject {
    Q_OBJECT

private slots:
    void fileGoesWithItsList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("descriptions");
        QTest::newRow("English") << "Provinces.txt" << "Descriptions.txt";
        QTest::newRow("French") << "Provinces_fr.txt" << "Descriptions_fr.txt";
        QTest::newRow("another letter case") << "provinces.txt" << "Descriptions.txt";
        QTest::newRow("no preferred list") << "" << "";
        QTest::newRow("a list of another name") << "Flags.txt" << "";
    }

    void fileGoesWithItsList()
    {
        QFETCH(QString, list);
        QFETCH(QString, descriptions);
        QCOMPARE(QString::fromStdString(DescriptionFileFor(list.toStdString())), descriptions);
    }

    void readsAndReportsLikeTheList_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("problem");
        const QStringList none(3, QString());
        QTest::newRow("one a line, quoted with commas")
            << QByteArray("\"Red, with a bison\"\nBlue\n\"White, a cross\"\n") << QStringList{"Red, with a bison", "Blue", "White, a cross"}
            << QString();
        QTest::newRow("an empty line gives a flag none") << QByteArray("Red\n\nWhite\n") << QStringList{"Red", "", "White"}
                                                       << QString();
        QTest::newRow("too few: those given are kept")
            << QByteArray("Red\nBlue\n") << QStringList{"Red", "Blue", ""} << "hold 2 of the 3 descriptions.";
        QTest::newRow("a quote never closed") << QByteArray("Red\n\"Blue\nWhite\n") << none
                                              << "the double quote on line 2 is never closed";
        QTest::newRow("UTF-32") << QByteArray("\xff\xfe\x00\x00R\x00\x00\x00", 8) << none
                                << "in a text encoding that Vexlore does not read";
        QTest::newRow("a description too long") << QByteArray(300, 'x') << none << "Description 1 of";
    }

    // A problem names the file and the fault; the flags the file could not describe have none.
    void readsAndReportsLikeTheList()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, texts);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        WriteFile(FolderOf(dir) / "Descriptions.txt", content.toStdString());

        const Descriptions read = ReadDescriptionFile(FolderOf(dir), "Descriptions.txt", "", FileNameKey, 3);
        QCOMPARE(Texts(read), texts);
        const QStringList problems = Problems(read);
        if (problem.isEmpty()) {
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
            return;
        }
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems[0].contains(problem), qPrintable(problems[0]));
        QVERIFY2(problems[0].contains(Shown(FolderOf(dir) / "Descriptions.txt")), qPrintable(problems[0]));
    }

    void missingFileIsNoProblem()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const Descriptions read = ReadDescriptionFile(FolderOf(dir), "Descriptions.txt", "Descriptions_fr.txt", FileNameKey, 13);
        QCOMPARE(Texts(read), QStringList(13, QString()));
        QVERIFY(read.problems.empty());
    }

    void folderInItsPlaceIsReported()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        std::filesystem::create_directory(FolderOf(dir) / "Descriptions.txt");
        const QStringList problems = Problems(ReadDescriptionFile(FolderOf(dir), "Descriptions.txt", "", FileNameKey, 13));
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems[0].contains("could not be opened"), qPrintable(problems[0]));
    }

    void preferredFileIsReadWhereItStands_data()
    {
        QTest::addColumn<bool>("frenchThere");
        QTest::newRow("French there") << true;
        QTest::newRow("only English") << false;
    }

    void preferredFileIsReadWhereItStands()
    {
        QFETCH(bool, frenchThere);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        WriteFile(FolderOf(dir) / "descriptions.txt", "Red\n");
        if (frenchThere)
            WriteFile(FolderOf(dir) / "DESCRIPTIONS_FR.TXT", "Rouge\n");
        const Descriptions read = ReadDescriptionFile(FolderOf(dir), "Descriptions.txt", "Descriptions_fr.txt", FileNameKey, 1);
        QCOMPARE(Texts(read), QStringList{frenchThere ? "Rouge" : "Red"});
    }

    void defaultDescriptionsNameNoProvince_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("English") << "Provinces.txt";
        QTest::newRow("French") << "Provinces_fr.txt";
    }

    // Each default flag is described, soundly, and no description gives its answer away: none
    // names a province or territory of either list.
    void defaultDescriptionsNameNoProvince()
    {
        QFETCH(QString, list);
        const std::string listName = list.toStdString();
        const Descriptions read = ReadDescriptionFile(DefaultData(), DescriptionFileFor(listName), "", FileNameKey, 13);
        QVERIFY2(read.problems.empty(), qPrintable(Problems(read).join('\n')));
        QStringList names;
        for (const char* each : {"Provinces.txt", "Provinces_fr.txt"}) {
            for (const std::string& name : vexlore::ReadListFile(DefaultData(), each, "", FileNameKey, 13))
                names << QString::fromStdString(name);
        }
        for (const QString& text : Texts(read)) {
            QVERIFY(!text.isEmpty());
            for (const QString& name : names)
                QVERIFY2(!text.contains(name, Qt::CaseInsensitive), qPrintable(text + " names " + name));
        }
    }
};

QTEST_GUILESS_MAIN(TestDescriptionFile)
#include "test_description_file.moc"
