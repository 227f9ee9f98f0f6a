#include "scripted_random.h"

#include "failure/failure.h"
#include "files/double_size_lookup.h"
#include "files/opened_file.h"
#include "files/picture_files.h"
#include "quiz_data/clock_random.h"
#include "quiz_data/quiz_state.h"
#include "quiz_data/shuffle.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <numeric>
#include <span>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using vexlore::ClockRandom;
using vexlore::InOrderScript;
using vexlore::Failure;
using vexlore::QuizState;
using vexlore::ScriptedRandom;

namespace fs = std::filesystem;

namespace {

// Windows file names ignore letter case, so there the program may name a file as it was asked
// for rather than as it is spelled on disk: both open the same file.
#ifdef _WIN32
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseSensitive;
#endif

// A path as the program names it in messages: UTF-8, with the platform's separators.
QString Shown(fs::path path)
{
    const std::u8string text = path.make_preferred().u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(text.data()), static_cast<qsizetype>(text.size()));
}

fs::path Utf8Path(const QByteArray& utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

fs::path FolderOf(const QTemporaryDir& dir)
{
    return Utf8Path(dir.path().toUtf8());
}

void WriteFile(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << content;
}

std::string NumberedNames(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "Name " + std::to_string(i) + "\r\n";
    return text;
}

template <std::size_t N>
bool IsPermutationOfFirst(const std::array<int, N>& order, int n)
{
    std::vector<int> values(order.begin(), order.begin() + n);
    std::sort(values.begin(), values.end());
    std::vector<int> expected(static_cast<std::size_t>(n));
    std::iota(expected.begin(), expected.end(), 0);
    return values == expected;
}

// Exactly the draws that constructing a state takes: the list order, then the choice order.
std::vector<float> ConstructionScript()
{
    std::vector<float> script = InOrderScript(QuizState::ListLength);
    const std::vector<float> choices = InOrderScript(4);
    script.insert(script.end(), choices.begin(), choices.end());
    return script;
}

// A state on a scripted generator that holds no more values than construction takes.
struct ScriptedState {
    ScriptedRandom Random{ConstructionScript()};
    QuizState State;

    // The list found by the rule that ignores ASCII letter case, the preferred list `preferredList`.
    explicit ScriptedState(fs::path appFolder, std::string preferredList = "")
        : State(std::move(appFolder), vexlore::AsciiCaseKey, std::move(preferredList), Random)
    {
    }
};

} // namespace

// The shared quiz state: reading the list, picture paths, the random orders and the generator.
class TestQuizState : public QObject {
    Q_OBJECT

private slots:
    void readsThirteenNames();
    void findsListWhateverCase_data();
    void findsListWhateverCase();
    void missingListNamesPath();
    void shortListSaysHowMany_data();
    void shortListSaysHowMany();

    void flagPicturePath_data();
    void flagPicturePath();
    void refusesNamesLeavingFolder_data();
    void refusesNamesLeavingFolder();
    void findsDoubleSizeWithOneListing();
    void openingNeverWaits_data();
    void openingNeverWaits();
    void preferredListGivesWayOnlyWhenMissing_data();
    void preferredListGivesWayOnlyWhenMissing();

    void shuffleFollowsScript_data();
    void shuffleFollowsScript();
    void shufflesArePermutations();
    void ordersArePermutationsBeforeAnyStart();
    void onlyChoiceShuffleSeeds();
    void shuffleIntoFillsOnlyTheCallersSlots();

    void reseedingChangesSequence();
    void generatorsMadeTogetherDiffer();
    void firstPlaceIsFair();
};

void TestQuizState::readsThirteenNames()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteFile(FolderOf(dir) / "Provinces.txt", NumberedNames(14));

    ScriptedState fixture(FolderOf(dir));
    QuizState& state = fixture.State;
    for (std::size_t i = 0; i < state.ProvinceNames.size(); ++i)
        state.ProvinceNames[i] = "kept " + std::to_string(i);

    state.ReadProvinceList("/Provinces.txt");

    for (int i = 0; i < QuizState::ListLength; ++i)
        QCOMPARE(state.ProvinceNames[static_cast<std::size_t>(i)], "Name " + std::to_string(i));
    for (std::size_t i = QuizState::ListLength; i < state.ProvinceNames.size(); ++i)
        QCOMPARE(state.ProvinceNames[i], "kept " + std::to_string(i));
}

