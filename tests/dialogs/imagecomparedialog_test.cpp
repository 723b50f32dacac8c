/*
 * Checks the image comparison dialog from outside, by building it on files made in a temporary
 * tree and reading its child widgets back. Each test writes its pictures, usually pins the
 * modification time, and then compares either the widgets found by pane() or the text from the
 * static fileInfoText(). The helpers at the top build the expected text independently of the
 * dialog, so a change in wording, line order or scaling shows up here. Covered inputs run from
 * plain pictures and photos with metadata to damaged, missing and non-regular files.
 */
#include "dialogs/imagecomparedialog.h"

#include "tests/support/mediafixtures.h"
#include "tests/support/temptree.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QSplitter>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace MediaFixtures;

namespace {

// Given to a file after its last write, so the modification line can be predicted exactly.
constexpr qint64 kMtime = 1600000000; // 2020-09-13 UTC

QString firstLines(const QString &path, qint64 size, const QString &modified)
{
    // The three-argument arg() fills all places in one pass, so a "%2" inside the path is not
    // replaced by the size.
    return QStringLiteral("路径: %1\n大小: %2 字节\n修改: %3").arg(path, QString::number(size), modified);
}

QString localTime(qint64 seconds)
{
    // The conversion gives local time, so the expected text follows the time zone of the machine
    // running the test.
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The parts of one pane as the user sees them.
struct Pane {
    QString title;
    QLabel *preview = nullptr;
    QTextEdit *info = nullptr;
};

// Finds the widgets by type and object name below the splitter. If the splitter or the index is
// missing, both pointers stay null. The pointers belong to the dialog and are valid only while it
// lives; the title is a copy.
Pane pane(const ImageCompareDialog &dialog, int index)
{
    Pane p;
    const auto *splitter = dialog.findChild<QSplitter *>();
    if (!splitter || index >= splitter->count())
        return p;
    const QWidget *widget = splitter->widget(index);
    p.preview = widget->findChild<QLabel *>(QStringLiteral("PreviewCanvas"));
    p.info = widget->findChild<QTextEdit *>();
    // The title is whichever label is not the preview; if a pane had several such labels, the last
    // one would win.
    for (const QLabel *label : widget->findChildren<QLabel *>())
        if (label != p.preview)
            p.title = label->text();
    return p;
}

// True when the pixmap lies within 400 × 320 and touches at least one of those limits, which is
// what scaling with a kept aspect ratio gives. A picture left at 200 × 100 would fail, as would a
// null pixmap.
bool fitsPreviewBox(const QPixmap &pixmap)
{
    return !pixmap.isNull() && pixmap.width() <= 400 && pixmap.height() <= 320
        && (pixmap.width() == 400 || pixmap.height() == 320);
}

} // namespace

TEST(ImageCompareDialog, ShowsBothFilesSideBySide)
{
    TempTree tree;
    const QString a = tree.path(QStringLiteral("a.png"));
    const QString b = tree.path(QStringLiteral("b 照片.jpg"));
    ASSERT_TRUE(pattern(640, 480).save(a));
    ASSERT_TRUE(otherPicture(300, 900).save(b));

    const ImageCompareDialog dialog(a, b);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("图片对比"));
    EXPECT_EQ(dialog.size(), QSize(960, 620));
    EXPECT_EQ(dialog.findChild<QSplitter *>()->orientation(), Qt::Horizontal);

    const Pane first = pane(dialog, 0);
    const Pane second = pane(dialog, 1);
    ASSERT_TRUE(first.preview && first.info && second.preview && second.info);
    EXPECT_EQ(first.title, QStringLiteral("文件 A"));
    EXPECT_EQ(second.title, QStringLiteral("文件 B"));
    // Width is the tighter limit: 400/640 is 0.625 and 320/480 about 0.667, so the smaller factor
    // gives 400 × 300.
    EXPECT_EQ(first.preview->pixmap().size(), QSize(400, 300));
    EXPECT_TRUE(fitsPreviewBox(second.preview->pixmap()));
    // For 300 × 900 the height decides: 320/900 leaves a width of about 107, far below 400.
    EXPECT_EQ(second.preview->pixmap().height(), 320);
    EXPECT_EQ(first.preview->minimumSize(), QSize(320, 280));
    EXPECT_EQ(first.preview->alignment(), Qt::AlignCenter);

    EXPECT_TRUE(first.info->isReadOnly());
    EXPECT_EQ(first.info->maximumHeight(), 160);
    EXPECT_EQ(first.info->toPlainText(), ImageCompareDialog::fileInfoText(a));
    EXPECT_EQ(second.info->toPlainText(), ImageCompareDialog::fileInfoText(b));
}

TEST(ImageCompareDialog, PhotoWithExifGetsDimensionShotAndGpsLines)
{
    if (!haveTool(QStringLiteral("exiftool")))
        GTEST_SKIP() << "exiftool is not installed";
    TempTree tree;
    const QString path = tree.path(QStringLiteral("trip.jpg"));
    ASSERT_TRUE(pattern(640, 480).save(path));
    ASSERT_TRUE(exiftool({QStringLiteral("-DateTimeOriginal=2021:05:01 08:15:30"),
                          QStringLiteral("-GPSLatitude=31.230416"), QStringLiteral("-GPSLatitudeRef=N"),
                          QStringLiteral("-GPSLongitude=121.473701"), QStringLiteral("-GPSLongitudeRef=E"), path}));
    // This has to come after exiftool, because rewriting the tags changes the file and would
    // replace the pinned time.
    ASSERT_TRUE(tree.setModified(QStringLiteral("trip.jpg"), kMtime));

    // The size is read from the finished file, since the tags add bytes. Coordinates come out with
    // six significant digits: 31.230416 becomes 31.2304 and 121.473701 becomes 121.474.
    EXPECT_EQ(ImageCompareDialog::fileInfoText(path),
              firstLines(path, QFileInfo(path).size(), localTime(kMtime))
                  + QStringLiteral("\n尺寸: 640 × 480\n拍摄: 2021-05-01 08:15:30\nGPS: 31.2304, 121.474"));

    const ImageCompareDialog dialog(path, path);
    EXPECT_TRUE(fitsPreviewBox(pane(dialog, 1).preview->pixmap()));
}

