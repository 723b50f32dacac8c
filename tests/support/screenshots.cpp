// Grabs every page and dialog of the real window in both themes in Simplified
// Chinese, English and Traditional Chinese, and the main pages and dialogs in
// the light theme in every other language, for a person to look at. A developer tool: scripts/screenshots.sh
// runs it on a virtual X server; CI does not.
//
//   kestro_screenshots <output folder> [screen]
//
// With "screen" it grabs the whole screen instead, with the window on it as
// it opens, for the main pages only: what a user of a small screen sees.
// The program works in a temporary home and data folder of its own and
// writes nothing but PNG files into the output folder.
#include "app/batchactionrunner.h"
#include "app/drivepickerdialog.h"
#include "app/kestro.h"
#include "app/locationspage.h"
#include "app/resultspage.h"
#include "app/thumbnailloader.h"
#include "app/rulespage.h"
#include "app/searchmodetabs.h"
#include "dialogs/exportdialog.h"
#include "dialogs/hashtooldialog.h"
#include "dialogs/imagecomparedialog.h"
#include "dialogs/optionsdialog.h"
#include "dialogs/fileremovaldialog.h"
#include "core/scanworker.h"
#include "services/appsettings.h"
#include "services/backupstore.h"
#include "services/drivelist.h"
#include "services/fileoperations.h"
#include "services/language.h"
#include "services/theme.h"
#include "tests/support/tempdatadir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QButtonGroup>
#include <QScreen>
#include <QSemaphore>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeView>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// One modal window a run opens: grabbed under name (none when empty), then
// answered; the default answer is a rejection.
struct ModalStep {
    QString name;
    std::function<void(QWidget *)> answer;
};

struct Shooter {
    QString folder;
    QString prefix;
    bool wholeScreen = false; // the screen, not the widget
    int written = 0;
    int failed = 0;

    void shoot(QWidget *widget, const QString &name)
    {
        settle();
        const QString file = QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(prefix, name));
        const QPixmap picture = !widget         ? QPixmap()
                                : wholeScreen ? widget->screen()->grabWindow(0)
                                              : widget->grab();
        if (!picture.isNull() && picture.save(file)) {
            ++written;
        } else {
            ++failed;
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        }
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // A modal box opened by run(): grabbed as soon as it shows, then closed.
    void shootModal(const QString &name, const std::function<void()> &run)
    {
        QTimer timer;
        timer.setInterval(100);
        QObject::connect(&timer, &QTimer::timeout, [this, name, &timer] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                timer.stop();
                shoot(modal, name);
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        timer.start();
        run();
    }

    // The modal windows run() opens, one after the other, each grabbed and
    // answered by its step. One more than expected is rejected and counted
    // as a failure, so a wrong answer never leaves the program waiting.
    void shootModals(const QList<ModalStep> &steps, const std::function<void()> &run)
    {
        int next = 0;
        QPointer<QWidget> answered;
        QTimer timer;
        timer.setInterval(100);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == answered)
                return;
            answered = modal;
            if (next >= steps.size()) {
                ++failed;
                std::fprintf(stderr, "unexpected window: %s\n", qPrintable(modal->windowTitle()));
                modal->close();
                return;
            }
            const ModalStep &step = steps.at(next++);
            if (!step.name.isEmpty())
                shoot(modal, step.name);
            if (step.answer)
                step.answer(modal);
            else if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        });
        timer.start();
        run();
        if (next < steps.size()) {
            ++failed;
            std::fprintf(stderr, "%lld windows did not open\n", qlonglong(steps.size() - next));
        }
    }
};

// The hash tool with two equal files and one other, so the highlight shows.
class FilledHashTool : public HashToolDialog
{
public:
    FilledHashTool(const QStringList &files, QWidget *parent)
        : HashToolDialog(parent)
        , files(files)
    {
    }

protected:
    QStringList chooseFiles() override { return files; }

private:
    QStringList files;
};

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QString writeImage(const QString &path, const QColor &colour)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(80, 50, 160, 140));
    painter.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path);
    return path;
}

// Runs a scan of the locations the window shows and waits for its end. The
// scan thread is held before the scan starts, so the window is grabbed as a
// running scan shows, with one progress record of the kind the engine sends.
bool runScan(Shooter &shooter, Kestro &window, const QString &fixtures)
{
    window.askScanConfirmation = [](const QString &, const QString &, bool *) { return true; };
    window.showWarning = [](const QString &title, const QString &text) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    };
    QSemaphore gate;
    QMetaObject::invokeMethod(window.worker(), [&gate] { gate.acquire(); }, Qt::QueuedConnection);
    window.onStartScan();
    KestroCore::ScanProgress progress;
    progress.enumerated = 21;
    progress.processed = 7;
    progress.total = 13;
    progress.currentFile = fixtures + QStringLiteral("/Photos/Phone backup/IMG_1042.png");
    progress.phase = QStringLiteral("quick-hash");
    window.onScanProgress(progress);
    shooter.shoot(&window, QStringLiteral("page3-scan-running"));
    gate.release();
    QElapsedTimer waited;
    waited.start();
    while (window.isScanRunning() && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return !window.isScanRunning();
}

