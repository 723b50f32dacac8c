// Walk benchmark: files per second of the enumeration on a generated tree,
// next to find(1) on the same tree.
//
//   kestro-walk-bench [--files N] [--dir PATH] [--keep]

#include "core/fileenumeration.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The count is checked in all three loops, so the tree stops at exactly the number asked for: 2050
// gives 20 full folders under d0 and 50 files in d1/e0. A file that can't be opened still counts,
// which keeps the loops finite.
void makeTree(const QString &root, int files)
{
    // 100 files a folder, 20 folders a level: a shape like a photo library.
    int made = 0;
    for (int a = 0; made < files; ++a) {
        for (int b = 0; b < 20 && made < files; ++b) {
            const QString dir = QStringLiteral("%1/d%2/e%3").arg(root).arg(a).arg(b);
            QDir().mkpath(dir);
            for (int c = 0; c < 100 && made < files; ++c, ++made) {
                QFile f(QStringLiteral("%1/file%2.jpg").arg(dir).arg(c));
                if (f.open(QIODevice::WriteOnly))
                    f.write(QByteArray::number(made));
            }
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int files = 200000;
    QString dir;
    bool keep = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // A flag that needs a value is ignored when it comes last. Text that is no number turns
        // into 0.
        if (args[i] == QLatin1String("--files") && i + 1 < args.size())
            files = args[++i].toInt();
        else if (args[i] == QLatin1String("--dir") && i + 1 < args.size())
            dir = args[++i];
        else if (args[i] == QLatin1String("--keep"))
            keep = true;
    }
    QTemporaryDir tmp;
    tmp.setAutoRemove(!keep);
    const QString root = dir.isEmpty() ? tmp.path() + QStringLiteral("/tree") : dir;
    // A --dir that exists is walked as it stands, and --files then has no effect.
    if (!QDir(root).exists()) {
        std::printf("making %d files under %s\n", files, qPrintable(root));
        makeTree(root, files);
    }

    KestroCore::ScanOptions opts;
    opts.rootPaths = {root};
    KestroCore::ScanRoot r;
    r.path = root;
    opts.roots = {r};

    // One warm-up walk so both tools see a warm dentry cache.
    KestroCore::collectFiles(opts, {}, {});
    QElapsedTimer t;
    t.start();
    const QList<KestroCore::FileEntry> found = KestroCore::collectFiles(opts, {}, {});
    const double walkMs = double(t.nsecsElapsed()) / 1e6;

    t.restart();
    QProcess find;
    find.setStandardOutputFile(QProcess::nullDevice());
    // The doubled backslash hands find the two characters \n, which -printf itself turns into a
    // line end. Printing %s makes find read the size of each file.
    find.start(QStringLiteral("find"), {root, QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-printf"),
                                        QStringLiteral("%s %p\\n")});
    // Without -1 the wait would end after 30 seconds. The time includes starting the process.
    find.waitForFinished(-1);
    const double findMs = double(t.nsecsElapsed()) / 1e6;

    std::printf("walk: %lld files in %.1f ms (%.0f files/s)\n", static_cast<long long>(found.size()), walkMs,
                found.size() / (walkMs / 1000.0));
    // The output of find is discarded, so its rate is worked out from the walk's file count.
    std::printf("find -printf: %.1f ms (%.0f files/s)\n", findMs, found.size() / (findMs / 1000.0));
    return 0;
}
