// Results page benchmark: the page of the main window filled, offscreen,
// from a generated result of the size a 200,000-file scan gives (about
// 20,000 groups, 60,000 grouped files, 140,000 remaining files), timing
// what the user waits for: the four views filled and the window answering
// input after the finished signal, the marking commands (select all, invert,
// auto-select, each a rewrite of the marks shown in place), the first screen
// of thumbnails, and the memory the page adds.
//
//   kestro-results-bench [--groups N] [--per-group N] [--remaining N]
//                        [--folder-groups N] [--images N] [--runs N]
//                        [--compare-items 1]
//
// --compare-items 1 also fills two QTreeWidgets with one item per file (the
// groups with their files, and the remaining files), for comparison.
//
// The first --images grouped files (default 400) are real JPEG files in a
// temporary folder, so the first screens of thumbnails decode real images;
// the other paths do not exist and fail their decode at once.

#include "app/resultspage.h"
#include "app/thumbnailloader.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

struct Options {
    int groups = 20000;
    int perGroup = 3;
    int remaining = 140000;
    int folderGroups = 1000;
    int images = 400;
    int runs = 5;
    bool compareItems = false;
};

// The same result as one widget item per file, as a plain item view holds it.
void timeItemWidgets(const KestroCore::ScanResult &result)
{
    QTreeWidget groups;
    QTreeWidget others;
    groups.setUniformRowHeights(true);
    others.setUniformRowHeights(true);
    groups.resize(1000, 600);
    others.resize(1000, 600);
    groups.show();
    others.show();
    QElapsedTimer clock;
    clock.start();
    QList<QTreeWidgetItem *> top;
    top.reserve(result.groups.size());
    for (int g = 0; g < result.groups.size(); ++g) {
        const KestroCore::DuplicateGroup &group = result.groups.at(g);
        auto *row = new QTreeWidgetItem(
            {QString(), QStringLiteral("#%1").arg(g + 1), QString::number(group.reclaimableBytes)});
        for (const KestroCore::FileEntry &entry : group.files) {
            auto *child = new QTreeWidgetItem({QString(), entry.path, QString::number(entry.size)});
            child->setFlags(child->flags() | Qt::ItemIsUserCheckable);
            child->setCheckState(0, Qt::Unchecked);
            row->addChild(child);
        }
        top.append(row);
    }
    groups.addTopLevelItems(top);
    for (int g = 0; g < std::min<int>(20, top.size()); ++g)
        top.at(g)->setExpanded(true);
    QList<QTreeWidgetItem *> rows;
    rows.reserve(result.remainingFiles.size());
    for (const KestroCore::FileEntry &entry : result.remainingFiles)
        rows.append(new QTreeWidgetItem({entry.path, QString::number(entry.size)}));
    others.addTopLevelItems(rows);
    QCoreApplication::processEvents();
    const qint64 filled = clock.elapsed();
    clock.restart();
    for (QTreeWidgetItem *row : top) {
        for (int f = 1; f < row->childCount(); ++f)
            row->child(f)->setCheckState(0, Qt::Checked);
    }
    QCoreApplication::processEvents();
    std::printf("for comparison, one item per file: filled %lld ms, select all %lld ms\n", filled,
                clock.elapsed());
}

