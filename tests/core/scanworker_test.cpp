/*
 * Runs a ScanWorker on its own thread and checks how each scan ends: with one finished or one
 * failed, after its progress. Starts are queued by method name; the worker's signals come back
 * queued to a relay on the test's thread, where spies and one ordered log record them. Several
 * tests replace the scan function, to time a cancel or to throw at a chosen moment. The cancel
 * flag is shared by both threads, and the caller clears it before a start, not the worker.
 */
#include "core/scanworker.h"

#include "tests/support/temptree.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QThread>
#include <QtConcurrent>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

using namespace KestroCore;

// Lives on the test's thread: the worker's signals reach it queued, as they
// reach the window, and the spies read them on the thread that waits.
class SignalRelay : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void progress(KestroCore::ScanProgress progress);
    void finished(KestroCore::ScanResult result);
    void failed(QString message);
    // Follows both finished and failed, so a test can wait for the end of a scan without knowing
    // which one will come.
    void ended();
};

namespace {

// The exact texts expected from the worker: "scan cancelled" and "an unknown error occurred during
// the scan".
const QString kCancelled = QStringLiteral("扫描已取消");
const QString kUnknown = QStringLiteral("扫描过程中发生未知错误");

// Owns the thread, the relay and the spies. The worker has no parent and is deleted through its
// thread, so a test has to start the thread for the worker to be freed.
class ScanWorkerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerScanMetaTypes();
        worker = new ScanWorker;
        worker->moveToThread(&thread);
        // The worker belongs to this thread, and Qt still handles deferred deletes while a thread
        // finishes, so the worker is gone once wait() returns in TearDown.
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        // Worker and relay live on different threads, so these three connections queue their
        // arguments. The ones from relay to relay below are direct calls.
        QObject::connect(worker, &ScanWorker::progress, &relay, &SignalRelay::progress);
        QObject::connect(worker, &ScanWorker::finished, &relay, &SignalRelay::finished);
        QObject::connect(worker, &ScanWorker::failed, &relay, &SignalRelay::failed);
        // The spies were connected when the fixture was built, so finishedSpy and failedSpy hold
        // their record before ended fires. The log line is added after ended but within the same
        // event, so it is there too when a wait returns.
        QObject::connect(&relay, &SignalRelay::finished, &relay, &SignalRelay::ended);
        QObject::connect(&relay, &SignalRelay::failed, &relay, &SignalRelay::ended);
        // One ordered log of everything that arrived.
        QObject::connect(&relay, &SignalRelay::progress, &relay,
                         [this](const ScanProgress &p) { log.append(QStringLiteral("progress %1").arg(p.processed)); });
        QObject::connect(&relay, &SignalRelay::finished, &relay, [this] { log.append(QStringLiteral("finished")); });
        QObject::connect(&relay, &SignalRelay::failed, &relay,
                         [this](const QString &m) { log.append(QStringLiteral("failed ") + m); });
    }

    void TearDown() override
    {
        // The flag goes first: quit() only ends the event loop after the running slot returns, so
        // wait() would otherwise sit through a whole scan.
        worker->cancelRequested = true;
        thread.quit();
        thread.wait();
    }

    // What the window does: clear the flag, then queue the start by name.
    bool queueStart(const ScanOptions &options = ScanOptions(), bool resetFlag = true)
    {
        // Passing false keeps a cancel the test has already set.
        if (resetFlag)
            worker->cancelRequested = false;
        // Returns false if no slot matches the name and argument type. True only means the call
        // was queued, not that the scan ran.
        return QMetaObject::invokeMethod(worker, "start", Qt::QueuedConnection,
                                         Q_ARG(KestroCore::ScanOptions, options));
    }

    // Expects the total number of ends since the fixture was set up, not the number of new ones. A
    // failed ASSERT here leaves only this helper, so tests check the spy sizes again before they
    // index into them.
    void waitForEnds(int count)
    {
        // Each wait() returns on the next signal, or gives false after 20 seconds, which ends the
        // loop.
        while (endedSpy.size() < count && endedSpy.wait(20000)) {
        }
        ASSERT_EQ(endedSpy.size(), count);
    }

    QThread thread;
    ScanWorker *worker = nullptr;
    // Declared before the spies, which take its address when they are built, and so destroyed
    // after them.
    SignalRelay relay;
    QSignalSpy progressSpy{&relay, &SignalRelay::progress};
    QSignalSpy finishedSpy{&relay, &SignalRelay::finished};
    QSignalSpy failedSpy{&relay, &SignalRelay::failed};
    QSignalSpy endedSpy{&relay, &SignalRelay::ended};
    QStringList log;
};

