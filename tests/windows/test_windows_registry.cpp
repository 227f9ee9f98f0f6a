// The registry reading behind the system information viewer on Windows, against the system's own
// registry: GetKeyValue on values of every kind under a scratch key of the current user, and the
// viewer the two values under HKEY_LOCAL_MACHINE name, with the files they point at.
#include "failure/failure.h"
#include "platform/desktop_services.h"
#include "platform/windows_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace {

constexpr std::uint32_t CurrentUser = 0x80000001; // HKEY_CURRENT_USER
const char ScratchKey[] = "Software\\Vexlore test";
const char ViewerKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char LocationKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";

// A value to write: its type and its bytes as stored.
struct Value {
    DWORD type = REG_SZ;
    QByteArray data;
};

// A string value as the registry stores it: the text and its terminating zero byte.
Value Text(const QString& text)
{
    return {REG_SZ, text.toLocal8Bit() + '\0'};
}

// Writes `value` as `name` of the key `path` under `root`, making the key; the tests' own writing,
// which the program never does.
bool Write(HKEY root, const char* path, const char* name, const Value& value)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    const LONG result = value.data.isNull()
                            ? ERROR_SUCCESS
                            : RegSetValueExA(key, name, 0, value.type,
                                             reinterpret_cast<const BYTE*>(value.data.constData()),
                                             static_cast<DWORD>(value.data.size()));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

void Remove(HKEY root, const char* path)
{
    RegDeleteKeyA(root, path);
}

// What stands at MSINFO32.EXE in the folder that the second value names.
enum class Standing { Nothing, PlainFile, HiddenFile, SystemFile, Folder };

} // namespace

Q_DECLARE_METATYPE(Value)
Q_DECLARE_METATYPE(Standing)

