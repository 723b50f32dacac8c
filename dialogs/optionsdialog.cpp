/*
 * Shows the program's settings on a general, a theme and an about page, chosen from a list at the
 * left. There is no OK or Cancel: each control starts from m_settings, and its slot writes a
 * change back and saves at once. The pages set their initial states before connecting signals, so
 * opening the dialog saves nothing. Message boxes, the tray query and the cache deletion go
 * through replaceable function objects, so the slots can run without native dialogs.
 */
#include "dialogs/optionsdialog.h"

#include "core/imagefeaturecache.h"
#include "services/appsettings.h"
#include "services/language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSystemTrayIcon>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The object name lets a style sheet or findChild() address the label.
QLabel *namedLabel(const QString &text, const char *objectName, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    return label;
}

// Shared by the general and theme pages for equal margins; the about page sets the same margins
// itself.
QVBoxLayout *pageLayout(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    return layout;
}

// Plain literals that buildAboutPage puts into HTML without escaping, so an entry must not hold
// markup characters such as < or &.
struct Library {
    const char *name;
    const char *licence;
    const char *site;
};

// What the program is built on, as the About page credits it.
const Library kLibraries[] = {
    {"Qt 6", "LGPL-3.0", "https://www.qt.io/"},
    {"OpenCV", "Apache-2.0", "https://opencv.org/"},
    {"TagLib", "LGPL-2.1 / MPL-1.1", "https://taglib.org/"},
    {"MediaInfoLib", "BSD-2-Clause", "https://mediaarea.net/MediaInfo"},
    {"BLAKE3", "CC0-1.0 / Apache-2.0", "https://github.com/BLAKE3-team/BLAKE3"},
    {"Exiv2", "GPL-2.0-or-later", "https://exiv2.org/"},
    {"OpenSSL", "Apache-2.0", "https://www.openssl.org/"},
};

} // namespace

// Static, unlike the other hooks: the constructor already asks it while building the general page,
// before a caller could replace a member of the new object.
std::function<bool()> OptionsDialog::systemTrayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };

// Works on the application-wide settings; the other constructor lets a caller pass its own.
OptionsDialog::OptionsDialog(QWidget *parent)
    : OptionsDialog(AppSettings::instance(), parent)
{
}

