/*
 * Checks the perceptual hash, its turned and mirrored variants, the grey histograms and the
 * decoding they all rest on. Pictures are drawn or assembled in memory, saved to a temporary tree
 * and hashed from there; other tests hand matrices or QImages straight to the lower-level
 * functions. Copies of a picture have to land within a few bits of one of its variants, and a
 * different picture outside that range. The remaining tests pin what stored features depend on:
 * the hash definition, the variant order, the histogram layout and equal results from the OpenCV
 * and Qt roads.
 */
#include "core/exifreader.h"
#include "core/imagedecode.h"
#include "core/imagehash.h"

#include "tests/support/mediafixtures.h"
#include "tests/support/temptree.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <gtest/gtest.h>

using namespace KestroCore;
using namespace MediaFixtures;

namespace {

// In bits out of 64; pictures at this distance or nearer count as a match in these tests.
constexpr int kDefaultThreshold = 10;

// Counts the bits in which the two hashes differ: 0b1010 and 0b0110 give 0b1100, a distance of 2.
int distance(quint64 a, quint64 b)
{
    return int(qPopulationCount(a ^ b));
}

// The smallest distance from h to any variant of f.
int nearest(const ImageFeature &f, quint64 h)
{
    // The largest distance there is, so a feature without variants comes out as matching nothing.
    int best = 64;
    for (const quint64 v : f.variantHashes)
        best = std::min(best, distance(v, h));
    return best;
}

// The null format lets Qt choose the encoder by the suffix of the name, and a quality of -1 means
// that encoder's default.
QString save(TempTree &tree, const QString &name, const QImage &img, int quality = -1)
{
    const QString path = tree.path(name);
    EXPECT_TRUE(img.save(path, nullptr, quality)) << path.toStdString();
    return path;
}

// A failed hash is reported here and comes back as 0, so the caller's comparison still runs.
quint64 primary(const QString &path)
{
    quint64 h = 0;
    EXPECT_TRUE(computePrimaryImageHash(path, h)) << path.toStdString();
    return h;
}

float bin(const QByteArray &histogram, int i)
{
    // The histogram is 64 little-endian floats in 256 bytes, so bin 32 starts at byte 128; i must
    // stay within 0 to 63.
    return qFromLittleEndian<float>(histogram.constData() + i * 4);
}

// The CRC-32 that PNG uses, worked out bit by bit with no table. It starts from all ones and is
// inverted at the end, both of which the format requires.
quint32 crc32(const QByteArray &data)
{
    quint32 c = 0xFFFFFFFFu;
    for (const char ch : data) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A chunk is its data length in big-endian order, the type, the data and a checksum. The length
// counts the data alone, while the checksum covers the type as well; a decoder may reject the
// chunk if either is off.
QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray body = QByteArray(type) + data;
    QByteArray out(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(data.size()), out.data());
    out += body;
    QByteArray crc(4, Qt::Uninitialized);
    qToBigEndian<quint32>(crc32(body), crc.data());
    return out + crc;
}

// A valid, all-black 1-bit PNG: a few KiB on disk, side x side pixels once
// decoded.
QByteArray blackPng(int side)
{
    // Thirteen bytes: width, height, then five single-byte fields. Those not set below stay 0, the
    // standard compression and filtering without interlacing.
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(quint32(side), ihdr.data());
    qToBigEndian<quint32>(quint32(side), ihdr.data() + 4);
    ihdr[8] = 1; // bit depth
    ihdr[9] = 0; // grey
    const int rowBytes = 1 + (side + 7) / 8; // filter byte, then the bits
    // A filter byte of 0 means an unfiltered row, and zero bits are black. For a side of 16400 a
    // row takes 1 + 2050 bytes, about 34 MB in all, which compresses to almost nothing.
    const QByteArray raw(qsizetype(rowBytes) * side, '\0');
    // qCompress puts a four-byte length of its own before the zlib stream; PNG wants the stream
    // alone, so those bytes are cut off.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr)
        + pngChunk("IDAT", qCompress(raw, 9).mid(4)) + pngChunk("IEND", {});
}

} // namespace

