// Walks the real window as a user would: scans in any search mode, the
// marking commands, every removal method, backup, restore and the exports,
// with the real boxes and dialogs shown, grabbed into PNG files, printed and
// answered (Yes / OK). A developer tool for looking at the program; built
// here, never run by CTest. Run it under an X server of its own:
//
//   tests/support/run-under-xvfb.sh build/tests/kestro_userwalk
//       <folder[,folder...] | @stored-row;stored-row...> <output folder> <step...>
//
// Steps: scan:<mode> stopat:<mode>:<ms> review[:tag] auto:<keep rule> all
// invert mark:<g>:<f>:<0|1> ctx:<menu text> remove:<method>[:<backup>[:<folder>
// or -[:<link target>]]] backup restore[:<index>] copylist export:<format>:<path>
// quick:<format>:<path> log lang:<code> theme:<light|dark> check:<object>:<0|1>
// combo:<object>:<index> rm:<folder> sh:<command> shot[:name] clear.
// WALK_LANG and WALK_THEME choose the language and theme it starts in.
#include "app/advancedoptionsbox.h"
#include "app/batchactionrunner.h"
#include "app/exportactions.h"
#include "app/kestro.h"
#include "app/locationspage.h"
#include "app/resultspage.h"
#include "app/rulespage.h"
#include "app/searchmodetabs.h"
#include "app/thumbnailloader.h"
#include "dialogs/exportdialog.h"
#include "dialogs/fileremovaldialog.h"
#include "services/appsettings.h"
#include "services/language.h"
#include "services/theme.h"
#include "tests/support/tempdatadir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QAction>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QTreeView>
#include <QTreeWidget>
#include <QListView>
#include <QTabWidget>
#include <QTextEdit>
#include <QPlainTextEdit>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>