OptionsDialog::OptionsDialog(AppSettings &settings, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
{
    // These hooks are assigned before the pages are built, and a replacement must be set after
    // construction or it would be overwritten here. No is the default button, and any answer but
    // Yes counts as no.
    askYesNo = [this](const QString &title, const QString &text) {
        return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    };
    inform = [this](const QString &title, const QString &text) { QMessageBox::information(this, title, text); };
    warn = [this](const QString &title, const QString &text) { QMessageBox::warning(this, title, text); };
    // Reads the data directory when called, not when the dialog is built.
    clearImageCache = [this] { return KestroCore::clearImageFeatureCache(m_settings.dataDirectory()); };

    setWindowTitle(trText("选项 - Kestro"));
    resize(760, 560);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    outer->addLayout(row, 1);

    navList = new QListWidget(this);
    navList->setObjectName(QStringLiteral("OptionsNavList"));
    navList->setFixedWidth(150);
    navList->addItem(trText("⚙  常规"));
    navList->addItem(trText("🎨  主题"));
    navList->addItem(trText("ℹ  关于程序"));
    pageStack = new QStackedWidget(this);
    pageStack->setObjectName(QStringLiteral("pageStack"));
    row->addWidget(navList, 0);
    row->addWidget(pageStack, 1);

    // The pages must be added in the order of the list entries above, because onPageChanged uses
    // the row as the page index. The stack takes ownership of each page.
    pageStack->addWidget(buildGeneralPage());
    pageStack->addWidget(buildThemePage());
    pageStack->addWidget(buildAboutPage());

    // Selected before the connection is made; the stack already shows its first page by itself.
    navList->setCurrentRow(0);
    connect(navList, &QListWidget::currentRowChanged, this, &OptionsDialog::onPageChanged);
}

OptionsDialog::~OptionsDialog() = default;

QWidget *OptionsDialog::buildGeneralPage()
{
    auto *page = new QWidget;
    auto *layout = pageLayout(page);

    layout->addWidget(namedLabel(trText("常规设置"), "OptionsPageTitle", page));
    layout->addWidget(new QLabel(trText("关闭主窗口时"), page));

    trayRadio = new QRadioButton(trText("最小化到系统托盘（推荐）"), page);
    trayRadio->setObjectName(QStringLiteral("trayRadio"));
    exitRadio = new QRadioButton(trText("退出程序"), page);
    exitRadio->setObjectName(QStringLiteral("exitRadio"));
    // The radios exclude each other because they share the page as parent. Nothing is connected
    // yet, so forcing the exit choice without a tray leaves the stored closeToTray as it was, and
    // it applies again on a desktop that has one.
    if (systemTrayAvailable()) {
        (m_settings.closeToTray ? trayRadio : exitRadio)->setChecked(true);
    } else {
        // Closing quits here whatever is stored; offering the tray would lie.
        trayRadio->setEnabled(false);
        trayRadio->setToolTip(trText("此桌面没有系统托盘，关闭主窗口将退出程序。"));
        exitRadio->setChecked(true);
    }
    layout->addWidget(trayRadio);
    layout->addWidget(exitRadio);
    layout->addSpacing(8);

    beepCheck = new QCheckBox(trText("扫描完成后播放提示音"), page);
    beepCheck->setObjectName(QStringLiteral("beepCheck"));
    beepCheck->setChecked(m_settings.scanDoneBeep);
    layout->addWidget(beepCheck);

    confirmCheck = new QCheckBox(trText("扫描开始前显示确认对话框"), page);
    confirmCheck->setObjectName(QStringLiteral("confirmCheck"));
    // The setting says skip while the box says show, so the value is inverted here and again in
    // onScanConfirmChanged.
    confirmCheck->setChecked(!m_settings.skipScanConfirm);
    confirmCheck->setToolTip(trText("关闭后点击「开始扫描」将直接执行；可在对话框中勾选「不再显示」"));
    layout->addWidget(confirmCheck);
    layout->addSpacing(8);

    layout->addWidget(namedLabel(trText("内容指纹算法"), "OptionsSectionTitle", page));
    hashAlgorithmCombo = new QComboBox(page);
    hashAlgorithmCombo->setObjectName(QStringLiteral("hashAlgorithmCombo"));
    // Each entry carries its enum value as item data, which the slot reads. The initial selection
    // goes by position instead, so a change of order or a new entry must also be reflected in the
    // setCurrentIndex call below.
    hashAlgorithmCombo->addItem(trText("MD5（默认，兼容已有指纹缓存）"), int(ContentHashAlgorithm::Md5));
    hashAlgorithmCombo->addItem(trText("BLAKE3（更快、抗碰撞，切换后缓存会重算）"), int(ContentHashAlgorithm::Blake3));
    // Any stored value other than Blake3 shows as the first entry, without being rewritten.
    hashAlgorithmCombo->setCurrentIndex(m_settings.contentHashAlgorithm == ContentHashAlgorithm::Blake3 ? 1 : 0);
    hashAlgorithmCombo->setToolTip(trText("仅影响「相同内容」精确查重的 quick/full 哈希；相似内容采样仍使用 MD5。"));
    connect(hashAlgorithmCombo, &QComboBox::currentIndexChanged, this,
            &OptionsDialog::onContentHashAlgorithmChanged);
    layout->addWidget(hashAlgorithmCombo, 0, Qt::AlignLeft);
    layout->addSpacing(12);

    layout->addWidget(namedLabel(trText("缓存与数据"), "OptionsSectionTitle", page));
    auto *cacheLabel = namedLabel(trText("图片特征缓存用于加速重复图片扫描，位于：") + QLatin1Char('\n')
                                      + KestroCore::imageFeatureCacheDir(m_settings.dataDirectory()),
                                  "SecondaryHintLabel", page);
    cacheLabel->setTextFormat(Qt::PlainText); // a folder name is never markup
    cacheLabel->setWordWrap(true);
    layout->addWidget(cacheLabel);

    auto *clearButton = new QPushButton(trText("清空图片特征缓存"), page);
    clearButton->setObjectName(QStringLiteral("clearImageCacheButton"));
    clearButton->setToolTip(trText("删除已缓存的感知哈希与直方图，下次扫描将重新计算"));
    connect(clearButton, &QPushButton::clicked, this, &OptionsDialog::onClearImageCache);
    layout->addWidget(clearButton, 0, Qt::AlignLeft);
    layout->addSpacing(12);
    layout->addStretch();

    // Only trayRadio is connected: picking either radio toggles it, so one signal covers both
    // choices and saves once. All three connections come after the initial setChecked calls, which
    // would otherwise trigger saves.
    connect(trayRadio, &QRadioButton::toggled, this, &OptionsDialog::onCloseActionChanged);
    connect(beepCheck, &QCheckBox::toggled, this, &OptionsDialog::onBeepChanged);
    connect(confirmCheck, &QCheckBox::toggled, this, &OptionsDialog::onScanConfirmChanged);
    return page;
}

// Any stored theme but "dark" shows as light. Both radios are connected to the same slot, which
// sorts out the double call.
QWidget *OptionsDialog::buildThemePage()
{
    auto *page = new QWidget;
    auto *layout = pageLayout(page);

    layout->addWidget(namedLabel(trText("主题"), "OptionsPageTitle", page));
    lightRadio = new QRadioButton(trText("浅色（Fusion）"), page);
    lightRadio->setObjectName(QStringLiteral("lightRadio"));
    darkRadio = new QRadioButton(trText("深色（Fusion）"), page);
    darkRadio->setObjectName(QStringLiteral("darkRadio"));
    layout->addWidget(lightRadio);
    layout->addWidget(darkRadio);
    layout->addSpacing(4);
    layout->addWidget(
        namedLabel(trText("界面采用 Qt Fusion 风格；选择后立即生效并记住。"), "SecondaryHintLabel", page));
    layout->addStretch();

    (m_settings.appTheme == QLatin1String("dark") ? darkRadio : lightRadio)->setChecked(true);
    connect(lightRadio, &QRadioButton::toggled, this, &OptionsDialog::onThemeSelected);
    connect(darkRadio, &QRadioButton::toggled, this, &OptionsDialog::onThemeSelected);
    return page;
}

// Composes the page as one HTML string for a text browser. Translated texts, the version and the
// data mode are escaped, so a character such as < in them shows as text and can't break the
// markup.
QWidget *OptionsDialog::buildAboutPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 20, 24, 20);

    auto *browser = new QTextBrowser(page);
    browser->setObjectName(QStringLiteral("aboutBrowser"));
    browser->setFrameShape(QFrame::NoFrame);
    // Links open in the desktop's browser; without this the widget would try to load the address
    // as its own document.
    browser->setOpenExternalLinks(true);

    const QString mode = m_settings.dataModeText();
    QString rows;
    for (const Library &lib : kLibraries) {
        const QString site = QLatin1String(lib.site);
        // %3 occurs twice, so the one site argument fills both the link target and its visible
        // text.
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td><a href=\"%3\">%3</a></td></tr>")
                    .arg(QLatin1String(lib.name), QLatin1String(lib.licence), site);
    }
    // Secondary lines in the theme's hint colour, so they read on a dark base too.
    const QString secondary = page->palette().color(QPalette::PlaceholderText).name();
    QString html;
    html += QStringLiteral("<h2 style=\"margin-bottom:2px\">%1</h2>")
                .arg(trText("Kestro 文件查重").toHtmlEscaped());
    html += QStringLiteral("<p style=\"color:%1\">%2 %3 · %4</p>")
                .arg(secondary, trText("版本").toHtmlEscaped(), QCoreApplication::applicationVersion().toHtmlEscaped(),
                     mode.toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>")
                .arg(trText("快速、安全的重复文件查找与清理工具。支持常规内容、图片相似度、音频指纹、视频采样四种查找模式。")
                         .toHtmlEscaped());
    html += QStringLiteral("<hr/>");
    html += QStringLiteral("<h3>%1</h3>").arg(trText("开源组件致谢").toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>").arg(trText("感谢开源社区！本程序使用了以下开源项目：").toHtmlEscaped());
    // The rows are joined with + and not passed through arg(), so a % in them would not be read as
    // a placeholder.
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\">") + rows
          + QStringLiteral("</table>");
    html += QStringLiteral("<p style=\"color:%1\">%2</p>")
                .arg(secondary, trText("各组件的版权归其作者所有。BLAKE3 以源代码编入程序，其余库均以动态链接方式使用；"
                            "完整的许可证文本请见各项目网站。")
                         .toHtmlEscaped());
    browser->setHtml(html);
    layout->addWidget(browser);
    return page;
}

