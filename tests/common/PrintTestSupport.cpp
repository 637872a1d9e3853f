/*
 * Runs poppler's command-line tools (pdftotext, pdfinfo, pdftoppm) as child processes and turns
 * their output into text, word boxes, a page count and a picture. The fixture builds a Printer
 * around a PdfPageSetup writing into a temporary folder. Each tool gets at most 30 s; a missing
 * tool yields no output, so callers see an empty string, no words, zero pages or a null picture
 * rather than an error.
 */
#include "PrintTestSupport.h"

#include <QProcess>
#include <QRegularExpression>

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The wait's outcome is not checked; whatever the tool wrote so far is returned.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString &path)
{
    // "-" sends the text to standard output; -layout keeps the page's columns.
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

QList<PdfWord> pdfWords(const QString &path)
{
    const QString html =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    QList<PdfWord> words;
    // Each line with "<page " counts one page, so words before the first such line get page 0.
    static const QRegularExpression pageTag(QStringLiteral("<page "));
    // Only the first word tag of each line is matched, which fits one word per line.
    static const QRegularExpression wordTag(
        QStringLiteral("<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" "
                       "yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    int page = 0;
    for (const QString &line : html.split(QLatin1Char('\n'))) {
        if (line.contains(pageTag))
            ++page;
        const auto m = wordTag.match(line);
        if (!m.hasMatch())
            continue;
        PdfWord w;
        w.xMin = m.captured(1).toDouble();
        w.yMin = m.captured(2).toDouble();
        w.xMax = m.captured(3).toDouble();
        w.yMax = m.captured(4).toDouble();
        // These four entities are undone; others stay as written.
        w.text = m.captured(5)
                     .replace(QLatin1String("&quot;"), QLatin1String("\""))
                     .replace(QLatin1String("&amp;"), QLatin1String("&"))
                     .replace(QLatin1String("&lt;"), QLatin1String("<"))
                     .replace(QLatin1String("&gt;"), QLatin1String(">"));
        w.page = page;
        words.append(w);
    }
    return words;
}

PdfWord findWord(const QList<PdfWord> &words, const QString &text, int page)
{
    for (const PdfWord &w : words)
        if (w.text == text && (page == 0 || w.page == page))
            return w;
    return {};
}

int pdfPageCount(const QString &path)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QImage pdfPageImage(const QString &path, int page, int dpi)
{
    // For page 2 of out.pdf the root is "out.pdf-page2"; -singlefile makes pdftoppm write exactly
    // root + ".png", so the name is known here.
    const QString root = path + QStringLiteral("-page%1").arg(page);
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                   QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                   QString::number(page), QStringLiteral("-singlefile"), path, root});
    process.waitForFinished(30000);
    // No file there gives a null picture.
    return QImage(root + QStringLiteral(".png"));
}

int inkedPixels(const QImage &image, const QRect &rect)
{
    int n = 0;
    // Clipping keeps pixel() inside the picture; a rectangle wholly outside counts 0.
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                ++n;
    return n;
}

// mDir is declared before mFile, so the folder exists when the path is formed.
PdfPrinterFixture::PdfPrinterFixture() : mFile(mDir.filePath(QStringLiteral("out.pdf")))
{
    // The raw pointer is kept before ownership moves into the Printer; it stays valid as long as
    // mPrinter lives.
    auto setup = std::make_unique<PdfPageSetup>(mFile);
    mSetup = setup.get();
    mPrinter = std::make_unique<Printer>(std::move(setup), QString());
}

PdfPrinterFixture::~PdfPrinterFixture()
{
    // The global is cleared only where this fixture set it.
    if (mShared)
        Globals::myPrinter = nullptr;
}

void PdfPrinterFixture::share()
{
    Globals::myPrinter = mPrinter.get();
    mShared = true;
}
