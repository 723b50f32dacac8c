#pragma once

#include <QString>

namespace KestroPlatform {

// The login name of the user the program runs as; empty when the account
// database has no entry for it.
QString loginName();

} // namespace KestroPlatform
