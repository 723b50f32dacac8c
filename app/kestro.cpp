/*
 * Sets up the program's main window and governs its life, from the first widget to the last log
 * entry. The constructor builds the stores and replaceable prompts first, then the pages, menus
 * and tray, and starts the scan thread last, so the receivers of the worker's signals exist before
 * a scan can report. Step changes pass through one method that keeps the page stack, sidebar and
 * status hint in agreement. Ways out meet in a shared quit flag, which close events read to tell a
 * real exit from hiding to the tray.
 */
#include "app/kestro.h"

#include "app/batchactionrunner.h"
#include "app/locationspage.h"
#include "app/resultspage.h"
#include "app/scanrun.h"
#include "app/rulespage.h"
#include "app/threadshutdown.h"
#include "app/wheelguard.h"
#include "app/wizardsidebar.h"
#include "dialogs/hashtooldialog.h"
#include "dialogs/optionsdialog.h"
#include "services/appsettings.h"
#include "services/backupstore.h"
#include "services/language.h"
#include "services/theme.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QCheckBox>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QUrl>

#include <algorithm>

namespace {

// How long teardown waits for a scan to notice its cancel flag.
constexpr unsigned long kScanThreadStopMs = 3000;

// The window's size, and its smallest, on a screen with room for them.
constexpr QSize kWindowSize(1280, 800);

// A page that scrolls once the window is smaller than the page needs, so
// that nothing of it is cut on a small screen.
QScrollArea *scrollingPage(QWidget *page)
{
    // Created without a parent: the scroll area takes ownership of the page, and the caller has to
    // put the returned area into a container that owns it. With a resizable widget the page
    // stretches to the viewport and scrolls only below its minimum size.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("WizardPageScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    return scroll;
}

// A language's entry of the language menu: its own name with a mnemonic,
// the letter marked in a Latin name, put after the others.
QString languageMenuText(const LanguageEntry &entry)
{
    // Built once and shared by later calls. The letters differ from one another, so each picks a
    // single entry; a code absent from the table yields a null QChar and its name goes out without
    // a mnemonic.
    static const QHash<QString, QChar> letters = {
        { QStringLiteral("zh_TW"), QLatin1Char('T') }, { QStringLiteral("zh_CN"), QLatin1Char('S') },
        { QStringLiteral("en_US"), QLatin1Char('E') }, { QStringLiteral("de_DE"), QLatin1Char('D') },
        { QStringLiteral("ja_JP"), QLatin1Char('J') }, { QStringLiteral("fr_FR"), QLatin1Char('F') },
        { QStringLiteral("es_ES"), QLatin1Char('O') }, { QStringLiteral("pt_BR"), QLatin1Char('P') },
        { QStringLiteral("ko_KR"), QLatin1Char('K') }, { QStringLiteral("it_IT"), QLatin1Char('I') },
        { QStringLiteral("nl_NL"), QLatin1Char('N') },
    };
    const QChar letter = letters.value(entry.code);
    if (letter.isNull())
        return entry.nativeName;
    // The search ignores case so that a letter inside the word counts too: with the letter O, a
    // name spelled Español becomes Españ&ol, since E already belongs to another entry.
    const qsizetype at = entry.nativeName.indexOf(letter, 0, Qt::CaseInsensitive);
    if (at >= 0)
        return QString(entry.nativeName).insert(at, QLatin1Char('&'));
    // Reached when the name does not contain its letter, as with names in other scripts: 한국어 with
    // K becomes "한국어 (&K)".
    return QStringLiteral("%1 (&%2)").arg(entry.nativeName, letter);
}

} // namespace

QIcon makeAppIcon()
{
    return QIcon(QStringLiteral(":/resources/app.svg"));
}

// Returns a reference to a function-local static, so a caller can assign another probe. setupTray
// asks it once while the window is constructed; replacing it afterwards does not affect that
// window.
std::function<bool()> &systemTrayAvailable()
{
    static std::function<bool()> available = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    return available;
}