void TestQuizState::findsListWhateverCase_data()
{
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QString>("asked");

    QTest::newRow("lower case on disk") << "provinces.txt" << "/Provinces.txt";
    QTest::newRow("capital on disk") << "Provinces.txt" << "/provinces.txt";
    QTest::newRow("upper case on disk") << "PROVINCES.TXT" << "/Provinces.txt";
}

void TestQuizState::findsListWhateverCase()
{
    QFETCH(QString, onDisk);
    QFETCH(QString, asked);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteFile(FolderOf(dir) / onDisk.toStdString(), NumberedNames(13));

    ScriptedState fixture(FolderOf(dir));
    fixture.State.ReadProvinceList(asked.toStdString());
    QCOMPARE(fixture.State.ProvinceNames[0], std::string("Name 0"));
    QCOMPARE(fixture.State.ProvinceNames[12], std::string("Name 12"));
}

void TestQuizState::missingListNamesPath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ScriptedState fixture(FolderOf(dir));
    fixture.State.ProvinceNames[0] = "before";

    try {
        fixture.State.ReadProvinceList("/Provinces.txt");
        QFAIL("a missing list was read");
    } catch (const Failure& error) {
        const QString message = QString::fromUtf8(error.what());
        const QString path = Shown(FolderOf(dir) / "Provinces.txt");
        QVERIFY2(message.contains("\"" + path + "\""), qPrintable(message));
        QVERIFY2(message.contains("could not be opened: File not found."), qPrintable(message));
    }
    QCOMPARE(fixture.State.ProvinceNames[0], std::string("before"));
}

void TestQuizState::shortListSaysHowMany_data()
{
    QTest::addColumn<int>("names");
    QTest::addColumn<QString>("says");

    QTest::newRow("empty file") << 0 << "holds no names; it needs 13.";
    QTest::newRow("one name") << 1 << "holds only 1 name; it needs 13.";
    QTest::newRow("twelve names") << 12 << "holds only 12 names; it needs 13.";
}

void TestQuizState::shortListSaysHowMany()
{
    QFETCH(int, names);
    QFETCH(QString, says);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const fs::path path = FolderOf(dir) / "provinces.txt";
    WriteFile(path, NumberedNames(names));

    ScriptedState fixture(FolderOf(dir));
    QuizState& state = fixture.State;
    for (std::size_t i = 0; i < state.ProvinceNames.size(); ++i)
        state.ProvinceNames[i] = "before " + std::to_string(i);
    const auto before = state.ProvinceNames;

    try {
        state.ReadProvinceList("/Provinces.txt");
        QFAIL("a short list was accepted");
    } catch (const Failure& error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains("\"" + Shown(path) + "\"", FileNameCase), qPrintable(message));
        QVERIFY2(message.endsWith(says), qPrintable(message));
    }
    QVERIFY(state.ProvinceNames == before);
}

void TestQuizState::flagPicturePath_data()
{
    QTest::addColumn<QStringList>("filesOnDisk");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("nothing on disk") << QStringList{} << QByteArray("Alberta") << QByteArray("Pennox/Alberta.bmp");
    QTest::newRow("exact names on disk") << QStringList{"Pennox/Alberta.bmp"} << QByteArray("Alberta")
                                         << QByteArray("Pennox/Alberta.bmp");
    QTest::newRow("other case on disk") << QStringList{"pennox/ALBERTA.BMP"} << QByteArray("Alberta")
                                        << QByteArray("pennox/ALBERTA.BMP");
    QTest::newRow("folder found, file missing") << QStringList{"PENNOX/Yukon.bmp"} << QByteArray("Alberta")
                                                << QByteArray("PENNOX/Alberta.bmp");
    QTest::newRow("exact name wins") << QStringList{"Pennox/Alberta.bmp", "Pennox/ALBERTA.BMP", "Pennox/alberta.bmp",
                                                    "Pennox/Alberta.BMP", "Pennox/aLBERTA.bmp"}
                                     << QByteArray("Alberta") << QByteArray("Pennox/Alberta.bmp");
    QTest::newRow("empty name") << QStringList{} << QByteArray() << QByteArray("Pennox/.bmp");
    QTest::newRow("dots inside a name") << QStringList{} << QByteArray("...") << QByteArray("Pennox/....bmp");
    QTest::newRow("UTF-8 name") << QStringList{"Pennox/qu\u00e9bec.bmp"} << QByteArray("QU\xC3\xA9" "BEC")
                                << QByteArray("Pennox/qu\xC3\xA9" "bec.bmp");
    // Only ASCII letters are folded.
    QTest::newRow("accented capital not folded") << QStringList{"Pennox/qu\u00e9bec.bmp"}
                                                 << QByteArray("QU\xC3\x89" "BEC")
                                                 << QByteArray("Pennox/QU\xC3\x89" "BEC.bmp");
}

