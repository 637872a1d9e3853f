#pragma once

#include <QMainWindow>
#include <QTextBrowser>

class QAction;
class QMenu;

// The HTML view of the help window. It follows links itself only through the help window's
// rules, and it reads images and style sheets only from inside the help folder.
class HelpView : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HelpView(QWidget *parent = nullptr);
    QVariant loadResource(int type, const QUrl &name) override;

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;
};

// The help window: one page of the help folder at a time, with the bar MB_Help. Created by its
// accessor on first use and again after it was closed.
class wHelp : public QMainWindow
{
    Q_OBJECT
public:
    static wHelp *instance();
    static bool exists();

    // Shows the page of that name from the help folder. A name that cannot form a page inside the
    // folder shows "F Nil", a page that does not exist "F no exists"; the view keeps its page.
    void GotoURL(const QString &fileName);
    // The view asks before it loads `url`; true refuses. Help pages load here, web and mail
    // addresses are handed to the system (and refused here), anything else is refused.
    bool HTMLViewer1_CancelLoad(const QString &url);

    HelpView *HTMLViewer1() const { return m_view; }

    // The items of the window's bar, by name.
    QAction *HelpMenu() const;
    QAction *EditMenu() const;
    QAction *Prefs() const;
    QAction *EditClear() const;
    QAction *EditPaste() const;
    QAction *EditCopy() const;
    QAction *EditCut() const;
    QAction *UntitledMenu0() const;
    QAction *FileMenu() const;
    QAction *FileClose() const;

    ~wHelp() override;

protected:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void AddMenuHandlers();
    void Event_Open();
    bool _FileClose_Action();

private:
    wHelp();
    QAction *barItem(const char *name) const;

    HelpView *m_view = nullptr;
};
