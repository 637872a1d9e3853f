#pragma once

#include "TestSupport.h"

#include "model/Globals.h"

#include <QDir>
#include <QFile>

#include <memory>

// A program folder with a help folder built from fixture files, and a clean help-file table.
class HelpFixture
{
public:
    explicit HelpFixture(const QString &indexFixture = QStringLiteral("app/help_index.xml"))
    {
        Globals::HelpMenuFiles.clear();
        helpFolder = QDir(folders.program()).filePath(QStringLiteral("Quorvid_Rorizu_Help"));
        QDir().mkpath(helpFolder + QStringLiteral("/sub"));
        if (!indexFixture.isEmpty())
            folders.addData(indexFixture, QStringLiteral("help.xml"), helpFolder);
        folders.addData(QStringLiteral("app/page_a.html"), QStringLiteral("a.html"), helpFolder);
        folders.addData(QStringLiteral("app/page_b.html"), QStringLiteral("b.html"), helpFolder);
        folders.addData(QStringLiteral("app/page_b.html"), QStringLiteral("c.html"),
                        helpFolder + QStringLiteral("/sub"));
        // A page beside the help folder that no link may reach.
        folders.addData(QStringLiteral("app/page_b.html"), QStringLiteral("outside.html"));
    }
    ~HelpFixture() { Globals::HelpMenuFiles.clear(); }

    QString page(const QString &name) const { return QDir(helpFolder).filePath(name); }

    TempFolders folders;
    QString helpFolder;
};
