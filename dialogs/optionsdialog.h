#pragma once

#include <QDialog>

#include <functional>

class AppSettings;
class QCheckBox;
class QComboBox;
class QListWidget;
class QRadioButton;
class QStackedWidget;

// The application-wide options that belong to no scan, and the About page.
// Modeless and without Ok/Cancel: every change is stored in the settings and
// saved at once. Building the pages writes no setting.
class OptionsDialog : public QDialog
{
    Q_OBJECT

public:
    // Works on AppSettings::instance().
    explicit OptionsDialog(QWidget *parent = nullptr);
    // Works on settings, which must outlive the dialog.
    explicit OptionsDialog(AppSettings &settings, QWidget *parent = nullptr);
    ~OptionsDialog() override;

    // The message boxes, replaceable so tests can answer them. askYesNo is
    // true only for Yes; the defaults are modal boxes over the dialog.
    std::function<bool(const QString &title, const QString &text)> askYesNo;
    std::function<void(const QString &title, const QString &text)> inform;
    std::function<void(const QString &title, const QString &text)> warn;
    // Empties the image feature cache; replaceable so tests can make it fail.
    std::function<bool()> clearImageCache;

    // Whether the desktop offers a system tray, read when a dialog is built;
    // replaceable so tests can take either case.
    static std::function<bool()> systemTrayAvailable;

signals:
    // appTheme was changed and saved; the receiver re-applies the theme.
    void themeChanged();

private slots:
    void onPageChanged(int row);
    void onCloseActionChanged();
    void onBeepChanged(bool on);
    void onScanConfirmChanged(bool on);
    void onThemeSelected();
    void onClearImageCache();
    void onContentHashAlgorithmChanged(int index);

private:
    QWidget *buildGeneralPage();
    QWidget *buildThemePage();
    QWidget *buildAboutPage();

    AppSettings &m_settings;
    QListWidget *navList = nullptr;
    QStackedWidget *pageStack = nullptr;
    QRadioButton *trayRadio = nullptr;
    QRadioButton *exitRadio = nullptr;
    QCheckBox *beepCheck = nullptr;
    QCheckBox *confirmCheck = nullptr;
    QRadioButton *lightRadio = nullptr;
    QRadioButton *darkRadio = nullptr;
    QComboBox *hashAlgorithmCombo = nullptr;
};