Kestro::Kestro()
    : QMainWindow(nullptr)
{
    // The worker's signals are delivered from the scan thread through queued connections, which
    // need their argument types known to the meta-object system. Registration therefore comes
    // before the connections below.
    KestroCore::registerScanMetaTypes();
    installWheelGuard();

    AppSettings &settings = AppSettings::instance();
    backupStore = std::make_unique<BackupStore>(settings.backupRoot, settings.dataDirectory());
    operationLog = std::make_unique<OperationLog>(QDir(settings.dataDirectory()).filePath(QStringLiteral("ops.log.enc")),
                                                  settings.logKeyLabel);
    // The runner is given references to both objects, so they have to be created before it.
    batchRunner = new BatchActionRunner(this, *backupStore, *operationLog);

    // The prompts get their defaults before buildUi, so no slot connected there can meet an empty
    // std::function. Yes is the default button here, so Enter accepts, while Escape counts as No.
    askYesNo = [this](const QString &title, const QString &text) {
        return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            == QMessageBox::Yes;
    };
    startDetached = [](const QString &program, const QStringList &arguments) {
        return QProcess::startDetached(program, arguments, QString());
    };
    quitApplication = [] { QCoreApplication::quit(); };
    showWarning = [this](const QString &title, const QString &text) { QMessageBox::warning(this, title, text); };
    // Reads trayIcon when called, not when assigned: setupTray runs later and may leave it null,
    // in which case there is no balloon.
    showTrayMessage = [this](const QString &title, const QString &text) {
        if (trayIcon)
            trayIcon->showMessage(title, text, QSystemTrayIcon::Information, 2500);
    };
    askScanConfirmation = [this](const QString &title, const QString &text, bool *dontAskAgain) {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, this);
        QPushButton *start = box.addButton(trText("开始扫描"), QMessageBox::AcceptRole);
        box.addButton(trText("取消"), QMessageBox::RejectRole);
        box.setDefaultButton(start);
        // The box takes ownership of the check box and lives on the stack, so the tick must be
        // read before this function returns.
        auto *check = new QCheckBox(trText("不再显示此确认"));
        box.setCheckBox(check);
        box.exec();
        // Reported whichever button closed the box, so the caller also sees a tick made before
        // cancelling.
        if (dontAskAgain)
            *dontAskAgain = check->isChecked();
        return box.clickedButton() == start;
    };

    buildUi();
    setupTray();

    // One long-lived thread serves every scan; the worker goes with it. Its
    // three signals are connected here and nowhere else.
    scanThread = new QThread(this);
    // Deliberately without a parent, because moveToThread refuses an object that has one. The
    // deleteLater connected to the thread's finished signal disposes of it instead.
    scanWorker = new KestroCore::ScanWorker;
    scanWorker->moveToThread(scanThread);
    connect(scanThread, &QThread::finished, scanWorker, &QObject::deleteLater);
    connect(scanWorker, &KestroCore::ScanWorker::progress, this, &Kestro::onScanProgress);
    connect(scanWorker, &KestroCore::ScanWorker::finished, this, &Kestro::onScanFinished);
    connect(scanWorker, &KestroCore::ScanWorker::failed, this, &Kestro::onScanFailed);
    scanThread->start(QThread::InheritPriority);

    operationLog->append(QStringLiteral("app_start"), QStringLiteral("Kestro started"));
}

// Teardown goes from the scan outwards: raise the cancel flag, deal with the thread, then release
// the log and the backup store.
Kestro::~Kestro()
{
    // The cancel flag, not the worker's slot: the slot would wait behind the
    // running scan in the thread's queue.
    if (scanWorker)
        scanWorker->cancelRequested.exchange(true);
    stopOrDetachThread(scanThread, kScanThreadStopMs);
    // Both are released before the base class deletes the child widgets, so no child's destructor
    // may reach them through this window.
    operationLog.reset();
    backupStore.reset();
}

