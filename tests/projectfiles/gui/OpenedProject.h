#pragma once

// The main window as the program opens it, with the worked project and variants of it opened
// through File > Open, printed and saved as a user does.
#include "PrintTestSupport.h"
#include "ProjectWindowFixture.h"

#include <QComboBox>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

class OpenedProject : public ProjectWindow
{
protected:
    // The worked project: 52.4 gpm, 39.3 ft, QP-D.
    static QString worked()
    {
        return readText(testDataPath(QStringLiteral("projectfiles/calculated.qvk")));
    }

    // The text with the value of each element named replaced.
    static QString with(QString text, std::initializer_list<std::pair<QString, QString>> values)
    {
        for (const auto &[element, value] : values) {
            const qsizetype from = text.indexOf(QLatin1Char('<') + element + QLatin1Char('>'));
            const qsizetype to = text.indexOf(QStringLiteral("</") + element, from);
            EXPECT_GE(from, 0) << element.toStdString();
            text.replace(from, to - from, QLatin1Char('<') + element + QLatin1Char('>') + value);
        }
        return text;
    }

    void open(const QString &name, const QString &text)
    {
        writeText(path(name), text);
        presenter->messages.clear();
        fileOpen(path(name));
        ASSERT_EQ(Globals::OpenSaveFileName, name);
    }

    QString shown(const char *field) const { return edit(field)->text(); }

    QStringList rows(const char *list) const
    {
        QStringList texts;
        for (int i = 0; i < combo(list)->count(); ++i)
            texts << combo(list)->itemText(i);
        return texts;
    }

    QString printed(const char *item)
    {
        const QString pdf = path(QStringLiteral("printed.pdf"));
        printIntoPdf(pdf);
        emit window->FileMenu()->menu()->aboutToShow();
        window->menuItem(QLatin1String(item))->trigger();
        return pdfText(pdf);
    }
    QString printedChart() { return printed("FilePrintChart"); }

    QString printedPackage() { return printed("FilePrintPackage"); }

    // Chooses the row the list shows, in its popup with the keyboard, as a user does.
    static void chooseShownRow(QComboBox *list)
    {
        list->showPopup();
        ASSERT_TRUE(list->view()->isVisible());
        QTest::keyClick(list->view(), Qt::Key_Return);
        EXPECT_FALSE(list->view()->isVisible());
    }

    // The project saved under another name, as the file holds it.
    QString savedAs(const QString &name)
    {
        fileSaveAs(path(name));
        return readText(path(name));
    }

    // The text without the element named.
    static QString without(QString text, const QString &element)
    {
        text.remove(QRegularExpression(QStringLiteral("\\t<%1>[^<]*</%1>\\n").arg(element)));
        EXPECT_FALSE(text.contains(QLatin1Char('<') + element + QLatin1Char('>')));
        return text;
    }

    static constexpr char kTitle[] = "Some values of the project file could not be taken as they "
                                     "stand.";
};