TEST(ImageCompareDialog, PictureWithoutMetadataGetsOnlyItsDimensions)
{
    TempTree tree;
    const QString path = tree.path(QStringLiteral("plain.png"));
    ASSERT_TRUE(pattern(200, 100).save(path));
    ASSERT_TRUE(tree.setModified(QStringLiteral("plain.png"), kMtime));

    // Comparing the whole text, not just its start, proves that no empty shooting or GPS line
    // follows the dimensions.
    EXPECT_EQ(ImageCompareDialog::fileInfoText(path),
              firstLines(path, QFileInfo(path).size(), localTime(kMtime)) + QStringLiteral("\n尺寸: 200 × 100"));
}

TEST(ImageCompareDialog, ImageUnderAnotherSuffixIsShownWithoutMetadataLines)
{
    TempTree tree;
    const QString path = tree.path(QStringLiteral("picture.dat"));
    // The format is named because Qt would otherwise choose it from the suffix, and "dat" names
    // none.
    ASSERT_TRUE(pattern(640, 480).save(path, "PNG"));
    ASSERT_TRUE(tree.setModified(QStringLiteral("picture.dat"), kMtime));
    // A PNG under a JPEG name: the decoder must look past the suffix.
    const QString disguised = tree.path(QStringLiteral("disguised.jpg"));
    ASSERT_TRUE(pattern(640, 480).save(disguised, "PNG"));

    const ImageCompareDialog dialog(path, disguised);
    EXPECT_EQ(pane(dialog, 0).preview->pixmap().size(), QSize(400, 300));
    EXPECT_EQ(pane(dialog, 1).preview->pixmap().size(), QSize(400, 300));
    // The preview decodes this file, yet its text stops after the three basic lines: not even the
    // dimensions are added.
    EXPECT_EQ(ImageCompareDialog::fileInfoText(path), firstLines(path, QFileInfo(path).size(), localTime(kMtime)));
}

TEST(ImageCompareDialog, UnreadableFilesShowTheirNameInPlaceOfThePreview)
{
    TempTree tree;
    const QString damaged = tree.write(QStringLiteral("damaged.jpg"), TempTree::bytes(5000, 3));
    // The picture is encoded in memory so that it can be cut short. A PNG signature takes 8 bytes
    // and the header chunk 25, so 40 bytes keep a complete header but end inside the next chunk,
    // before any pixels can be decoded.
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        pattern(64, 48).save(&buffer, "PNG");
    }
    const QString truncated = tree.write(QStringLiteral("truncated.png"), png.left(40));
    const QString empty = tree.write(QStringLiteral("empty.png"));
    const QString folder = tree.mkdir(QStringLiteral("folder.png"));
    // Only the path is made; nothing is ever created there.
    const QString deleted = tree.path(QStringLiteral("gone.png"));
    ASSERT_TRUE(tree.fifo(QStringLiteral("pipe.jpg"))); // would block a reader
    const QString fifo = tree.path(QStringLiteral("pipe.jpg"));

    for (const QString &path : {damaged, truncated, empty, folder, deleted, fifo}) {
        SCOPED_TRACE(path.toStdString());
        const ImageCompareDialog dialog(path, deleted);
        const QLabel *preview = pane(dialog, 0).preview;
        EXPECT_TRUE(preview->pixmap().isNull());
        EXPECT_EQ(preview->text(), QFileInfo(path).fileName());
    }

    // A missing file still gets all three lines, with size 0 and nothing after the modification
    // label.
    EXPECT_EQ(ImageCompareDialog::fileInfoText(deleted), firstLines(deleted, 0, QString()));
    const QString damagedText = ImageCompareDialog::fileInfoText(damaged);
    // Only the start is compared, and the time is read back from the file because this test does
    // not pin it.
    EXPECT_TRUE(damagedText.startsWith(firstLines(damaged, 5000, QFileInfo(damaged).lastModified().toString(
                                                                      QStringLiteral("yyyy-MM-dd HH:mm:ss")))));
}

// A '%' sequence in a file name must reach the text as it stands, not be
// taken for one of the later placeholders.
TEST(ImageCompareDialog, PercentSignsInPathsStayLiteral)
{
    TempTree tree;
    const QString path = tree.path(QStringLiteral("%2 %3 %1.png"));
    ASSERT_TRUE(pattern(32, 32).save(path));
    ASSERT_TRUE(tree.setModified(QStringLiteral("%2 %3 %1.png"), kMtime));

    const QString text = ImageCompareDialog::fileInfoText(path);
    // Joined by hand instead of through firstLines(), so the expectation does not itself depend on
    // how arg() treats percent signs.
    EXPECT_TRUE(text.startsWith(QStringLiteral("路径: ") + path + QStringLiteral("\n大小: ")
                                + QString::number(QFileInfo(path).size()) + QStringLiteral(" 字节\n修改: ")
                                + localTime(kMtime)))
        << text.toStdString();
}
