#include "services/language.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kSourceLanguage = QStringLiteral("zh_CN");

LanguageEntry makeEntry(const char *code, const char *qmBaseName, const char *qtCode, const char *nativeName,
                        std::initializer_list<const char *> aliases)
{
    LanguageEntry entry {QString::fromUtf8(code), QString::fromUtf8(qmBaseName), QString::fromUtf8(qtCode),
                         QString::fromUtf8(nativeName), {}};
    for (const char *alias : aliases)
        entry.aliases.append(QString::fromUtf8(alias).toLower());
    return entry;
}

// Lower case with '-' between subtags, the form both sides are compared in.
QString tagForm(const QString &tag)
{
    return tag.trimmed().toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
}

// The locale of a system with no language set (LANG=C, C.UTF-8, POSIX or
// nothing), which the toolkit reports as the tag "C".
bool namesNoLanguage(const QString &tag)
{
    const QString form = tagForm(tag).section(QLatin1Char('.'), 0, 0);
    return form == QLatin1String("c") || form == QLatin1String("posix");
}

QTranslator &appTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator &qtTranslator()
{
    static QTranslator translator;
    return translator;
}

} // namespace

const QList<LanguageEntry> &languageTable()
{
    // Debian ships the toolkit's Brazilian catalogue as qtbase_pt_BR and no
    // plain qtbase_pt, hence that row's toolkit code.
    static const QList<LanguageEntry> table {
        makeEntry("zh_TW", "kestro_zh_TW", "zh_TW", "繁體中文", {"zh-tw", "zh-hant", "zh-hk", "zh-mo"}),
        makeEntry("zh_CN", "", "", "简体中文", {"zh-cn", "zh-hans", "cn", "chs"}),
        makeEntry("en_US", "kestro_en", "en", "English", {"en"}),
        makeEntry("de_DE", "kestro_de", "de", "Deutsch", {"de"}),
        makeEntry("ja_JP", "kestro_ja", "ja", "日本語", {"ja"}),
        makeEntry("fr_FR", "kestro_fr", "fr", "Français", {"fr"}),
        makeEntry("es_ES", "kestro_es", "es", "Español", {"es"}),
        makeEntry("pt_BR", "kestro_pt", "pt_BR", "Português (Brasil)", {"pt", "pt-br"}),
        makeEntry("ko_KR", "kestro_ko", "ko", "한국어", {"ko"}),
        makeEntry("it_IT", "kestro_it", "it", "Italiano", {"it"}),
        makeEntry("nl_NL", "kestro_nl", "nl", "Nederlands", {"nl"}),
    };
    return table;
}

QString matchLanguageTag(const QString &tag)
{
    const QString wanted = tagForm(tag);
    if (wanted.isEmpty())
        return QString();
    for (const LanguageEntry &entry : languageTable()) {
        for (const QString &alias : entry.aliases) {
            const QString form = tagForm(alias);
            if (wanted == form || wanted.startsWith(form + QLatin1Char('-')))
                return entry.code;
        }
    }
    return QString();
}

QString normalizeLanguage(const QString &tag)
{
    const QString code = matchLanguageTag(tag);
    return code.isEmpty() ? kSourceLanguage : code;
}

QString systemDefaultLanguage(const QStringList &uiLanguages)
{
    // Such a system speaks English to its user: its messages are the
    // untranslated ones, so it starts in English rather than in the source
    // language.
    const QString english = QStringLiteral("en_US");
    if (uiLanguages.isEmpty())
        return english;
    for (const QString &tag : uiLanguages) {
        const QString code = matchLanguageTag(tag);
        if (!code.isEmpty())
            return code;
        if (namesNoLanguage(tag))
            return english;
    }
    return kSourceLanguage;
}

QString systemDefaultLanguage()
{
    // Qt 6.4 already joins subtags with '-' here.
    return systemDefaultLanguage(QLocale::system().uiLanguages());
}

bool isSourceLanguage(const QString &code)
{
    return code == kSourceLanguage;
}

QString &currentUiLanguage()
{
    static QString current = kSourceLanguage;
    return current;
}

CatalogueFolders &catalogueFolders()
{
    static CatalogueFolders folders;
    return folders;
}

bool loadAppTranslator(const LanguageEntry &entry)
{
    if (entry.qmBaseName.isEmpty())
        return false;
    const CatalogueFolders &folders = catalogueFolders();
    if (appTranslator().load(entry.qmBaseName, folders.embedded))
        return true;
    const QString beside = folders.besideExecutable.isEmpty()
        ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))
        : folders.besideExecutable;
    return appTranslator().load(QDir(beside).filePath(entry.qmBaseName + QStringLiteral(".qm")));
}

namespace {

bool loadToolkitCatalogue(const QString &code)
{
    if (code.isEmpty())
        return false;
    const QString folder = catalogueFolders().toolkit.isEmpty()
        ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
        : catalogueFolders().toolkit;
    return qtTranslator().load(QStringLiteral("qtbase_") + code, folder) || qtTranslator().load(code, folder);
}

} // namespace

bool loadQtTranslator(const LanguageEntry &entry)
{
    return loadToolkitCatalogue(entry.qtTranslationCode);
}

void applyUiLanguage(QString &current, const QString &requested)
{
    current = normalizeLanguage(requested);
    // Dates and numbers that widgets format follow the interface language,
    // not the C locale of a bare environment.
    QLocale::setDefault(QLocale(current));
    QTranslator &app = appTranslator();
    QTranslator &toolkit = qtTranslator();
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QCoreApplication::removeTranslator(&app);
    QCoreApplication::removeTranslator(&toolkit);
    if (isSourceLanguage(current)) {
        // The program's own texts need no catalogue here, but the toolkit's
        // buttons and file dialogs would otherwise speak English.
        if (loadToolkitCatalogue(kSourceLanguage))
            QCoreApplication::installTranslator(&toolkit);
        return;
    }
    for (const LanguageEntry &entry : languageTable()) {
        if (entry.code != current)
            continue;
        if (loadAppTranslator(entry))
            QCoreApplication::installTranslator(&app);
        if (loadQtTranslator(entry))
            QCoreApplication::installTranslator(&toolkit);
        return;
    }
}

QString trText(const char *source)
{
    if (!source || !*source)
        return QString();
    return QCoreApplication::translate("Kestro", source);
}
