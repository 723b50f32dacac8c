/*
 * Builds two equal panes in a splitter, each showing a scaled preview above a read-only text about
 * the file. All work happens in the constructor on the GUI thread: buildPane loads the picture
 * through loadPreview and the text through fileInfoText. The two are independent, so a file that
 * can't be decoded still gets its text.
 */
#include "dialogs/imagecomparedialog.h"

#include "core/mediametadata.h"
#include "core/scanrecords.h"
#include "services/language.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QSplitter>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The box a preview is fitted into with its proportions kept: 4000 × 3000 becomes 400 × 300, 1000
// × 2000 becomes 160 × 320. Smaller pictures are enlarged to it.
constexpr int kPreviewWidth = 400;
constexpr int kPreviewHeight = 320;

// A null pixmap when the file is missing, not a regular file (a FIFO would
// block the read) or not decodable.
QPixmap loadPreview(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QPixmap pixmap(path);
    if (!pixmap.isNull())
        return pixmap;
    // The suffix may name another format than the bytes hold.
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        pixmap.loadFromData(file.readAll());
    return pixmap;
}

} // namespace

ImageCompareDialog::ImageCompareDialog(const QString &pathA, const QString &pathB, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(trText("图片对比"));
    resize(960, 620);
    auto *layout = new QVBoxLayout(this);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(buildPane(trText("文件 A"), pathA));
    splitter->addWidget(buildPane(trText("文件 B"), pathB));
    splitter->setSizes({480, 480});
    layout->addWidget(splitter, 1);
}

ImageCompareDialog::~ImageCompareDialog() = default;

// The returned pane is parented to the dialog until the splitter takes it over. Only the preview
// has a stretch factor, so it gets the extra height.
QWidget *ImageCompareDialog::buildPane(const QString &title, const QString &path)
{
    auto *pane = new QWidget(this);
    auto *layout = new QVBoxLayout(pane);
    layout->addWidget(new QLabel(title, pane), 0);

    auto *preview = new QLabel(pane);
    preview->setObjectName(QStringLiteral("PreviewCanvas"));
    preview->setMinimumSize(320, 280);
    preview->setAlignment(Qt::AlignCenter);
    const QPixmap pixmap = loadPreview(path);
    // A null pixmap has nothing to scale, so the file name stands in for the picture.
    if (pixmap.isNull())
        preview->setText(QFileInfo(path).fileName());
    else
        preview->setPixmap(
            pixmap.scaled(kPreviewWidth, kPreviewHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    layout->addWidget(preview, 1);

    auto *info = new QTextEdit(pane);
    info->setReadOnly(true);
    info->setMaximumHeight(160);
    info->setPlainText(fileInfoText(path));
    layout->addWidget(info, 0);
    return pane;
}

// Static and free of widgets, so it can be called without a dialog. It fills a FileEntry from the
// file system and lets the image probe add the rest.
QString ImageCompareDialog::fileInfoText(const QString &path)
{
    const QFileInfo fileInfo(path);
    const QDateTime modified = fileInfo.lastModified();
    KestroCore::FileEntry entry;
    entry.path = path;
    entry.size = fileInfo.size();
    // An invalid time, as for a missing file, is stored as 0.
    entry.modifiedMs = modified.isValid() ? modified.toMSecsSinceEpoch() : 0;
    KestroCore::ScanOptions options;
    options.searchMode = KestroCore::SearchMode::Image;
    KestroCore::MediaMetadata::probe(entry, options);

    // One multi-argument arg() per line, so a '%' in a path or a probed
    // text is never taken for a placeholder.
    QString text = trText("路径: %1\n大小: %2 字节\n修改: %3")
                       .arg(path, QString::number(entry.size),
                            modified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Lines for values the probe didn't fill are left out.
    if (entry.width() > 0)
        text += trText("\n尺寸: %1 × %2").arg(QString::number(entry.width()), QString::number(entry.height()));
    if (!entry.mediaDateText().isEmpty())
        text += trText("\n拍摄: %1").arg(entry.mediaDateText());
    // Asks hasGps() and not the numbers, as 0 is a valid coordinate. Six significant digits turn
    // 121.473701 into 121.474.
    if (entry.hasGps())
        text += QStringLiteral("\nGPS: %1, %2")
                    .arg(QString::number(entry.latitude(), 'g', 6), QString::number(entry.longitude(), 'g', 6));
    return text;
}
