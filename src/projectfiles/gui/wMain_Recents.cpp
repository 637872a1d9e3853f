// The recent projects: their file in the preferences folder, the Start tab's list and the
// File > Open Recent submenu, both rebuilt from the file after every change.
#include "mainwindow/wMain.h"

#include "app/gui/App.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/SystemPath.h"
#include "projectfiles/RecentsFile.h"
#include "projectfiles/gui/RecentMenu.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace
{

// Set on the File > Open Recent submenu once its aboutToShow handler is connected. The submenu
// object outlives each reload while only its items are replaced, so later calls of
// Recents_LoadList see the flag and do not connect a second handler.
const char *const kRecentsBound = "qvRecentsBound";

QTreeWidget *recentsList(const wMain &w)
{
    return w.control<QTreeWidget>("lbRecents");
}

} // namespace

// Returns the first selected row's Qt::UserRole value, which Recents_LoadList sets to that row's
// index in Recents, or -1 when no row is selected. Callers still check the index against
// Recents.size() before using it.
int wMain::selectedRecent() const
{
    const QList<QTreeWidgetItem *> selected = recentsList(*this)->selectedItems();
    if (selected.isEmpty())
        return -1;
    return selected.first()->data(0, Qt::UserRole).toInt();
}

// Rebuilds Recents, the Start tab's list and the submenu from the file, in that order. `spot`
// records the stage reached (0 to 4) and is appended to the error title, so a failure while
// filling the tree reads "Recents_LoadList:3".
void wMain::Recents_LoadList()
{
    int32_t spot = 0;
    QMenu *submenu = nullptr;
    // Each action is scheduled with deleteLater rather than deleted at once, so a submenu item
    // whose own handler led to this reload is not destroyed while that handler is still running.
    auto emptySubmenu = [](QMenu *menu) {
        if (!menu)
            return;
        for (QAction *item : menu->actions()) {
            menu->removeAction(item);
            item->deleteLater();
        }
    };
    try {
        Recents_Clear();
        spot = 1;
        const RecentsFile::ReadResult read = RecentsFile::read(RecentsFile::filePath());
        // Recents was emptied just above, so Recents_WriteList here writes an empty list over the
        // damaged file.
        if (read.status == RecentsFile::ReadStatus::NotWellFormed) {
            // A damaged list is replaced by an empty one, without a word.
            recentsList(*this)->clear();
            Recents_WriteList();
            spot = 2;
        } else if (read.status == RecentsFile::ReadStatus::Failed && read.news) {
            // A list that was not read is left as it is, and read again after every change the
            // writer refused: the user hears of it once.
            throw ErrorReportingProperties::RuntimeError(
                ErrorReportingProperties::ErrorKind::Unknown, read.error);
        }
        // For a Failed read without news, nothing is thrown, and Recents takes whatever entries
        // the result holds.
        Recents = read.entries;

        spot = 3;
        QTreeWidget *list = recentsList(*this);
        list->clear();
        // Each row's Qt::UserRole holds its position i in Recents, which is what selectedRecent
        // reads back.
        for (int i = 0; i < Recents.size(); ++i) {
            auto *row = new QTreeWidgetItem(list);
            row->setText(0, Recents[i].Name);
            row->setText(1, Recents[i].Desc);
            row->setData(0, Qt::UserRole, i);
        }

        spot = 4;
        QAction *openRecent = FileOpenRecent();
        submenu = openRecent ? openRecent->menu() : nullptr;
        if (!submenu)
            return; // a window without the File menu's submenu has no items to rebuild
        // The handler calls Event_EnableMenu on every RecentMenu item just before the submenu
        // opens. Passing `this` as the context object ends the connection along with the window.
        if (!submenu->property(kRecentsBound).toBool()) {
            submenu->setProperty(kRecentsBound, true);
            connect(submenu, &QMenu::aboutToShow, this, [submenu] {
                for (QAction *item : submenu->actions())
                    if (auto *recent = qobject_cast<RecentMenu *>(item))
                        recent->Event_EnableMenu();
            });
        }
        emptySubmenu(submenu);
        for (int i = 0; i < Recents.size(); ++i)
            submenu->addAction(new RecentMenu(this, QStringLiteral("RM%1").arg(i), Recents[i].Name,
                                              Recents[i].Path, submenu));
        // The separator and the Clear Recents item are added only when there is at least one
        // entry, so an empty list leaves the submenu empty.
        if (!Recents.isEmpty()) {
            submenu->addAction(new RecentMenu(this, QStringLiteral("FileRecentSep"),
                                              QStringLiteral("-"), QStringLiteral("-"), submenu));
            submenu->addAction(new RecentMenu(this, QStringLiteral("FileRecentsClear"),
                                              QStringLiteral("Clear Recents"), QStringLiteral("CR"),
                                              submenu));
        }
    } catch (...) {
        const QString message =
            ErrorReportingProperties::errorFromException(std::current_exception()).message();
        // On any failure, the tree, the submenu and Recents are all emptied, so the three never
        // disagree.
        recentsList(*this)->clear();
        emptySubmenu(submenu);
        Recents.clear();
        Globals::DisplayMessage(QStringLiteral("An error occured in section Recents_LoadList:") +
                                    QString::number(spot),
                                message, QStringLiteral("OK"), QString(), QString(), 2, this);
    }
}

