#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QTimer;

// The splash window, also the About box: the backdrop with the program version, the platform and
// the version of the pump-data file. It opens the main window after 2000 ms or at a click and
// closes itself.
class wSplash : public QDialog
{
    Q_OBJECT
public:
    // The open splash, or a new one (built, filled and shown).
    static wSplash *instance();
    static bool exists();
    // The About box: the splash in front of `mainWindow`, its timer off, so that it stays until
    // the user clicks it. Answers the splash shown.
    static wSplash *showAbout(QWidget *mainWindow);

    QTimer *tmrSplash() const { return m_timer; }
    QLabel *lblVersion() const { return m_version; }
    QLabel *lblPlatform() const { return m_platform; }
    QLabel *lblPDV() const { return m_pdv; }

    // The "PDV" text for a pump-data file: "PDV " and its first Version element; empty when the
    // file is missing or cannot be read.
    static QString pumpDataVersionText(const QString &pumpDataPath);
    // The platform line.
    static QString platformName();

    void tmrSplash_Action();
    bool lblVersion_MouseDown(int x, int y);
    bool lblPlatform_MouseDown(int x, int y);
    bool lblPDV_MouseDown(int x, int y);

protected:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void Event_Open();
    bool Event_MouseDown(int x, int y);
    void Bailnow();
    void DrawPumpDataVersion();

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    wSplash();

    QTimer *m_timer = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_platform = nullptr;
    QLabel *m_pdv = nullptr;
    bool m_bailing = false;
};