TEST(ImageHash, PicturesAboveThePixelBoundAreNotDecoded)
{
    // 16400^2 pixels would be 269 MB of grey per thread; the bound is 2^28.
    TempTree tree;
    // 16400 * 16400 is 268,960,000, just above the bound of 268,435,456, so a bound that had been
    // loosened even slightly would let this picture through.
    const QString big = tree.write(QStringLiteral("big.png"), blackPng(16400));
    const QString small = tree.write(QStringLiteral("small.png"), blackPng(64));
    cv::Mat m;
    // Comes from the same builder as the big one, which shows that the refusal below is due to
    // size and not to a malformed file.
    ASSERT_TRUE(decodeGrayMat(small, m)) << "the fixture is no valid PNG";
    EXPECT_EQ(m.cols, 64);
    EXPECT_FALSE(decodeGrayMat(big, m));
    // The matrix still held the small picture, so a refused decode must also empty it.
    EXPECT_TRUE(m.empty());
    EXPECT_FALSE(computeImageFeature(big, true, true).valid);
    QByteArray histogram;
    EXPECT_FALSE(computeImageHistogram(big, histogram));
}

TEST(ImageHash, UnreadableFilesGiveNoHashFeatureOrHistogram)
{
    TempTree tree;
    const QString text = tree.write(QStringLiteral("x.jpg"), "this is no picture at all\n");
    const QString empty = tree.write(QStringLiteral("empty.png"));
    // All four names end in a picture suffix, so they have to be refused for what they are and not
    // for what they are called.
    const QString folder = tree.mkdir(QStringLiteral("folder.png"));
    tree.fifo(QStringLiteral("pipe.png")); // must not block
    for (const QString &path : {text, empty, folder, tree.path(QStringLiteral("pipe.png"))}) {
        quint64 h = 1;
        EXPECT_FALSE(computePrimaryImageHash(path, h)) << path.toStdString();
        EXPECT_FALSE(computeImageFeature(path, true, true).valid);
        // Filled beforehand, so the check below proves that a failure clears it.
        QByteArray histogram("x");
        EXPECT_FALSE(computeImageHistogram(path, histogram));
        EXPECT_TRUE(histogram.isEmpty());
    }
}

TEST(ImageHash, DctHashNeverSetsBit63)
{
    std::vector<cv::Mat> images;
    // Three kinds of picture at four scales: smooth ramps, hard edges of ten fields a side, and
    // noise seeded with k so that every run sees the same pixels.
    for (int k = 1; k <= 4; ++k) {
        cv::Mat gradient(64 * k, 48 * k, CV_8UC1);
        for (int r = 0; r < gradient.rows; ++r)
            for (int c = 0; c < gradient.cols; ++c)
                gradient.at<uchar>(r, c) = uchar((r * 3 + c * k) & 0xFF);
        images.push_back(gradient);
        cv::Mat checker(40 * k, 40 * k, CV_8UC1);
        for (int r = 0; r < checker.rows; ++r)
            for (int c = 0; c < checker.cols; ++c)
                checker.at<uchar>(r, c) = ((r / (4 * k) + c / (4 * k)) % 2) ? 255 : 0;
        images.push_back(checker);
        cv::Mat noise(100, 100, CV_8UC1);
        cv::RNG rng(static_cast<uint64>(k));
        rng.fill(noise, cv::RNG::UNIFORM, 0, 256);
        images.push_back(noise);
    }
    for (const cv::Mat &m : images) {
        quint64 h = 0;
        ASSERT_TRUE(pHashFromMat(m, h));
        EXPECT_EQ(h >> 63, 0u);
    }
    quint64 h = 0;
    // An empty matrix is reported as a failure, not hashed to some value.
    EXPECT_FALSE(pHashFromMat(cv::Mat(), h));
}

TEST(ImageHash, HashOfAKnownPictureIsStable)
{
    // Guards the hash definition itself: features in users' caches were made
    // with it. The expected value comes from an orthonormal DCT-II computed
    // apart from OpenCV; no coefficient lies within 5 of the mean.
    cv::Mat m(32, 32, CV_8UC1);
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 32; ++c) {
            // A brighter disc about 7 pixels in radius around row 10, column 20. It breaks the
            // regular pattern, and its off-centre place keeps the picture from being symmetric.
            const bool disc = (r - 10) * (r - 10) + (c - 20) * (c - 20) < 50;
            // The ramp wraps instead of saturating: the last corner comes to 217 + 93 = 310,
            // stored as 54.
            m.at<uchar>(r, c) = uchar((r * 7 + c * 3 + (disc ? 40 : 0)) % 256);
        }
    quint64 h = 0;
    ASSERT_TRUE(pHashFromMat(m, h));
    // Compared as 16 hex digits, the form in which cache entries keep hashes. If this value
    // changes, features already stored no longer compare with new ones.
    EXPECT_EQ(QStringLiteral("%1").arg(h, 16, 16, QLatin1Char('0')), QStringLiteral("6d7a7dfb7ef96e7c"));

    TempTree tree;
    const QString png = save(tree, QStringLiteral("p.png"), pattern());
    EXPECT_EQ(primary(png), primary(png));
    EXPECT_EQ(computeImageFeature(png, true, true).variantHashes, computeImageFeature(png, true, true).variantHashes);
}