void Kestro::buildUi()
{
    AppSettings &settings = AppSettings::instance();
    applyTheme(settings.appTheme);
    setWindowIcon(makeAppIcon());
    setWindowTitle(trText("文件查重 - Kestro"));
    fitToScreen();

    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    wizardSidebar = new WizardSidebar(central);
    connect(wizardSidebar, &WizardSidebar::stepRequested, this, &Kestro::goToStep);
    connect(wizardSidebar->startButton(), &QPushButton::clicked, this, &Kestro::onStartScan);
    connect(wizardSidebar->stopButton(), &QPushButton::clicked, this, &Kestro::onStopScan);
    layout->addWidget(wizardSidebar, 0);

    // The order of the addWidget calls below defines the step numbers: 0 locations, 1 rules, 2
    // results. goToStep and the results constant in setSetupLocked rely on it, so a page inserted
    // earlier shifts both.
    wizardPages = new QStackedWidget(central);
    wizardPages->setObjectName(QStringLiteral("WizardPages"));
    locations = new LocationsPage;
    connect(locations, &LocationsPage::backupRootPicked, this,
            [this](const QString &folder) { backupStore->setRoot(folder); });
    wizardPages->addWidget(scrollingPage(makeWizardPage(locations, trText("选择一个路径开始查重"),
                                                        trText("① 选择位置 → ② 匹配规则 → ③ 预览并清理"))));
    rules = new RulesPage;
    wizardPages->addWidget(
        scrollingPage(makeWizardPage(rules, trText("配置匹配规则"), trText("选好后点击左侧「开始扫描」"))));
    results = new ResultsPage;
    wizardPages->addWidget(scrollingPage(makeWizardPage(results, trText("预览重复项并清理"),
                                                        trText("勾选要移除的副本，建议先备份再删除"))));
    connectResultsPage();
    layout->addWidget(wizardPages, 1);
    setCentralWidget(central);

    statusBar()->showMessage(trText("%1 · 本地运行 · 零广告 · 图片哈希: %2")
                                 .arg(settings.portable ? trText("便携模式") : trText("标准模式"), imageHashBackendName()));

    // A permanent widget: the menus' status tips replace temporary messages.
    stepHintLabel = new QLabel(statusBar());
    stepHintLabel->setObjectName(QStringLiteral("StepHintLabel"));
    statusBar()->addPermanentWidget(stepHintLabel);

    buildMenus();
    // Comes last because it uses the page stack, the sidebar and the hint label created above.
    goToStep(0);
}

void Kestro::buildMenus()
{
    // Mnemonics only, no shortcuts: Alt and a letter open a menu, a letter
    // picks its entry.
    QMenu *fileMenu = menuBar()->addMenu(trText("文件(&F)"));
    connect(fileMenu->addAction(trText("查看操作日志(&L)")), &QAction::triggered, this, &Kestro::onViewLogs);
    connect(fileMenu->addAction(trText("打开数据目录(&D)")), &QAction::triggered, this, &Kestro::onOpenDataFolder);
    fileMenu->addSeparator();
    connect(fileMenu->addAction(trText("一键退出(&X)")), &QAction::triggered, this, &Kestro::onQuitFully);

    QMenu *toolsMenu = menuBar()->addMenu(trText("工具(&T)"));
    connect(toolsMenu->addAction(trText("哈希值工具(&H)")), &QAction::triggered, this, &Kestro::onOpenHashTool);
    toolsMenu->addSeparator();
    connect(toolsMenu->addAction(trText("选项(&O)…")), &QAction::triggered, this, &Kestro::onOpenOptions);

    QMenu *languageMenu = menuBar()->addMenu(trText("语言(&L)"));
    languageGroup = new QActionGroup(this);
    languageGroup->setExclusive(true);
    // Normalized so that a stored variant of a code still matches its table entry and gets the
    // check mark.
    const QString current = normalizeLanguage(AppSettings::instance().uiLanguage);
    for (const LanguageEntry &entry : languageTable()) {
        QAction *action = languageMenu->addAction(languageMenuText(entry));
        action->setCheckable(true);
        // The code stored here is what onUiLanguageActionTriggered reads back; the visible text
        // carries a mnemonic and can't serve as a key.
        action->setData(entry.code);
        action->setChecked(entry.code == current);
        languageGroup->addAction(action);
    }
    // The group's triggered signal reports user picks, not the setChecked calls above. It also
    // fires for the entry already checked, which the slot filters out.
    connect(languageGroup, &QActionGroup::triggered, this, &Kestro::onUiLanguageActionTriggered);

    QMenu *helpMenu = menuBar()->addMenu(trText("帮助(&H)"));
    connect(helpMenu->addAction(trText("关于 Kestro(&A)")), &QAction::triggered, this, &Kestro::onAbout);
}