class TestWindowsRegistry : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        Remove(HKEY_CURRENT_USER, ScratchKey);
        Remove(HKEY_LOCAL_MACHINE, ViewerKey);
        Remove(HKEY_LOCAL_MACHINE, LocationKey);
    }

    // Each case: whether the key exists, the value stored (null data: no value); then whether it
    // was read, the text it gives (the text held "before" the call), and whether it fails.
    void getKeyValue_data()
    {
        QTest::addColumn<bool>("keyExists");
        QTest::addColumn<Value>("value");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fails");

        QTest::newRow("string") << true << Text("C:\\a b\\c.exe") << true << "C:\\a b\\c.exe" << false;
        QTest::newRow("string stored without its zero byte") << true << Value{REG_SZ, "abc"} << true << "abc"
                                                             << false;
        QTest::newRow("string cut at its first zero byte") << true << Value{REG_SZ, QByteArray("ab\0cd", 6)}
                                                           << true << "ab" << false;
        QTest::newRow("number") << true << Value{REG_DWORD, QByteArray("\x2A\x01\x00\x00", 4)} << true << "298"
                                << false;
        QTest::newRow("largest number") << true << Value{REG_DWORD, QByteArray("\xFF\xFF\xFF\xFF", 4)} << true
                                        << "4294967295" << false;
        QTest::newRow("another type leaves the text") << true << Value{REG_BINARY, QByteArray("xyz", 4)} << true
                                                      << "before" << false;
        QTest::newRow("data over 1024 bytes") << true << Value{REG_BINARY, QByteArray(1025, 'x')} << false << ""
                                              << false;
        QTest::newRow("1024 bytes without a zero byte") << true << Value{REG_BINARY, QByteArray(1024, 'x')}
                                                        << false << "before" << true;
        QTest::newRow("missing value") << true << Value{} << false << "" << false;
        QTest::newRow("missing key") << false << Value{} << false << "" << false;
    }

    void getKeyValue()
    {
        QFETCH(bool, keyExists);
        QFETCH(Value, value);
        QFETCH(bool, read);
        QFETCH(QString, text);
        QFETCH(bool, fails);
        Remove(HKEY_CURRENT_USER, ScratchKey);
        if (keyExists)
            QVERIFY(Write(HKEY_CURRENT_USER, ScratchKey, "Value", value));

        QString valueText = QStringLiteral("before");
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(vexlore::Failure,
                                     vexlore::GetKeyValue(CurrentUser, QString::fromLatin1(ScratchKey),
                                                          QStringLiteral("Value"), valueText));
        } else {
            QCOMPARE(vexlore::GetKeyValue(CurrentUser, QString::fromLatin1(ScratchKey), QStringLiteral("Value"),
                                          valueText),
                     read);
        }
        QCOMPARE(valueText, text);
        // The key was closed on the way out: it can be deleted.
        if (keyExists)
            QCOMPARE(RegDeleteKeyA(HKEY_CURRENT_USER, ScratchKey), ERROR_SUCCESS);
    }

    // Each case: the first value (null data: none), whether the second names the folder, and
    // what stands there as MSINFO32.EXE; then the viewer named (a null text is none; "<folder>"
    // stands for the folder's MSINFO32.EXE), or a failure.
    void viewerPath_data()
    {
        QTest::addColumn<Value>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<Standing>("standing");
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<bool>("fails");

        const QString viewer = QStringLiteral("C:\\Windows\\System32\\msinfo32.exe");
        const QString inFolder = QStringLiteral("<folder>");
        const QString longest(1023, QLatin1Char('x'));
        const Value none;

        QTest::newRow("first value names the viewer")
            << Text(viewer) << false << Standing::Nothing << viewer << false;
        QTest::newRow("first value names a missing file; the folder is not asked")
            << Text(QStringLiteral("C:\\missing.exe")) << true << Standing::PlainFile << "C:\\missing.exe" << false;
        QTest::newRow("first missing, the folder holds the viewer")
            << none << true << Standing::PlainFile << inFolder << false;
        QTest::newRow("first missing, the folder without the viewer")
            << none << true << Standing::Nothing << QString() << false;
        QTest::newRow("first missing, a hidden viewer") << none << true << Standing::HiddenFile << QString() << false;
        QTest::newRow("first missing, a system file") << none << true << Standing::SystemFile << QString() << false;
        QTest::newRow("first missing, a folder named as the viewer")
            << none << true << Standing::Folder << QString() << false;
        QTest::newRow("both missing") << none << false << Standing::Nothing << QString() << false;
        // Read, but left empty: the empty path fails to start.
        QTest::newRow("first value of another type")
            << Value{REG_BINARY, QByteArray("xyz", 4)} << true << Standing::PlainFile << "" << false;
        QTest::newRow("first value over 1024 bytes")
            << Text(longest + QStringLiteral("yy")) << true << Standing::PlainFile << inFolder << false;
        QTest::newRow("first value of exactly 1024 bytes")
            << Text(longest) << true << Standing::PlainFile << longest << false;
        // The system adds the zero byte of a string value when it reads it; any other type is read
        // as stored.
        QTest::newRow("first value without a zero byte")
            << Value{REG_BINARY, QByteArray(1024, 'x')} << true << Standing::PlainFile << QString() << true;
    }

    void viewerPath()
    {
        QFETCH(Value, first);
        QFETCH(bool, second);
        QFETCH(Standing, standing);
        QFETCH(QString, viewer);
        QFETCH(bool, fails);
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("MSINFO32.EXE"));
        switch (standing) {
        case Standing::Nothing:
            break;
        case Standing::Folder:
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("MSINFO32.EXE")));
            break;
        default: {
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            const DWORD attribute = standing == Standing::HiddenFile   ? FILE_ATTRIBUTE_HIDDEN
                                    : standing == Standing::SystemFile ? FILE_ATTRIBUTE_SYSTEM
                                                                       : FILE_ATTRIBUTE_NORMAL;
            const auto path = reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(program).utf16());
            QVERIFY(SetFileAttributesW(path, attribute));
            if (attribute != FILE_ATTRIBUTE_NORMAL && !(GetFileAttributesW(path) & attribute))
                QSKIP("This file system keeps no such file attribute.");
            break;
        }
        }
        cleanup();
        QVERIFY(Write(HKEY_LOCAL_MACHINE, ViewerKey, "PATH", first));
        if (second)
            QVERIFY(Write(HKEY_LOCAL_MACHINE, LocationKey, "MSINFO", Text(QDir::toNativeSeparators(folder.path()))));

        vexlore::DesktopServices desktop;
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(vexlore::Failure, desktop.ViewerPath());
            return;
        }
        const std::optional<QString> expected =
            viewer.isNull() ? std::nullopt
                            : std::optional<QString>(viewer == QStringLiteral("<folder>")
                                                         ? QDir::toNativeSeparators(program)
                                                         : viewer);
        QCOMPARE(desktop.ViewerPath(), expected);
    }
};

QTEST_MAIN(TestWindowsRegistry)
#include "test_windows_registry.moc"