// Groups files by name alone: with content ignored, a/x.txt holding "1" and b/x.txt holding "22"
// still form one group.
ScanOptions optionsFor(const QString &path)
{
    ScanOptions o;
    o.rootPaths.append(path);
    ScanRoot r;
    r.path = path;
    o.roots.append(r);
    o.contentMatch = ContentMatch::IgnoreContent;
    o.criteria.sameName = true;
    return o;
}

} // namespace

TEST_F(ScanWorkerTest, MetaObjectMatchesTheNamesTheWindowUses)
{
    const QMetaObject *mo = worker->metaObject();
    EXPECT_STREQ(mo->className(), "KestroCore::ScanWorker");
    QStringList methods;
    // Starting at methodOffset() leaves out what QObject contributes. The list is compared in
    // order, signals before slots, so adding or moving a method changes it.
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
        methods.append(QString::fromLatin1(mo->method(i).methodSignature()));
    EXPECT_EQ(methods, QStringList({QStringLiteral("progress(KestroCore::ScanProgress)"),
                                    QStringLiteral("finished(KestroCore::ScanResult)"),
                                    QStringLiteral("failed(QString)"), QStringLiteral("start(KestroCore::ScanOptions)"),
                                    QStringLiteral("cancel()")}));
    // A slot declared with an unqualified type would make this return false.
    EXPECT_TRUE(queueStart());
    // Lets the queued start run with default options, which have no roots; even that scan must end
    // exactly once.
    thread.start();
    waitForEnds(1);
}

TEST_F(ScanWorkerTest, ScanOfATreeEndsWithOneFinishedAfterAllProgress)
{
    TempTree tree;
    tree.write(QStringLiteral("a/x.txt"), "1");
    tree.write(QStringLiteral("b/x.txt"), "22");
    thread.start();
    ASSERT_TRUE(queueStart(optionsFor(tree.root())));
    waitForEnds(1);
    ASSERT_EQ(finishedSpy.size(), 1);
    EXPECT_EQ(failedSpy.size(), 0);
    EXPECT_GE(progressSpy.size(), 1);
    EXPECT_EQ(log.constLast(), QStringLiteral("finished"));
    // First emission, first argument.
    const ScanResult r = finishedSpy.at(0).at(0).value<ScanResult>();
    ASSERT_EQ(r.groups.size(), 1);
    EXPECT_EQ(r.groups[0].files.size(), 2);
}

TEST_F(ScanWorkerTest, CancelDuringEnumerationEndsWithCancelledOnly)
{
    TempTree tree;
    for (int i = 0; i < 100; ++i)
        tree.write(QStringLiteral("f%1.txt").arg(i), "x");
    // Runs on the scan thread, so the flag is set exactly at that record.
    QObject::connect(
        worker, &ScanWorker::progress, worker,
        [this](const ScanProgress &p) {
            // Relies on a progress record at exactly 64 enumerated files. With 100 files in the
            // tree, 36 are still to come when the flag is set.
            if (p.phase == Phase::Enumerating && p.enumerated == 64)
                worker->cancelRequested = true;
        },
        Qt::DirectConnection);
    thread.start();
    ASSERT_TRUE(queueStart(optionsFor(tree.root())));
    waitForEnds(1);
    EXPECT_EQ(finishedSpy.size(), 0);
    ASSERT_EQ(failedSpy.size(), 1);
    EXPECT_EQ(failedSpy.at(0).at(0).toString(), kCancelled);
}

// A Stop pressed while the start is still queued must not be wiped out when
// the worker picks the start up.
TEST_F(ScanWorkerTest, CancelBeforeTheQueuedStartRunsCancelsThatScan)
{
    bool scanned = false;
    worker->setScanFunction([&](const ScanOptions &, const ProgressCallback &, const CancelPredicate &) {
        scanned = true;
        return ScanResult();
    });
    ASSERT_TRUE(queueStart()); // the thread is not running yet: the start waits
    worker->cancelRequested = true;
    thread.start();
    waitForEnds(1);
    // The scan function was called and returned normally, yet the scan counts as cancelled: the
    // flag also decides after the function has returned.
    EXPECT_TRUE(scanned);
    EXPECT_EQ(finishedSpy.size(), 0);
    ASSERT_EQ(failedSpy.size(), 1);
    EXPECT_EQ(failedSpy.at(0).at(0).toString(), kCancelled);
}

