#pragma once

#include <QStringList>

// Where the program's data lies: beside the executable, as in the build tree, else in the
// installed data folder reached from it (bin/../share/quorvane), whatever the prefix.
QStringList DataFolders();