KestroCore::ScanResult makeResult(const Options &o, const QString &imageDir)
{
    KestroCore::ScanResult result;
    result.groups.reserve(o.groups);
    int made = 0;
    const qint64 base = 1700000000000LL;
    for (int g = 0; g < o.groups; ++g) {
        KestroCore::DuplicateGroup group;
        group.key = QStringLiteral("%1").arg(g, 32, 16, QLatin1Char('0'));
        const qint64 size = 1000 + g * 37;
        for (int f = 0; f < o.perGroup; ++f) {
            KestroCore::FileEntry entry;
            if (made < o.images) {
                entry.path = QDir(imageDir).filePath(QStringLiteral("img%1.jpg").arg(made));
                entry.size = QFileInfo(entry.path).size();
            } else {
                entry.path = QStringLiteral("/bench/nowhere/folder%1/sub%2/photo_%3_%4.jpg")
                                 .arg(g % 500).arg(g % 7).arg(g).arg(f);
                entry.size = size;
            }
            entry.modifiedMs = base + qint64(g) * 1000 + f * 17;
            group.files.append(entry);
            ++made;
        }
        group.reclaimableBytes = size * (o.perGroup - 1);
        result.reclaimableBytes += group.reclaimableBytes;
        result.groups.append(group);
    }
    result.remainingFiles.reserve(o.remaining);
    for (int i = 0; i < o.remaining; ++i) {
        KestroCore::FileEntry entry;
        entry.path = QStringLiteral("/bench/nowhere/other%1/file_%2.%3")
                         .arg(i % 900).arg(i).arg(i % 3 == 0 ? QStringLiteral("txt") : QStringLiteral("pdf"));
        entry.size = 100 + i;
        entry.modifiedMs = base + i;
        result.remainingFiles.append(entry);
    }
    for (int k = 0; k < o.folderGroups; ++k) {
        KestroCore::FolderGroup folders;
        folders.folders = QStringList{QStringLiteral("/bench/a/%1").arg(k), QStringLiteral("/bench/b/%1").arg(k)};
        folders.fileCount = 10;
        folders.totalBytes = 123456;
        result.folderGroups.append(folders);
    }
    result.filesScanned = qint64(o.groups) * o.perGroup + o.remaining;
    result.candidateFiles = qint64(o.groups) * o.perGroup;
    result.elapsedMs = 12345;
    return result;
}

void writeImages(const QString &dir, int count)
{
    for (int i = 0; i < count; ++i) {
        QImage image(1600, 1200, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((i * 37) % 360, 160, 200));
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.drawEllipse(200 + i % 400, 200, 800, 600);
        painter.end();
        image.save(QDir(dir).filePath(QStringLiteral("img%1.jpg").arg(i)), "JPEG", 85);
    }
}

