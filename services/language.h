#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One row of the interface-language table.
struct LanguageEntry {
    QString code;              // stored in the settings, data of the menu action
    QString qmBaseName;        // the program's catalogue; empty for the source language
    QString qtTranslationCode; // the toolkit's catalogue; empty for the source language
    QString nativeName;        // shown in the language menu
    QStringList aliases;       // lower-case tags that select this row
};

// The eleven interface languages, in menu order. Built once, read-only.
const QList<LanguageEntry> &languageTable();

// The code of the first row whose alias equals the tag or prefixes it up to
// a '-' (case, surrounding blanks and '_' against '-' don't matter); empty
// when no row matches.
QString matchLanguageTag(const QString &tag);

// matchLanguageTag, with the source language for a tag no row knows.
QString normalizeLanguage(const QString &tag);

// The first of the system's interface languages that a row knows, else the
// source language; English for a system that names no language (the "C" or
// "POSIX" locale, or no preference at all). The overload takes the preference
// list itself.
QString systemDefaultLanguage();
QString systemDefaultLanguage(const QStringList &uiLanguages);

// True only for "zh_CN", the language the texts are written in.
bool isSourceLanguage(const QString &code);

// The code last applied; "zh_CN" until a language is applied.
QString &currentUiLanguage();

// Sets current to the normalised tag and installs that language's catalogues
// (the program's and the toolkit's, each only when found), replacing those
// of the previous language. Installs nothing unless the application object
// is a QApplication.
void applyUiLanguage(QString &current, const QString &requested);

// Load the row's catalogue into the program's or the toolkit's translator.
bool loadAppTranslator(const LanguageEntry &entry);
bool loadQtTranslator(const LanguageEntry &entry);

// Where the catalogues are looked for. The program's come from the embedded
// folder, else from the folder beside the executable; the toolkit's from its
// translations folder. An empty besideExecutable or toolkit means the
// standard place, found at each lookup. Tests point these elsewhere.
struct CatalogueFolders {
    QString embedded = QStringLiteral(":/translations");
    QString besideExecutable;
    QString toolkit;
};
CatalogueFolders &catalogueFolders();

// The program's translation function: QCoreApplication::translate in the
// context "Kestro". A null or empty source gives an empty text.
QString trText(const char *source);
