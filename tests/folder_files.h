#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

// Files written into a throw-away folder for the file layer's tests, and paths as the program
// names them.

// Windows file names ignore letter case, so there the program may name a file as it was asked
// for rather than as it is spelled on disk: both open the same file.
#ifdef _WIN32
inline constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseInsensitive;
#else
inline constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseSensitive;
#endif

// A path as the program names it in messages: UTF-8, with the platform's separators.
inline QString Shown(std::filesystem::path path)
{
    const std::u8string text = path.make_preferred().u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(text.data()), static_cast<qsizetype>(text.size()));
}

inline std::filesystem::path Utf8Path(const QByteArray& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::filesystem::path FolderOf(const QTemporaryDir& dir)
{
    return Utf8Path(dir.path().toUtf8());
}

// Writes `content` to `path`, making the folders on the way.
inline void WriteFile(const std::filesystem::path& path, const std::string& content)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// A list of `count` names, "Name 0" to "Name <count - 1>", one per line.
inline std::string NumberedNames(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "Name " + std::to_string(i) + "\r\n";
    return text;
}

// What stands at a path, made by a table's row before the file there is opened or read.
using MakeAt = std::function<void(const std::filesystem::path&)>;
Q_DECLARE_METATYPE(MakeAt)