// Runs the event loop until a zero timer posted now fires: that is when the
// window would take the next input event.
qint64 msUntilInputAnswered(const QElapsedTimer &clock)
{
    bool answered = false;
    QTimer::singleShot(0, [&answered] { answered = true; });
    while (!answered)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return clock.elapsed();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The visible thumbnails all have their decoded icon (or were refused).
bool firstScreenSettled(ResultsPage &page)
{
    QListView *view = page.thumbnailList();
    const QRect viewport = view->viewport()->rect();
    QAbstractItemModel *model = view->model();
    int visible = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (!view->visualRect(index).intersects(viewport)) {
            if (visible > 0)
                break;
            continue;
        }
        ++visible;
        const KestroCore::FileEntry &entry = page.result()
                                                 .groups.at(index.data(GroupRole).toInt())
                                                 .files.at(index.data(FileRole).toInt());
        if (!page.thumbnailLoader()->isSettled({entry.path, entry.size, entry.modifiedMs}))
            return false;
    }
    return visible > 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Options o;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString &name = args.at(i);
        const int value = args.at(i + 1).toInt();
        if (name == QLatin1String("--groups"))
            o.groups = value;
        else if (name == QLatin1String("--per-group"))
            o.perGroup = std::max(2, value);
        else if (name == QLatin1String("--remaining"))
            o.remaining = value;
        else if (name == QLatin1String("--folder-groups"))
            o.folderGroups = value;
        else if (name == QLatin1String("--images"))
            o.images = value;
        else if (name == QLatin1String("--runs"))
            o.runs = std::max(1, value);
        else if (name == QLatin1String("--compare-items"))
            o.compareItems = value != 0;
    }

    QTemporaryDir imageDir;
    writeImages(imageDir.path(), o.images);

    ResultsPage page;
    page.resize(1280 - 220, 800 - 120);
    page.show();
    QCoreApplication::processEvents();
    const qint64 rssEmpty = residentKiB();

    KestroCore::ScanResult result = makeResult(o, imageDir.path());
    const qint64 rssWithResult = residentKiB();
    std::printf("result: %d groups, %lld grouped files, %d remaining files, %d folder groups, %d real images\n",
                o.groups, qint64(o.groups) * o.perGroup, o.remaining, o.folderGroups, o.images);
    std::printf("cores: %d\n", QThread::idealThreadCount());

    // Finished signal to filled views and an answered input, as the window
    // receives it: the result copied out of the signal, then moved in.
    std::vector<double> fills;
    std::vector<double> answers;
    for (int run = 0; run < o.runs; ++run) {
        KestroCore::ScanResult copy = result;
        QElapsedTimer clock;
        clock.start();
        page.setResult(std::move(copy));
        fills.push_back(clock.elapsed());
        QCoreApplication::processEvents(); // lay out and paint what shows
        answers.push_back(msUntilInputAnswered(clock));
    }
    const qint64 rssFilled = residentKiB();
    std::printf("fill four views (setResult):         median %6.1f ms\n", median(fills));
    std::printf("finished -> painted, input answered: median %6.1f ms\n", median(answers));

    const auto timeCommand = [&page, &o](const char *name, const std::function<void(QList<QByteArray> &)> &mark) {
        std::vector<double> times;
        for (int run = 0; run < o.runs; ++run) {
            QElapsedTimer clock;
            clock.start();
            mark(page.checkStatesRef());
            page.refreshCheckStates();
            times.push_back(msUntilInputAnswered(clock));
        }
        std::printf("%-36s median %6.1f ms\n", name, median(times));
    };
    timeCommand("select all duplicates:", [](QList<QByteArray> &states) {
        for (QByteArray &bytes : states) {
            bytes.fill(1);
            if (!bytes.isEmpty())
                bytes[0] = 0;
        }
    });
    timeCommand("invert:", [](QList<QByteArray> &states) {
        for (QByteArray &bytes : states) {
            for (char &b : bytes)
                b = b ? 0 : 1;
        }
    });
    const KestroCore::ScanResult &stored = page.result();
    timeCommand("auto-select (keep newest):", [&stored](QList<QByteArray> &states) {
        for (int g = 0; g < states.size(); ++g) {
            const QList<KestroCore::FileEntry> &files = stored.groups.at(g).files;
            int keeper = 0;
            for (int f = 1; f < files.size(); ++f) {
                if (files.at(f).modifiedMs > files.at(keeper).modifiedMs)
                    keeper = f;
            }
            QByteArray &bytes = states[g];
            bytes.fill(1);
            bytes[keeper] = 0;
        }
    });

    // Thumbnails: the view is filled when it first shows; the first screen
    // decodes first, the rest follows in the background.
    QElapsedTimer clock;
    clock.start();
    page.viewModeCombo()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    const double shown = clock.elapsed();
    while (!firstScreenSettled(page) && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double firstScreen = clock.elapsed();
    const double answered = msUntilInputAnswered(clock) - firstScreen;
    while (page.thumbnailLoader()->queuedCount() > 0 && clock.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    page.thumbnailLoader()->waitForIdle();
    QCoreApplication::processEvents();
    const double background = clock.elapsed();
    std::printf("thumbnail view shown (filled, laid out): %6.1f ms\n", shown);
    std::printf("first screen of thumbnails decoded:      %6.1f ms (input answered %.1f ms after)\n", firstScreen,
                answered);
    std::printf("background fill done (%d icons cached):  %6.1f ms\n", page.thumbnailLoader()->cachedCount(),
                background);

    timeCommand("invert, thumbnails shown:", [](QList<QByteArray> &states) {
        for (QByteArray &bytes : states) {
            for (char &b : bytes)
                b = b ? 0 : 1;
        }
    });

    // A jump far down the list: that screen goes before anything queued.
    clock.restart();
    page.thumbnailList()->scrollTo(page.thumbnailList()->model()->index(page.thumbnailList()->model()->rowCount() / 2, 0));
    QCoreApplication::processEvents();
    while (!firstScreenSettled(page) && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("jump to the middle, that screen settled:  %6.1f ms\n", double(clock.elapsed()));

    // A second result with the same files: the icons come from the cache.
    KestroCore::ScanResult again = result;
    clock.restart();
    page.setResult(std::move(again));
    QCoreApplication::processEvents();
    while (!firstScreenSettled(page) && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("rebuild, first screen from the cache:    %6.1f ms\n", double(clock.elapsed()));

    const qint64 rssThumbs = residentKiB();
    std::printf("memory: empty page %lld MiB; result record +%lld MiB; views filled +%lld MiB; "
                "thumbnails +%lld MiB\n",
                rssEmpty / 1024, (rssWithResult - rssEmpty) / 1024, (rssFilled - rssWithResult) / 1024,
                (rssThumbs - rssFilled) / 1024);
    if (o.compareItems)
        timeItemWidgets(page.result());
    return 0;
}