TEST(ImageHash, CopiesMatchAndADifferentPictureDoesNot)
{
    TempTree tree;
    const QImage img = pattern();
    const QString orig = save(tree, QStringLiteral("orig.png"), img);
    // Only the original gets all its variants. Each copy below brings a single hash, which is
    // enough because one of the original's variants undoes the turn or flip.
    const ImageFeature f = computeImageFeature(orig, true, true);
    ASSERT_TRUE(f.valid);

    struct Case {
        const char *name;
        QImage image;
        int quality;
    };
    // Covers scaling, lossy compression, the three turns, a mirror image and a mirror image that
    // is also turned. The two JPEG cases combine loss with a full-size or a turned picture.
    const Case copies[] = {
        {"resized.png", img.scaled(512, 384, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), -1},
        {"small.png", img.scaled(128, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), -1},
        {"recompressed.jpg", img, 60},
        {"r90.png", rotated(img, 90), -1},
        {"r180.png", rotated(img, 180), -1},
        {"r270.jpg", rotated(img, 270), 85},
        {"mirror.png", mirrored(img), -1},
        {"mirror90.png", rotated(mirrored(img), 90), -1},
    };
    for (const Case &c : copies) {
        const QString path = save(tree, QString::fromLatin1(c.name), c.image, c.quality);
        EXPECT_LE(nearest(f, primary(path)), kDefaultThreshold) << c.name;
    }
    const QString other = save(tree, QStringLiteral("other.png"), otherPicture());
    EXPECT_GT(nearest(f, primary(other)), kDefaultThreshold);
    // A turned or mirrored form of the other picture must not come near either, so all its
    // variants are held against all of the original's.
    const ImageFeature fo = computeImageFeature(other, true, true);
    for (const quint64 v : fo.variantHashes)
        EXPECT_GT(nearest(f, v), kDefaultThreshold);
}

