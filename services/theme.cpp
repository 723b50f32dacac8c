#include "services/theme.h"

#include "services/language.h"

#include "platform/titlebar.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <memory>

namespace {

bool g_dark = false;

QPointer<QStyle> &installedFusion()
{
    static QPointer<QStyle> style;
    return style;
}

// Title-bar attributes of the desktop window manager, with their values per
// theme; colours are 0x00BBGGRR.
struct TitleBarAttribute {
    int number;
    quint32 light;
    quint32 dark;
};
constexpr TitleBarAttribute kTitleBarAttributes[] = {
    { 20, 0, 1 },               // immersive dark mode
    { 19, 0, 1 },               // the same switch on older builds
    { 35, 0xF0F0F0, 0x353535 }, // caption colour
    { 36, 0x000000, 0xFFFFFF }, // caption text colour
};

// Never consumes an event; only looks at window shows.
class ShowCaptionHook : public QObject
{
public:
    using QObject::QObject;
    ~ShowCaptionHook() override = default;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // This runs for every event of the application: the type test comes first.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow())
                applyTitleBarTheme(widget, g_dark);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void ensureFusionStyle()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // Setting another style deletes the one it replaces, so a live pointer
    // means ours is still the base style (a style sheet wraps it and hides
    // its name, which is why the name alone can't tell).
    QPointer<QStyle> &ours = installedFusion();
    if (ours)
        return;
    QStyle *current = QApplication::style();
    if (current && qApp->styleSheet().isEmpty()
        && current->objectName().compare(QLatin1String("Fusion"), Qt::CaseInsensitive) == 0) {
        ours = current;
        return;
    }
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
        ours = fusion;
    }
}

QPalette darkPalette()
{
    const QColor grey(53, 53, 53);
    const QColor blue(42, 130, 218);
    const QColor disabled(127, 127, 127);
    QPalette p;
    p.setColor(QPalette::Window, grey);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::AlternateBase, grey);
    p.setColor(QPalette::ToolTipBase, grey);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, grey);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    // Links (the rule panels' "?") are text: lighter than the highlight, so
    // they read on the dark base.
    p.setColor(QPalette::Link, QColor(110, 175, 240));
    p.setColor(QPalette::LinkVisited, QColor(110, 175, 240));
    p.setColor(QPalette::Highlight, blue);
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, disabled);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    p.setColor(QPalette::Mid, QColor(80, 80, 80));
    // A disabled field must not look like one that takes input.
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    p.setColor(QPalette::Disabled, QPalette::Base, grey);
    // Secondary texts (the style sheet's hints and form labels) and
    // placeholders must read on the dark window; mid is kept for borders.
    p.setColor(QPalette::Dark, QColor(150, 150, 150));
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    return p;
}

QPalette lightPalette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p = fusion ? fusion->standardPalette() : QGuiApplication::palette();
    // Hints and placeholders stay apart from the texts the user typed.
    p.setColor(QPalette::PlaceholderText, QColor(110, 110, 110));
    return p;
}

QString interfaceFontFamilies(const QString &languageCode)
{
    static const struct {
        const char *language;
        const char *family;
    } cjk[] = {
        {"zh_CN", "Noto Sans CJK SC"},
        {"zh_TW", "Noto Sans CJK TC"},
        {"ja", "Noto Sans CJK JP"},
        {"ko", "Noto Sans CJK KR"},
    };
    for (const auto &row : cjk) {
        if (languageCode == QLatin1String(row.language) || languageCode.startsWith(QLatin1String(row.language) + u'_'))
            return QStringLiteral("\"%1\", \"Noto Sans\", \"DejaVu Sans\", sans-serif").arg(QLatin1String(row.family));
    }
    return QStringLiteral("\"Noto Sans\", \"DejaVu Sans\", \"Noto Sans CJK SC\", sans-serif");
}

void applyTheme(const QString &appTheme)
{
    ensureFusionStyle();
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    const bool dark = appTheme == QLatin1String("dark");
    g_dark = dark;
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
    QFile sheet(dark ? QStringLiteral(":/resources/theme-dark.qss") : QStringLiteral(":/resources/theme.qss"));
    QString text = sheet.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(sheet.readAll()) : QString();
    text.replace(QLatin1String("@interface-fonts@"), interfaceFontFamilies(currentUiLanguage()));
    app->setStyleSheet(text);
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible())
            applyTitleBarTheme(window, dark);
    }
}

void applyTitleBarTheme(QWidget *window, bool dark)
{
    if (!window || !window->isWindow())
        return;
    KestroPlatform::TitleBarBackend &backend = KestroPlatform::titleBarBackend();
    // Asking for the handle would create a native window for nothing.
    if (!backend.wantsAttributes())
        return;
    const quintptr handle = quintptr(window->winId());
    if (handle == 0)
        return;
    for (const TitleBarAttribute &a : kTitleBarAttributes)
        backend.setAttribute(handle, a.number, dark ? a.dark : a.light);
}

void installShowCaptionHook()
{
    static bool installed = false;
    QCoreApplication *app = QCoreApplication::instance();
    if (installed || !app)
        return;
    // The filter sees every event of the application; where the backend
    // never colours a title bar it would only cost.
    if (!KestroPlatform::titleBarBackend().wantsAttributes())
        return;
    installed = true;
    app->installEventFilter(new ShowCaptionHook(app));
}
