#include "projectfiles/gui/RecentMenu.h"

#include "mainwindow/wMain.h"

RecentMenu::RecentMenu(wMain *window, const QString &name, const QString &text, const QString &tag,
                       QObject *parent)
    : QAction(parent), m_window(window), m_text(text)
{
    setObjectName(name);
    setData(tag);
    if (text == QLatin1String("-")) {
        setSeparator(true);
    } else {
        // A menu reads "&" as the mark of a shortcut letter; a file name shows as written.
        QString shown = text;
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        setText(shown);
    }
    // Choosing an item may rebuild the submenu: the list lets go of removed items only later.
    connect(this, &QAction::triggered, this, [this] { Event_Action(); });
}

void RecentMenu::Event_EnableMenu()
{
    setEnabled(true);
}

bool RecentMenu::Event_Action()
{
    if (!m_window)
        return false;
    const QString name = Name();
    if (name.compare(QLatin1String("FileRecentsClear"), Qt::CaseInsensitive) == 0) {
        m_window->Recents_Clear();
        m_window->Recents_WriteList();
        m_window->Recents_LoadList();
    } else if (name.compare(QLatin1String("FileRecentSep"), Qt::CaseInsensitive) != 0) {
        m_window->File_Open(Tag());
    }
    return false;
}
