/*
 * Test doubles and helpers. ScriptedPresenter answers dialog calls from queues a test fills
 * beforehand, and it records every request in lists for the test to check. ScopedPresenter
 * installs a ScriptedPresenter and puts the previous presenter back when it is destroyed.
 * TempFolders points the Paths folders at temporary directories and restores the earlier ones on
 * destruction. The free functions locate test files, read and write UTF-8 text, and copy results
 * out when QV_TEST_KEEP names a folder.
 */
#include "TestSupport.h"

#include "model/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The request is recorded before it is answered. Answers come from the front of the queue. For
// example, with messageAnswers {2} the first call returns 2 and later calls return
// defaultMessageAnswer.
int ScriptedPresenter::message(const Dialogs::MessageRequest &request)
{
    messages.append(request);
    if (messageAnswers.empty())
        return defaultMessageAnswer;
    int answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

void ScriptedPresenter::messageBox(const QString &text, QObject *)
{
    boxes.append(text);
}

// Every path-returning dialog shares this one queue, so the answers are used in call order across
// open, save, folder and picture dialogs. It returns an empty path once the queue runs out.
QString ScriptedPresenter::nextPath()
{
    if (pathAnswers.empty())
        return {};
    QString p = pathAnswers.front();
    pathAnswers.pop_front();
    return p;
}

QString ScriptedPresenter::openFile(const QString &title, const QString &filters, const QString &,
                                    QObject *)
{
    dialogTitles.append(title);
    dialogFilters.append(filters);
    return nextPath();
}

QString ScriptedPresenter::saveFile(const QString &title, const QString &filters,
                                    const QString &suggestedPath, QObject *)
{
    dialogTitles.append(title);
    dialogFilters.append(filters);
    suggestedPaths.append(suggestedPath);
    return nextPath();
}

QString ScriptedPresenter::selectFolder(const QString &title, const QString &, QObject *)
{
    dialogTitles.append(title);
    return nextPath();
}

Dialogs::PictureTarget ScriptedPresenter::savePicture(const QImage &, const QString &suggestedName,
                                                      QObject *)
{
    // The picture dialog has no title parameter, so its suggested name is recorded among the
    // titles instead.
    dialogTitles.append(suggestedName);
    Dialogs::PictureTarget target{nextPath(), QString()};
    if (!pictureTypes.empty()) {
        target.type = pictureTypes.front();
        pictureTypes.pop_front();
    }
    return target;
}

bool ScriptedPresenter::printDialog(QPagedPaintDevice *printer, QObject *)
{
    ++printDialogs;
    // The hook runs on the printer before the answer is returned, so a test can set output options
    // that the caller then uses.
    if (onPrintDialog)
        onPrintDialog(printer);
    return printAnswer;
}
bool ScriptedPresenter::pageSetupDialog(QPagedPaintDevice *printer, QObject *)
{
    ++pageSetupDialogs;
    if (onPageSetupDialog)
        onPageSetupDialog(printer);
    return pageSetupAnswer;
}
void ScriptedPresenter::showErrorReport()
{
    ++errorReportsShown;
}
void ScriptedPresenter::notice(const QString &text, QObject *control)
{
    notices.append(text);
    noticeControls.append(control);
}

void ScriptedPresenter::openUrl(const QString &url, QObject *)
{
    urlsOpened.append(url);
}

ScopedPresenter::ScopedPresenter() : m_presenter(new ScriptedPresenter)
{
    // Dialogs takes ownership, and m_presenter stays a non-owning pointer that is valid while this
    // presenter is installed.
    m_previous = Dialogs::setPresenter(std::unique_ptr<Dialogs::Presenter>(m_presenter));
}

ScopedPresenter::~ScopedPresenter()
{
    // Reinstalling the previous presenter returns the scripted one, which is dropped here.
    Dialogs::setPresenter(std::move(m_previous));
}

TempFolders::TempFolders()
    : m_previousProgram(Paths::programFolder()), m_previousPrefs(Paths::prefsFolder()),
      m_previousDesktop(Paths::desktopFolder())
{
    Paths::setProgramFolder(m_program.path());
    Paths::setPrefsFolder(m_prefs.path());
    Paths::setDesktopFolder(m_desktop.path());
}

TempFolders::~TempFolders()
{
    Paths::setProgramFolder(m_previousProgram);
    Paths::setPrefsFolder(m_previousPrefs);
    Paths::setDesktopFolder(m_previousDesktop);
}

QString TempFolders::addData(const QString &dataName, const QString &asName,
                             const QString &folder) const
{
    // For example, addData("sub/a.txt") with no other arguments copies the file to
    // program()/a.txt.
    QString dir = folder.isEmpty() ? program() : folder;
    QString target = dir + '/' + (asName.isEmpty() ? QFileInfo(dataName).fileName() : asName);
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(target);
    QFile::copy(testDataPath(dataName), target);
    // The copy is made owner-writable so a test can change it even if the source file is
    // read-only.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

QString testDataPath(const QString &name)
{
    return QStringLiteral(QV_TEST_DATA_DIR "/") + name;
}
QString resourcePath(const QString &name)
{
    return QStringLiteral(QV_SOURCE_DIR "/resources/") + name;
}

QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

void writeText(const QString &path, const QString &text)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text.toUtf8());
}

namespace
{

QString keepFolder()
{
    // The folder is created on every call. An unset variable gives an empty string, which callers
    // treat as "keep nothing".
    const QString folder = qEnvironmentVariable("QV_TEST_KEEP");
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

} // namespace

void keepForLooking(const QImage &picture, const QString &name)
{
    const QString folder = keepFolder();
    if (!folder.isEmpty())
        picture.save(QDir(folder).filePath(name));
}

void keepForLooking(const QString &path, const QString &name)
{
    const QString folder = keepFolder();
    if (folder.isEmpty())
        return;
    const QString target = QDir(folder).filePath(name);
    QFile::remove(target);
    QFile::copy(path, target);
}
