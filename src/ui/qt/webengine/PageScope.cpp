// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/webengine/PageScope.h"

#include <QString>

namespace brevolt {
namespace {

// The path as a server may read it: every escape decoded, "%2F" and "%5C" included, a backslash
// taken as a separator, and then "." and ".." resolved; so that no escape climbs out of the folder.
QString ServedPath(const QUrl& address) {
    QString decoded = address.path(QUrl::FullyDecoded);
    decoded.replace(u'\\', u'/');
    QUrl resolved;
    resolved.setPath(decoded, QUrl::DecodedMode);
    return resolved.adjusted(QUrl::NormalizePathSegments).path(QUrl::FullyDecoded);
}

}  // namespace

QUrl FolderOf(const QUrl& address) {
    return address.adjusted(QUrl::RemoveFilename | QUrl::RemoveQuery | QUrl::RemoveFragment |
                            QUrl::RemoveUserInfo);
}

bool IsWithin(const QUrl& address, const QUrl& folder) {
    return folder.isValid() && !folder.isEmpty() && address.isValid() &&
           address.userInfo().isEmpty() && address.scheme() == folder.scheme() &&
           address.host() == folder.host() && address.port() == folder.port() &&
           ServedPath(address).startsWith(ServedPath(folder));
}

}  // namespace brevolt
