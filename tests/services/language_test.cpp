/*
 * Checks the way from a language tag to the texts on screen. A tag is matched against the rows of
 * languageTable, an unknown one falls back to zh_CN, and applyUiLanguage installs the catalogues
 * of the program and of the toolkit for the row. The catalogue folders and the installed
 * catalogues belong to the whole process, so the tests that change them share a fixture that
 * resets both. The first start is tested in a separate process, and the last tests look at the
 * catalogue files themselves.
 */
#include "services/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The source text is also the key for the lookup, so getting it back unchanged means that no
// program catalogue translated it.
const char *const kCancelled = "扫描已取消";

// A text of the toolkit's own catalogue, to see whether it is installed.
QString toolkitCancel()
{
    // Gives back the English word itself when no installed catalogue has a translation for it.
    return QCoreApplication::translate("QProgressDialog", "Cancel");
}

// Every test starts from the source language with the standard folders.
class ApplyLanguage : public ::testing::Test
{
protected:
    // The reset runs before and after each test, so a test that fails halfway does not hand its
    // folders or language on to the next.
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        // The folders come first: applying zh_CN then looks for the toolkit's catalogue in the
        // standard place.
        catalogueFolders() = CatalogueFolders();
        applyUiLanguage(currentUiLanguage(), QStringLiteral("zh_CN"));
    }
};

} // namespace

TEST(LanguageTable, HoldsTheElevenRowsInMenuOrderWithTheirCatalogues)
{
    const QStringList codes {"zh_TW", "zh_CN", "en_US", "de_DE", "ja_JP", "fr_FR",
                             "es_ES", "pt_BR", "ko_KR", "it_IT", "nl_NL"};
    const QList<LanguageEntry> &table = languageTable();
    // Stops here on a different size, since the loop below indexes codes by the rows of the table.
    ASSERT_EQ(table.size(), codes.size());
    for (int i = 0; i < table.size(); ++i) {
        const LanguageEntry &row = table.at(i);
        EXPECT_EQ(row.code, codes.at(i));
        EXPECT_FALSE(row.nativeName.isEmpty());
        for (const QString &alias : row.aliases)
            EXPECT_EQ(alias, alias.toLower());
        // The texts in the code are already in the source language, so its row names no catalogue
        // and the file check is skipped.
        if (isSourceLanguage(row.code)) {
            EXPECT_TRUE(row.qmBaseName.isEmpty() && row.qtTranslationCode.isEmpty());
            continue;
        }
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/translations/%1.qm").arg(row.qmBaseName))) << qPrintable(row.code);
    }
    // This row must keep its country part, because the toolkit file looked for is qtbase_pt_BR.qm.
    EXPECT_EQ(table.at(7).qtTranslationCode, QStringLiteral("pt_BR"));
    EXPECT_TRUE(isSourceLanguage(QStringLiteral("zh_CN")));
    // Only the exact code counts; the tag is not normalised here.
    EXPECT_FALSE(isSourceLanguage(QStringLiteral("zh-CN")));
}

