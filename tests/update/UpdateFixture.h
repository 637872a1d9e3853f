#pragma once

// An update check against the tests' own server, signed with the tests' own key, with the
// program, preferences and desktop folders in temporary folders.
#include "ScriptedTest.h"
#include "TestHttpServer.h"
#include "TestSupport.h"
#include "UpdateSigner.h"

#include "model/ErrorReportingProperties.h"
#include "update/DownloadProgress.h"
#include "update/UpdateConfig.h"
#include "update/cAutoUpdate.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// One program element of an update list.
struct ListEntry {
    QString name;
    QString version = QStringLiteral("9.0");
    QString act = QStringLiteral("3");
    QString appname = QStringLiteral("PumpData.xml");
    QString apppref = QStringLiteral("com.quorvid.rorizu.plist");
    QString versiontext = QStringLiteral("Version");
    QString description = QStringLiteral("Newer pump curves.");
    QString downloadurl = QStringLiteral("http://127.0.0.1:1/none");
    QString filename = QStringLiteral("PumpData.xml");
    QString loc;
    QString filesig;

    QString xml() const
    {
        return QStringLiteral("<program name=\"%1\"><appversion>%2</appversion><act>%3</act>"
                              "<appname>%4</appname><apppref>%5</apppref>"
                              "<versiontext>%6</versiontext><description>%7</description>"
                              "<downloadurl>%8</downloadurl>"
                              "<downloadfilename>%9</downloadfilename>")
                   .arg(name, version, act, appname, apppref, versiontext, description, downloadurl,
                        filename) +
               QStringLiteral("<downloadloc>%1</downloadloc><downloadfilesig>%2</downloadfilesig>"
                              "</program>")
                   .arg(loc, filesig);
    }
};

inline const QByteArray kListPath = "/directlinks/updatelist2.html";
inline const QString kProgram = QStringLiteral("QuorvidRorizu");
inline const QString kData = QStringLiteral("QuorvidRorizu Data File");
inline const QString kHelp = QStringLiteral("QuorvidRorizu Help Files");

// What the checker shows of its downloads, recorded in place of the progress window.
struct ProgressLog {
    class Window;
    Window *current = nullptr; // the open one, if any
    int shown = 0;
    QString title;
    QString text;
    qint64 value = 0;
    qint64 maximum = 0;
};

class ProgressLog::Window : public DownloadProgress
{
public:
    explicit Window(ProgressLog &log) : m_log(log) {}
    ~Window() override { closeWindow(); }
    void showWithin(QObject *) override
    {
        ++m_log.shown;
        m_log.current = this;
    }
    void showProgress(const QString &title, qint64 value, qint64 maximum,
                      const QString &text) override
    {
        m_log.title = title;
        m_log.value = value;
        m_log.maximum = maximum;
        m_log.text = text;
    }
    void closeWindow() override
    {
        if (m_log.current == this)
            m_log.current = nullptr;
    }

private:
    ProgressLog &m_log;
};

// The update check's server, keys and files on a test base that holds `presenter` and
// `folders`: ScriptedTest for the checker alone, the fresh main window for the menu command.
template <class Base> class UpdateFixtureOn : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        ErrorReportingProperties::reset();
        privateKey = readBytes(testDataPath(QStringLiteral("update/test-private.pem")));
        publicKey = readBytes(testDataPath(QStringLiteral("update/test-public.pem")));
        ASSERT_FALSE(privateKey.isEmpty());
        UpdateConfig::Settings s = UpdateConfig::defaults();
        // The program's own time limits: a server of the tests answers long before them, however
        // busy the machine. Tests of the limits set their own short ones.
        s.listUrl = server.url(kListPath);
        s.trustedKey = publicKey;
        UpdateConfig::setCurrent(s);
        // The preferences file as the program writes it: version and folder.
        writeText(this->folders.prefs() + QStringLiteral("/com.quorvid.rorizu.plist"),
                  QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<QuorvidRorizuPrefs>\n\t<version>2.1</version>\n"
                                 "\t<app_path>%1</app_path>\n</QuorvidRorizuPrefs>\n")
                      .arg(this->folders.program()));
        // An installed data file of version 1.0.
        writeText(this->folders.program() + QStringLiteral("/PumpData.xml"),
                  QStringLiteral("<PumpDataFile><Version>1.0</Version></PumpDataFile>"));
    }
    void TearDown() override
    {
        UpdateConfig::setCurrent(UpdateConfig::Settings());
        ErrorReportingProperties::reset();
        Base::TearDown();
    }

    // An update list holding `entries`, its program list signed with the test key.
    QByteArray signedList(const QList<ListEntry> &entries, const QString &extra = QString())
    {
        QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<updatelist>\n"
                                      "<filesig></filesig>\n<programlist>\n");
        for (const ListEntry &e : entries)
            text += e.xml() + QLatin1Char('\n');
        text += QStringLiteral("</programlist>\n</updatelist>\n");
        QByteArray bytes = text.toUtf8();
        EXPECT_TRUE(UpdateSigner::signList(&bytes, privateKey));
        // What is added after signing lies outside the signed program list.
        bytes.replace("</updatelist>", extra.toUtf8() + "</updatelist>");
        return bytes;
    }
    void serveList(const QList<ListEntry> &entries) { server.set(kListPath, signedList(entries)); }

    // Serves `content` at `path` and answers an entry that downloads it, signed.
    ListEntry offering(const QString &name, const QByteArray &path, const QByteArray &content)
    {
        server.set(path, content);
        ListEntry e;
        e.name = name;
        e.downloadurl = server.url(path);
        e.filesig = UpdateSigner::sign(content, privateKey);
        return e;
    }

    // Runs a whole check as the program does, its downloads' progress shown by `showProgress`.
    std::unique_ptr<cAutoUpdate> check(bool quiet)
    {
        auto checker = std::make_unique<cAutoUpdate>();
        checker->setProgressFactory(showProgress);
        checker->CheckVersion(QStringLiteral("QuorvidRorizu,QuorvidRorizu Data File,"
                                             "QuorvidRorizu Help Files"),
                              nullptr, quiet);
        return checker;
    }

    QStringList messages()
    {
        QStringList texts;
        for (const Dialogs::MessageRequest &r : this->presenter->messages)
            texts << r.message;
        return texts;
    }
    QString installedData() const
    {
        return readText(this->folders.program() + QStringLiteral("/PumpData.xml"));
    }
    // The names in the program's temporary folder, links and hidden files included.
    QStringList tempEntries() const
    {
        return QDir(this->folders.program() + QStringLiteral("/temp"))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    void changeSettings(const std::function<void(UpdateConfig::Settings &)> &change)
    {
        UpdateConfig::Settings s = UpdateConfig::current();
        change(s);
        UpdateConfig::setCurrent(s);
    }

    ProgressLog progress;
    DownloadProgressFactory showProgress = [this] {
        return std::make_unique<ProgressLog::Window>(progress);
    };
    TestHttpServer server;
    QByteArray privateKey;
    QByteArray publicKey;
};

using UpdateFixture = UpdateFixtureOn<ScriptedTest>;
