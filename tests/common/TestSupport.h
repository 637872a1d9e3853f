#pragma once

#include "model/Presenter.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>

// A presenter that answers from a script and records every question asked.
class ScriptedPresenter : public Dialogs::Presenter
{
public:
    // Answers of message dialogs, taken in order; when the queue is empty the answer is
    // `defaultMessageAnswer`.
    std::deque<int> messageAnswers;
    int defaultMessageAnswer = 1;
    // Paths answered by open, save, folder and save-picture dialogs, taken in order; empty when
    // none.
    std::deque<QString> pathAnswers;
    // The picture types chosen in save-picture dialogs, taken in order; none named when empty.
    std::deque<QString> pictureTypes;
    bool printAnswer = true;
    bool pageSetupAnswer = true;
    // What the user does in the print and page-setup dialogs (choose a PDF file, landscape...),
    // run on the dialog's printer before the answer is given.
    std::function<void(QPagedPaintDevice *)> onPrintDialog;
    std::function<void(QPagedPaintDevice *)> onPageSetupDialog;
    int printDialogs = 0;
    int pageSetupDialogs = 0;

    QList<Dialogs::MessageRequest> messages;
    QStringList boxes;
    QStringList dialogTitles;
    // The file-type filter each open and save dialog offered, in order.
    QStringList dialogFilters;
    // The name or path each save dialog offered, in order.
    QStringList suggestedPaths;
    int errorReportsShown = 0;
    QStringList urlsOpened;
    // The short words shown beside controls, with the control each stood beside.
    QStringList notices;
    QList<QObject *> noticeControls;

    int message(const Dialogs::MessageRequest &request) override;
    void messageBox(const QString &text, QObject *parent) override;
    QString openFile(const QString &title, const QString &filters, const QString &folder,
                     QObject *parent) override;
    QString saveFile(const QString &title, const QString &filters, const QString &suggestedPath,
                     QObject *parent) override;
    QString selectFolder(const QString &title, const QString &folder, QObject *parent) override;
    Dialogs::PictureTarget savePicture(const QImage &picture, const QString &suggestedName,
                                       QObject *parent) override;
    bool printDialog(QPagedPaintDevice *printer, QObject *parent) override;
    bool pageSetupDialog(QPagedPaintDevice *printer, QObject *parent) override;
    void showErrorReport() override;
    void openUrl(const QString &url, QObject *parent) override;
    void notice(const QString &text, QObject *control) override;

private:
    QString nextPath();
};

// Installs a fresh ScriptedPresenter for the lifetime of the object and answers it.
class ScopedPresenter
{
public:
    ScopedPresenter();
    ~ScopedPresenter();
    ScriptedPresenter &operator*() { return *m_presenter; }
    ScriptedPresenter *operator->() { return m_presenter; }

private:
    ScriptedPresenter *m_presenter;
    std::unique_ptr<Dialogs::Presenter> m_previous;
};

// Points the program, preferences and desktop folders at fresh temporary folders for the
// lifetime of the object, and restores the test-wide folders afterwards.
class TempFolders
{
public:
    TempFolders();
    ~TempFolders();
    QString program() const { return m_program.path(); }
    QString prefs() const { return m_prefs.path(); }
    QString desktop() const { return m_desktop.path(); }
    // Copies a file of tests/data into the program folder (or `folder`), answers the copy's path.
    QString addData(const QString &dataName, const QString &asName = QString(),
                    const QString &folder = QString()) const;

private:
    QTemporaryDir m_program;
    QTemporaryDir m_prefs;
    QTemporaryDir m_desktop;
    QString m_previousProgram;
    QString m_previousPrefs;
    QString m_previousDesktop;
};

// Names the application, points the preferences and desktop folders at temporary folders for the
// whole run, and runs every test. Each test executable's main calls it after making its
// application object, so no test touches the user's files. A run that leaves anything in its
// temporary folder (TestHome's) fails, naming what it left.
int runAllTests();

// Keeps a picture or a file a test made for a person to look at: copied into the folder named by
// the environment variable QV_TEST_KEEP when it is set, written nowhere otherwise.
void keepForLooking(const QImage &picture, const QString &name);
void keepForLooking(const QString &path, const QString &name);

// The current folder is `folder` while this lives, and the one before after it, however the
// test ends.
class InFolder
{
public:
    explicit InFolder(const QString &folder)
        : m_previous(QDir::currentPath()), m_entered(QDir::setCurrent(folder))
    {
    }
    ~InFolder() { QDir::setCurrent(m_previous); }
    InFolder(const InFolder &) = delete;
    InFolder &operator=(const InFolder &) = delete;
    bool entered() const { return m_entered; }

private:
    QString m_previous;
    bool m_entered;
};

// Path of a file in tests/data.
QString testDataPath(const QString &name);
// Path of a file in the source tree's resources/ folder.
QString resourcePath(const QString &name);
// The whole text of a file, empty when it cannot be read.
QString readText(const QString &path);
void writeText(const QString &path, const QString &text);
