#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

// A throw-away application folder holding a copy of the program's default list and pictures,
// for tests that change or remove them.
class AppFixture {
public:
    AppFixture()
    {
        const QString data = qEnvironmentVariable("VEXLORE_TEST_DATA");
        if (data.isEmpty())
            qFatal("VEXLORE_TEST_DATA is not set; run the tests through ctest");
        QDir().mkpath(m_dir.filePath(QStringLiteral("Pennox")));
        QFile::copy(data + QStringLiteral("/Provinces.txt"), FilePath(QStringLiteral("Provinces.txt")));
        QFile::copy(data + QStringLiteral("/Provinces_fr.txt"), FilePath(QStringLiteral("Provinces_fr.txt")));
        const QDir pictures(data + QStringLiteral("/Pennox"));
        for (const QString& name : pictures.entryList(QDir::Files))
            QFile::copy(pictures.filePath(name), FilePath(QStringLiteral("Pennox/") + name));
    }

    std::filesystem::path Folder() const { return std::filesystem::path(m_dir.path().toStdString()); }
    QString Path() const { return m_dir.path(); }
    QString FilePath(const QString& relative) const { return m_dir.filePath(relative); }
    // A file of the folder as the program names it in its messages: with the platform's separators.
    QString ShownPath(const QString& relative) const { return QDir::toNativeSeparators(FilePath(relative)); }

    void WriteList(const QByteArray& content) const { WriteFile(QStringLiteral("Provinces.txt"), content); }

    void WriteFile(const QString& relative, const QByteArray& content) const
    {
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
    QTemporaryDir m_dir;
};