TEST(ImageHash, VariantsFollowTheFlags)
{
    TempTree tree;
    const QImage img = pattern();
    const QString orig = save(tree, QStringLiteral("orig.png"), img);
    const QString r90 = save(tree, QStringLiteral("r90.png"), rotated(img, 90));
    const QString mirror = save(tree, QStringLiteral("mirror.png"), mirrored(img));

    const ImageFeature all = computeImageFeature(orig, true, true);
    ASSERT_TRUE(all.valid);
    EXPECT_EQ(all.variantHashes.size(), 8);
    EXPECT_EQ(all.primaryHash, all.variantHashes.first());
    EXPECT_EQ(all.primaryHash, primary(orig));
    EXPECT_TRUE(all.variantHashes.contains(primary(r90)));
    EXPECT_TRUE(all.variantHashes.contains(primary(mirror)));
    // Order: unturned, 90, 180, 270, mirror, mirror 90, 180, 270.
    EXPECT_EQ(all.variantHashes.indexOf(primary(r90)), 1);
    EXPECT_EQ(all.variantHashes.indexOf(primary(mirror)), 4);
    // Bit i is set when variant i is turned by 90 or 270 degrees, which swaps the sides. In the
    // order above those are the variants 1, 3, 5 and 7; a half turn leaves its bit clear.
    EXPECT_EQ(all.quarterTurns, 0b10101010);

    EXPECT_EQ(computeImageFeature(orig, false, false).variantHashes, QList<quint64> {all.primaryHash});
    const ImageFeature turns = computeImageFeature(orig, true, false);
    // Turns alone are the first four of the full list, in the same order.
    EXPECT_EQ(turns.variantHashes, all.variantHashes.mid(0, 4));
    EXPECT_EQ(turns.quarterTurns, 0b1010);
    const ImageFeature flips = computeImageFeature(orig, false, true);
    // Flips alone give the plain picture and its mirror, places 0 and 4 of the full list. Neither
    // is turned, so the mask is 0.
    EXPECT_EQ(flips.variantHashes, (QList<quint64> {all.variantHashes[0], all.variantHashes[4]}));
    EXPECT_EQ(flips.quarterTurns, 0);

    // Concentric squares look the same after a quarter turn.
    QImage squares(128, 128, QImage::Format_RGB32);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            // Doubled coordinates put the centre between pixels 63 and 64 without fractions. The
            // larger distance runs from 1 to 127, which makes rings 0 to 5, and it stays the same
            // when x becomes 127 - x, so a quarter turn changes nothing.
            const int ring = std::max(std::abs(2 * x - 127), std::abs(2 * y - 127)) / 24;
            squares.setPixel(x, y, ring % 2 ? qRgb(230, 230, 230) : qRgb(20, 20, 20));
        }
    const ImageFeature sym = computeImageFeature(save(tree, QStringLiteral("squares.png"), squares), true, false);
    EXPECT_TRUE(sym.valid);
    // A hash that already occurred is not listed again, so the list can be shorter than the number
    // of turns asked for.
    EXPECT_LT(sym.variantHashes.size(), 4);

    QImage grey(64, 64, QImage::Format_RGB32);
    grey.fill(qRgb(90, 90, 90));
    // One flat colour hashes to 0 however it is turned, so eight variants shrink to one. The
    // feature is still valid: a hash of 0 does not stand for failure.
    const ImageFeature uniform = computeImageFeature(save(tree, QStringLiteral("grey.png"), grey), true, true);
    EXPECT_TRUE(uniform.valid);
    EXPECT_EQ(uniform.primaryHash, 0u);
    EXPECT_EQ(uniform.variantHashes, QList<quint64> {0});
}

TEST(ImageHash, QtFallbackMirrorsLeftToRight)
{
    const QImage gray = pattern().convertToFormat(QImage::Format_Grayscale8);
    QSet<quint64> seen;
    QList<quint64> out;
    collectImageVariants(gray, false, true, seen, out);
    // The plain picture comes first, then its mirror; a picture equal to its mirror would have
    // given just one entry.
    ASSERT_EQ(out.size(), 2);
    quint64 expected = 0;
    ASSERT_TRUE(fallbackHashFromImage(gray.mirrored(true, false), expected));
    EXPECT_EQ(out[1], expected);
    quint64 topBottom = 0;
    ASSERT_TRUE(fallbackHashFromImage(gray.mirrored(), topBottom));
    // Called without arguments, mirrored() flips top to bottom. Its hash must differ here, or the
    // equality above could not tell the two directions apart.
    EXPECT_NE(out[1], topBottom);
}

TEST(ImageHash, FallbackHashUsesTheUpperFourRowsOnly)
{
    // A 9 x 8 picture with one row replaced, or none for -1. Row 0 normally rises from 0 to 232;
    // its replacement falls from 255 to 31, so every neighbouring pair there changes direction.
    const auto grid = [](int changedRow) {
        QImage img(9, 8, QImage::Format_Grayscale8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 9; ++x)
                img.scanLine(y)[x] = uchar((x * 29 + y * 13) % 256);
        if (changedRow >= 0)
            for (int x = 0; x < 9; ++x)
                img.scanLine(changedRow)[x] = uchar(255 - x * 28);
        return img;
    };
    quint64 base = 0;
    quint64 lower = 0;
    quint64 upper = 0;
    ASSERT_TRUE(fallbackHashFromImage(grid(-1), base));
    ASSERT_TRUE(fallbackHashFromImage(grid(6), lower));
    ASSERT_TRUE(fallbackHashFromImage(grid(0), upper));
    // Row 6 lies in the lower half and must leave the low 32 bits alone, while row 0 must change
    // them.
    EXPECT_EQ(base & 0xFFFFFFFFu, lower & 0xFFFFFFFFu);
    EXPECT_NE(base & 0xFFFFFFFFu, upper & 0xFFFFFFFFu);
    quint64 h = 0;
    EXPECT_FALSE(fallbackHashFromImage(QImage(), h));
}

