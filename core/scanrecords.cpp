/*
 * Supplies the built-in extension lists for video, image, audio and RAW files, and registers the
 * scan records with Qt's meta-type system. The lists are plain constants built anew on each call,
 * so a caller may change its copy freely. Names are lower case and carry no dot.
 */
#include "core/scanrecords.h"

namespace KestroCore {

QStringList defaultVideoExtensions()
{
    return {QStringLiteral("mp4"), QStringLiteral("mkv"), QStringLiteral("avi"), QStringLiteral("mov"),
            QStringLiteral("wmv"), QStringLiteral("flv"), QStringLiteral("webm"), QStringLiteral("m4v"),
            QStringLiteral("ts"), QStringLiteral("mts"), QStringLiteral("m2ts"), QStringLiteral("mpg"),
            QStringLiteral("mpeg"), QStringLiteral("3gp"), QStringLiteral("rmvb")};
}

QStringList defaultImageExtensions()
{
    return {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("bmp"),
            QStringLiteral("gif"), QStringLiteral("webp"), QStringLiteral("tif"), QStringLiteral("tiff"),
            QStringLiteral("heic"), QStringLiteral("raw"), QStringLiteral("cr2"), QStringLiteral("nef"),
            QStringLiteral("arw"), QStringLiteral("dng")};
}

QStringList defaultAudioExtensions()
{
    return {QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("flac"), QStringLiteral("aac"),
            QStringLiteral("m4a"), QStringLiteral("ogg"), QStringLiteral("wma"), QStringLiteral("ape"),
            QStringLiteral("alac"), QStringLiteral("opus"), QStringLiteral("aiff")};
}

QStringList rawImageExtensions()
{
    // The first five names are also in defaultImageExtensions; only rw2, orf and srw are new, so
    // simply joining the two lists leaves duplicates.
    return {QStringLiteral("raw"), QStringLiteral("cr2"), QStringLiteral("nef"), QStringLiteral("arw"),
            QStringLiteral("dng"), QStringLiteral("rw2"), QStringLiteral("orf"), QStringLiteral("srw")};
}

void registerScanMetaTypes()
{
    // These strings must stay spelled like the parameter types in ScanWorker's signals and slots,
    // namespace included.
    qRegisterMetaType<ScanOptions>("KestroCore::ScanOptions");
    qRegisterMetaType<ScanProgress>("KestroCore::ScanProgress");
    qRegisterMetaType<ScanResult>("KestroCore::ScanResult");
}

} // namespace KestroCore