void Kestro::setupTray()
{
    // Returning here leaves trayIcon null, the state that closeEvent, quitForGood and the balloon
    // test for. The setting is read only at construction, so switching it later neither adds nor
    // removes this window's icon.
    if (!systemTrayAvailable()() || !AppSettings::instance().trayEnabled)
        return;
    trayIcon = new QSystemTrayIcon(this);
    trayIcon->setIcon(makeAppIcon());
    trayIcon->setToolTip(trText("Kestro 文件查重"));
    // Parented to the window because setContextMenu does not take ownership of the menu.
    auto *menu = new QMenu(this);
    connect(menu->addAction(trText("显示主窗口")), &QAction::triggered, this, &Kestro::showAndActivate);
    connect(menu->addAction(trText("一键完整退出")), &QAction::triggered, this, &Kestro::onQuitFully);
    trayIcon->setContextMenu(menu);
    connect(trayIcon, &QSystemTrayIcon::activated, this, &Kestro::onTrayActivated);
    trayIcon->show();
}

void Kestro::showAndActivate()
{
    showNormal();
    activateWindow();
}

// The quit closes every window: once quitting, the close goes through as it
// is, or the balloon it would show keeps the toolkit running.
void Kestro::closeEvent(QCloseEvent *event)
{
    if (quitting) {
        event->accept();
        return;
    }
    // Hiding needs a visible tray icon, or the user would have no way back to the window.
    // closeToTray is read on each close, so a changed option counts at once.
    if (trayIcon && trayIcon->isVisible() && AppSettings::instance().closeToTray) {
        hide();
        showTrayMessage(QStringLiteral("Kestro"), trText("程序仍在托盘运行。可通过托盘菜单一键完整退出。"));
        event->ignore();
        return;
    }
    // Sets quitting before the quit is requested, so a close event sent by that quit takes the
    // first branch and is accepted without a second log entry.
    onQuitFully();
    event->accept();
}

// The available geometry of the screen the window is on, less the frame the
// window manager draws round it (known once the window has been shown).
void Kestro::fitToScreen()
{
    QSize room = kWindowSize;
    if (const QScreen *onScreen = screen())
        room = onScreen->availableGeometry().size() - (frameGeometry().size() - geometry().size());
    // Takes the smaller value per dimension. With 1366 x 728 available and a frame of 16 x 39, the
    // room is 1350 x 689, so the minimum becomes 1280 x 689.
    const QSize smallest = kWindowSize.boundedTo(room);
    setMinimumSize(smallest);
    // A window not yet shown opens at the minimum size. One already visible shrinks only if it
    // overflows the room, so a size the user chose survives when it fits.
    if (!isVisible())
        resize(smallest);
    else if (width() > room.width() || height() > room.height())
        resize(size().boundedTo(room));
}

void Kestro::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Spontaneous events come from the window system, such as a restore from minimized, and need
    // no new fit. The program's own shows, including a return from the tray, pass through here.
    if (!event->spontaneous()) {
        fitToScreen();
        // The window manager tells the frame only once it has mapped the
        // window, and another screen has other room.
        QTimer::singleShot(0, this, &Kestro::fitToScreen);
        // The native handle exists once the window is being shown. Repeated shows reach this line
        // again, and the unique connection keeps one screen change from running the fit several
        // times.
        if (QWindow *handle = windowHandle())
            connect(handle, &QWindow::screenChanged, this, &Kestro::fitToScreen, Qt::UniqueConnection);
    }
    applyTitleBarTheme(this, AppSettings::instance().appTheme == QLatin1String("dark"));
}

void Kestro::onAbout()
{
    QMessageBox box(this);
    box.setWindowTitle(trText("关于 Kestro"));
    const QPixmap icon = makeAppIcon().pixmap(96, 96);
    if (!icon.isNull())
        box.setIconPixmap(icon);
    box.setText(trText("<h3>Kestro 文件查重</h3>"));
    const QString mode = AppSettings::instance().dataModeText();
    // Paragraphs of texts the catalogues already hold, escaped one by one.
    const QStringList paragraphs = {
        trText("版本") + QLatin1Char(' ') + QCoreApplication::applicationVersion(),
        mode,
        trText("图片哈希后端：") + imageHashBackendName(),
        trText("产品准则：轻量专一、零广告、无后台驻留、文件不出本机。"),
        trText("扫描、哈希与图片比对全部本地完成，不会上传磁盘文件。"),
    };
    QString informative;
    // Escaping comes before wrapping, so a character such as & or < in a text is displayed and
    // cannot break the markup.
    for (const QString &paragraph : paragraphs)
        informative += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
    box.setInformativeText(informative);
    box.exec();
}