// The results page after a scan: the list with a file previewed, the
// thumbnails once decoded, the duplicate folders and the remaining files.
void shootResults(Shooter &shooter, Kestro &window, const QString &fixtures, bool everything)
{
    shooter.shootModal(QStringLiteral("box-scan-confirm"), [&] { window.onStartScan(); });
    if (!runScan(shooter, window, fixtures)) {
        ++shooter.failed;
        std::fprintf(stderr, "the scan did not end\n");
        return;
    }
    ResultsPage *page = window.findChild<ResultsPage *>();
    QAbstractItemModel *groups = page->groupTree()->model();
    if (groups->rowCount() > 0) {
        const QModelIndex first = groups->index(0, 0);
        page->groupTree()->selectionModel()->select(groups->index(0, 0, first),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        groups->setData(groups->index(1, 0, first), Qt::Checked, Qt::CheckStateRole);
    }
    shooter.shoot(&window, QStringLiteral("page3-results-list"));
    page->viewModeCombo()->setCurrentIndex(1);
    QElapsedTimer waited;
    waited.start();
    do {
        Shooter::settle();
        page->thumbnailLoader()->waitForIdle();
    } while (page->thumbnailLoader()->queuedCount() > 0 && waited.elapsed() < 10000);
    shooter.shoot(&window, QStringLiteral("page3-results-thumbnails"));
    page->viewModeCombo()->setCurrentIndex(0);
    page->resultTabs()->setCurrentIndex(1);
    shooter.shoot(&window, QStringLiteral("page3-results-folders"));
    page->resultTabs()->setCurrentIndex(2);
    shooter.shoot(&window, QStringLiteral("page3-results-remaining"));
    page->resultTabs()->setCurrentIndex(0);
    if (!everything || groups->rowCount() < 2)
        return;

    // A removal that would leave group 1 without a copy, by permanent
    // deletion: both questions are grabbed and answered No, so nothing goes.
    const QModelIndex first = groups->index(0, 0);
    for (int f = 0; f < groups->rowCount(first); ++f)
        groups->setData(groups->index(f, 0, first), Qt::Checked, Qt::CheckStateRole);
    groups->setData(groups->index(1, 0, groups->index(1, 0)), Qt::Checked, Qt::CheckStateRole);
    const auto deletePermanently = [](QWidget *modal) {
        auto *dialog = qobject_cast<FileRemovalDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        dialog->methodGroup->button(RemovalMethod::DeletePermanently)->setChecked(true);
        dialog->backupCheck->setChecked(false);
        dialog->accept();
    };
    shooter.shootModals({{QString(), deletePermanently},
                         {QStringLiteral("box-whole-group"), {}},
                         {QStringLiteral("box-delete-permanently"), {}}},
                        [&] { window.onDeleteSelected(); });
    shooter.shootModals({{QStringLiteral("box-restore-list"), {}}}, [&] { window.onRestoreBackup(); });
}

// The main pages only, as the screen shows them.
void shootScreen(Shooter &shooter)
{
    Kestro window;
    window.askYesNo = [](const QString &, const QString &) { return false; };
    window.show();
    window.raise();
    Shooter::settle();
    shooter.shoot(&window, QStringLiteral("page1-locations"));
    window.goToStep(1);
    shooter.shoot(&window, QStringLiteral("page2-rules-general"));
    window.goToStep(2);
    shooter.shoot(&window, QStringLiteral("page3-results"));
    window.hide();
}

// Every page and dialog, or with everything false the main ones only: the
// pages, the results of a scan, and the options, removal, export, hash tool
// and drive picker dialogs.
void shootWindow(Shooter &shooter, const QString &fixtures, bool everything)
{
    Kestro window;
    window.askYesNo = [](const QString &, const QString &) { return false; };
    window.show();
    window.raise();
    Shooter::settle();

    LocationsPage *locations = window.findChild<LocationsPage *>();
    shooter.shoot(&window, QStringLiteral("page1-locations"));
    if (auto *advanced = locations->findChild<QGroupBox *>(QStringLiteral("ScanAdvancedOptionsBox"))) {
        advanced->setChecked(true);
        shooter.shoot(&window, QStringLiteral("page1-locations-advanced"));
        advanced->setChecked(false);
    }

    window.goToStep(1);
    SearchModeTabs *tabs = window.findChild<RulesPage *>()->searchModeTabs();
    const char *modes[] = {"general", "image", "audio", "video"};
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        Shooter::settle();
        shooter.shoot(&window, QStringLiteral("page2-rules-%1").arg(QLatin1String(modes[i])));
    }
    tabs->setCurrentIndex(0);
    if (auto *anyDate = window.findChild<RulesPage *>()->findChild<QCheckBox *>(QStringLiteral("anyDateCheck"))) {
        anyDate->setChecked(false);
        shooter.shoot(&window, QStringLiteral("page2-rules-dates"));
        anyDate->setChecked(true);
    }
    window.goToStep(2);
    shooter.shoot(&window, QStringLiteral("page3-results"));
    shootResults(shooter, window, fixtures, everything);
    window.goToStep(0);

    const QStringList hashFiles = {fixtures + QStringLiteral("/hash/a.bin"), fixtures + QStringLiteral("/hash/b.bin"),
                                   fixtures + QStringLiteral("/hash/c.bin")};
    {
        FilledHashTool tool(hashFiles, &window);
        tool.show();
        QMetaObject::invokeMethod(&tool, "onAddFiles");
        QElapsedTimer waited;
        waited.start();
        while (tool.isComputing() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        shooter.shoot(&tool, QStringLiteral("dialog-hashtool"));
    }
    {
        OptionsDialog options(&window);
        options.show();
        auto *nav = options.findChild<QListWidget *>(QStringLiteral("OptionsNavList"));
        for (int row = 0; nav && row < nav->count(); ++row) {
            nav->setCurrentRow(row);
            shooter.shoot(&options, QStringLiteral("dialog-options-%1").arg(row + 1));
        }
    }
    if (everything) {
        ImageCompareDialog compare(fixtures + QStringLiteral("/images/one.png"),
                                   fixtures + QStringLiteral("/images/two.png"), &window);
        compare.show();
        shooter.shoot(&compare, QStringLiteral("dialog-imagecompare"));
    }
    {
        FileRemovalDialog removal(12, &window);
        removal.show();
        shooter.shoot(&removal, QStringLiteral("dialog-removal"));
    }
    {
        ExportDialog exporter(&window);
        exporter.show();
        shooter.shoot(&exporter, QStringLiteral("dialog-export"));
    }
    if (everything) {
        std::unique_ptr<QDialog> viewer(window.createLogViewer());
        viewer->show();
        shooter.shoot(viewer.get(), QStringLiteral("dialog-log"));
    }
    {
        DrivePickerDialog picker(listScanDrives(), &window);
        picker.show();
        if (auto *list = picker.findChild<QListWidget *>(); list && list->count() > 0)
            list->item(0)->setCheckState(Qt::Checked);
        shooter.shoot(&picker, QStringLiteral("dialog-drives"));
    }
    if (!everything) {
        window.hide();
        return;
    }
    {
        QFileDialog picker(&window, trText("选择扫描文件夹"), fixtures);
        picker.setOption(QFileDialog::DontUseNativeDialog);
        picker.setFileMode(QFileDialog::Directory);
        picker.show();
        shooter.shoot(&picker, QStringLiteral("dialog-folderpicker"));
    }
    shooter.shootModal(QStringLiteral("box-about"), [&] { QMetaObject::invokeMethod(&window, "onAbout"); });
    shooter.shootModal(QStringLiteral("box-restart"), [&] {
        QMessageBox::question(&window, trText("界面语言"), trText("语言已保存。是否立即重启 Kestro 以应用新语言？"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    });
    window.hide();
}

} // namespace

int main(int argc, char **argv)
{
    const bool screenOnly = argc == 3 && QLatin1String(argv[2]) == QLatin1String("screen");
    if (argc != 2 && !screenOnly) {
        std::fprintf(stderr, "usage: %s <output folder> [screen]\n", argv[0]);
        return 2;
    }
    const QString output = QDir::cleanPath(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    TempDataDir home; // before the settings exist, so they land in it
    QApplication::setOrganizationName(QStringLiteral("Kestro"));
    QApplication::setApplicationName(QStringLiteral("Kestro"));
    QApplication::setApplicationVersion(QStringLiteral(KESTRO_VERSION));
    QApplication app(argc, argv);
    ensureFusionStyle();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    if (!QDir().mkpath(output)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(output));
        return 1;
    }

    const QString fixtures = home.root() + QStringLiteral("/fixtures");
    writeFile(fixtures + QStringLiteral("/hash/a.bin"), QByteArray(4096, 'a'));
    writeFile(fixtures + QStringLiteral("/hash/b.bin"), QByteArray(4096, 'a'));
    writeFile(fixtures + QStringLiteral("/hash/c.bin"), QByteArray(4096, 'c'));
    writeImage(fixtures + QStringLiteral("/images/one.png"), QColor(40, 110, 200));
    writeImage(fixtures + QStringLiteral("/images/two.png"), QColor(200, 90, 40));
    for (const char *dir : {"Photos", "Music/Albums", "Old backups", "Projects"})
        QDir().mkpath(fixtures + QLatin1Char('/') + QLatin1String(dir));
    // What the results page shows after a scan: copies of pictures and of a
    // document, two folders with the same content, and files of their own.
    const QString scan = fixtures + QStringLiteral("/Photos");
    const QColor colours[] = {QColor(40, 110, 200), QColor(200, 90, 40), QColor(60, 170, 90), QColor(150, 70, 170)};
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("IMG_%1.png").arg(1040 + i);
        writeImage(scan + QStringLiteral("/2023/") + name, colours[i]);
        writeImage(scan + QStringLiteral("/Phone backup/") + name, colours[i]);
    }
    writeImage(scan + QStringLiteral("/Exports/IMG_1040 (1).png"), colours[0]);
    for (const char *album : {"/Trip/Day 1", "/Trip copy/Day 1"}) {
        writeFile(scan + QLatin1String(album) + QStringLiteral("/notes.txt"), QByteArray(2000, 'n'));
        writeFile(scan + QLatin1String(album) + QStringLiteral("/route.gpx"), QByteArray(6000, 'r'));
    }
    writeFile(scan + QStringLiteral("/Documents/report.pdf"), QByteArray(52000, 'p'));
    writeFile(scan + QStringLiteral("/Documents/report (copy).pdf"), QByteArray(52000, 'p'));
    for (int i = 0; i < 5; ++i)
        writeFile(scan + QStringLiteral("/Documents/letter %1.txt").arg(i + 1), QByteArray(300 + i, char('a' + i)));

    AppSettings &settings = AppSettings::instance();
    // Backed-up files, so that the restore list has rows.
    for (const char *name : {"Old backups/summer.jpg", "Old backups/invoice 2024.pdf"})
        writeFile(fixtures + QLatin1Char('/') + QLatin1String(name), QByteArray(900, 'b'));
    {
        BackupStore store(settings.backupRoot, settings.dataDirectory());
        store.moveToBackup({fixtures + QStringLiteral("/Old backups/summer.jpg"),
                            fixtures + QStringLiteral("/Old backups/invoice 2024.pdf")},
                           {});
    }
    Shooter shooter;
    shooter.folder = output;
    shooter.wholeScreen = screenOnly;
    // The three languages the design is drawn in, everything in both themes;
    // the others the main pages and dialogs in the light theme, where long
    // words show whether a text fits.
    struct Run {
        QString language;
        QString theme;
        bool everything;
    };
    QList<Run> runs;
    const QStringList drawnInBoth = {QStringLiteral("zh_CN"), QStringLiteral("en_US"), QStringLiteral("zh_TW")};
    for (const QString &language : drawnInBoth) {
        for (const char *theme : {"light", "dark"})
            runs.append({language, QLatin1String(theme), true});
    }
    for (const LanguageEntry &entry : languageTable()) {
        if (!drawnInBoth.contains(entry.code))
            runs.append({entry.code, QStringLiteral("light"), false});
    }
    for (const Run &run : runs) {
        settings.uiLanguage = run.language;
        settings.appTheme = run.theme;
        // A few rows in every state the table shows.
        settings.lastRoots = {fixtures + QStringLiteral("/Photos|1|0|1|0|1"),
                              fixtures + QStringLiteral("/Music/Albums|0|0|1|0|0"),
                              fixtures + QStringLiteral("/Old backups|1|1|0|0|0")};
        settings.excludeDirs = {fixtures + QStringLiteral("/Projects")};
        settings.save();
        applyUiLanguage(currentUiLanguage(), settings.uiLanguage);
        shooter.prefix = QStringLiteral("%1-%2").arg(run.language, run.theme);
        if (screenOnly) {
            const QSize size = QGuiApplication::primaryScreen()->size();
            shooter.prefix += QStringLiteral("-screen%1x%2").arg(size.width()).arg(size.height());
            shootScreen(shooter);
        } else {
            shootWindow(shooter, fixtures, run.everything);
        }
    }
    std::printf("%d pictures in %s\n", shooter.written, qPrintable(output));
    return shooter.failed == 0 ? 0 : 1;
}
