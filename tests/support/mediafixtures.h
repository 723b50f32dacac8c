#pragma once

// Media made by the tests themselves: pictures drawn with QPainter, and
// audio, video and EXIF written by ffmpeg and exiftool when those are
// installed.

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTransform>

namespace MediaFixtures {

// A picture with no symmetry: a diagonal gradient, a bright block in the
// top-left, a dark disc low on the right and a bar along the bottom.
inline QImage pattern(int w = 256, int h = 192)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int v = (x * 160 / w + y * 60 / h) & 0xFF;
            img.setPixel(x, y, qRgb(v, v / 2, 255 - v));
        }
    }
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 240));
    p.drawRect(w / 10, h / 10, w / 3, h / 4);
    p.setBrush(QColor(10, 20, 30));
    p.drawEllipse(QPoint(w * 3 / 4, h * 2 / 3), w / 7, h / 6);
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(0, h * 7 / 8, w * 2 / 3, h / 8);
    return img;
}

// Unrelated to pattern(): vertical stripes and a bright ring.
inline QImage otherPicture(int w = 256, int h = 192)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, ((x / 24) % 2) ? qRgb(30, 30, 30) : qRgb(220, 220, 220));
    QPainter p(&img);
    p.setPen(QPen(QColor(255, 255, 0), 18));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPoint(w / 3, h / 2), w / 5, h / 4);
    return img;
}

inline QImage rotated(const QImage &img, int degrees)
{
    return img.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
}

// Left-right mirror.
inline QImage mirrored(const QImage &img)
{
    return img.mirrored(true, false);
}

inline bool haveTool(const QString &name)
{
    return !QStandardPaths::findExecutable(name).isEmpty();
}

// Runs a tool quietly; true when it exits with 0.
inline bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

inline bool ffmpeg(const QStringList &args)
{
    return run(QStringLiteral("ffmpeg"), QStringList {QStringLiteral("-loglevel"), QStringLiteral("error"),
                                                      QStringLiteral("-nostdin"), QStringLiteral("-y")}
                                             + args);
}

inline bool exiftool(const QStringList &args)
{
    return run(QStringLiteral("exiftool"),
               QStringList {QStringLiteral("-q"), QStringLiteral("-overwrite_original")} + args);
}

} // namespace MediaFixtures
