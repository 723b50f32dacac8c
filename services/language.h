#pragma once

#include <QString>

// The program's translation function: QCoreApplication::translate in the
// context "Kestro". A null or empty source gives an empty text.
QString trText(const char *source);
