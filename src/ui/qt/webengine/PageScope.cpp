#include "ui/qt/webengine/PageScope.h"

namespace brevolt {

QUrl FolderOf(const QUrl& address) {
    return address.adjusted(QUrl::RemoveFilename | QUrl::RemoveQuery | QUrl::RemoveFragment |
                            QUrl::RemoveUserInfo);
}

bool IsWithin(const QUrl& address, const QUrl& folder) {
    // Compared after "." and ".." are resolved, so that no path climbs out of the folder.
    const QUrl normal = address.adjusted(QUrl::NormalizePathSegments);
    return folder.isValid() && !folder.isEmpty() && normal.isValid() &&
           normal.userInfo().isEmpty() && normal.scheme() == folder.scheme() &&
           normal.host() == folder.host() && normal.port() == folder.port() &&
           normal.path().startsWith(folder.path());
}

}  // namespace brevolt
