#include "ReportFixture.h"

#include "PrintTestSupport.h"

#include "print/gui/DesktopPageSetup.h"
#include "reports/ReportCommon.h"
#include "reports/ReportRows.h"
#include "reports/gui/CurvePrint.h"
#include "reports/gui/GraphPrint.h"

#include <QAction>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

namespace
{

// The lines of a PDF as pdftotext lays them out.
QStringList pdfLines(const QString &path)
{
    return pdfText(path).split(QLatin1Char('\n'));
}

// The first line at or after `from` holding the parts in this order (blanks between them);
// -1 when none does.
int findLine(const QStringList &lines, const QStringList &parts, int from)
{
    QStringList escaped;
    for (const QString &part : parts)
        if (!part.isEmpty())
            escaped << QRegularExpression::escape(part);
    const QRegularExpression pattern(escaped.join(QStringLiteral("\\s+")));
    for (int i = std::max(from, 0); i < lines.size(); ++i)
        if (pattern.match(lines.at(i)).hasMatch())
            return i;
    return -1;
}

// Every row of the section stands on its own line, in order, below the section's title.
// Answers the title's line.
int expectSection(const QStringList &lines, const ReportRows::ValueSection &section, int from)
{
    const int title = findLine(lines, {section.title}, from);
    EXPECT_GE(title, 0) << section.title.toStdString();
    int at = title;
    for (int i = 0; i < section.rows(); ++i) {
        const int line = findLine(
            lines, {section.labels.at(i), section.values.at(i), section.units.at(i)}, at + 1);
        EXPECT_GT(line, at) << section.title.toStdString() << ": "
                            << section.labels.at(i).toStdString() << " "
                            << section.values.at(i).toStdString() << " "
                            << section.units.at(i).toStdString();
        at = line;
    }
    return title;
}

struct PrintCase {
    ReportCase project;
    bool landscape;
};

class PrintReports : public ReportWindow
{
protected:
    void SetUp() override
    {
        ReportWindow::SetUp();
        m_savedPrinter = Globals::myPrinter;
        m_pdf = std::make_unique<PdfPrinterFixture>();
        m_pdf->share();
    }

    void TearDown() override
    {
        m_pdf.reset();
        Globals::myPrinter = m_savedPrinter;
        ReportWindow::TearDown();
    }

    // Prints a report of the class to the fixture's PDF file without a dialog.
    template <class Report> QStringList print(bool landscape)
    {
        m_pdf->printer().setLandscape(landscape);
        {
            Report report;
            report.Run(false, nullptr);
        }
        return pdfLines(path());
    }

    QString path() const { return m_pdf->path(); }

private:
    std::unique_ptr<PdfPrinterFixture> m_pdf;
    Printer *m_savedPrinter = nullptr;
};

const ReportCase kProjects[] = {
    {false, true, true, "US pressurized with valve"},
    {false, true, false, "US pressurized"},
    {false, false, true, "US non-pressurized with valve"},
    {false, false, false, "US non-pressurized"},
    {true, true, true, "metric pressurized with valve"},
    {true, true, false, "metric pressurized"},
    {true, false, true, "metric non-pressurized with valve"},
    {true, false, false, "metric non-pressurized"},
};

} // namespace

TEST_F(PrintReports, PumpSelectionReportInEveryCase)
{
    for (bool landscape : {false, true}) {
        for (const ReportCase &c : kProjects) {
            SCOPED_TRACE(std::string(c.name) + (landscape ? ", landscape" : ", portrait"));
            useCase(c);
            const QStringList lines = print<GraphPrint>(landscape);
            const int title = findLine(lines, {ReportCommon::selectionTitle(c.pressurized)}, 0);
            ASSERT_GE(title, 0);
            EXPECT_GT(findLine(lines, {"Lakeside Cabin / Lot 7"}, title + 1), title);
            int from = title + 1;
            for (const ReportRows::ValueSection &s :
                 ReportRows::allSections(Globals::SysVal, {c.pressurized, c.metric}))
                from = expectSection(lines, s, from);
            EXPECT_GE(findLine(lines, {"PumpData"}, 0), 0);
            const int pump = findLine(lines, {"P1 pump"}, 0);
            EXPECT_GT(findLine(lines, {"1/2 hp"}, pump + 1), pump);
            EXPECT_GE(findLine(lines, {"Legend"}, 0), 0);
            int legend = 0;
            for (const char *label : {"System Curve:", "Pump Curve:", "Pump Optimal Range:",
                                      "Curve Intersection:", "Design Point:"}) {
                const int line = findLine(lines, {label}, legend);
                EXPECT_GT(line, legend) << label;
                legend = line;
            }
            EXPECT_GE(findLine(lines, {ReportCommon::flowAxisTitle(c.metric)}, 0), 0);
            EXPECT_EQ(pdfPageCount(path()), 1);
            EXPECT_EQ(presenter->errorReportsShown, 0);
        }
    }
}

