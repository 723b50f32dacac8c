// Its own executable: the library is looked up once per process.

#include "core/mediametadata.h"
#include "platform/mediainfolib.h"

#include "tests/support/mediafixtures.h"
#include "tests/support/temptree.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace KestroCore;

TEST(MediaInfoAbsent, ImagesAndVideosKeepTheirFields)
{
    // This has to come before anything that needs the library, because the first lookup decides
    // for the whole process.
    KestroPlatform::setMediaInfoLibraryName("libkestro-no-such-library.so.0");
    TempTree tree;
    const QString png = tree.path(QStringLiteral("a.png"));
    ASSERT_TRUE(MediaFixtures::pattern(64, 48).save(png));
    const QString mp4 = tree.write(QStringLiteral("b.mp4"), QByteArray(2048, 'v'));

    for (const int searchMode : {int(SearchMode::Image), int(SearchMode::Video)}) {
        QList<FileEntry> files;
        for (const QString &p : {png, mp4}) {
            FileEntry e;
            e.path = p;
            e.size = QFileInfo(p).size();
            // A video probe replaces old values, so a title set beforehand shows whether a missing
            // library wipes fields.
            e.setTitle(QStringLiteral("t"));
            files.append(e);
        }
        ScanOptions o;
        o.searchMode = searchMode;
        const ScanContext context(0, 0, QString());
        // The image mode reads a picture's size from its header, without
        // the library; nothing else is filled.
        const bool imageMode = searchMode == int(SearchMode::Image);
        // Width and height count as one field, so the picture gives 1 and the video file gives 0.
        EXPECT_EQ(MediaMetadata::enrich(files, o, context, {}), imageMode ? 1 : 0);
        for (const FileEntry &e : files) {
            const bool sized = imageMode && e.path == png;
            // Checked for each file, so that a size given to the wrong entry does not hide behind
            // a correct total.
            EXPECT_EQ(e.width(), sized ? 64 : 0);
            EXPECT_EQ(e.height(), sized ? 48 : 0);
            EXPECT_EQ(e.durationMs(), 0);
            EXPECT_EQ(e.title(), QStringLiteral("t"));
            EXPECT_TRUE(e.mediaDateText().isEmpty());
        }
    }
    // Confirms the premise: had a library been found after all, the checks above would not have
    // tested its absence.
    EXPECT_FALSE(KestroPlatform::mediaInfoAvailable());
}