// Writes Recents with the application's short version. Only the Failed and LeftAlone statuses are
// reported, each with its own message. Every other status passes in silence.
void wMain::Recents_WriteList()
{
    QString error;
    const RecentsFile::WriteStatus status =
        RecentsFile::write(RecentsFile::filePath(), Recents, App::ShortVersion(), &error);
    // A file that cannot be created is passed over in silence: the list is only a convenience.
    // A write that fails leaves the earlier file whole, and the list reloaded from it is the
    // earlier list: the user is told that the change did not last.
    if (status == RecentsFile::WriteStatus::Failed)
        Globals::DisplayMessage(
            QStringLiteral("An error occured in section Recents_WriteList"),
            error + QStringLiteral("\n\nThe list of recent projects stays as it was."),
            QStringLiteral("OK"), QString(), QString(), 2, this);
    // A list the program could not read is never written over; the first refusal says why.
    if (status == RecentsFile::WriteStatus::LeftAlone)
        Globals::DisplayMessage(QStringLiteral("The list of recent projects was not updated."),
                                error + QLatin1Char(' ') + RecentsFile::notUpdatedAdvice(),
                                QStringLiteral("OK"), QString(), QString(), 0, this);
}

// Puts the file at the top of Recents under its file name, absolute path and both project name
// lines. The list is then saved and reloaded. On failure, the stage reached and the absolute path
// go into the error report.
void wMain::Recents_AddToList(const QString &path)
{
    int32_t spot = 0;
    QString full;
    try {
        const QFileInfo info(path);
        full = SystemPath::absolute(path);
        spot = 1;
        RecentsFile::addToTop(Recents, info.fileName(), full, Globals::SysVal.ProjectName,
                              Globals::SysVal.ProjectName2);
        spot = 4;
        // The write must come before the reload, because Recents_LoadList reads the file. If the
        // write failed, the reload brings back the earlier list.
        Recents_WriteList();
        Recents_LoadList();
    } catch (...) {
        ErrorReportingProperties::capture(spot, QStringLiteral("Recents_AddToList"));
        ErrorReportingProperties::ErrorReport_Add(full, QStringLiteral("NewPath"));
        ErrorReportingProperties::ErrorReport_Show();
    }
}

void wMain::Recents_Clear()
{
    Recents.clear();
}

void wMain::Recents_Delete(int32_t index)
{
    try {
        // An index outside Recents is reported through the catch below, and the list is left
        // unchanged.
        if (index < 0 || index >= Recents.size())
            throw ErrorReportingProperties::RuntimeError(
                ErrorReportingProperties::ErrorKind::OutOfBounds,
                QStringLiteral("Recent project %1 is past the end of the list.").arg(index));
        Recents.remove(index);
        // Saving and reloading renumbers the rows, so each remaining row's stored index matches
        // its new place in Recents.
        Recents_WriteList();
        Recents_LoadList();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Recents_Delete"));
    }
}

void wMain::lbRecents_Open()
{
    Recents_LoadList();
}

void wMain::lbRecents_Change()
{
    // The Open button is enabled only while a row is selected.
    control(QStringLiteral("pbOpen"))->setEnabled(selectedRecent() >= 0);
}

void wMain::lbRecents_DoubleClick()
{
    try {
        const int entry = selectedRecent();
        if (entry < 0)
            return;
        if (entry >= Recents.size())
            throw ErrorReportingProperties::RuntimeError(
                ErrorReportingProperties::ErrorKind::OutOfBounds,
                QStringLiteral("Recent project %1 is past the end of the list.").arg(entry));
        const QString path = Recents.at(entry).Path;
        // An empty path skips the file check. QFileInfo::isFile is false both for a missing path
        // and for a folder, so either case leads to the prompt below.
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            File_Open(path);
            return;
        }
        const int answer = Globals::DisplayMessage(
            QStringLiteral("File Missing"),
            QStringLiteral("The chosen file is either missing or has been moved.  You may cancel "
                           "or browse for the file."),
            QStringLiteral("Browse..."), QStringLiteral("Cancel"), QString(), 1, this);
        // An answer of 1 calls File_Open with no path. Any other answer does nothing.
        if (answer == 1)
            File_Open();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral(" lbRecents_DoubleClick"));
    }
}

bool wMain::lbRecents_KeyDown(const QString &key)
{
    const int entry = selectedRecent();
    // A selected row is deleted only when the key text is the single character with code 8. The
    // function always returns false.
    if (key == QString(QChar(8)) && entry >= 0)
        Recents_Delete(entry);
    return false;
}