void TestQuizState::flagPicturePath()
{
    QFETCH(QStringList, filesOnDisk);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const fs::path appFolder = FolderOf(dir);
    for (const QString& file : filesOnDisk)
        WriteFile(appFolder / Utf8Path(file.toUtf8()), "BM");

    const vexlore::PictureFiles pictures(appFolder, vexlore::AsciiCaseKey);
    const fs::path actual = pictures.FlagPicturePath(name.toStdString());
    const fs::path wanted = appFolder / Utf8Path(expected).make_preferred();
    QVERIFY2(Shown(actual).compare(Shown(wanted), FileNameCase) == 0,
             qPrintable(Shown(actual) + " is not " + Shown(wanted)));
}

void TestQuizState::refusesNamesLeavingFolder_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shownAs");

    QTest::newRow("parent then name") << QByteArray("../x") << "../x";
    QTest::newRow("slash") << QByteArray("a/b") << "a/b";
    QTest::newRow("backslash") << QByteArray("a\\b") << "a\\b";
    QTest::newRow("dot") << QByteArray(".") << ".";
    QTest::newRow("dot dot") << QByteArray("..") << "..";
    QTest::newRow("NUL") << QByteArray("a\0b", 3) << "a\\0b";
}

void TestQuizState::refusesNamesLeavingFolder()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shownAs);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const fs::path appFolder = FolderOf(dir);
    const vexlore::PictureFiles pictures(appFolder, vexlore::AsciiCaseKey);

    try {
        static_cast<void>(pictures.FlagPicturePath(name.toStdString()));
        QFAIL("a name leading outside the picture folder was accepted");
    } catch (const Failure& error) {
        const std::string message = error.what();
        QVERIFY(message.find('\0') == std::string::npos);
        const QString text = QString::fromStdString(message);
        QVERIFY2(text.contains("\"" + shownAs + "\""), qPrintable(text));
        QVERIFY2(text.contains("\"" + Shown(appFolder / "Pennox") + "\""),
                 qPrintable(text));
    }
    QVERIFY(fs::is_empty(appFolder));
}

// Every picture of a folder asked for costs one listing of it, found or not; a change to the
// folder is seen at the next picture.
void TestQuizState::findsDoubleSizeWithOneListing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const fs::path folder = FolderOf(dir) / "Pennox";
    for (const char* name : {"Alberta.bmp", "Alberta@2x.bmp", "Yukon.bmp", "YUKON@2X.BMP", "Nunavut.bmp"})
        WriteFile(folder / name, "BM");

    vexlore::DoubleSizeLookup lookup(vexlore::AsciiCaseKey);
    for (int round = 0; round < 3; ++round) {
        QCOMPARE(lookup.Find(folder / "Alberta.bmp"), folder / "Alberta@2x.bmp");
        const QString yukon = Shown(lookup.Find(folder / "Yukon.bmp"));
        QVERIFY2(yukon.compare(Shown(folder / "YUKON@2X.BMP"), FileNameCase) == 0, qPrintable(yukon));
    }
    // Versions found cost the first listing only.
    QCOMPARE(lookup.ListingsMade(), 1);
    QCOMPARE(lookup.Find(folder / "Nunavut.bmp"), fs::path());
    QCOMPARE(lookup.ListingsMade(), 2);

    QCOMPARE(lookup.Find(FolderOf(dir) / "Missing" / "Alberta.bmp"), fs::path());

    // A version added while the folder's time is put back, as some copy tools do, is found at
    // the next picture all the same.
    const fs::file_time_type before = fs::last_write_time(folder);
