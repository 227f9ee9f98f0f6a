#pragma once

#include "platform/file_check.h"
#include "platform/link_opener.h"
#include "platform/program_launcher.h"
#include "platform/registry.h"

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstring>
#include <stdexcept>

// Records the links handed to the desktop instead of opening them.
class RecordingLinks : public vexlore::LinkOpener {
public:
    void OpenLink(const QString& text) override { opened << text; }

    QStringList opened;
};

// A registry held in memory, answering as the system's does. Keys are named by their path under
// LocalMachine; `keysAsked` records every key path asked to open, `queried` "key path|value
// name" for every value asked for, and `openKeys` the keys that are open.
class FakeRegistry : public vexlore::Registry {
public:
    struct Value {
        std::uint32_t type = TypeString;
        QByteArray data;
    };

    void Set(const QByteArray& keyPath, const QByteArray& name, std::uint32_t type, const QByteArray& data)
    {
        m_keys[keyPath][name] = Value{type, data};
    }

    // A string value as the system stores it: the text and its terminating zero byte.
    void SetText(const QByteArray& keyPath, const QByteArray& name, const QString& text)
    {
        Set(keyPath, name, TypeString, text.toLocal8Bit() + '\0');
    }

    // A key that exists without values.
    void AddKey(const QByteArray& keyPath) { m_keys[keyPath]; }

    std::int32_t OpenKey(std::uint32_t root, const QByteArray& path, Key& key) override
    {
        keysAsked << QString::fromLatin1(path);
        if (root != LocalMachine || !m_keys.contains(path))
            return NotFound;
        key = m_nextKey++;
        m_open[key] = path;
        openKeys = m_open.values();
        return Success;
    }

    std::int32_t QueryValue(Key key, const QByteArray& name, std::uint32_t& type,
                            unsigned char* data, std::uint32_t& size) override
    {
        if (!m_open.contains(key))
            return InvalidHandle;
        const QByteArray& path = m_open[key];
        queried << QString::fromLatin1(path + '|' + name);
        const auto values = m_keys[path];
        if (!values.contains(name))
            return NotFound;
        const Value& value = values[name];
        type = value.type;
        const auto needed = static_cast<std::uint32_t>(value.data.size());
        if (needed > size) {
            size = needed;
            return MoreData;
        }
        std::memcpy(data, value.data.constData(), needed);
        size = needed;
        return Success;
    }

    std::int32_t CloseKey(Key key) override
    {
        if (!m_open.remove(key))
            return InvalidHandle;
        openKeys = m_open.values();
        return Success;
    }

    QStringList keysAsked;
    QStringList queried;
    QList<QByteArray> openKeys;

private:
    static constexpr std::int32_t InvalidHandle = 6;

    QMap<QByteArray, QMap<QByteArray, Value>> m_keys;
    QMap<Key, QByteArray> m_open;
    Key m_nextKey = 1;
};

// Starts nothing: records every path it is asked to start, and succeeds only for the paths in
// `startable`, throwing as the real launcher does for the others.
class RecordingLauncher : public vexlore::ProgramLauncher {
public:
    void Start(const QString& path) override
    {
        attempts << path;
        if (!startable.contains(path))
            throw std::runtime_error("Cannot start the program \"" + path.toStdString() + "\".");
        started << path;
    }

    QSet<QString> startable;
    QStringList attempts;
    QStringList started;
};

// A file system that holds exactly the files in `existing`.
class FakeFiles : public vexlore::FileCheck {
public:
    bool FileExists(const QString& path) override
    {
        asked << path;
        return existing.contains(path);
    }

    QSet<QString> existing;
    QStringList asked;
};