// A row of -1 means that the list has no current entry; the page shown then stays.
void OptionsDialog::onPageChanged(int row)
{
    if (row < 0)
        return;
    pageStack->setCurrentIndex(row);
}

// Reads the radio and not the signal's argument; an unchecked trayRadio means that closing quits.
void OptionsDialog::onCloseActionChanged()
{
    m_settings.closeToTray = trayRadio->isChecked();
    m_settings.save();
}

void OptionsDialog::onBeepChanged(bool on)
{
    m_settings.scanDoneBeep = on;
    m_settings.save();
}

void OptionsDialog::onScanConfirmChanged(bool on)
{
    // Inverted, as the box asks whether to show the confirmation.
    m_settings.skipScanConfirm = !on;
    m_settings.save();
}

// One click toggles both radios, so this runs twice. The comparison lets only one run through:
// switching from light to dark stores "dark" once, and the other call finds it already stored. So
// there is one save and one themeChanged.
void OptionsDialog::onThemeSelected()
{
    const QString theme = darkRadio->isChecked() ? QStringLiteral("dark") : QStringLiteral("light");
    if (theme == m_settings.appTheme)
        return;
    m_settings.appTheme = theme;
    // Stored and saved before the signal, so a receiver that reads the settings finds the new
    // theme.
    m_settings.save();
    emit themeChanged();
}