TEST(LanguageTags, MatchTheFirstRowByAliasOrAliasPrefix)
{
    // An empty match means that no row fits. Case, surrounding spaces and '_' for '-' make no
    // difference, so " de_de " finds de_DE. A longer tag matches by its beginning, as de-Latn-CH
    // does, but bare zh and zh-SG fit neither Chinese row.
    const struct {
        const char *tag;
        const char *match;
    } cases[] = {
        {"zh-Hant-HK", "zh_TW"}, {"zh-HK", "zh_TW"}, {"ZH_tw", "zh_TW"}, {"zh-MO", "zh_TW"},
        {"zh-Hans-CN", "zh_CN"}, {"zh-CN", "zh_CN"}, {"cn", "zh_CN"}, {"chs", "zh_CN"},
        {"zh", ""}, {"zh-SG", ""}, {"", ""}, {"  ", ""}, {"C", ""}, {"sv-SE", ""},
        {"en-GB", "en_US"}, {"en-us", "en_US"}, {"pt-PT", "pt_BR"}, {"pt_BR", "pt_BR"},
        {" de_de ", "de_DE"}, {"de-Latn-CH", "de_DE"},
        // A prefix that is not followed by '-' is another language.
        {"english", ""}, {"german", ""},
    };
    for (const auto &c : cases) {
        const QString tag = QString::fromUtf8(c.tag);
        EXPECT_EQ(matchLanguageTag(tag), QString::fromUtf8(c.match)) << c.tag;
        // normalizeLanguage differs from the match only where nothing fits: there it gives zh_CN
        // instead of an empty text.
        EXPECT_EQ(normalizeLanguage(tag), *c.match ? QString::fromUtf8(c.match) : QStringLiteral("zh_CN")) << c.tag;
    }
    // Each code must find its own row, not an earlier one whose alias happens to fit, or a stored
    // code would come back as another language.
    for (const LanguageEntry &row : languageTable())
        EXPECT_EQ(matchLanguageTag(row.code), row.code);
}

TEST(LanguageTags, SystemDefaultIsTheFirstPreferenceTheTableKnows)
{
    EXPECT_EQ(systemDefaultLanguage({"de-CH", "en-US"}), QStringLiteral("de_DE"));
    // Unknown preferences are passed over, so the second entry decides; only a list without any
    // match ends at zh_CN.
    EXPECT_EQ(systemDefaultLanguage({"sv-SE", "ja-JP"}), QStringLiteral("ja_JP"));
    EXPECT_EQ(systemDefaultLanguage({"sv-SE"}), QStringLiteral("zh_CN"));
    // The C and POSIX locales name no language: English.
    EXPECT_EQ(systemDefaultLanguage({"C"}), QStringLiteral("en_US"));
    EXPECT_EQ(systemDefaultLanguage({"POSIX"}), QStringLiteral("en_US"));
    EXPECT_EQ(systemDefaultLanguage({"C.UTF-8"}), QStringLiteral("en_US"));
    EXPECT_EQ(systemDefaultLanguage(QStringList()), QStringLiteral("en_US"));
    EXPECT_EQ(systemDefaultLanguage({"sv-SE", "C"}), QStringLiteral("en_US"));
    EXPECT_EQ(systemDefaultLanguage({"ca-ES"}), QStringLiteral("zh_CN")); // not the C locale
    const QString fromSystem = systemDefaultLanguage();
    // The preferences of this machine are not known here, but the result must be a code from the
    // table, which normalising leaves unchanged.
    EXPECT_EQ(normalizeLanguage(fromSystem), fromSystem);
}

// A first start, in a process of its own whose locale comes from the
// environment alone, as a desktop session or a terminal would set it.
TEST(LanguageTags, FirstStartFollowsTheLocaleOfTheEnvironment)
{
    // LC_ALL overrides LANG, so German with LC_ALL=C still gives English. LANGUAGE=fr wins over
    // LANG=C.UTF-8, and Swedish, which has no row, ends at zh_CN.
    const struct {
        QStringList environment;
        const char *language;
    } cases[] = {
        { { QStringLiteral("LANG=C.UTF-8") }, "en_US" },
        { { QStringLiteral("LANG=C") }, "en_US" },
        { { QStringLiteral("LANG=POSIX") }, "en_US" },
        { {}, "en_US" },
        { { QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LC_ALL=C") }, "en_US" },
        { { QStringLiteral("LANG=de_DE.UTF-8") }, "de_DE" },
        { { QStringLiteral("LANG=zh_TW.UTF-8") }, "zh_TW" },
        { { QStringLiteral("LANG=sv_SE.UTF-8") }, "zh_CN" },
        { { QStringLiteral("LANG=C.UTF-8"), QStringLiteral("LANGUAGE=fr") }, "fr_FR" },
    };
    const QStringList kept = { QStringLiteral("PATH"), QStringLiteral("TMPDIR") };
    for (const auto &c : cases) {
        QStringList environment = c.environment;
        for (const QString &name : kept) {
            if (qEnvironmentVariableIsSet(name.toLatin1().constData()))
                environment << name + QLatin1Char('=') + qEnvironmentVariable(name.toLatin1().constData());
        }
        QProcess probe;
        // This replaces the whole environment, so the locale variables of the test run don't reach
        // the probe. Only PATH and TMPDIR are carried over.
        probe.setEnvironment(environment);
        probe.start(QStringLiteral(KESTRO_LANGUAGE_PROBE), QStringList());
        // The exit code and output below mean something only once the process has ended.
        ASSERT_TRUE(probe.waitForFinished(60000)) << qPrintable(probe.errorString());
        EXPECT_EQ(probe.exitCode(), 0) << qPrintable(probe.readAllStandardError());
        // The comparison is exact, so the probe must print the bare code without a line break.
        EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()), QString::fromLatin1(c.language))
            << qPrintable(c.environment.join(QLatin1Char(' ')));
    }
}

