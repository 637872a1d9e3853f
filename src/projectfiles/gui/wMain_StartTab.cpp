// The Start tab: the project's two name lines and the window title they make, the system-type
// buttons, and the New, Open and Browse buttons.
#include "mainwindow/ParamsControls.h"
#include "mainwindow/wMain.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "projectfiles/ProjectFile.h"

#include <QLineEdit>

void wMain::projectNameChange(int line, bool fromTyping)
{
    if (!(fromTyping && LoadFlag)) {
        auto *field = control<QLineEdit>(line == 1 ? QStringLiteral("efProjectName1")
                                                   : QStringLiteral("efProjectName2"));
        QString &value = line == 1 ? Globals::SysVal.ProjectName : Globals::SysVal.ProjectName2;
        // A change of letter case is a change too: it is what the file and the title show.
        if (field->text() != value) {
            value = field->text();
            Globals::WeNeedToSaveFlag = true;
            setWindowTitle(ParamsControls::plainTitle(ProjectFile::windowTitle(
                Globals::SysVal.ProjectName, Globals::SysVal.ProjectName2)));
        }
    }
    if (fromTyping)
        QV_DisplayInfo();
}

void wMain::efProjectName1_TextChange()
{
    projectNameChange(1, true);
}

void wMain::efProjectName1_LostFocus()
{
    projectNameChange(1, false);
}

void wMain::efProjectName2_TextChange()
{
    projectNameChange(2, true);
}

void wMain::efProjectName2_LostFocus()
{
    projectNameChange(2, false);
}

void wMain::rbPressurized_Action(int index)
{
    PressurizedFlag = index == 0;
    Setup_Pressurized();
    QV_DisplayInfo();
}

void wMain::pbNew_Action()
{
    File_New();
}

void wMain::pbBrowse_Action()
{
    File_Open();
}

void wMain::pbOpen_Action()
{
    try {
        const int entry = selectedRecent();
        if (entry < 0)
            return;
        if (entry >= Recents.size())
            throw ErrorReportingProperties::RuntimeError(
                ErrorReportingProperties::ErrorKind::OutOfBounds,
                QStringLiteral("Recent project %1 is past the end of the list.").arg(entry));
        File_Open(Recents.at(entry).Path);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral(" pbOpen_Action"));
    }
}
