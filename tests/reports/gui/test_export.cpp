#include "AnotherUser.h"
#include "BoundByPermissions.h"
#include "OtherCopy.h"
#include "ReportFixture.h"

#include "model/AtomicTextFile.h"
#include "reports/ExportDrawing.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTextEdit>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

class Export : public ReportWindow
{
protected:
    // Runs a menu item with the save-picture dialog answering `name`; answers the picture.
    QImage exportThrough(QAction *item, const QString &name)
    {
        const QString path = outPath(name);
        presenter->pathAnswers.push_back(path);
        item->trigger();
        return QImage(path);
    }

    static bool near(QRgb pixel, QRgb expected, int tolerance = 12)
    {
        return std::abs(qRed(pixel) - qRed(expected)) <= tolerance &&
               std::abs(qGreen(pixel) - qGreen(expected)) <= tolerance &&
               std::abs(qBlue(pixel) - qBlue(expected)) <= tolerance;
    }

    // Pixels of text or lines (darker than mid grey) within a rectangle.
    static int dark(const QImage &image, const QRect &rect)
    {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ++n;
        return n;
    }

    // Pixels of a colour within a rectangle.
    static int count(const QImage &image, const QRect &rect, QRgb colour, int tolerance = 12)
    {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (near(image.pixel(x, y), colour, tolerance))
                    ++n;
        return n;
    }
};

} // namespace

TEST_F(Export, ChartAloneThroughTheMenu)
{
    const QImage withSystem = exportThrough(w().ExportChart(), QStringLiteral("chart.png"));
    ASSERT_FALSE(withSystem.isNull());
    EXPECT_EQ(withSystem.size(), QSize(800, 1000));
    const QRect plot(100, 100, 600, 800);
    // The frame is black, the plot white inside, the margins white around it.
    // (Guide lines of the design point and the crossings meet the left edge here and there.)
    EXPECT_GT(count(withSystem, QRect(100, 100, 1, 800), 0x000000), 700);
    EXPECT_GT(count(withSystem, QRect(699, 100, 1, 800), 0x000000), 700);
    EXPECT_GT(count(withSystem, QRect(100, 100, 600, 1), 0x000000), 550);
    EXPECT_TRUE(near(withSystem.pixel(50, 50), 0xFFFFFF));
    // The system curve (blue), the design point (red) and the pump curve (black and grey).
    EXPECT_GT(count(withSystem, plot, 0x000DFF), 100);
    EXPECT_GT(count(withSystem, plot, 0xFF0000), 20);
    EXPECT_GT(count(withSystem, plot, 0xA1A1A1), 20);
    // Axis numbers under the plot and the head title left of it.
    EXPECT_GT(dark(withSystem, QRect(100, 902, 600, 16)), 20);
    EXPECT_GT(dark(withSystem, QRect(50, 375, 25, 250)), 20);
    EXPECT_GT(dark(withSystem, QRect(300, 918, 200, 30)), 20); // "Net Discharge (gpm)"
    EXPECT_EQ(presenter->errorReportsShown, 0);

    // The pump-curve form leaves the system curve and the design point out; blue remains only
    // in the frame of the pump's name.
    const QImage pumpOnly = exportThrough(w().ExportPumpCurve(), QStringLiteral("pump.png"));
    EXPECT_EQ(pumpOnly.size(), QSize(800, 1000));
    EXPECT_LT(count(pumpOnly, plot, 0x000DFF), count(withSystem, plot, 0x000DFF) - 100);
    EXPECT_EQ(count(pumpOnly, plot, 0xFF0000), 0);
    EXPECT_GT(count(pumpOnly, plot, 0xA1A1A1), 20);
}

