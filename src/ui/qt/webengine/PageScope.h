// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

namespace brevolt {

// The folder of an address: the address up to and including the last "/" of its path.
QUrl FolderOf(const QUrl& address);

// Whether the address is the folder or lies below it, on the same scheme, host and port. Paths are
// compared decoded and with "." and ".." resolved, as a server reads them.
bool IsWithin(const QUrl& address, const QUrl& folder);

}  // namespace brevolt