#ifdef _WIN32
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
#endif
    WriteFile(folder / "Nunavut@2x.bmp", "BM");
    std::error_code putBack;
    fs::last_write_time(folder, before, putBack);
    if (putBack)
        QSKIP("this system's C++ library cannot set a folder's time");
    QCOMPARE(lookup.Find(folder / "Nunavut.bmp"), folder / "Nunavut@2x.bmp");
    QCOMPARE(lookup.Find(folder / "Alberta.bmp"), folder / "Alberta@2x.bmp");
}

// What stands at the path, made by a row before the file is opened.
using MakeAt = std::function<void(const fs::path&)>;
Q_DECLARE_METATYPE(MakeAt)

void TestQuizState::openingNeverWaits_data()
{
    QTest::addColumn<MakeAt>("make");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("error"); // the errno of an unreachable file

    using vexlore::FileKind;
    QTest::newRow("regular file") << MakeAt([](const fs::path& path) { WriteFile(path, "BM"); })
                                  << int(FileKind::RegularFile) << 0;
    QTest::newRow("nothing") << MakeAt([](const fs::path&) {}) << int(FileKind::Missing) << 0;
    QTest::newRow("folder") << MakeAt([](const fs::path& path) { fs::create_directories(path); })
                            << int(FileKind::Folder) << 0;
    QTest::newRow("a file on the way") << MakeAt([](const fs::path& path) {
        fs::remove(path.parent_path());
        WriteFile(path.parent_path(), "");
    }) << int(FileKind::ParentNotFolder) << 0;
#ifndef _WIN32
    // Opening a FIFO for reading waits for a writer: the open must not, nor the read after it.
    QTest::newRow("FIFO") << MakeAt([](const fs::path& path) { QCOMPARE(mkfifo(path.c_str(), 0600), 0); })
                          << int(FileKind::Special) << 0;
    QTest::newRow("link to nothing") << MakeAt([](const fs::path& path) {
        fs::create_symlink(path.parent_path() / "gone", path);
    }) << int(FileKind::Unreachable) << ENOENT;
    QTest::newRow("loop of links") << MakeAt([](const fs::path& path) {
        fs::create_symlink(path.filename(), path);
    }) << int(FileKind::Unreachable) << ELOOP;
#endif
}