TEST_F(PrintReports, LandscapePumpSizeBesideVolumesOnlyWithAValve)
{
    for (const ReportCase &c : {ReportCase{false, true, true}, ReportCase{false, true, false},
                                ReportCase{false, false, true}}) {
        useCase(c);
        print<GraphPrint>(true);
        const QList<PdfWord> words = pdfWords(path());
        const PdfWord volumes = findWord(words, "Volumes");
        // "Size" of the section title "Size Pump For".
        const PdfWord pumpFor = findWord(words, "For");
        PdfWord size;
        for (const PdfWord &word : words)
            if (word.text == "Size" && std::abs(word.yMin - pumpFor.yMin) < 1.0)
                size = word;
        const bool beside = c.pressurized && c.valve;
        if (beside) {
            EXPECT_NEAR(size.yMin, volumes.yMin, 1.0);
            EXPECT_NEAR(size.xMin, 3.5 * 72, 2.0);
        } else {
            EXPECT_GT(size.yMin, volumes.yMin + 10);
            EXPECT_NEAR(size.xMin, 0.5 * 72, 2.0);
        }
    }
}

TEST_F(PrintReports, PumpSelectionWithoutAPumpOrWithAnUnknownOne)
{
    // An unknown caption: nothing of another chart's pumps is printed for it.
    w().CurveList = QStringLiteral("NoSuchPump");
    QStringList lines = print<GraphPrint>(false);
    EXPECT_GE(findLine(lines, {"PumpData"}, 0), 0);
    EXPECT_LT(findLine(lines, {"P1 pump"}, 0), 0);
    // Automatic axes: the flow numbers are there.
    const auto &last = w().SystemCurve.back();
    const ChartAxes::AxisSet axes = ChartAxes::automaticAxes(last[0], last[1]);
    const QString lastFlow = ChartAxes::tenthsText(axes.xsize);
    EXPECT_GE(findLine(lines, {"0", ChartAxes::tenthsText(axes.xmajor)}, 0), 0);
    EXPECT_GE(findLine(lines, {lastFlow}, 0), 0);

    w().CurveList.clear();
    lines = print<GraphPrint>(false);
    EXPECT_LT(findLine(lines, {"P1 pump"}, 0), 0);
    EXPECT_GE(findLine(lines, {"Size Pump For"}, 0), 0);
    EXPECT_EQ(presenter->errorReportsShown, 0);

    // Two pumps, one unknown between them: the known ones in selection order.
    w().CurveList = QStringLiteral("QP-D,NoSuchPump,P1");
    lines = print<GraphPrint>(false);
    const int first = findLine(lines, {"QP-D pump"}, 0);
    EXPECT_GT(findLine(lines, {"Deep tanks"}, first + 1), first);
    EXPECT_GT(findLine(lines, {"P1 pump"}, first + 1), first);
}

TEST_F(PrintReports, PumpCurveReport)
{
    for (bool landscape : {false, true}) {
        for (bool metric : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "landscape " << landscape << " metric " << metric);
            useCase({metric, true, false});
            w().CurveList = QStringLiteral("P1,B1");
            const QStringList lines = print<CurvePrint>(landscape);
            const int title = findLine(lines, {"Pump Curves"}, 0);
            ASSERT_GE(title, 0);
            EXPECT_GT(findLine(lines, {"for P1, and B1 / Lot 7"}, title + 1), title);
            EXPECT_LT(findLine(lines, {"Lakeside"}, 0), 0);
            EXPECT_LT(findLine(lines, {"Parameters"}, 0), 0);
            EXPECT_LT(findLine(lines, {"Legend"}, 0), 0);
            EXPECT_GE(findLine(lines, {ReportCommon::flowAxisTitle(metric)}, 0), 0);
            EXPECT_EQ(presenter->errorReportsShown, 0);
        }
    }
    w().CurveList = QStringLiteral("P1");
    EXPECT_GE(findLine(print<CurvePrint>(false), {"Pump Curve"}, 0), 0);
}

// The commands as the user gives them: the menu items and the Chart tab's button, with the
// print dialog answered by printing to a PDF file.
class PrintCommands : public ReportWindow
{
protected:
    // Prints through a command with the print dialog answered by a PDF file and its page range
    // (none when `from` is 0); answers the file.
    QString printToPdf(const std::function<void()> &command, int from = 0, int to = 0)
    {
        const QString path = outPath(QStringLiteral("command%1.pdf").arg(++m_count));
        presenter->onPrintDialog = [path, from, to](QPagedPaintDevice *device) {
            if (auto *printer = dynamic_cast<QPrinter *>(device)) {
                printer->setOutputFormat(QPrinter::PdfFormat);
                printer->setOutputFileName(path);
                if (from) {
                    printer->setPrintRange(QPrinter::PageRange);
                    printer->setFromTo(from, to);
                }
            }
        };
        command();
        return path;
    }
    QStringList printThrough(const std::function<void()> &command)
    {
        return pdfLines(printToPdf(command));
    }
    // The sheet as the paper shows it, one pixel a point.
    QImage printedSheet(const std::function<void()> &command, int from, int to)
    {
        return pdfPageImage(printToPdf(command, from, to));
    }