TEST_F(ScanWorkerTest, FlagSetAfterTheLastStageStillCancels)
{
    // Sets the flag just before returning a filled result, so no stage is left to notice it. The
    // result must be dropped and failed sent in its place.
    worker->setScanFunction([this](const ScanOptions &, const ProgressCallback &, const CancelPredicate &) {
        ScanResult r;
        r.filesScanned = 5;
        worker->cancelRequested = true;
        return r;
    });
    thread.start();
    ASSERT_TRUE(queueStart());
    waitForEnds(1);
    EXPECT_EQ(finishedSpy.size(), 0);
    ASSERT_EQ(failedSpy.size(), 1);
    EXPECT_EQ(failedSpy.at(0).at(0).toString(), kCancelled);
}

TEST_F(ScanWorkerTest, ExceptionsBecomeFailedWithTheirRealMessage)
{
    struct Case {
        std::function<void()> raise;
        QString message;
    };
    const QList<Case> cases = {
        {[] { throw std::runtime_error("磁盘错误"); }, QStringLiteral("磁盘错误")},
        {[] { throw std::bad_alloc(); }, QString::fromUtf8(std::bad_alloc().what())},
        {[] { throw 42; }, kUnknown},
        // Thrown on a pool thread, it reaches the scan wrapped by QtConcurrent.
        {[] {
             // QtConcurrent rethrows a foreign exception on the calling thread inside a
             // QUnhandledException, so "boom" is only found by unwrapping it.
             QList<int> items(64, 0);
             QtConcurrent::blockingMap(items, [](int &) { throw std::runtime_error("boom"); });
         },
         QStringLiteral("boom")},
    };
    // Captured by reference and read on the scan thread. It only changes between rounds, after
    // waitForEnds() has seen the previous scan end.
    int current = 0;
    worker->setScanFunction([&](const ScanOptions &, const ProgressCallback &, const CancelPredicate &) {
        cases.at(current).raise();
        // Not reached by these cases, but it gives the lambda its return type.
        return ScanResult();
    });
    thread.start();
    // One worker serves all rounds, so it must stay usable after an exception. The spies keep
    // their records, hence current + 1.
    for (current = 0; current < cases.size(); ++current) {
        ASSERT_TRUE(queueStart());
        waitForEnds(current + 1);
        ASSERT_EQ(failedSpy.size(), current + 1);
        EXPECT_EQ(failedSpy.at(current).at(0).toString(), cases.at(current).message) << current;
    }
    EXPECT_EQ(finishedSpy.size(), 0);
}

TEST_F(ScanWorkerTest, ProgressArrivesInOrderAndEveryScanEndsOnce)
{
    // Ignores the cancel predicate, so even the cancelled scan reports its 100 records before it
    // ends.
    worker->setScanFunction([](const ScanOptions &, const ProgressCallback &onProgress, const CancelPredicate &) {
        for (int i = 0; i < 100; ++i) {
            ScanProgress p;
            p.processed = i;
            onProgress(p);
        }
        return ScanResult();
    });
    thread.start();
    // The first scan is cancelled; the caller's reset lets the next ones run.
    worker->cancelRequested = true;
    ASSERT_TRUE(queueStart(ScanOptions(), false));
    // This wait is needed: the next queueStart() clears the flag at once on this thread and could
    // rescue the first scan.
    waitForEnds(1);
    // Two starts queued back to back; the worker's event loop runs them one after the other.
    ASSERT_TRUE(queueStart());
    ASSERT_TRUE(queueStart());
    waitForEnds(3);
    EXPECT_EQ(failedSpy.size(), 1);
    EXPECT_EQ(finishedSpy.size(), 2);

    // Three scans of 100 progress lines plus one end each: 303 entries that must match in order,
    // with no line from one scan among those of another.
    QStringList expected;
    for (const QString &end : {QStringLiteral("failed ") + kCancelled, QStringLiteral("finished"),
                               QStringLiteral("finished")}) {
        for (int i = 0; i < 100; ++i)
            expected.append(QStringLiteral("progress %1").arg(i));
        expected.append(end);
    }
    EXPECT_EQ(log, expected);
}

TEST(ScanFailureMessage, UnwrapsNestedPoolExceptions)
{
    const auto wrapped = std::make_exception_ptr(
        QUnhandledException(std::make_exception_ptr(std::runtime_error("inner"))));
    EXPECT_EQ(scanFailureMessage(wrapped), QStringLiteral("inner"));
    // With no inner exception to unwrap, the general message is used.
    EXPECT_EQ(scanFailureMessage(std::make_exception_ptr(QUnhandledException())), kUnknown);
}

#include "scanworker_test.moc"
