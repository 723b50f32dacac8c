#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace KestroCore {

// Shot time and position as an image's EXIF block records them.
struct ExifFields {
    QString dateText;  // "yyyy-MM-dd HH:mm:ss", empty when absent
    qint64 dateMs = 0; // the same as local time; 0 when absent or invalid
    bool hasGps = false;
    double latitude = 0;  // degrees, negative in the south
    double longitude = 0; // degrees, negative in the west
};

// Reads DateTimeOriginal (else DateTimeDigitized, else DateTime) and the GPS
// latitude and longitude with their references. False when the file has no
// readable metadata.
bool readExifFields(const QString &path, ExifFields &out);

// The pixel size an image's header announces, without decoding; invalid
// when the format or the header is unknown.
QSize headerPixelSize(const QByteArray &bytes);

} // namespace KestroCore