    // A rectangle given in inches from the printable area's corner, in points of the paper.
    static QRect onPaper(double x, double y, double width, double height)
    {
        const QPointF corner = Globals::myPrinter->setup().pageLayout().paintRectPoints().topLeft();
        return QRectF(corner + QPointF(x * 72, y * 72), QSizeF(width * 72, height * 72))
            .toAlignedRect();
    }

    // Opening the File menu sets which of its items can be chosen.
    QAction *fileItem(QAction *item)
    {
        if (QMenu *menu = w().FileMenu() ? w().FileMenu()->menu() : nullptr)
            emit menu->aboutToShow();
        return item;
    }

private:
    int m_count = 0;
};

TEST_F(PrintCommands, MenuItemsAndButtonPrint)
{
    // The desktop printer the program makes at start-up.
    installDesktopPrinting();
    ASSERT_NE(Globals::myPrinter, nullptr);
    QStringList lines = printThrough([this] { fileItem(w().FilePrintChart())->trigger(); });
    EXPECT_GE(findLine(lines, {"Pump Selection for a Pressurized System"}, 0), 0);
    EXPECT_GE(findLine(lines, {"P1 pump"}, 0), 0);

    auto *button = w().findChild<QPushButton *>(QStringLiteral("pbPrintChart"));
    ASSERT_NE(button, nullptr);
    lines = printThrough([button] { button->click(); });
    EXPECT_GE(findLine(lines, {"Size Pump For"}, 0), 0);

    lines = printThrough([this] { fileItem(w().FilePrintPumpCurve())->trigger(); });
    EXPECT_GE(findLine(lines, {"Pump Curve"}, 0), 0);
    EXPECT_GE(findLine(lines, {"for P1 / Lot 7"}, 0), 0);
    EXPECT_EQ(presenter->printDialogs, 3);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// Every report is one sheet: a page range from 2 on still prints it, the same picture as without
// a range, chart and legend included.
TEST_F(PrintCommands, PageRangePrintsTheSameSheet)
{
    installDesktopPrinting();
    ASSERT_FALSE(Globals::myPrinter->Landscape());
    struct Report {
        const char *name;
        std::function<void()> command;
        QRect chart; // where the report draws its chart
    };
    const Report reports[] = {
        {"pump selection", [this] { fileItem(w().FilePrintChart())->trigger(); },
         onPaper(3.75, 1.25, 4.0, 5.33)},
        {"pump curves", [this] { fileItem(w().FilePrintPumpCurve())->trigger(); },
         onPaper(1.0, 1.25, 5.0, 6.6)},
    };
    QImage selectionRanged;
    for (const Report &r : reports) {
        SCOPED_TRACE(r.name);
        const QImage whole = printedSheet(r.command, 0, 0);
        const QImage ranged = printedSheet(r.command, 2, 3);
        ASSERT_FALSE(whole.isNull());
        // The chart's grid and curves fill much of its rectangle: the sheets compared are not
        // blank.
        EXPECT_GT(inkedPixels(whole, r.chart), r.chart.width() * r.chart.height() / 20);
        EXPECT_TRUE(ranged == whole);
        if (selectionRanged.isNull())
            selectionRanged = ranged;
    }
    // The selection report's legend: its frame and line samples.
    const QRect legend = onPaper(6.2, 7.5, 1.5, 1.5);
    const QImage &ranged = selectionRanged;
    EXPECT_GT(inkedPixels(ranged, legend.adjusted(0, 0, 0, 1 - legend.height())), 90);
    EXPECT_GT(inkedPixels(ranged, QRect(legend.left() + 85, legend.top(), 14, legend.height())),
              20);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// The rule under a section title is one dot of 72 to the inch: four pixels at 288.
TEST_F(PrintCommands, SectionRulesAreOneDotThick)
{
    installDesktopPrinting();
    const QString pdf = printToPdf([this] { fileItem(w().FilePrintChart())->trigger(); });
    const PdfWord title = findWord(pdfWords(pdf), QStringLiteral("Parameters"));
    ASSERT_FALSE(title.text.isEmpty());
    const QImage sheet = pdfPageImage(pdf, 1, 288);
    ASSERT_FALSE(sheet.isNull());
    // Down a column right of the title, past the ends of the labels below it.
    const int x = int((title.xMin + 100) * 4);
    int first = -1, dark = 0;
    for (int y = int(title.yMax * 4); y < int((title.yMax + 10) * 4); ++y) {
        if (qGray(sheet.pixel(x, y)) >= 96) {
            if (first >= 0)
                break;
            continue;
        }
        if (first < 0)
            first = y;
        ++dark;
    }
    EXPECT_GE(first, 0);
    EXPECT_NEAR(dark, 4, 1);
}

TEST_F(PrintCommands, CancelledDialogPrintsNothing)
{
    installDesktopPrinting();
    presenter->printAnswer = false;
    const QStringList lines = printThrough([this] { fileItem(w().FilePrintChart())->trigger(); });
    EXPECT_EQ(lines.join(QString()).trimmed(), QString());
    EXPECT_EQ(presenter->printDialogs, 1);
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_EQ(presenter->errorReportsShown, 0);
}
