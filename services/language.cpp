#include "services/language.h"

#include <QCoreApplication>

QString trText(const char *source)
{
    if (!source || !*source)
        return QString();
    return QCoreApplication::translate("Kestro", source);
}
