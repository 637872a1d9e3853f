#pragma once

#include <QAction>
#include <QPointer>
#include <QString>

class wMain;

// An item of the File > Open Recent submenu: a recent project (named RM0, RM1, ... with the
// project's full path as its tag), the separator (FileRecentSep) or Clear Recents
// (FileRecentsClear).
class RecentMenu : public QAction
{
    Q_OBJECT

public:
    RecentMenu(wMain *window, const QString &name, const QString &text, const QString &tag,
               QObject *parent);

    QString Name() const { return objectName(); }
    QString Text() const { return m_text; }
    QString Tag() const { return data().toString(); }

    // The menus are about to show: every item of the submenu is enabled.
    void Event_EnableMenu();
    // The item was chosen; answers false.
    bool Event_Action();

private:
    QPointer<wMain> m_window;
    QString m_text;
};