TEST(ImageHash, WhatOnlyQtDecodesTakesTheDctHashToo)
{
    // OpenCV here reads no GIF and no animated WebP; hashed by another
    // family they could never meet their JPEG.
    if (!haveTool(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is not installed";
    TempTree tree;
    const QImage img = pattern();
    const QString png = save(tree, QStringLiteral("p.png"), img);
    const QString jpeg = save(tree, QStringLiteral("p.jpg"), img, 90);
    const QString gif = tree.path(QStringLiteral("p.gif"));
    ASSERT_TRUE(ffmpeg({QStringLiteral("-i"), png, gif}));
    QStringList qtOnly {gif};
    if (haveTool(QStringLiteral("img2webp"))) {
        // Two frames, the first of them the picture.
        const QString other = save(tree, QStringLiteral("o.png"), otherPicture());
        const QString webp = tree.path(QStringLiteral("anim.webp"));
        // The other picture is the second frame, so hashing the wrong frame would overshoot the
        // limit of 5 bits below.
        ASSERT_TRUE(run(QStringLiteral("img2webp"), {QStringLiteral("-loop"), QStringLiteral("0"),
                                                     QStringLiteral("-lossless"), png, other,
                                                     QStringLiteral("-o"), webp}));
        qtOnly.append(webp);
    }

    const ImageFeature reference = computeImageFeature(png, true, true);
    ASSERT_TRUE(reference.valid);
    const quint64 jpegHash = primary(jpeg);
    for (const QString &path : std::as_const(qtOnly)) {
        cv::Mat m;
        // A check on the premise: if OpenCV could read the file, the Qt road would no longer be
        // what this test exercises.
        EXPECT_FALSE(decodeGrayMat(path, m)) << "OpenCV decodes " << path.toStdString() << " now";
        const ImageFeature f = computeImageFeature(path, true, true);
        ASSERT_TRUE(f.valid) << path.toStdString();
        // Turns and flips must work on this road too, giving as many different variants as the PNG
        // does.
        EXPECT_EQ(f.variantHashes.size(), reference.variantHashes.size()) << path.toStdString();
        // Within the default precision of the PNG and the JPEG of the same
        // picture (the GIF's palette and the WebP's colour handling move a
        // few bits).
        EXPECT_LE(distance(f.primaryHash, reference.primaryHash), 5) << path.toStdString();
        EXPECT_LE(distance(f.primaryHash, jpegHash), 5) << path.toStdString();
        QByteArray histogram;
        EXPECT_TRUE(computeImageHistogram(path, histogram));
        EXPECT_EQ(histogram.size(), 256);
    }
}

TEST(ImageHash, VariantsFromTheReductionMatchTheFullSizeWay)
{
    // Turning the 32x32 reduction instead of the picture: the same hashes,
    // or at most a bit or two apart where a coefficient sits on the mean.
    const QImage sizes[] = {pattern(), pattern(641, 479), pattern(333, 500), mirrored(pattern(1001, 751))};
    // Odd sides, portrait and landscape, and a mirrored source: sizes that 32 does not divide
    // evenly are where reducing before turning could differ from turning first.
    for (const QImage &img : sizes) {
        const QImage grey = img.convertToFormat(QImage::Format_Grayscale8);
        // The matrix uses the QImage's memory without copying it, so grey has to outlive it. The
        // stride is passed along because QImage pads rows to four bytes: a width of 641 takes 644.
        const cv::Mat gray(grey.height(), grey.width(), CV_8UC1, const_cast<uchar *>(grey.constBits()),
                           size_t(grey.bytesPerLine()));
        QSet<quint64> seen;
        QList<quint64> fast;
        collectMatVariants(gray, true, true, seen, fast);

        QList<quint64> full;
        cv::Mat mirror;
        // Flip code 1 mirrors left to right.
        cv::flip(gray, mirror, 1);
        // The order has to match that of collectMatVariants, because the lists are compared place
        // by place.
        for (const cv::Mat &base : {gray, mirror}) {
            quint64 h = 0;
            ASSERT_TRUE(pHashFromMat(base, h));
            full.append(h);
            for (const int turn : {cv::ROTATE_90_CLOCKWISE, cv::ROTATE_180, cv::ROTATE_90_COUNTERCLOCKWISE}) {
                cv::Mat turned;
                cv::rotate(base, turned, turn);
                ASSERT_TRUE(pHashFromMat(turned, h));
                full.append(h);
            }
        }
        // A variant dropped as a duplicate would shift all later places and make the loop below
        // read past the end, so the test stops here when the counts differ.
        ASSERT_EQ(fast.size(), full.size()) << img.width() << "x" << img.height();
        for (int k = 0; k < full.size(); ++k)
            EXPECT_LE(distance(fast[k], full[k]), 2) << img.width() << "x" << img.height() << " variant " << k;
    }
}

TEST(ImageHash, Histograms)
{
    TempTree tree;
    QImage grey(50, 30, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    QByteArray h;
    ASSERT_TRUE(computeImageHistogram(save(tree, QStringLiteral("grey.png"), grey), h));
    ASSERT_EQ(h.size(), 256);
    // The 64 bins take four grey levels each, so 128 falls into bin 32 and the whole share lands
    // there.
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(bin(h, i), i == 32 ? 1.0f : 0.0f) << i;

    QByteArray p;
    ASSERT_TRUE(computeImageHistogram(save(tree, QStringLiteral("p.png"), pattern()), p));
    ASSERT_EQ(p.size(), 256);
    double sum = 0;
    for (int i = 0; i < 64; ++i)
        sum += bin(p, i);
    // Bins hold shares of the pixels and not counts, which lets pictures of different sizes be
    // compared.
    EXPECT_NEAR(sum, 1.0, 1e-5);
    EXPECT_TRUE(histogramsSimilar(p, p, 0.9));

    // The Qt path counts the same way.
    QByteArray q;
    ASSERT_TRUE(histogramFromImage(grey.convertToFormat(QImage::Format_Grayscale8), q));
    // Byte for byte, since a histogram from one road is compared with one from the other.
    EXPECT_EQ(q, h);

    QImage black(20, 20, QImage::Format_RGB32);
    black.fill(Qt::black);
    QImage white(20, 20, QImage::Format_RGB32);
    white.fill(Qt::white);
    QByteArray hb;
    QByteArray hw;
    ASSERT_TRUE(histogramFromImage(black.convertToFormat(QImage::Format_Grayscale8), hb));
    ASSERT_TRUE(histogramFromImage(white.convertToFormat(QImage::Format_Grayscale8), hw));
    EXPECT_FALSE(histogramsSimilar(hb, hw, 0.9));
    // A wrong length or an empty distribution is never similar, not even with the limit at 0.0,
    // which would let any real score pass.
    EXPECT_FALSE(histogramsSimilar(p.left(255), p, 0.0));
    EXPECT_FALSE(histogramsSimilar(QByteArray(256, 0), QByteArray(256, 0), 0.0));
}

TEST(ImageHash, ImageSuffixes)
{
    // The last suffix decides, in any case of letters. A dot in a folder name does not count, so
    // "/p.jpg/photo" has no suffix.
    const struct {
        const char *path;
        bool image;
    } cases[] = {
        {"/p/photo.JPG", true}, {"/p/photo.rw2", false}, {"/p/photo", false},
        {"/p/a.tar.jpeg", true}, {"/p.jpg/photo", false}, {"/p/x.webp", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isImageFile(QString::fromLatin1(c.path)), c.image) << c.path;
    // A deliberate tripwire: adding or removing a format has to be reflected here.
    EXPECT_EQ(imageSuffixSet().size(), 14);
    EXPECT_EQ(imageHashBackendName(), QStringLiteral("OpenCV-pHash"));
}

TEST(ImageHash, HeaderSizeOfFormatsQtCannotRead)
{
    // The pixel bound needs the size before decoding; TIFF and WebP have no
    // Qt reader here.
    cv::Mat m(70, 90, CV_8UC1, cv::Scalar(77));
    for (const char *ext : {".tiff", ".webp"}) {
        std::vector<uchar> buf;
        ASSERT_TRUE(cv::imencode(ext, m, buf)) << ext;
        const QByteArray bytes(reinterpret_cast<const char *>(buf.data()), int(buf.size()));
        // The matrix is made as rows by columns, 70 by 90, whereas QSize takes the width first; a
        // swap of the two would fail here.
        EXPECT_EQ(headerPixelSize(bytes), QSize(90, 70)) << ext;
    }
    EXPECT_FALSE(headerPixelSize("not an image").isValid());
}

TEST(ImageHash, JpegDecodesAtReducedSizeAndKeepsItsStoredSize)
{
    TempTree tree;
    const QString jpeg = save(tree, QStringLiteral("big.jpg"), pattern(4000, 3000), 85);
    // The peak is kept across decodes, so it is reset first; otherwise an earlier test's larger
    // picture would count.
    resetImageDecodeBudgetStats();
    DecodedImage decoded;
    ASSERT_TRUE(decodeForHashing(jpeg, decoded));
    EXPECT_EQ(decoded.storedSize, QSize(4000, 3000));
    EXPECT_EQ(decoded.hashBase.rows, 32);
    EXPECT_EQ(decoded.thumbnail.cols, 128);
    // Taken before the full-size decode further down, which must not count towards this figure.
    const DecodeBudgetStats stats = imageDecodeBudgetStats();
    // An eighth of each side: 500 x 375 in colour and grey, besides the
    // file itself.
    EXPECT_LE(stats.peakBytes, QFileInfo(jpeg).size() + 500 * 375 * 4);
    EXPECT_EQ(stats.overruns, 0);
    // The hash hardly moves against the full-size decode.
    cv::Mat full;
    ASSERT_TRUE(decodeGrayMat(jpeg, full));
    quint64 h = 0;
    ASSERT_TRUE(pHashFromMat(full, h));
    // Shows that the reduced decode is close enough: the two roads may differ by two bits, far
    // less than the matching threshold.
    EXPECT_LE(distance(h, primary(jpeg)), 2);
}

TEST(ImageHash, APngWithGammaDecodesLikeItsJpegTwin)
{
    // ImageMagick and many camera exports write a gAMA chunk; OpenCV's grey
    // road for PNG hands it to libpng, which then makes the picture darker
    // than the same picture as JPEG.
    TempTree tree;
    const QImage picture = pattern(512, 384);
    QByteArray png;
    {
        // The buffer writes into png and is closed at the end of this block, before the bytes are
        // edited below.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "PNG"));
    }
    QByteArray gamma(4, Qt::Uninitialized);
    qToBigEndian<quint32>(45455, gamma.data()); // 1/2.2, as ImageMagick writes it
    // Signature 8, then the header chunk with length 4, type 4, data 13 and checksum 4, which
    // makes 33. The gamma chunk has to stand before the picture data to have effect, and right
    // behind the header is such a place.
    const int afterHeader = 8 + 4 + 4 + 13 + 4;
    png.insert(afterHeader, pngChunk("gAMA", gamma));
    const QString pngPath = tree.write(QStringLiteral("photo.png"), png);
    const QString jpegPath = save(tree, QStringLiteral("photo.jpg"), picture, 95);

    const auto greyMean = [](const cv::Mat &m) { return cv::mean(m)[0]; };
    // Decodes straight to grey, without the library's own decoding, to show what the gamma chunk
    // does on that road.
    const auto oldRoad = [](const QString &path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        return cv::imdecode(cv::Mat(1, int(bytes.size()), CV_8UC1, const_cast<char *>(bytes.constData())),
                            cv::IMREAD_GRAYSCALE);
    };
    // The fixture shows the fault: the grey road moves the PNG's greys.
    ASSERT_GT(std::fabs(greyMean(oldRoad(pngPath)) - greyMean(oldRoad(jpegPath))), 4.0);

    cv::Mat fromPng;
    cv::Mat fromJpeg;
    ASSERT_TRUE(decodeGrayMat(pngPath, fromPng));
    ASSERT_TRUE(decodeGrayMat(jpegPath, fromJpeg));
    // The means now have to agree within one grey level, where the direct road above put them more
    // than four apart.
    EXPECT_LT(std::fabs(greyMean(fromPng) - greyMean(fromJpeg)), 1.0);
    EXPECT_LE(distance(primary(pngPath), primary(jpegPath)), 2);
    QByteArray histPng;
    QByteArray histJpeg;
    ASSERT_TRUE(computeImageHistogram(pngPath, histPng));
    ASSERT_TRUE(computeImageHistogram(jpegPath, histJpeg));
    EXPECT_LT(histogramDistance(histPng, histJpeg), 1.5);

    // The Qt road converts with the same weights as OpenCV's.
    const QImage grey = greyImageOf(picture);
    ASSERT_EQ(grey.format(), QImage::Format_Grayscale8);
    // A view of the picture's own memory, read as four bytes a pixel; it relies on pattern()
    // returning a 32-bit format.
    cv::Mat colour(picture.height(), picture.width(), CV_8UC4, const_cast<uchar *>(picture.constBits()),
                   size_t(picture.bytesPerLine()));
    const cv::Mat viaOpenCv = greyOf(colour);
    // Two opposite corners and two points inside; equal values here mean that both roads weigh the
    // colours and round alike.
    for (const QPoint at : {QPoint(0, 0), QPoint(100, 50), QPoint(400, 300), QPoint(511, 383)})
        EXPECT_EQ(int(grey.constScanLine(at.y())[at.x()]), int(viaOpenCv.at<uchar>(at.y(), at.x())));
}

TEST(ImageHash, HistogramDistances)
{
    // A histogram from a list of (bin, share).
    const auto histogram = [](std::initializer_list<std::pair<int, float>> bins) {
        float values[64] = {};
        for (const auto &[bin, share] : bins)
            values[bin] = share;
        QByteArray out(256, Qt::Uninitialized);
        // Written in the stored byte order, so the fixtures have the same layout as real
        // histograms on any machine.
        qToLittleEndian<float>(values, 64, out.data());
        return out;
    };
    const QByteArray black = histogram({{0, 1.0f}});
    const QByteArray white = histogram({{63, 1.0f}});
    const QByteArray twoPeaks = histogram({{10, 0.5f}, {20, 0.5f}});
    // The same two peaks, brighter and with more contrast.
    const QByteArray twoPeaksBrighter = histogram({{30, 0.5f}, {50, 0.5f}});
    const QByteArray oneWide = histogram({{10, 0.25f}, {14, 0.25f}, {16, 0.25f}, {20, 0.25f}});

    // From bin 0 to bin 63 at four grey levels a bin: 63 * 4 = 252, the largest distance possible.
    EXPECT_NEAR(histogramDistance(black, white), 252.0, 0.01);
    EXPECT_NEAR(histogramDistance(twoPeaks, twoPeaks), 0.0, 1e-9);
    // The two halves move by 20 and 30 bins, that is 80 and 120 grey levels, so the plain distance
    // is large.
    EXPECT_GT(histogramDistance(twoPeaks, twoPeaksBrighter), 60.0);
    // The peaks lie 5 bins either side of 15, and 10 either side of 40. With position and width
    // set aside both are the same two peaks, so the shape distance is close to zero.
    EXPECT_LT(histogramShapeDistance(twoPeaks, twoPeaksBrighter), 0.05);
    EXPECT_GT(histogramShapeDistance(twoPeaks, oneWide), 0.3);
    // A negative result means that no comparison was possible, so callers have to check for it
    // before testing against an upper limit.
    EXPECT_LT(histogramDistance(QByteArray(), black), 0);
    EXPECT_LT(histogramShapeDistance(black, QByteArray(256, '\0')), 0);

    // A brightness and contrast change is a straight line between the
    // quantiles, also when the brighter one clipped some to white.
    const QByteArray ramp = histogram({{10, 0.25f}, {11, 0.25f}, {12, 0.25f}, {13, 0.25f}});
    // Bin b of the ramp spreads over bins 2b and 2b + 1 with half its share in each: 10 becomes 20
    // and 21, 13 becomes 26 and 27. That is a straight line with a slope of 2.
    const QByteArray steeper = histogram({{20, 0.125f}, {21, 0.125f}, {22, 0.125f}, {23, 0.125f},
                                          {24, 0.125f}, {25, 0.125f}, {26, 0.125f}, {27, 0.125f}});
    // The same slope moved up by 36 bins: 10 becomes 56 and 57, and 13 becomes 62 and 63, so the
    // top end touches white.
    const QByteArray clipped = histogram({{56, 0.125f}, {57, 0.125f}, {58, 0.125f}, {59, 0.125f},
                                          {60, 0.125f}, {61, 0.125f}, {62, 0.125f}, {63, 0.125f}});
    EXPECT_LT(histogramLinearity(ramp, steeper), 0.01);
    EXPECT_LT(histogramLinearity(ramp, clipped), 0.01);
    // Two narrow peaks against four spread ones: no straight line maps one onto the other, so the
    // measure has to rise.
    EXPECT_GT(histogramLinearity(twoPeaks, oneWide), 0.1);
    EXPECT_LT(histogramLinearity(black, white), 0) << "nothing is left between the clipped ends";
}