TEST_F(Export, ChartAndValuesThroughTheMenu)
{
    const QImage picture = exportThrough(w().ExportChartValues(), QStringLiteral("values.png"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(1400, 1000));
    // The plot's frame.
    EXPECT_GT(count(picture, QRect(500, 100, 1, 800), 0x000000), 700);
    EXPECT_GT(count(picture, QRect(1099, 100, 1, 800), 0x000000), 700);
    // The legend box: framed, white inside, its samples in the chart's colours.
    EXPECT_TRUE(near(picture.pixel(1150, 800), 0x000000));
    EXPECT_TRUE(near(picture.pixel(1279, 800), 0x000000));
    EXPECT_TRUE(near(picture.pixel(1200, 770), 0x000000));
    EXPECT_TRUE(near(picture.pixel(1200, 899), 0x000000));
    EXPECT_TRUE(near(picture.pixel(1150 + 130 - 24, 770 + 13), 0x000DFF));
    EXPECT_GT(count(picture, QRect(1150 + 130 - 28, 770, 12, 130), 0xFF0000), 5);
    EXPECT_GT(count(picture, QRect(1150 + 130 - 28, 770, 12, 130), 0x00FF41, 24), 5);
    EXPECT_GT(dark(picture, QRect(1152, 772, 90, 120)), 50); // labels
    // Titles and tables left of the plot; nothing right of the tables' 300 pixels.
    EXPECT_GT(dark(picture, QRect(50, 30, 400, 50)), 50);
    EXPECT_GT(dark(picture, QRect(75, 100, 300, 600)), 500);
    EXPECT_EQ(dark(picture, QRect(376, 110, 50, 700)), 0);
    // The logo at its place.
    const QImage logo = Pictures::MakerLogoSmall();
    ASSERT_FALSE(logo.isNull());
    const QRect logoBox(QPoint(1140, 20), logo.size());
    EXPECT_GT(dark(picture, logoBox), 200);
    EXPECT_EQ(dark(picture, QRect(logoBox.right() + 1, 20, 1400 - logoBox.right() - 1, 300)), 0);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(Export, JpegByTheNameAndNothingOnScreenChanges)
{
    const auto *description = w().findChild<QTextEdit *>(QStringLiteral("efPumpDesc"));
    ASSERT_NE(description, nullptr);
    const QString before = description->toPlainText();
    const QString path = outPath(QStringLiteral("chart.JPG"));
    presenter->pathAnswers.push_back(path);
    w().Export_Chart(0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(3).startsWith("\xFF\xD8\xFF"));
    EXPECT_EQ(QImage(path).size(), QSize(800, 1000));
    EXPECT_EQ(description->toPlainText(), before);
}

// The pictures are written compressed, and read back to exactly what was drawn.
TEST_F(Export, PicturesAreCompressed)
{
    struct Case {
        QAction *item;
        QImage drawn;
        const char *name;
    };
    const Case cases[] = {
        {w().ExportChart(), w().Export_ChartPicture(0), "chart.png"},
        {w().ExportChartValues(), w().Export_ChartAndValuesPicture(0), "values.png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage written = exportThrough(c.item, QString::fromLatin1(c.name));
        ASSERT_FALSE(written.isNull());
        EXPECT_LT(QFileInfo(outPath(QString::fromLatin1(c.name))).size(), 400 * 1024);
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32),
                  c.drawn.convertToFormat(QImage::Format_RGB32));
    }
}

// The type chosen in the save dialog gives a name without a picture suffix its format and
// suffix; a picture suffix typed with the name is kept, with its format.
TEST_F(Export, ChosenTypeGivesFormatAndSuffix)
{
    struct Case {
        const char *typed;
        const char *type;
        const char *written;
        const char *magic;
    };
    const Case cases[] = {
        {"plain", "JPEG", "plain.jpg", "\xFF\xD8\xFF"},
        {"plain2", "PNG", "plain2.png", "\x89PNG"},
        {"plain3", "", "plain3.png", "\x89PNG"},
        {"named.png", "JPEG", "named.png", "\x89PNG"},
        {"named.jpeg", "PNG", "named.jpeg", "\xFF\xD8\xFF"},
        {"v1.2", "JPEG", "v1.2.jpg", "\xFF\xD8\xFF"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        presenter->pathAnswers.push_back(outPath(QString::fromLatin1(c.typed)));
        presenter->pictureTypes.push_back(QString::fromLatin1(c.type));
        w().ExportChart()->trigger();
        QFile file(outPath(QString::fromLatin1(c.written)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.read(4).startsWith(c.magic));
        if (QLatin1String(c.typed) != QLatin1String(c.written)) {
            EXPECT_FALSE(QFile::exists(outPath(QString::fromLatin1(c.typed))));
        }
    }
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(Export, CancelledOrUnwritablePicture)
{
    w().Export_Chart(0); // no answer: the dialog was cancelled
    EXPECT_TRUE(presenter->messages.isEmpty());

    // A folder that is not there.
    const QString path = outPath(QStringLiteral("missing/folder/chart.png"));
    presenter->pathAnswers.push_back(path);
    w().ExportChartValues()->trigger();
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages.first().message, "The picture could not be saved.");
    EXPECT_EQ(presenter->messages.first().explanation,
              QStringLiteral("\"%1\" could not be written: the folder \"%2\" is not there (any "
                             "more).")
                  .arg(QDir::toNativeSeparators(path),
                       QDir::toNativeSeparators(outPath(QStringLiteral("missing/folder")))));
    EXPECT_FALSE(QFile::exists(path));

    // A full disk: the earlier picture stays whole and the message says why. What an export
    // killed mid-write left in the folder goes with the next write there.
    ASSERT_FALSE(leftoverOfKilledWrite(outPath(QStringLiteral("c.png"))).isEmpty());
    const QString earlier = outPath(QStringLiteral("earlier.png"));
    presenter->pathAnswers.push_back(earlier);
    w().ExportChart()->trigger();
    QFile original(earlier);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();
    AtomicTextFile::setWriteHook([](qint64) { return false; });
    presenter->pathAnswers.push_back(earlier);
    w().ExportChartValues()->trigger();
    AtomicTextFile::setWriteHook({});
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_TRUE(presenter->messages.last().explanation.endsWith(
        QStringLiteral(": No space left on device")))
        << presenter->messages.last().explanation.toStdString();
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), bytes);
    EXPECT_EQ(QDir(outPath(QString())).entryList(QDir::Files),
              QStringList{QStringLiteral("earlier.png")});
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// A folder the user may not write in, and a file there the user may not write: the message names
// the folder, or says of the file that it may not be written, and what to do about either.
TEST_F(Export, APictureWhereTheUserMayNotWriteSaysWhereAndWhatToDo)
{
    if (BoundByPermissions::ranInChild())
        return;
    QTemporaryDir closed, open;
    const QString kept = open.filePath("kept.png");
    writeText(kept, "kept");
    QFile::setPermissions(kept, QFile::ReadOwner);
    const struct {
        QString path;
        QString why;
    } cases[] = {
        {closed.filePath("chart.png"),
         QStringLiteral("you have no permission to write in the folder \"%1\". Save the picture "
                        "in another folder, or ask the owner of the folder for permission to "
                        "write in it.")
             .arg(QDir::toNativeSeparators(closed.path()))},
        {kept, "you have no permission to write it. Save the picture under another name, or ask "
               "the owner of the file for permission to write it."},
    };
    QFile::setPermissions(closed.path(), QFile::ReadOwner | QFile::ExeOwner);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        presenter->messages.clear();
        presenter->pathAnswers.push_back(c.path);
        w().ExportChart()->trigger();
        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_EQ(presenter->messages[0].explanation,
                  "\"" + QDir::toNativeSeparators(c.path) + "\" could not be written: " + c.why);
    }
    QFile::setPermissions(closed.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(readText(kept), "kept");
    EXPECT_EQ(QDir(closed.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(open.path()).entryList(QDir::Files), QStringList{"kept.png"});
}

// A picture in a folder everyone may write in that keeps each name to its owner (the sticky bit,
// as /tmp), of the folder's owner and of a group the user is in: the user may write it but not
// give it its owner, so the export writes into it. Another member's export of it was killed in
// the middle and left a copy of its earlier content, that member's, which the user may not
// remove there. The picture is saved all the same, and the program names the copy it left and
// says that it could not be removed.
TEST_F(Export, APictureSavedWholeNamesTheCopyOfItsEarlierContentLeftBeside)
{
    for (const char *user : {"nobody", "daemon"}) {
        const QString why = AnotherUser::whyNotSharing(user, "users");
        if (!why.isEmpty())
            GTEST_SKIP() << why.toStdString();
    }
    SharedFolder shared;
    ASSERT_TRUE(shared.isValid());
    const QString everyones = shared.filePath("everyones");
    ASSERT_TRUE(QDir().mkdir(everyones));
    ASSERT_EQ(::chmod(QFile::encodeName(everyones).constData(), 01777), 0);
    const QString chart = everyones + "/chart.png";
    const QByteArray file = QFile::encodeName(chart);
    // The earlier picture, and the other member's, large enough to be written in pieces: the
    // writes counted are the new file, the copy of the earlier content in four, then the new
    // content into the file, killed before its second piece.
    {
        QFile earlier(chart);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        ASSERT_EQ(earlier.write(QByteArray(200 * 1024, 'e')), 200 * 1024);
    }
    ASSERT_EQ(::chown(file.constData(), 0, AnotherUser::gidOf("users")), 0);
    ASSERT_EQ(::chmod(file.constData(), 0660), 0);
    struct stat before;
    ASSERT_EQ(::stat(file.constData(), &before), 0);
    ASSERT_TRUE(saveKilledAt(chart, QByteArray(100 * 1024, 'n'), 7, "nobody", "users"));
    const QStringList copies = AtomicTextFile::earlierCopiesOf(chart);
    ASSERT_EQ(copies.size(), 1);
    const QString copy = copies.first();

    presenter->pathAnswers.push_back(chart);
    {
        AnotherUser user("daemon", "users");
        w().ExportChart()->trigger();
    }
    ASSERT_EQ(presenter->messages.size(), 1);
    const Dialogs::MessageRequest &shown = presenter->messages[0];
    EXPECT_EQ(shown.message, "The picture was saved.");
    EXPECT_TRUE(shown.explanation.contains("\"" + copy + "\"")) << shown.explanation.toStdString();
    EXPECT_TRUE(shown.explanation.contains("could not be removed"))
        << shown.explanation.toStdString();
    EXPECT_EQ(QImage(chart).size(), QSize(800, 1000));
    struct stat after;
    ASSERT_EQ(::stat(file.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino); // written into, still the folder owner's
    EXPECT_EQ(after.st_uid, 0u);
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(Export, AutomaticAxesWithoutAPump)
{
    w().CurveList.clear();
    const QImage picture = exportThrough(w().ExportChart(), QStringLiteral("nopump.png"));
    ASSERT_EQ(picture.size(), QSize(800, 1000));
    EXPECT_GT(count(picture, QRect(100, 100, 600, 800), 0x000DFF), 100);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}