TEST(LanguageTags, TrTextOfNothingIsEmpty)
{
    EXPECT_TRUE(trText(nullptr).isEmpty());
    EXPECT_TRUE(trText("").isEmpty());
    // Holds only while no program catalogue is installed, which is also the state the fixture
    // leaves behind.
    EXPECT_EQ(trText(kCancelled), QString::fromUtf8(kCancelled));
}

TEST_F(ApplyLanguage, InstallsBothCataloguesAndTheSourceLanguageRemovesThem)
{
    // The tag is normalised on the way, so en-us becomes the current language en_US.
    applyUiLanguage(currentUiLanguage(), QStringLiteral("en-us"));
    EXPECT_EQ(currentUiLanguage(), QStringLiteral("en_US"));
    EXPECT_EQ(trText(kCancelled), QStringLiteral("Scan cancelled"));

    applyUiLanguage(currentUiLanguage(), QStringLiteral("de_DE"));
    EXPECT_EQ(currentUiLanguage(), QStringLiteral("de_DE"));
    EXPECT_EQ(trText(kCancelled), QStringLiteral("Scan abgebrochen"));
    EXPECT_EQ(toolkitCancel(), QStringLiteral("Abbrechen"));

    // The source language has no program catalogue, only the toolkit's own.
    applyUiLanguage(currentUiLanguage(), QStringLiteral("zh_CN"));
    EXPECT_EQ(currentUiLanguage(), QStringLiteral("zh_CN"));
    EXPECT_EQ(trText(kCancelled), QString::fromUtf8(kCancelled));
    EXPECT_EQ(toolkitCancel(), QStringLiteral("取消"));

    // Any other tag falls back to the source language.
    applyUiLanguage(currentUiLanguage(), QStringLiteral("sv-SE"));
    EXPECT_EQ(currentUiLanguage(), QStringLiteral("zh_CN"));
}

TEST_F(ApplyLanguage, ProgramCatalogueFallsBackToTheFolderBesideTheExecutable)
{
    QTemporaryDir beside;
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/translations/kestro_zh_TW.qm"), beside.filePath("kestro_zh_TW.qm")));
    // The embedded folder points nowhere, which leaves the copy beside the executable as the only
    // one to be found.
    catalogueFolders().embedded = beside.filePath("nowhere");
    catalogueFolders().besideExecutable = beside.path();
    applyUiLanguage(currentUiLanguage(), QStringLiteral("zh-Hant"));
    EXPECT_EQ(trText(kCancelled), QStringLiteral("掃描已取消"));

    // A language whose catalogue is found nowhere shows the source texts,
    // not those of the language before it.
    applyUiLanguage(currentUiLanguage(), QStringLiteral("ko"));
    // The language still changes to ko_KR although only the zh_TW catalogue was copied.
    EXPECT_EQ(currentUiLanguage(), QStringLiteral("ko_KR"));
    EXPECT_EQ(trText(kCancelled), QString::fromUtf8(kCancelled));
}

