#include "app/gui/WidgetPresenter.h"

#include "app/gui/FieldNotice.h"
#include "model/AtomicTextFile.h"
#include "model/SystemPath.h"
#include "print/PdfJob.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace
{
QWidget *asWidget(QObject *parent)
{
    if (auto *w = qobject_cast<QWidget *>(parent))
        return w;
    return QApplication::activeWindow();
}

// A path as a file dialog must be given it (a folder's, where `isFolder`). The dialog takes a
// path by its text, striking a ".." out with the name before it; where that name is a link, it
// is given the folder the ".." leads to instead, as a write reaches it, so that it shows the
// folder the program means.
QString forDialog(const QString &path, bool isFolder = false)
{
    if (path.isEmpty() || !SystemPath::stepsUpAfterALink(SystemPath::absolute(path)))
        return path;
    const bool slash = path.endsWith(QLatin1Char('/'));
    const bool folderAlone = isFolder || slash;
    const QString reached =
        AtomicTextFile::folderReached(folderAlone ? path : SystemPath::folderOf(path));
    if (reached.isEmpty())
        return path;
    if (folderAlone)
        return slash ? reached + QLatin1Char('/') : reached;
    return reached + QLatin1Char('/') + QFileInfo(path).fileName();
}
} // namespace

int WidgetPresenter::message(const Dialogs::MessageRequest &request)
{
    QMessageBox box(asWidget(request.parent));
    box.setText(request.message);
    box.setInformativeText(request.explanation);
    switch (request.icon) {
    case Dialogs::IconCaution:
        box.setIcon(QMessageBox::Warning);
        break;
    case Dialogs::IconStop:
        box.setIcon(QMessageBox::Critical);
        break;
    case Dialogs::IconQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    default:
        box.setIcon(QMessageBox::Information);
        break;
    }
    QPushButton *action = box.addButton(request.actionCaption.isEmpty() ? QStringLiteral("OK")
                                                                        : request.actionCaption,
                                        QMessageBox::AcceptRole);
    QPushButton *cancel = nullptr;
    QPushButton *alternate = nullptr;
    if (!request.cancelCaption.isEmpty())
        cancel = box.addButton(request.cancelCaption, QMessageBox::RejectRole);
    if (!request.alternateCaption.isEmpty())
        alternate = box.addButton(request.alternateCaption, QMessageBox::DestructiveRole);
    box.setDefaultButton(action);
    if (cancel)
        box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == action)
        return 1;
    if (alternate && box.clickedButton() == alternate)
        return 2;
    return 0;
}

void WidgetPresenter::messageBox(const QString &text, QObject *parent)
{
    QMessageBox::information(asWidget(parent), QApplication::applicationDisplayName(), text);
}

QString WidgetPresenter::openFile(const QString &title, const QString &filters,
                                  const QString &folder, QObject *parent)
{
    return QFileDialog::getOpenFileName(asWidget(parent), title, forDialog(folder, true), filters);
}

QString WidgetPresenter::saveFile(const QString &title, const QString &filters,
                                  const QString &suggestedPath, QObject *parent)
{
    return QFileDialog::getSaveFileName(asWidget(parent), title, forDialog(suggestedPath), filters);
}

QString WidgetPresenter::selectFolder(const QString &title, const QString &folder, QObject *parent)
{
    return QFileDialog::getExistingDirectory(asWidget(parent), title, forDialog(folder, true));
}

Dialogs::PictureTarget WidgetPresenter::savePicture(const QImage &, const QString &suggestedName,
                                                    QObject *parent)
{
    const QString png = QStringLiteral("PNG picture (*.png)");
    const QString jpeg = QStringLiteral("JPEG picture (*.jpg)");
    QFileDialog dialog(asWidget(parent), QStringLiteral("Save Picture"), suggestedName,
                       png + QStringLiteral(";;") + jpeg);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix takes the chosen type's, before the dialog asks whether to
    // replace a file of that name.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, jpeg](const QString &filter) {
            dialog.setDefaultSuffix(filter == jpeg ? QStringLiteral("jpg") : QStringLiteral("png"));
        });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().constFirst(),
            dialog.selectedNameFilter() == jpeg ? QStringLiteral("JPEG") : QStringLiteral("PNG")};
}

bool WidgetPresenter::printDialog(QPagedPaintDevice *printer, QObject *parent)
{
    auto *p = dynamic_cast<QPrinter *>(printer);
    if (!p)
        return false;
    // Before it accepts a PDF file's name the dialog tries it: it opens the file to append and
    // removes the name again when nothing was there. Through a link to a file not there yet that
    // makes an empty file where the link leads and removes the link, and the job would then
    // write a plain file in the link's place. So the dialog is given, and tries, the name of the
    // file the link leads to, where the job writes anyway, and the link stays.
    if (!p->outputFileName().isEmpty())
        p->setOutputFileName(AtomicTextFile::destination(p->outputFileName()).path);
    QPrintDialog dialog(p, asWidget(parent));
    // A name typed or chosen in the dialog likewise: the button box tells of the click on Print
    // before the dialog tries the name.
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly);
    if (!name || !buttons) {
        qWarning("The print dialog has no PDF file name field \"filename\" or no button box: "
                 "it tries a PDF file named through a link itself, which may replace a link to "
                 "a file not there yet with a plain file.");
    } else {
        auto onClick = [this, &dialog, buttons, name](QAbstractButton *button) {
            if (buttons->buttonRole(button) != QDialogButtonBox::AcceptRole || !name->isEnabled() ||
                name->text().isEmpty())
                return;
            const AtomicTextFile::Destination to = AtomicTextFile::destination(name->text());
            if (to.obstacle == AtomicTextFile::Obstacle::None) {
                name->setText(to.path);
                return;
            }
            // Where the job could not write, the dialog's own check would say no more than that
            // the file is not writable (and would wait for ever on a named pipe, which it
            // opens): the program's words instead, and the dialog stays open for another name.
            // Its check follows this click at once, so it is held off until then.
            buttons->blockSignals(true);
            const QString file = name->text();
            QTimer::singleShot(0, &dialog, [this, &dialog, buttons, file, to] {
                buttons->blockSignals(false);
                Dialogs::MessageRequest request;
                request.message = PdfJob::cannotWrite(file);
                request.explanation = to.reason;
                request.actionCaption = QStringLiteral("OK");
                request.icon = Dialogs::IconStop;
                request.parent = &dialog;
                message(request);
            });
        };
        QObject::connect(buttons, &QDialogButtonBox::clicked, &dialog, onClick);
    }
    return dialog.exec() == QDialog::Accepted;
}

bool WidgetPresenter::pageSetupDialog(QPagedPaintDevice *printer, QObject *parent)
{
    auto *p = dynamic_cast<QPrinter *>(printer);
    if (!p)
        return false;
    QPageSetupDialog dialog(p, asWidget(parent));
    return dialog.exec() == QDialog::Accepted;
}

void WidgetPresenter::notice(const QString &text, QObject *control)
{
    FieldNotice::show(qobject_cast<QWidget *>(control), text);
}