// Asks first, naming the folder; any answer but yes leaves the cache as it is. The hook's result
// decides between the success message and a warning that some files remain, again with the folder
// so the user can look there.
void OptionsDialog::onClearImageCache()
{
    const QString folder = KestroCore::imageFeatureCacheDir(m_settings.dataDirectory());
    const QString title = trText("清空图片特征缓存");
    if (!askYesNo(title,
                  trText("将删除目录下的全部图片哈希/直方图缓存：\n%1\n\n下次图片扫描会重新计算，可能稍慢。是否继续？")
                      .arg(folder)))
        return;
    // Under the cache's mutex, so a running scan neither reads nor writes an
    // entry meanwhile.
    if (clearImageCache())
        inform(trText("完成"), trText("图片特征缓存已清空。"));
    else
        warn(title, trText("部分图片特征缓存未能删除：\n%1").arg(folder));
}

// Translates the combo position into the enum value through the item data. A negative index means
// no selection and is ignored.
void OptionsDialog::onContentHashAlgorithmChanged(int index)
{
    if (index < 0 || !hashAlgorithmCombo)
        return;
    const int value = hashAlgorithmCombo->itemData(index).toInt();
    // Picking the algorithm already stored writes nothing to disk.
    if (value == m_settings.contentHashAlgorithm)
        return;
    m_settings.contentHashAlgorithm = value;
    m_settings.save();
}
