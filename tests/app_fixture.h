#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>

// The application folder a test starts the program on. A test that only reads gets the program's
// default data where it lies; a test that changes, adds or removes files gets a throw-away copy
// of it (or an empty folder, when it writes every file it needs).
class AppFixture {
public:
    enum Use {
        ReadOnly, // the default data itself: nothing in it may change
        Changed,  // a copy of the default lists, descriptions and pictures, for the test to change
        Empty,    // an empty folder holding an empty "Pennox"
    };

    explicit AppFixture(Use use = ReadOnly)
    {
        const QString data = qEnvironmentVariable("VEXLORE_TEST_DATA");
        if (data.isEmpty())
            qFatal("VEXLORE_TEST_DATA is not set; run the tests through ctest");
        if (use == ReadOnly) {
            // Canonical, so that the folder reads as the program names it (on Windows with its drive).
            m_path = QFileInfo(data).canonicalFilePath();
            m_before = Listing();
            return;
        }
        m_copy = std::make_unique<QTemporaryDir>();
        m_path = m_copy->path();
        QDir().mkpath(FilePath(QStringLiteral("Pennox")));
        if (use == Empty)
            return;
        QFile::copy(data + QStringLiteral("/Provinces.txt"), FilePath(QStringLiteral("Provinces.txt")));
        QFile::copy(data + QStringLiteral("/Provinces_fr.txt"), FilePath(QStringLiteral("Provinces_fr.txt")));
        QFile::copy(data + QStringLiteral("/Descriptions.txt"), FilePath(QStringLiteral("Descriptions.txt")));
        QFile::copy(data + QStringLiteral("/Descriptions_fr.txt"), FilePath(QStringLiteral("Descriptions_fr.txt")));
        const QDir pictures(data + QStringLiteral("/Pennox"));
        for (const QString& name : pictures.entryList(QDir::Files))
            QFile::copy(pictures.filePath(name), FilePath(QStringLiteral("Pennox/") + name));
    }

    ~AppFixture()
    {
        if (!m_copy && Listing() != m_before)
            qFatal("a test changed the default data in %s; it needs AppFixture(AppFixture::Changed)",
                   qPrintable(m_path));
    }

    AppFixture(const AppFixture&) = delete;
    AppFixture& operator=(const AppFixture&) = delete;

    std::filesystem::path Folder() const { return std::filesystem::path(m_path.toStdString()); }
    QString Path() const { return m_path; }
    QString FilePath(const QString& relative) const { return QDir(m_path).filePath(relative); }
    // A file of the folder as the program names it in its messages: with the platform's separators.
    QString ShownPath(const QString& relative) const { return QDir::toNativeSeparators(FilePath(relative)); }

    void WriteList(const QByteArray& content) const { WriteFile(QStringLiteral("Provinces.txt"), content); }

    void WriteFile(const QString& relative, const QByteArray& content) const
    {
        if (!m_copy)
            qFatal("writing %s into the default data; the test needs AppFixture(AppFixture::Changed)",
                   qPrintable(relative));
        QFile file(FilePath(relative));
        QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.fileName()));
        QCOMPARE(file.write(content), content.size());
    }

    QByteArray ReadFile(const QString& relative) const
    {
        QFile file(FilePath(relative));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        return file.readAll();
    }

private:
    // Every entry of the folder and of its picture folder, with its size and time of change.
    QStringList Listing() const
    {
        QStringList listing;
        for (const QString& folder : {m_path, FilePath(QStringLiteral("Pennox"))}) {
            const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot
                                                                         | QDir::Hidden | QDir::System,
                                                                     QDir::Name);
            for (const QFileInfo& entry : entries) {
                listing << QStringLiteral("%1 %2 %3").arg(entry.filePath()).arg(entry.size())
                               .arg(entry.lastModified().toMSecsSinceEpoch());
            }
        }
        return listing;
    }

    std::unique_ptr<QTemporaryDir> m_copy;
    QString m_path;
    QStringList m_before;
};