void TestQuizState::openingNeverWaits()
{
    QFETCH(MakeAt, make);
    QFETCH(int, kind);
    QFETCH(int, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const fs::path path = FolderOf(dir) / "Pennox" / "Manitoba.bmp";
    fs::create_directories(path.parent_path());
    make(path);
    if (QTest::currentTestFailed())
        return;

    auto opened = std::async(std::launch::async, [&path] {
        const vexlore::OpenedFile file(path);
        return file.Look();
    });
    if (opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
#ifndef _WIN32
        // Lets the waiting open go before failing, so that the test ends.
        const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            close(writer);
#endif
        QFAIL("opening waited");
    }
    const vexlore::FileLook look = opened.get();
    QCOMPARE(int(look.kind), kind);
    if (error != 0)
        QCOMPARE(look.error, std::error_code(error, std::generic_category()));
}

void TestQuizState::preferredListGivesWayOnlyWhenMissing_data()
{
    QTest::addColumn<MakeAt>("make");        // what stands at Provinces_fr.txt
    QTest::addColumn<bool>("englishThere");  // Provinces.txt holds the 13 names
    QTest::addColumn<QString>("failure");    // the message, "{fr}" and "{en}" standing for the lists' paths

    const MakeAt french = [](const fs::path& path) { WriteFile(path, NumberedNames(13)); };
    QTest::newRow("French list there") << french << true << QString();
    QTest::newRow("no French list") << MakeAt([](const fs::path&) {}) << true << QString();
    QTest::newRow("French list a folder") << MakeAt([](const fs::path& path) { fs::create_directories(path); }) << true
                                          << "The province list \"{fr}\" could not be opened: it is a folder.";
    QTest::newRow("neither list")
        << MakeAt([](const fs::path&) {}) << false
        << "Neither the province list \"{fr}\" nor \"{en}\" could be opened: File not found.";
#ifndef _WIN32
    QTest::newRow("French list a link to nothing")
        << MakeAt([](const fs::path& path) { fs::create_symlink(path.parent_path() / "gone.txt", path); }) << true
        << "The province list \"{fr}\" could not be opened: No such file or directory.";
    QTest::newRow("French list a loop of links")
        << MakeAt([](const fs::path& path) { fs::create_symlink(path.filename(), path); }) << true
        << "The province list \"{fr}\" could not be opened: Too many levels of symbolic links.";
#endif
}

void TestQuizState::preferredListGivesWayOnlyWhenMissing()
{
    QFETCH(MakeAt, make);
    QFETCH(bool, englishThere);
    QFETCH(QString, failure);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const fs::path english = FolderOf(dir) / "Provinces.txt";
    const fs::path french = FolderOf(dir) / "Provinces_fr.txt";
    if (englishThere)
        WriteFile(english, "English\n" + NumberedNames(12));
    make(french);
    failure.replace("{fr}", Shown(french)).replace("{en}", Shown(english));

    ScriptedState fixture(FolderOf(dir), "Provinces_fr.txt");
    QString message;
    try {
        fixture.State.ReadProvinceList("/Provinces.txt");
    } catch (const Failure& error) {
        message = QString::fromUtf8(error.what());
    }
    QCOMPARE(message, failure);
    if (failure.isEmpty()) {
        const bool frenchRead = fs::is_regular_file(french);
        QCOMPARE(fixture.State.ProvinceNames[0], std::string(frenchRead ? "Name 0" : "English"));
    }
}

void TestQuizState::shuffleFollowsScript_data()
{
    QTest::addColumn<QList<float>>("script");
    QTest::addColumn<QList<int>>("expected");

    const float justBelowOne = std::nextafter(1.0f, 0.0f);
    QTest::newRow("one slot") << QList<float>{0.7f} << QList<int>{0};
    QTest::newRow("repeats dropped") << QList<float>{0.5f, 0.5f, 0.0f, 0.9f, 0.5f, 0.3f} << QList<int>{2, 0, 3, 1};
    QTest::newRow("first draw 0") << QList<float>{0.0f, 0.0f, 0.99f, 0.3f, 0.6f} << QList<int>{0, 3, 1, 2};
    QTest::newRow("1 out of range counts as the last") << QList<float>{1.0f, 0.0f, 1.0f, 0.4f}
                                                       << QList<int>{2, 0, 1};
    QTest::newRow("just below 1, two slots") << QList<float>{justBelowOne, justBelowOne, 0.0f} << QList<int>{1, 0};
    QList<float> thirteen{justBelowOne, justBelowOne};
    QList<int> thirteenExpected{12};
    for (int i = 0; i < 12; ++i) {
        thirteen.append((static_cast<float>(i) + 0.5f) / 13.0f);
        thirteenExpected.append(i);
    }
    QTest::newRow("just below 1, thirteen slots") << thirteen << thirteenExpected;
}

void TestQuizState::shuffleFollowsScript()
{
    QFETCH(QList<float>, script);
    QFETCH(QList<int>, expected);

    ScriptedRandom random({script.begin(), script.end()});
    std::array<int, 16> order{};
    order.fill(77);
    const auto n = static_cast<std::size_t>(expected.size());
    vexlore::Shuffle(random, std::span(order).first(n));

    QCOMPARE(QList<int>(order.begin(), order.begin() + expected.size()), expected);
    QCOMPARE(random.Draws(), static_cast<std::size_t>(script.size()));
    QCOMPARE(random.Seedings(), 0);
    QVERIFY(std::all_of(order.begin() + expected.size(), order.end(), [](int slot) { return slot == 77; }));
}

void TestQuizState::shufflesArePermutations()
{
    ClockRandom random;
    QuizState state("unused", vexlore::AsciiCaseKey, "", random);
    for (int run = 0; run < 2000; ++run) {
        state.ShuffleProvinces();
        state.ShuffleChoices();
        QVERIFY(IsPermutationOfFirst(state.RandomOrder, QuizState::ListLength));
        QCOMPARE(state.RandomOrder[13], 0);
        QVERIFY(IsPermutationOfFirst(state.ChoiceOrder, 4));
        QCOMPARE(state.ChoiceOrder[4], 0);
    }
}

// A window may press Next before any Start: the orders it reads then are whole orders already,
// and the rest of the state is empty.
void TestQuizState::ordersArePermutationsBeforeAnyStart()
{
    for (int run = 0; run < 50; ++run) {
        ClockRandom random;
        const QuizState state("app", vexlore::AsciiCaseKey, "", random);
        QVERIFY(IsPermutationOfFirst(state.RandomOrder, QuizState::ListLength));
        QCOMPARE(state.RandomOrder[13], 0);
        QVERIFY(IsPermutationOfFirst(state.ChoiceOrder, 4));
        QCOMPARE(state.ChoiceOrder[4], 0);

        QCOMPARE(state.AlphaCount, 0);
        QCOMPARE(state.RandomCount, 0);
        QCOMPARE(state.PickedFlag, 0);
        QCOMPARE(state.PickedName, 0);
        QVERIFY(std::all_of(state.ProvinceNames.begin(), state.ProvinceNames.end(),
                            [](const std::string& name) { return name.empty(); }));
    }
}

void TestQuizState::onlyChoiceShuffleSeeds()
{
    std::vector<float> script = ConstructionScript();
    const std::vector<float> more = ConstructionScript();
    script.insert(script.end(), more.begin(), more.end());
    ScriptedRandom random(script);
    QuizState state("app", vexlore::AsciiCaseKey, "", random);
    const std::string afterConstruction = random.Events();

    state.ShuffleProvinces();
    QCOMPARE(random.Events(), afterConstruction + std::string(13, 'D'));
    state.ShuffleChoices();
    QCOMPARE(random.Events(), afterConstruction + std::string(13, 'D') + "S" + std::string(4, 'D'));
}

// A shuffle into the caller's own slots draws from the same generator, without seeding, and
// leaves every shared slot alone.
void TestQuizState::shuffleIntoFillsOnlyTheCallersSlots()
{
    std::vector<float> script = ConstructionScript();
    script.insert(script.end(), {0.7f, 0.1f, 0.3f, 0.5f, 0.9f});
    ScriptedRandom random(script);
    QuizState state("app", vexlore::AsciiCaseKey, "", random);
    const std::string afterConstruction = random.Events();
    const auto randomOrder = state.RandomOrder;
    const auto choiceOrder = state.ChoiceOrder;

    std::array<int, 5> order{};
    state.ShuffleInto(order);
    QVERIFY((order == std::array<int, 5>{3, 0, 1, 2, 4}));
    QCOMPARE(random.Events(), afterConstruction + std::string(5, 'D'));
    QVERIFY(state.RandomOrder == randomOrder);
    QVERIFY(state.ChoiceOrder == choiceOrder);
}

void TestQuizState::reseedingChangesSequence()
{
    ClockRandom random;
    std::array<float, 8> first{};
    std::array<float, 8> second{};
    random.SeedFromClock();
    for (float& value : first)
        value = random.Next();
    random.SeedFromClock();
    for (float& value : second)
        value = random.Next();
    QVERIFY(first != second);
}

void TestQuizState::generatorsMadeTogetherDiffer()
{
    ClockRandom a;
    ClockRandom b;
    std::array<float, 8> fromA{};
    std::array<float, 8> fromB{};
    for (std::size_t i = 0; i < fromA.size(); ++i) {
        fromA[i] = a.Next();
        fromB[i] = b.Next();
    }
    QVERIFY(fromA != fromB);
}

// With the program's own generator, every province comes first in the random order about as
// often as any other, and every name takes the first answer place about as often as any other:
// a generator stuck, narrowed or running past 1 would favour some.
void TestQuizState::firstPlaceIsFair()
{
    constexpr int PerValue = 600;
    ClockRandom random;
    QuizState state("unused", vexlore::AsciiCaseKey, "", random);
    std::array<int, QuizState::ListLength> firstProvince{};
    std::array<int, 4> firstChoice{};
    for (int run = 0; run < PerValue * QuizState::ListLength; ++run) {
        state.ShuffleProvinces();
        ++firstProvince[state.RandomOrder[0]];
        if (run < PerValue * 4) {
            state.ShuffleChoices();
            ++firstChoice[state.ChoiceOrder[0]];
        }
    }
    // Six standard deviations either side.
    for (int count : firstProvince)
        QVERIFY2(count > PerValue - 150 && count < PerValue + 150, qPrintable(QString::number(count)));
    for (int count : firstChoice)
        QVERIFY2(count > PerValue - 150 && count < PerValue + 150, qPrintable(QString::number(count)));
}

QTEST_APPLESS_MAIN(TestQuizState)
#include "test_quiz_state.moc"
