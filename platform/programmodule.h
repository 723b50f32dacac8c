#pragma once

#include <QString>

namespace KestroPlatform {

// The program's own shared modules, opened at their first use so that what
// they pull in is loaded only by a run that needs it. A module is looked for
// by its file name, in this order: the program's library folder
// (<prefix>/<libdir>/kestro beside <prefix>/bin), the program's own folder,
// and the build tree that made the program; never on a search path or in the
// working folder. Thread-safe; each module is opened at most once.

// The symbol of the module, or null with the reason (naming the files
// tried) in *error.
void *programModuleSymbol(const QString &moduleFile, const char *symbol, QString *error = nullptr);

} // namespace KestroPlatform