namespace {

// The step loop in main() writes these and answerModal() reads them later, from inside the event
// loop of the dialog that a step has opened. A step must therefore set its values before it
// clicks.
QString out;
int shots = 0;
// Progress dialogs already grabbed, shared by answerModal() and the onProgress hook so that
// whichever sees a dialog first takes its opening picture. The pointers are only compared, never
// followed.
std::set<QWidget *> seenProgress;
int removalMethod = 0;
bool backupFirst = false;
// Empty leaves the folder the dialog proposes, "-" clears the field, and anything else is typed
// in.
QString targetFolder;
int exportFormat = 0;
int restoreChoice = 0;
QString linkTarget;
QString exportPath;

void say(const QString &text)
{
    // Flushed at once, so that these lines stay in order with what the command of an sh step
    // prints.
    std::printf("%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

void settle()
{
    // Several rounds, as handling one event often posts the next; each ends early when nothing is
    // waiting, so the whole takes about 250 ms at most. Deferred deletions are sent explicitly
    // because processEvents() alone leaves objects released with deleteLater() at this same loop
    // level alive.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void shoot(QWidget *w, const QString &name)
{
    // The running number keeps the pictures in the order of the walk and lets a name come back
    // without overwriting: the third picture, named box, becomes 003-box.png.
    const QString file = QDir(out).filePath(QStringLiteral("%1-%2.png").arg(++shots, 3, 10, QLatin1Char('0')).arg(name));
    w->grab().save(file);
}

// Answers whatever modal box is up: grabs it, prints its text, presses Yes/OK.
void answerModal()
{
    // Runs on every tick of the timer in main() and deals with one window per call. A box that
    // opens another is followed up on the next tick.
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    // A progress dialog is never answered, only grabbed once, so that the work behind it goes on.
    // Cancelling is left to the onProgress hook. It has to be caught here, before the general
    // QDialog case at the end, which would reject it.
    if (auto *progress = qobject_cast<QProgressDialog *>(modal)) {
        if (seenProgress.insert(progress).second) {
            say(QStringLiteral("  [progress] ") + progress->labelText());
            shoot(progress, QStringLiteral("progress"));
        }
        return;
    }
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        say(QStringLiteral("  [box] ") + box->windowTitle() + QStringLiteral(" | ") + box->text());
        shoot(box, QStringLiteral("box"));
        // Yes comes first, then OK, then whatever button the box lists first, so that a box with
        // unusual buttons can't block the walk.
        QAbstractButton *yes = box->button(QMessageBox::Yes);
        if (!yes)
            yes = box->button(QMessageBox::Ok);
        if (!yes && !box->buttons().isEmpty())
            yes = box->buttons().first();
        if (yes)
            yes->click();
        return;
    }
    if (auto *removal = qobject_cast<FileRemovalDialog *>(modal)) {
        // The method is the button's id in the group, not its place on screen, and the group must
        // have a button with that id.
        removal->methodGroup->button(removalMethod)->setChecked(true);
        removal->backupCheck->setChecked(backupFirst);
        if (!targetFolder.isEmpty())
            removal->targetFolderEdit->setText(targetFolder == QLatin1String("-") ? QString() : targetFolder);
        if (!linkTarget.isEmpty())
            removal->linkTargetEdit->setText(linkTarget);
        // Lets the dialog react to the new choices before the picture is taken, so that it shows
        // what accept() will act on.
        settle();
        shoot(removal, QStringLiteral("removal"));
        say(QStringLiteral("  [removal dialog] method=%1 backup=%2").arg(removalMethod).arg(backupFirst));
        removal->accept();
        return;
    }
    if (auto *input = qobject_cast<QInputDialog *>(modal)) {
        say(QStringLiteral("  [input] ") + input->labelText() + QStringLiteral(" items=")
            + input->comboBoxItems().join(QStringLiteral(" || ")));
        // An index outside the list keeps the entry the dialog came up with; the line printed
        // below tells which one was really taken.
        if (restoreChoice >= 0 && restoreChoice < input->comboBoxItems().size())
            input->setTextValue(input->comboBoxItems().at(restoreChoice));
        say(QStringLiteral("  [input] chose ") + input->textValue());
        shoot(input, QStringLiteral("input"));
        input->accept();
        return;
    }
    if (auto *exporter = qobject_cast<ExportDialog *>(modal)) {
        exporter->formatGroup->button(exportFormat)->setChecked(true);
        settle();
        // Set only after the format and the events it raises, so that a change of format can't
        // replace the path.
        exporter->outputPathEdit->setText(exportPath);
        shoot(exporter, QStringLiteral("export"));
        say(QStringLiteral("  [export dialog] format=%1 path=%2").arg(exportFormat).arg(exportPath));
        exporter->accept();
        return;
    }
    // Must stay the last case: message, input and progress boxes are QDialogs too and would all
    // match here. A dialog with no case of its own is recorded with its class name and then
    // rejected, so that it changes nothing and the step can go on.
    if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        say(QStringLiteral("  [dialog] ") + dialog->metaObject()->className() + QStringLiteral(" ")
            + dialog->windowTitle());
        shoot(dialog, QStringLiteral("dialog"));
        dialog->reject();
    }
}

// Milliseconds after which scan() clicks the stop button, or -1 for no click. The stopat step sets
// it, and scan() puts it back to -1 on clicking, so that one scan gets one click.
int stopAfterMs = -1;

bool scan(Kestro &window, int mode)
{
    // Starts a scan in the given mode tab and turns the event loop by hand until it ends, since
    // main() never calls exec(). False means that the scan was still running after 120 seconds.
    window.findChild<RulesPage *>()->searchModeTabs()->setCurrentIndex(mode);
    window.onStartScan();
    QElapsedTimer waited;
    waited.start();
    bool shotProgress = false;
    while (window.isScanRunning() && waited.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // One picture from the middle of the scan; a scan that is over within 200 ms gets none.
        if (!shotProgress && waited.elapsed() > 200) {
            shoot(&window, QStringLiteral("scanning"));
            say(QStringLiteral("  scanning: ") + window.findChild<ResultsPage *>()->statusLabel()->toolTip());
            shotProgress = true;
        }
        // With stopat:1:500 the click comes on the first round after 500 ms, while the loop goes
        // on waiting for the scan to wind down.
        if (stopAfterMs >= 0 && waited.elapsed() > stopAfterMs) {
            say(QStringLiteral("  stop clicked; enabled=%1").arg(window.stopButton()->isEnabled()));
            window.stopButton()->click();
            stopAfterMs = -1;
            settle();
            shoot(&window, QStringLiteral("stopping"));
        }
    }
    settle();
    return !window.isScanRunning();
}

void dumpResult(Kestro &window)
{
    const KestroCore::ScanResult &r = window.scanResult();
    const auto &marks = window.checkStates();
    // All the texts go into one arg() call, which fills the places in a single pass. With chained
    // calls a "%1" inside a label or a folder name would be taken for a place to fill.
    say(QStringLiteral("  %1 groups; summary: %2; status: %3; skippedNames=%4 unreadable=%5")
                .arg(QString::number(r.groups.size()), window.findChild<ResultsPage *>()->summaryLabel()->text(),
                     window.findChild<ResultsPage *>()->statusLabel()->text(), QString::number(r.skippedNames),
                     r.unreadableFolders.join(QLatin1Char(','))));
    // The first line gives the full number of groups, but only the first 50 are listed. Marks are
    // looked up by the same group and file index as the result; where the marks are shorter, a
    // file is printed as not marked.
    for (int g = 0; g < r.groups.size() && g < 50; ++g) {
        say(QStringLiteral("   group %1").arg(g));
        for (int j = 0; j < r.groups[g].files.size(); ++j)
            say(QStringLiteral("     [%1] %2 size=%3")
                        .arg((g < marks.size() && j < marks[g].size() && marks[g][j]) ? QStringLiteral("x") : QStringLiteral(" "),
                             r.groups[g].files[j].path, QString::number(r.groups[g].files[j].size)));
    }
}

void review(Kestro &window, const QString &tag)
{
    // Takes pictures of each result view in turn: the list with its preview, the thumbnails, the
    // folder groups and the remaining files. It ends on the first tab in list view, where the
    // later steps expect to start.
    ResultsPage *page = window.findChild<ResultsPage *>();
    QAbstractItemModel *groups = page->groupTree()->model();
    if (groups->rowCount() > 0) {
        // Groups are the top rows and files their children, so the first file is row 0 below this
        // index. Expanding comes first, as a row in a closed group has no visible place.
        const QModelIndex first = groups->index(0, 0);
        page->groupTree()->expandAll();
        page->groupTree()->selectionModel()->select(groups->index(0, 0, first),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        page->groupTree()->setCurrentIndex(groups->index(0, 0, first));
    }
    settle();
    say(QStringLiteral("  preview: ") + page->findChild<QTextEdit *>(QStringLiteral("PreviewDetails"))->toPlainText().replace(QLatin1Char('\n'), QStringLiteral(" / ")));
    shoot(&window, tag + QStringLiteral("-list"));
    if (groups->rowCount() > 0) {
        // The menu is built for the middle of the first file's row but not shown, so it needs no
        // answer. It is only read for its entries, with "(off)" after the disabled ones, and
        // deleted at the end of the block.
        const QRect rect = page->groupTree()->visualRect(groups->index(0, 0, groups->index(0, 0)));
        std::unique_ptr<QMenu> menu(page->buildContextMenu(0, rect.center()));
        QStringList entries;
        for (QAction *a : menu->actions())
            entries << (a->isSeparator() ? QStringLiteral("--") : a->text() + (a->isEnabled() ? "" : "(off)"));
        say(QStringLiteral("  context menu: ") + entries.join(QStringLiteral(" | ")));
    }
    page->viewModeCombo()->setCurrentIndex(1);
    QElapsedTimer waited;
    waited.start();
    // Each round first lets the view handle its events, which may ask for more thumbnails, and
    // then waits for the loader. The 10 seconds are checked between rounds only, so a long wait
    // inside one round can exceed them.
    do {
        settle();
        page->thumbnailLoader()->waitForIdle();
    } while (page->thumbnailLoader()->queuedCount() > 0 && waited.elapsed() < 10000);
    // Brings the last finished thumbnails into the view before the picture is taken.
    settle();
    shoot(&window, tag + QStringLiteral("-thumbs"));
    page->viewModeCombo()->setCurrentIndex(0);
    page->resultTabs()->setCurrentIndex(1);
    settle();
    say(QStringLiteral("  folder groups: %1").arg(page->folderGroupTree()->topLevelItemCount()));
    shoot(&window, tag + QStringLiteral("-folders"));
    page->resultTabs()->setCurrentIndex(2);
    settle();
    say(QStringLiteral("  remaining rows: %1").arg(page->otherFilesTree()->model()->rowCount()));
    shoot(&window, tag + QStringLiteral("-remaining"));
    page->resultTabs()->setCurrentIndex(0);
}

void click(Kestro &window, int which)
{
    // Presses a batch button as a user would. When its handler opens a modal dialog with an event
    // loop of its own, click() returns only after answerModal() has closed that dialog, so the
    // code after the call sees the finished action. The enabled state is printed because a click
    // on a disabled button does nothing.
    QAbstractButton *b = window.findChild<ResultsPage *>()->batchButtons().at(which);
    say(QStringLiteral(" click '%1' enabled=%2").arg(b->text()).arg(b->isEnabled()));
    b->click();
    settle();
}

// Positions in ResultsPage::batchButtons(), from AutoSelect at 0 to Restore at 8. The order must
// match that list, or a step presses the wrong button.
enum Button { AutoSelect, SelectAll, Invert, Clear, Backup, Delete, CopyList, Export, Restore };

} // namespace

int main(int argc, char **argv)
{
    // At least one step is required besides the tree and the output folder.
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <tree> <output> <steps...>\n", argv[0]);
        return 2;
    }
    const QString tree = QString::fromLocal8Bit(argv[1]);
    out = QString::fromLocal8Bit(argv[2]);
    // Must come before the first AppSettings::instance() below, so that the settings are loaded
    // from and saved to the temporary home rather than the user's own. Being declared first, it
    // also outlives the application and the window.
    TempDataDir home;
    QApplication::setOrganizationName(QStringLiteral("Kestro"));
    QApplication::setApplicationName(QStringLiteral("Kestro"));
    QApplication app(argc, argv);
    ensureFusionStyle();
    // Windows come and go during the walk, and closing one must not ask the application to quit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QDir().mkpath(out);
    AppSettings &settings = AppSettings::instance();
    settings.uiLanguage = qEnvironmentVariable("WALK_LANG", QStringLiteral("zh_CN"));
    settings.appTheme = qEnvironmentVariable("WALK_THEME", QStringLiteral("light"));
    settings.skipScanConfirm = false;
    // With "@" the rows are put into the settings before the window exists, as if left by an
    // earlier run: "@/a;/b" stores the two rows /a and /b. Plain folders are added to the finished
    // window further down instead.
    if (tree.startsWith(QLatin1Char('@')))
        settings.lastRoots = tree.mid(1).split(QLatin1Char(';'));
    settings.save();
    // Done before the window is built, so that its texts are created in the chosen language.
    applyUiLanguage(currentUiLanguage(), settings.uiLanguage);

    Kestro window;
    // Questions that come through this hook are printed and answered No, unlike the message boxes,
    // where answerModal() presses Yes.
    window.askYesNo = [](const QString &t, const QString &x) {
        say(QStringLiteral("  [askYesNo] ") + t + QStringLiteral(" | ") + x);
        return false;
    };
    // An unset WALK_WIDTH, or one that is no number, reads as 0 and gives the default width of
    // 1400.
    window.resize(qEnvironmentVariableIntValue("WALK_WIDTH") > 0 ? qEnvironmentVariableIntValue("WALK_WIDTH") : 1400, 900);
    window.show();
    settle();
    // Fires in whichever event loop is turning, including the one of a modal dialog that holds up
    // the current step. That is how dialogs get answered while the code that opened them waits.
    // The interval also gives a dialog a moment to appear.
    QTimer modalTimer;
    modalTimer.setInterval(150);
    QObject::connect(&modalTimer, &QTimer::timeout, &answerModal);
    modalTimer.start();
    window.exportActions().setClipboardText = [](const QString &t) {
        say(QStringLiteral("  [clipboard] %1 chars; first line: %2").arg(t.size()).arg(t.section(QLatin1Char('\n'), 0, 0)));
        QApplication::clipboard()->setText(t);
    };
    // Stands in for the file chooser: the path from the step if there is one, else the name the
    // program suggests.
    window.exportActions().pickSaveFile = [](const QString &, const QString &name, const QString &) {
        return exportPath.isEmpty() ? name : exportPath;
    };
    window.exportActions().pickFolder = [](const QString &) { return exportPath; };

    // Called from within the batch work. It grabs each dialog when first seen and again at half
    // way, which is rounded down: of 5 files, at 2.
    window.findChild<BatchActionRunner *>()->onProgress = [](QProgressDialog &dialog, int done, int total) {
        if (seenProgress.insert(&dialog).second || done == total / 2) {
            // Lets the dialog paint its current text and bar before it is grabbed.
            QCoreApplication::processEvents();
            say(QStringLiteral("  [progress] %1 (%2/%3)").arg(dialog.labelText(), QString::number(done), QString::number(total)));
            shoot(&dialog, QStringLiteral("progress"));
        }
        // With WALK_CANCEL_HALF set, a run over 10 files is cancelled when 5 are done. The
        // wasCanceled() check keeps later calls from cancelling again.
        if (qEnvironmentVariableIsSet("WALK_CANCEL_HALF") && done >= total / 2 && !dialog.wasCanceled()) {
            say(QStringLiteral("  [progress] cancel at %1/%2").arg(done).arg(total));
            dialog.cancel();
        }
    };
    // Commas separate the folders here, so a folder with a comma in its name needs the "@" form.
    for (const QString &root : tree.startsWith(QLatin1Char('@')) ? QStringList() : tree.split(QLatin1Char(',')))
        window.findChild<LocationsPage *>()->addScanLocation(root);

    // Steps run strictly in the order given, in one window, and each finds the marks, results and
    // settings that the one before it left.
    for (int i = 3; i < argc; ++i) {
        const QString step = QString::fromLocal8Bit(argv[i]);
        // The time of a step is printed when the next one begins, with its closing settle()
        // included; the last step therefore gets none.
        static QElapsedTimer stepClock;
        if (stepClock.isValid())
            say(QStringLiteral("   (%1 ms)").arg(stepClock.elapsed()));
        stepClock.start();
        say(QStringLiteral("== ") + step);
        // A missing part reads as an empty text or 0 where value() is used, so a bare "scan" runs
        // mode 0. Paths that come last are joined again with ":", as the split cuts them too. A
        // verb that matches no branch does nothing.
        const QStringList parts = step.split(QLatin1Char(':'));
        const QString verb = parts[0];
        if (verb == QLatin1String("stopat")) {
            stopAfterMs = parts.value(2).toInt();
            if (!scan(window, parts.value(1).toInt()))
                say(QStringLiteral("  SCAN DID NOT END"));
            shoot(&window, QStringLiteral("stopped"));
            say(QStringLiteral("  after stop: ") + window.findChild<ResultsPage *>()->statusLabel()->toolTip());
            say(QStringLiteral("  groups %1, summary %2").arg(QString::number(window.scanResult().groups.size()), window.findChild<ResultsPage *>()->summaryLabel()->text()));
        } else if (verb == QLatin1String("scan")) {
            if (!scan(window, parts.value(1).toInt()))
                say(QStringLiteral("  SCAN DID NOT END"));
            dumpResult(window);
        } else if (verb == QLatin1String("review")) {
            review(window, parts.value(1, QStringLiteral("review")));
        } else if (verb == QLatin1String("auto")) {
            QComboBox *rule = window.findChild<LocationsPage *>()->advancedOptions()->keepRuleCombo();
            // The number is the rule stored as the entry's data, not its row. If no entry holds
            // it, findData() gives -1 and the box is left with no choice.
            rule->setCurrentIndex(rule->findData(parts.value(1).toInt()));
            click(window, AutoSelect);
            dumpResult(window);
        } else if (verb == QLatin1String("all")) {
            click(window, SelectAll);
            dumpResult(window);
        } else if (verb == QLatin1String("invert")) {
            click(window, Invert);
            dumpResult(window);
        } else if (verb == QLatin1String("mark")) { // mark:g:f:0/1
            // All three numbers are required here, as the parts are read directly. mark:0:1:1
            // marks the second file of the first group.
            window.findChild<ResultsPage *>()->setChecked({parts[1].toInt(), parts[2].toInt()}, parts[3].toInt() != 0);
        } else if (verb == QLatin1String("remove")) { // remove:method[:backup[:folder]]
            removalMethod = parts.value(1).toInt();
            backupFirst = parts.value(2).toInt() != 0;
            targetFolder = parts.value(3);
            // Takes all that is left, colons included, while the folder before it can't contain
            // one. In remove:3:0:-:/a:b the method is 3, there is no backup, the folder field is
            // cleared and the link target is /a:b.
            linkTarget = parts.mid(4).join(QLatin1Char(':'));
            click(window, Delete);
        } else if (verb == QLatin1String("backup")) {
            click(window, Backup);
        } else if (verb == QLatin1String("restore")) {
            restoreChoice = parts.value(1).toInt();
            click(window, Restore);
        } else if (verb == QLatin1String("copylist")) {
            click(window, CopyList);
        } else if (verb == QLatin1String("export")) { // export:format:path
            exportFormat = parts.value(1).toInt();
            exportPath = parts.mid(2).join(QLatin1Char(':'));
            click(window, Export);
        } else if (verb == QLatin1String("quick")) {
            exportPath = parts.mid(2).join(QLatin1Char(':'));
            window.onQuickExport(parts.value(1).toInt());
            settle();
        } else if (verb == QLatin1String("sh")) {
            // The walk and its window stand still until the command ends. The number is the raw
            // status from system(), so on Linux an exit code of 1 is printed as 256.
            say(QStringLiteral("  sh rc=%1").arg(std::system(parts.mid(1).join(QLatin1Char(':')).toLocal8Bit().constData())));
        } else if (verb == QLatin1String("rm")) {
            QDir(parts.mid(1).join(QLatin1Char(':'))).removeRecursively();
        } else if (verb == QLatin1String("log")) {
            std::unique_ptr<QDialog> viewer(window.createLogViewer());
            viewer->resize(900, 500);
            // Shown without exec(), so the step goes on at once and reads the log itself. The two
            // loops cover both kinds of text widget, as neither class derives from the other.
            viewer->show();
            settle();
            for (auto *e : viewer->findChildren<QPlainTextEdit *>())
                say(QStringLiteral("  [log]\n") + e->toPlainText());
            for (auto *e : viewer->findChildren<QTextEdit *>())
                say(QStringLiteral("  [log]\n") + e->toPlainText());
            shoot(viewer.get(), QStringLiteral("log"));
        } else if (verb == QLatin1String("shot")) {
            shoot(&window, parts.value(1, QStringLiteral("window")));
        } else if (verb == QLatin1String("lang")) {
            // Triggers the window's own checkable action that carries this language code, so the
            // change takes the same way as a choice in the menu. A code that no action carries
            // changes nothing.
            for (QAction *a : window.findChildren<QAction *>())
                if (a->isCheckable() && a->data().toString() == parts.value(1))
                    a->trigger();
            settle();
            shoot(&window, QStringLiteral("lang"));
        } else if (verb == QLatin1String("theme")) {
            AppSettings::instance().appTheme = parts.value(1);
            applyTheme(parts.value(1));
            settle();
            shoot(&window, QStringLiteral("theme"));
        } else if (verb == QLatin1String("stop")) {
            window.findChild<RulesPage *>()->searchModeTabs()->setCurrentIndex(parts.value(1).toInt());
            window.onStartScan();
            // Only one round of events lies between start and stop, which tests stopping a scan
            // that has hardly begun. It calls the window directly, where stopat clicks the button
            // after a set time.
            QCoreApplication::processEvents();
            window.onStopScan();
            QElapsedTimer waited;
            waited.start();
            while (window.isScanRunning() && waited.elapsed() < 60000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            settle();
            shoot(&window, QStringLiteral("stopped"));
            dumpResult(window);
        } else if (verb == QLatin1String("ctx")) { // ctx:<text of entry> on the first two files of group 0
            ResultsPage *page = window.findChild<ResultsPage *>();
            QAbstractItemModel *groups = page->groupTree()->model();
            const QModelIndex first = groups->index(0, 0);
            page->groupTree()->expandAll();
            QItemSelection both;
            // From the first column of the first file to the last column of the second, so that
            // the menu is built for a selection of two files.
            both.select(groups->index(0, 0, first), groups->index(1, groups->columnCount() - 1, first));
            page->groupTree()->selectionModel()->select(both, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            settle();
            const QRect rect = page->groupTree()->visualRect(groups->index(0, 1, first));
            std::unique_ptr<QMenu> menu(page->buildContextMenu(0, rect.center()));
            // Part of an entry's text is enough, so every entry that contains it is triggered, one
            // after another.
            for (QAction *a : menu->actions())
                if (a->text().contains(parts.value(1))) {
                    say(QStringLiteral("  trigger ") + a->text() + (a->isEnabled() ? "" : " (disabled)"));
                    a->trigger();
                }
            settle();
            dumpResult(window);
        } else if (verb == QLatin1String("check")) {
            // Finds the button by its object name. A name that isn't there is printed, as the step
            // would otherwise seem to have worked.
            if (auto *box = window.findChild<QAbstractButton *>(parts.value(1)))
                box->setChecked(parts.value(2).toInt() != 0);
            else
                say(QStringLiteral("  no ") + parts.value(1));
        } else if (verb == QLatin1String("combo")) {
            if (auto *box = window.findChild<QComboBox *>(parts.value(1))) {
                box->setCurrentIndex(parts.value(2).toInt());
                say(QStringLiteral("  combo ") + box->currentText());
            }
        } else if (verb == QLatin1String("startscan")) { // and leave it running
            window.findChild<RulesPage *>()->searchModeTabs()->setCurrentIndex(parts.value(1).toInt());
            window.onStartScan();
            QElapsedTimer waited;
            waited.start();
            // The third part is how many milliseconds to let the scan run before the next step
            // begins. That step then acts on a window that is still scanning, unless the scan has
            // already ended.
            while (waited.elapsed() < parts.value(2).toInt())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            say(QStringLiteral("  running=%1 status=%2").arg(window.isScanRunning()).arg(window.findChild<ResultsPage *>()->statusLabel()->toolTip()));
        } else if (verb == QLatin1String("open")) { // open:<g>:<f>: open file, folder, copy path
            ResultsPage *page = window.findChild<ResultsPage *>();
            // The hooks print instead of opening or copying anything, and they stay in place for
            // the rest of the walk. open:0:1 selects the second file of the first group and runs
            // all three actions on it.
            page->prompts.openUrl = [](const QUrl &url) {
                say(QStringLiteral("  [open] ") + url.toString() + QStringLiteral(" -> ") + url.toLocalFile());
            };
            page->prompts.copyToClipboard = [](const QString &text) { say(QStringLiteral("  [copy] ") + text); };
            QAbstractItemModel *groups = page->groupTree()->model();
            const QModelIndex group = groups->index(parts.value(1).toInt(), 0);
            page->groupTree()->expandAll();
            page->groupTree()->selectionModel()->select(groups->index(parts.value(2).toInt(), 0, group),
                                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            settle();
            page->onOpenSelectedFile();
            page->onOpenSelectedFolder();
            page->onCopySelectedPath();
        } else if (verb == QLatin1String("clear")) {
            click(window, Clear);
        }
        // Every step ends with its events handled, so that the next one starts from a quiet
        // window.
        settle();
    }
    // The exit code says nothing about the steps; their outcome is in the printed lines and the
    // pictures.
    return 0;
}
