#pragma once

#include "model/Presenter.h"

// The presenter of the running program: real, modal Qt dialogs.
class WidgetPresenter : public Dialogs::Presenter
{
public:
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
    // A tool tip under the control, as for any other word a control gives.
    void notice(const QString &text, QObject *control) override;
};