void Kestro::onOpenHashTool()
{
    auto *dialog = new HashToolDialog(this);
    // No pointer to the dialog is kept, so it deletes itself on closing; otherwise closed dialogs
    // would pile up as children until the window goes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void Kestro::onOpenOptions()
{
    auto *dialog = new OptionsDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &OptionsDialog::themeChanged, this, &Kestro::onThemeChanged);
    dialog->show();
}

void Kestro::onThemeChanged()
{
    applyTheme(AppSettings::instance().appTheme);
}

void Kestro::onUiLanguageActionTriggered(QAction *action)
{
    if (!action)
        return;
    AppSettings &settings = AppSettings::instance();
    const QString requested = normalizeLanguage(action->data().toString());
    // Both sides are normalized, so picking the current language neither saves nor asks for a
    // restart.
    if (requested == normalizeLanguage(settings.uiLanguage))
        return;
    // Saved before the restart question: a new instance reads its language from the settings, and
    // a user who declines still gets it at the next start.
    settings.uiLanguage = requested;
    settings.save();
    applyUiLanguage(currentUiLanguage(), requested);
    onUiLanguageChanged();
}

void Kestro::onUiLanguageChanged()
{
    if (!askYesNo(trText("界面语言"), trText("语言已保存。是否立即重启 Kestro 以应用新语言？")))
        return;
    // The first argument is the program's own path, which startDetached takes separately. Dropping
    // it hands only the user's arguments to the new instance.
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    // Quitting without a new instance would leave the user with no program.
    if (!startDetached(QCoreApplication::applicationFilePath(), arguments)) {
        showWarning(trText("界面语言"), trText("无法重新启动 Kestro。新语言已保存，下次启动时生效。"));
        return;
    }
    // The new instance writes its own start; this one leaves without a quit entry.
    quitForGood();
}

void Kestro::onOpenDataFolder()
{
    const QString folder = AppSettings::instance().dataDirectory();
    // Creates the folder and missing parents, and also succeeds when it already exists, so the
    // file manager has something to open.
    QDir().mkpath(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void Kestro::onQuitFully()
{
    // Keeps the log to one quit entry when a second request arrives while the program is already
    // leaving.
    if (!quitting)
        operationLog->append(QStringLiteral("app_quit"), QStringLiteral("user quit"));
    quitForGood();
}

void Kestro::quitForGood()
{
    // Must be set before quitApplication, whose close events would otherwise be ignored in favour
    // of the tray and stop the exit.
    quitting = true;
    if (trayIcon)
        trayIcon->hide();
    quitApplication();
}

void Kestro::onTrayActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Other reasons, such as the right click that opens the context menu, do not raise the window.
    // A platform reporting both a click and a double click merely activates it twice.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
        showAndActivate();
}

void Kestro::goToStep(int index)
{
    // The lower bound of 0 keeps clamp's range valid even for an empty stack. With three pages,
    // index 5 goes to 2 and -1 to 0.
    const int last = std::max(wizardPages->count() - 1, 0);
    const int i = std::clamp(index, 0, last);
    wizardPages->setCurrentIndex(i);
    wizardSidebar->setActiveStep(i);
    const QString hint = WizardSidebar::stepHint(i);
    // A step without a hint leaves the previous hint and any temporary message standing.
    if (!hint.isEmpty()) {
        stepHintLabel->setText(hint);
        statusBar()->clearMessage();
    }
}

QString Kestro::currentModeName() const
{
    return rules->currentModeName();
}

void Kestro::collectCriteriaAndFilters(KestroCore::DuplicateCriteria &criteria, KestroCore::SearchFilter &filter) const
{
    rules->collectCriteriaAndFilters(criteria, filter);
}

void Kestro::setSetupLocked(bool locked)
{
    // Index of the page added third in buildUi; change the two together.
    constexpr int kResultsStep = 2;
    locations->setLocked(locked);
    for (int i = 0; i < wizardPages->count(); ++i) {
        // The stack holds the scroll areas, and disabling one disables the whole page inside it.
        // The results page is skipped so it stays usable during a scan.
        if (i != kResultsStep)
            wizardPages->widget(i)->setEnabled(!locked);
    }
    wizardSidebar->setStepsEnabled(!locked, kResultsStep);
}

QPushButton *Kestro::startButton() const
{
    return wizardSidebar->startButton();
}

QPushButton *Kestro::stopButton() const
{
    return wizardSidebar->stopButton();
}