TEST_F(ApplyLanguage, AMissingToolkitCatalogueLeavesTheProgramCatalogueInstalled)
{
    QTemporaryDir emptyToolkit;
    catalogueFolders().toolkit = emptyToolkit.path();
    applyUiLanguage(currentUiLanguage(), QStringLiteral("fr_FR"));
    EXPECT_EQ(trText(kCancelled), QStringLiteral("Analyse annulée"));
    EXPECT_EQ(toolkitCancel(), QStringLiteral("Cancel"));

    // Clearing the folder brings the lookup back to the installed catalogues. The same language is
    // applied again because the folders are read at that moment.
    catalogueFolders().toolkit.clear();
    applyUiLanguage(currentUiLanguage(), QStringLiteral("fr_FR"));
    EXPECT_EQ(toolkitCancel(), QStringLiteral("Annuler"));
}

TEST(ToolkitCatalogues, EveryTranslatedRowFindsItsSystemCatalogue)
{
    // This depends on the machine: the toolkit's translations may come in a package of their own.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const LanguageEntry &row : languageTable()) {
        if (isSourceLanguage(row.code))
            continue;
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("qtbase_%1.qm").arg(row.qtTranslationCode))))
            << qPrintable(row.code) << " (is qt6-translations-l10n installed?)";
    }
}

namespace {

struct Catalogue {
    QString language;
    // Kept in file order, so comparing two lists also finds moved, doubled and missing messages.
    QStringList sources;
    int unfinished = 0;
    // Stays true once a single message was met outside the Kestro context.
    bool otherContext = false;
};

// A file that can't be opened gives an empty catalogue, which the caller notices by its missing
// sources.
Catalogue readCatalogue(const QString &path)
{
    Catalogue c;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return c;
    QXmlStreamReader xml(&file);
    // The name of a context comes before its messages, so it is remembered for the source elements
    // that follow.
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("TS"))
            c.language = xml.attributes().value(QLatin1String("language")).toString();
        else if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source")) {
            c.sources.append(xml.readElementText());
            c.otherContext = c.otherContext || context != QLatin1String("Kestro");
        } else if (xml.name() == QLatin1String("translation")) {
            if (xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished"))
                ++c.unfinished;
        }
    }
    // The loop also ends at a syntax error, and a broken file would otherwise pass for a short
    // one.
    EXPECT_FALSE(xml.hasError()) << qPrintable(path) << ": " << qPrintable(xml.errorString());
    return c;
}

} // namespace

// The catalogues are data edited by hand and by lupdate: each must carry
// the same messages, in the one context, under its own language.
TEST(CatalogueFiles, EveryLanguageCarriesTheSameMessages)
{
    const QDir dir(QStringLiteral(KESTRO_TRANSLATIONS_DIR));
    const Catalogue english = readCatalogue(dir.filePath("kestro_en.ts"));
    // English is the reference; if it were empty, other unreadable catalogues would compare equal
    // to it.
    ASSERT_FALSE(english.sources.isEmpty());
    for (const LanguageEntry &row : languageTable()) {
        if (isSourceLanguage(row.code))
            continue;
        const Catalogue c = readCatalogue(dir.filePath(row.qmBaseName + QStringLiteral(".ts")));
        // The language attribute may be written in any form the table matches, but it has to lead
        // to this very row.
        EXPECT_EQ(matchLanguageTag(c.language), row.code) << qPrintable(row.qmBaseName);
        EXPECT_EQ(c.sources, english.sources) << qPrintable(row.qmBaseName);
        EXPECT_FALSE(c.otherContext) << qPrintable(row.qmBaseName);
        // Only these two must be fully translated; unfinished messages in the others are accepted.
        if (row.code == QLatin1String("zh_TW") || row.code == QLatin1String("en_US")) {
            EXPECT_EQ(c.unfinished, 0) << qPrintable(row.qmBaseName);
        }
    }
}
